// The game's asset set: load order, modes, missing files and release.
#include "gfx/game_graphics.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/sheet_codec.h"
#include "sound/audio_device.h"
#include "sound/sound.h"
#include "support/test_support.h"

namespace glimdra {
namespace {

// Loads the game's global sheets from files the tests write themselves, then compares the sheet
// objects with what was written. SheetFiles pairs each path in the asset table with its live sheet
// in GGraph, and WriteFiles puts a small strip at each of those paths. A file's position in that
// table links the two sides: it sets both the pixel value and the OffsetY written, so the tests
// can work out what each sheet must hold. GGraph and Sound are global, so the fixture resets the
// modules around each test.
struct AssetFile {
  std::string path;
  TAnimBitmap* sheet;
  bool coded;
};

// The game's own table, with the paths spelled as the files are written.
std::vector<AssetFile> SheetFiles() {
  std::vector<AssetFile> files;
  for (const GameAsset& asset : GameAssets()) {
    std::string path = asset.FileName;
    // Forward slashes let these paths match the literals passed as `skip`, such as "DATA/sh.cnz".
    std::replace(path.begin(), path.end(), '\\', '/');
    files.push_back({path, &AssetSheet(GGraph, asset), asset.Kind != AssetKind::PlainSheet});
  }
  return files;
}

class GameGraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ResetAllModules(); }
  void TearDown() override { testing::ResetAllModules(); }

  // Writes every file but `skip` into `folder`, each with a different
  // OffsetY (its row).
  void WriteFiles(const std::string& skip, const testing::TempFolder& folder) {
    const std::vector<AssetFile> files = SheetFiles();
    for (size_t i = 0; i < files.size(); ++i) {
      // Skipping still advances i, so the other files keep the numbers they have in a full set.
      if (files[i].path == skip) continue;
      Surface strip(4, 6);
      // Counting from 1 keeps the strip clear of 0, the transparent key. A coded strip cannot hold
      // 255 either, so i must stay below 254.
      std::fill(strip.Pixels.begin(), strip.Pixels.end(), static_cast<uint8_t>(1 + i));
      // Two frames of 4 by 3 fill the 6 rows of the strip; the last two values are OffsetX and
      // OffsetY.
      ASSERT_TRUE(WriteSheetFile(folder.At(files[i].path), strip, {2, 4, 3, 0, static_cast<int32_t>(10 + i)},
                                 files[i].coded));
    }
  }
  testing::TempFolder folder_;
};

TEST_F(GameGraphicsTest, LoadsEverySheetAndFontWithItsMode) {
  WriteFiles("", folder_);
  LoadGameGraphics(folder_.Folders());
  const std::vector<AssetFile> files = SheetFiles();
  for (size_t i = 0; i < files.size(); ++i) {
    const TAnimBitmap& sheet = *files[i].sheet;
    EXPECT_TRUE(sheet.Loaded) << files[i].path;
    EXPECT_EQ(sheet.RunSkip, files[i].coded) << files[i].path;
    // sh is tested first because it is a coded file too and would otherwise be expected to be
    // ModeKeyed.
    const uint16_t mode = &sheet == &GGraph.sh ? ModeHalfTone : files[i].coded ? ModeKeyed : ModePlain;
    EXPECT_EQ(sheet.Mode, mode) << files[i].path;
    // Each file's own picture, so no two records were swapped.
    EXPECT_EQ(sheet.Picture->Row(0)[0], 1 + i) << files[i].path;
    // Loading lowers sh by two: written at index 4 it would carry 14 and read back as 12.
    const int32_t offsetY = static_cast<int32_t>(10 + i) - (&sheet == &GGraph.sh ? 2 : 0);
    EXPECT_EQ(sheet.OffsetY, offsetY) << files[i].path;
  }
}

TEST_F(GameGraphicsTest, MissingFileLeavesOnlyThatSheetUnloaded) {
  for (const char* missing : {"DATA/cbw.cnz", "DATA/Field9.bg", "DATA/sh.cnz", "DATA/FNT6MWB.cnz"}) {
    testing::ResetAllModules();
    // A fresh folder for each pass, since the one before wrote the file that must now be missing.
    testing::TempFolder folder;
    WriteFiles(missing, folder);
    LoadGameGraphics(folder.Folders());
    for (const AssetFile& file : SheetFiles()) {
      EXPECT_EQ(file.sheet->Loaded, file.path != std::string(missing)) << file.path << " without " << missing;
      // The mode is expected even on the sheet whose file is missing.
      const uint16_t mode = file.sheet == &GGraph.sh ? ModeHalfTone : file.coded ? ModeKeyed : ModePlain;
      EXPECT_EQ(file.sheet->Mode, mode) << file.path << " without " << missing;
    }
  }
  // sh missing: its offset is still lowered from zero.
  EXPECT_EQ(GGraph.FNT6MWB.Glyphs.Loaded, false);
  testing::ResetAllModules();
  testing::TempFolder folder;
  WriteFiles("DATA/sh.cnz", folder);
  LoadGameGraphics(folder.Folders());
  EXPECT_EQ(GGraph.sh.OffsetY, -2);
}

TEST_F(GameGraphicsTest, ShadowSheetOffsetLoweredByTwo) {
  Surface strip(4, 6);
  std::fill(strip.Pixels.begin(), strip.Pixels.end(), 5);
  ASSERT_TRUE(WriteSheetFile(folder_.At("DATA/sh.cnz"), strip, {2, 4, 3, 7, 10}, true));
  LoadGameGraphics(folder_.Folders());
  EXPECT_TRUE(GGraph.sh.Loaded);
  EXPECT_EQ(GGraph.sh.OffsetY, 8);
  EXPECT_EQ(GGraph.sh.OffsetX, 7);
}

// Notes whether the sheets were still loaded when the sound bank was freed.
class OrderAudio final : public AudioDevice {
 public:
  void Prepare(int32_t, const std::vector<uint8_t>&) override {}
  void Forget(int32_t) override {
    // One entry per call, so comparing with a single true also proves that Forget ran exactly
    // once.
    sheetsLoadedAtForget.push_back(GGraph.cbw.Loaded && GGraph.FNT6SCB.Glyphs.Loaded);
  }
  void Start(int32_t, bool) override {}
  void Stop() override {}
  bool IsPlaying() override { return false; }
  std::vector<bool> sheetsLoadedAtForget;
};

TEST_F(GameGraphicsTest, ReleaseFreesTheSoundBankFirstThenEverything) {
  WriteFiles("", folder_);
  OrderAudio audio;
  SetAudioDevice(&audio);
  // A little-endian length of 4, then that many bytes of sound data, which fill slot 0.
  const std::vector<uint8_t> bank = {4, 0, 0, 0, 'R', 'I', 'F', 'F'};
  LoadSoundBankFromMemory(bank.data(), bank.size());
  ASSERT_EQ(Sound.SoundSlots[0].Size, 4);
  LoadGameGraphics(folder_.Folders());
  ReleaseGameAssets();
  EXPECT_EQ(audio.sheetsLoadedAtForget, std::vector<bool>{true});
  EXPECT_EQ(Sound.SoundSlots[0].Size, 0);
  for (const AssetFile& file : SheetFiles()) {
    EXPECT_FALSE(file.sheet->Loaded) << file.path;
    EXPECT_EQ(file.sheet->Picture, nullptr) << file.path;
  }
  // The device is a local, and TearDown runs after it is gone, so the global pointer must be
  // cleared here.
  SetAudioDevice(nullptr);
}

}  // namespace
}  // namespace glimdra
