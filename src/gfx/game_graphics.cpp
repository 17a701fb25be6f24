#include "gfx/game_graphics.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/game_path.h"
#include "sound/sound.h"

namespace glimdra {

GGraphUnit GGraph;

namespace {

// A sheet that did not load draws nothing; the player is told which file.
void NoteIfUnread(const TAnimBitmap& sheet, const char* fileName) {
  if (sheet.Loaded) return;
  std::string shown = fileName;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  const bool there = PathExists(ResolveGamePath(fileName));
  GGraph.Problems.push_back("cannot read the artwork '" + shown +
                            "': " + (there ? "not a picture sheet the game can read" : "no such file"));
}

void LoadCoded(TAnimBitmap& sheet, const char* fileName) {
  LoadCodedSheet(sheet, fileName);
  NoteIfUnread(sheet, fileName);
  sheet.Mode = ModeKeyed;
}

void LoadPlain(TAnimBitmap& sheet, const char* fileName) {
  LoadPlainSheet(sheet, fileName);
  NoteIfUnread(sheet, fileName);
  sheet.Mode = ModePlain;
}

void LoadGameFont(TBitmapFont& font, const char* fileName) {
  LoadFont(font, fileName);
  NoteIfUnread(font.Glyphs, fileName);
}

}  // namespace

void LoadGameGraphics() {
  GGraphUnit& g = GGraph;
  g.Problems.clear();
  LoadCoded(g.fr_up3, "DATA\\fr_up3.cnz");
  LoadCoded(g.fr_dn2, "DATA\\fr_dn2.cnz");
  LoadCoded(g.fr_lf2, "DATA\\fr_lf2.cnz");
  LoadCoded(g.fr_rt2, "DATA\\fr_rt2.cnz");
  LoadPlain(g.Field9, "DATA\\Field9.bg");
  LoadPlain(g.Menu_BG7, "DATA\\Menu_BG7.bg");
  LoadPlain(g.Menu_BA7, "DATA\\Menu_BA7.bg");
  LoadCoded(g.fm6, "DATA\\fm6.cnz");
  LoadCoded(g.Keybrd2, "DATA\\Keybrd2.cnz");
  LoadCoded(g.FldKbrd2, "DATA\\FldKbrd2.cnz");
  LoadCoded(g.Treas10, "DATA\\Treas10.cnz");
  LoadCoded(g.Treas11r, "DATA\\Treas11r.cnz");
  LoadCoded(g.cbw, "DATA\\cbw.cnz");
  LoadCoded(g.CBXXX, "DATA\\CBXXX.cnz");
  LoadCoded(g.CBXXXS, "DATA\\CBXXXS.cnz");
  LoadCoded(g.sh, "DATA\\sh.cnz");
  g.sh.Mode = ModeHalfTone;
  g.sh.OffsetY -= 2;
  LoadCoded(g.brk09, "DATA\\brk09.cnz");
  LoadCoded(g.Heart, "DATA\\Heart.cnz");
  LoadCoded(g.Clsm, "DATA\\Clsm.cnz");
  LoadCoded(g.Key, "DATA\\Key.cnz");

  LoadGameFont(g.FNT6MWB, "DATA\\FNT6MWB.cnz");
  LoadGameFont(g.FNT6SWBB, "DATA\\FNT6SWBB.cnz");
  LoadGameFont(g.FNT6SWB, "DATA\\FNT6SWB.cnz");
  LoadGameFont(g.FNT6SGB, "DATA\\FNT6SGB.cnz");
  LoadGameFont(g.FNT6SRB, "DATA\\FNT6SRB.cnz");
  LoadGameFont(g.FNT6SYB, "DATA\\FNT6SYB.cnz");
  LoadGameFont(g.FNT6SCB, "DATA\\FNT6SCB.cnz");
}

const std::vector<std::string>& GameGraphicsProblems() { return GGraph.Problems; }

void ReleaseGameAssets() {
  FreeSoundBank();
  GGraphUnit& g = GGraph;
  for (TAnimBitmap* sheet : {&g.Field9, &g.Menu_BG7, &g.Menu_BA7, &g.fm6, &g.Keybrd2, &g.FldKbrd2, &g.fr_up3,
                             &g.fr_dn2, &g.fr_lf2,   &g.fr_rt2,   &g.cbw, &g.CBXXX,   &g.CBXXXS,   &g.sh,
                             &g.brk09,  &g.Heart,    &g.Clsm,     &g.Key, &g.Treas10, &g.Treas11r})
    ReleaseSheet(*sheet);
  for (TBitmapFont* font :
       {&g.FNT6MWB, &g.FNT6SWBB, &g.FNT6SWB, &g.FNT6SGB, &g.FNT6SRB, &g.FNT6SYB, &g.FNT6SCB})
    ReleaseFont(*font);
}

}  // namespace glimdra
