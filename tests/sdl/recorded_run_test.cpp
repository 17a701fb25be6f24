// A run recorded through the window's event routing (a real, invisible SDL
// window) is verified by the headless replay engine and played back through
// the form's firing gate to the same end and the same picture.
#include "app/recorded_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

#include "app/form.h"
#include "app/run_playback.h"
#include "game/game.h"
#include "gamedata/level_pack.h"
#include "gamedata/level_pack_file.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "run_verify.h"
#include "sdl/event_router.h"
#include "sdl/game_window.h"
#include "sound/sound.h"
#include "support/counting_host.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

namespace fs = std::filesystem;

// A folder with this build's artwork and no settings file: neither the
// game's one.cfg nor a level pack's, which playing from the build folder
// leaves there.
void CopyArtwork(const testing::TempFolder& folder) {
  fs::copy(fs::path(testing::BuildDir()) / "DATA", fs::path(folder.Path()) / "DATA",
           fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(fs::path(folder.Path()) / "DATA"))
    if (entry.path().extension() == ".cfg") fs::remove(entry.path());
}

bool SettingsFileExists() {
  for (const auto& entry : fs::directory_iterator("DATA"))
    if (entry.path().extension() == ".cfg") return true;
  return false;
}

struct Recording {
  std::string text;
  JsonFields summary;
  Surface lastPicture;
};

class Recorder {
 public:
  Recorder() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
  }
  ~Recorder() { SDL_Quit(); }

  void Event(const SDL_Event& event) { router_->Handle(event); }
  void Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = sym;
    Event(event);
  }
  void Tap(SDL_Keycode sym, int32_t ticksHeld = 0) {
    Key(SDL_KEYDOWN, sym);
    Ticks(ticksHeld);
    Key(SDL_KEYUP, sym);
  }
  void Mouse(Uint32 type, int32_t x, int32_t y) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.x = x;
      event.button.y = y;
    }
    Event(event);
  }
  void FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Event(event);
  }
  void Ticks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) FormTimer();
  }

  // A whole game as a player plays it: the title, the menu by mouse and
  // keys, the first level with arrows, a pause by focus loss ended by a
  // click, leaving with 'E' and typing a name into the table.
  // `packPath`: the game is played on that pack, as with --levels.
  Recording Record(const std::string& packPath = "") {
    testing::ResetAllModules();
    if (!packPath.empty()) {
      std::string report;
      EXPECT_TRUE(PlayLevelPackFile(packPath, report)) << report;
    }
    InitialiseModules();
    // The player's own settings file: sound on and a table any score enters.
    Sound.SoundOn = true;
    for (int32_t i = 1; i <= WinnerEntries; ++i) Settings.WinnersTable[i].Score = -10 * i;
    Settings.WinnersTable[3].Name = "Ann 100% sure";
    Settings.LastWinnerName = Settings.WinnersTable[10].Name = "";
    std::string error;
    EXPECT_TRUE(window_.Open(error)) << error;
    SetHost(&host_);
    router_ = std::make_unique<EventRouter>(window_);
    std::FILE* file = std::tmpfile();
    RunWriter writer(file, "the tests");
    writer.Begin(4242, CaptureRunSettings(), CaptureRunPack(packPath));
    router_->SetRecorder(&writer);
    FormCreateWithSeed(4242);
    FormShow();

    Ticks(5);
    Mouse(SDL_MOUSEMOTION, 10, 300);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 300);  // the first click opens the menu
    Mouse(SDL_MOUSEBUTTONUP, 10, 300);
    Ticks(4);
    Tap(SDLK_RETURN, 1);  // "New Game"
    Ticks(6);
    Tap(SDLK_RIGHT, 5);
    Tap(SDLK_DOWN, 3);
    Ticks(2);
    FocusLost();
    Ticks(3);
    Mouse(SDL_MOUSEBUTTONDOWN, 200, 200);  // a click ends the pause
    Ticks(1);
    Mouse(SDL_MOUSEBUTTONUP, 200, 200);
    Ticks(3);
    Tap(SDLK_e);
    Ticks(3);
    Tap(SDLK_z, 1);
    Ticks(1);
    Tap(SDLK_o, 1);
    Ticks(1);
    Tap(SDLK_RETURN, 1);
    Ticks(4);

    writer.Finish(GlimdraForm.Firings, RunSummary());
    EXPECT_FALSE(writer.Failed());
    Recording out;
    std::rewind(file);
    for (int ch; (ch = std::fgetc(file)) != EOF;) out.text += static_cast<char>(ch);
    std::fclose(file);
    out.summary = RunSummary();
    out.lastPicture = GlimdraForm.Screen;
    // The table of the player's file decided where the game went.
    if (packPath.empty()) {
      EXPECT_EQ(Settings.WinnersTable[1].Name, "ZO");
    }
    UseLevelPack({}, {});
    router_.reset();
    FormDestroy();
    SetHost(nullptr);
    return out;
  }

 private:
  testing::CountingHost host_;
  GameWindow window_;
  std::unique_ptr<EventRouter> router_;
};

// Recorded once, by the first test that needs it, in a folder of its own.
const Recording& TheRecording() {
  static const Recording recording = [] {
    testing::TempFolder folder;
    CopyArtwork(folder);
    Recorder recorder;
    return recorder.Record();
  }();
  return recording;
}

const std::string ExamplePack = GLIMDRA_SOURCE_DIR "/docs/example-pack/two-islands.pack";

// The same game played on the example pack.
const Recording& ThePackRecording() {
  static const Recording recording = [] {
    testing::TempFolder folder;
    CopyArtwork(folder);
    Recorder recorder;
    return recorder.Record(ExamplePack);
  }();
  return recording;
}

class RecordedRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    recording_ = &TheRecording();
    ASSERT_NE(recording_->text.find("# summary "), std::string::npos) << recording_->text;
    CopyArtwork(verifyFolder_);
  }
  void TearDown() override {
    UseLevelPack({}, {});
    testing::ResetAllModules();
  }

  int Verify(const std::string& text, std::string& err, const std::string& levels = "",
             double maxSeconds = replay::DefaultVerifySeconds) {
    std::ostringstream out, errors;
    const int status = replay::VerifyRun(text, "run", levels, out, errors, maxSeconds);
    UseLevelPack({}, {});
    err = errors.str();
    return status;
  }
  static std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.rfind(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
  }

  const Recording* recording_ = nullptr;
  testing::TempFolder verifyFolder_;  // a player whose settings file holds the defaults
};

TEST_F(RecordedRunTest, TheRunCarriesEveryInputAndWhatTheGameStartedFrom) {
  const std::string& text = recording_->text;
  EXPECT_EQ(text.rfind("# glimdra-run 2\n", 0), 0u);
  EXPECT_EQ(text.find(RunLevelsPrefix), std::string::npos) << "the built-in levels need no pack";
  for (const char* line :
       {"\nseed 4242\nstart\n", "\nset SoundOn true\n", "\nset WinnerName3 Ann%20100%25%20sure\n",
        "\nset WinnerScore9 -90\n", "\nset LastWinnerName %\n", "\ntick 5\nmouse move 10 300\n",
        "\nmouse down 10 300\n", "\nkey down 39\n", "\nkey up 40\n", "\ndeactivate\n", "\nkey down 69\n",
        "\nkey down 90\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  EXPECT_EQ(FindJsonField(recording_->summary, "GameState") == nullptr, false);
}

TEST_F(RecordedRunTest, VerifiesHeadlessWhateverTheSettingsFileHolds) {
  std::string err;
  EXPECT_EQ(Verify(recording_->text, err), 0) << err << recording_->text;
  EXPECT_FALSE(SettingsFileExists()) << "verifying wrote the settings file";
}

TEST_F(RecordedRunTest, ChangedInputsFailVerification) {
  const std::pair<std::string, std::string> changes[] = {
      {"key down 39", "key down 37"},                      // another arrow
      {"key down 69", "key down 70"},                      // 'F' instead of 'E'
      {"\ndeactivate\n", "\n"},                            // no pause
      {"set WinnerScore9 -90", "set WinnerScore9 50000"},  // another table
      {"seed 4242", "seed 4243"},
  };
  for (const auto& [from, to] : changes) {
    std::string err;
    EXPECT_EQ(Verify(Replace(recording_->text, from, to), err), 1) << from << " -> " << to;
    EXPECT_NE(err.find(" differs: the run ended with "), std::string::npos) << err;
  }
  // One tick more at the end: the tick count itself differs, first.
  std::string err;
  EXPECT_EQ(Verify(Replace(recording_->text, "\n# summary", "\ntick\n# summary"), err), 1);
  EXPECT_NE(err.find(": tick differs"), std::string::npos) << err;
}

// A run that could not be checked (2) and one that gives nothing to check
// (3) never pass for one that was verified (0) or one that differs (1).
TEST_F(RecordedRunTest, CutShortOrUnreadableRuns) {
  std::string err;
  const std::string text = recording_->text;
  EXPECT_EQ(Verify(text.substr(0, text.find("# summary")), err), replay::NothingToCompare);
  EXPECT_NE(err.find("not verified: the run has no summary (it was cut short)"), std::string::npos) << err;
  const std::string empty = text.substr(0, text.find("# summary")) + "# summary {}\n";
  EXPECT_EQ(Verify(empty, err), replay::NothingToCompare);
  EXPECT_NE(err.find("not verified: the run's summary holds nothing to compare"), std::string::npos) << err;
  // Its summary's own fields, one of them unknown to the replay: that differs.
  EXPECT_EQ(Verify(Replace(text, "# summary {", "# summary {\"Colour\":\"red\","), err), replay::Differs);
  EXPECT_NE(err.find("Colour differs"), std::string::npos) << err;
  // Out of processor time: stopped and said how far it came, not verified.
  EXPECT_EQ(Verify(text, err, "", 1e-9), replay::NotChecked);
  EXPECT_NE(err.find("more than 1e-09 seconds of processor time (--max-seconds); stopped after"),
            std::string::npos)
      << err;
  EXPECT_EQ(Verify(Replace(text, "# glimdra-run 2", "# glimdra-run 3"), err), 2);
  EXPECT_NE(err.find("version 3"), std::string::npos) << err;
  EXPECT_EQ(Verify("seed 1\nstart\ntick 3\n", err), 2);
  EXPECT_EQ(Verify(Replace(text, "key down 39", "key sideways 39"), err), 2);
  EXPECT_EQ(Verify(Replace(text, "set SoundOn true", "set SoundOn loud"), err), 2);
}

// A run played on a pack carries it: it verifies with no other file, and
// the pack given again beside it is refused rather than guessed at. The
// same inputs as version 1, which does not say its levels, verify only with
// the pack given, and differ on the built-in levels.
TEST_F(RecordedRunTest, ARunOnAPackCarriesItsLevels) {
  const std::string& text = ThePackRecording().text;
  ASSERT_NE(text.find("\n# levels two-islands.pack\n# pack "), std::string::npos) << text;
  RecordedRun run;
  std::string err;
  ASSERT_TRUE(ParseRecordedRun(text, run, err)) << err;
  PackReadResult original;
  ASSERT_TRUE(ReadLevelPackFile(ExamplePack, original, err)) << err;
  EXPECT_TRUE(ReadLevelPack(run.Pack.Text).Levels == original.Levels) << "the pack comes back whole";

  EXPECT_EQ(Verify(text, err), 0) << err;
  EXPECT_EQ(Verify(text, err, ExamplePack), 2);
  EXPECT_NE(err.find("--levels is not needed"), std::string::npos) << err;
  EXPECT_EQ(Verify(Replace(text, "\n# pack ", "\n# pack %ZZ"), err), 2);

  std::string v1 = Replace(text, "# glimdra-run 2", "# glimdra-run 1");
  v1.erase(v1.find("# levels "), v1.find("seed 4242") - v1.find("# levels "));
  EXPECT_EQ(Verify(v1, err, ExamplePack), 0) << err;
  EXPECT_EQ(Verify(v1, err), 1);
  EXPECT_EQ(Verify(v1, err, GLIMDRA_SOURCE_DIR "/tests/replays/pack_full_game.replay"), 2);
}

TEST_F(RecordedRunTest, PlaysBackToTheSameEndAndPicture) {
  RecordedRun run;
  std::string error;
  ASSERT_TRUE(ParseRecordedRun(recording_->text, run, error)) << error;
  testing::ResetAllModules();
  SetSettingsFileWritable(false);
  InitialiseModules();
  for (const auto& setting : run.Settings) ASSERT_TRUE(SetRunSetting(setting.first, setting.second));
  testing::CountingHost host;
  SetHost(&host);
  FormCreateWithSeed(run.Seed);
  FormShow();
  const int64_t firings = run.Firings;
  RunPlayback playback(std::move(run));
  int finished = 0;
  playback.OnFinished = [&finished] { ++finished; };
  playback.Attach();
  for (int64_t i = 0; i < firings + 20; ++i) FormTimer();  // the end holds the game still
  playback.Detach();
  SetSettingsFileWritable(true);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(SummaryJson(RunSummary()), SummaryJson(recording_->summary));
  EXPECT_TRUE(GlimdraForm.Screen.Pixels == recording_->lastPicture.Pixels) << "the last picture differs";
  EXPECT_FALSE(SettingsFileExists()) << "playing back wrote the settings file";
  FormDestroy();
  SetHost(nullptr);
}

}  // namespace
}  // namespace glimdra::sdl
