// The main menu: six items, a highlight moved by the arrows or the mouse, the
// "Crack Level" picker, and what each item does when chosen.
#include "game/menu.h"

#include "base/key_array.h"
#include "base/random.h"
#include "base/window_host.h"
#include "game/game.h"
#include "game/screens.h"
#include "game/screens_common.h"
#include "gamedata/levels.h"
#include "gamedata/settings.h"
#include "gfx/dissolve.h"
#include "gfx/game_graphics.h"
#include "sound/sound.h"

namespace glimdra {

MenuUnit Menu;
const std::array<TMenuLayout, MenuItemCount + 1> MenuLayout = {
    {{0, 0, 0}, {320, 95, 1}, {320, 135, 1}, {320, 175, 2}, {320, 215, 2}, {320, 255, 4}, {320, 295, 3}}};

namespace {

constexpr int32_t ItemStart = 1;
constexpr int32_t ItemCrackLevel = 2;
constexpr int32_t ItemStory = 3;
constexpr int32_t ItemWinners = 4;
constexpr int32_t ItemSound = 5;
constexpr int32_t ItemExit = 6;

void UpdateSoundText() { Menu.MenuTexts[ItemSound] = Sound.SoundOn ? "Sound on" : "Sound off"; }

TBitmapFont& ItemFont(int32_t fontCode) {
  switch (fontCode) {
    case 1: return GGraph.FNT6SGB;
    case 2: return GGraph.FNT6SYB;
    case 3: return GGraph.FNT6SRB;
    case 4: return GGraph.FNT6SCB;
    default: return GGraph.FNT6SWB;
  }
}

// A blink of the eyes, once in a hundred draws.
int32_t BlinkFrame(int32_t open, int32_t shut) { return Random(100) == 0 ? shut : open; }

void DrawHero(Surface& target) {
  DrawFrameShadow(GGraph.cbw, 1, target, -28, 303);
  DrawFrame(GGraph.cbw, BlinkFrame(1, 2), target, -34, 300);
}

void DrawPlainItem(int32_t i, Surface& target) {
  const TMenuLayout& item = MenuLayout[i];
  WriteTextCentred(ItemFont(item.FontCode), item.X, item.Y, Menu.MenuTexts[i], target);
}

void StepCrackLevel(int32_t step) {
  Game.CrackLevel += step;
  if (Game.CrackLevel < 1) Game.CrackLevel = PlayableLevelCount();
  if (Game.CrackLevel > PlayableLevelCount()) Game.CrackLevel = 1;
}

// The number beside a highlighted "Crack Level" steps on by itself once a
// second; an arrow steps it at once and restarts that second.
void DrawLevelPicker(int32_t right, int32_t y, Surface& target) {
  if (IsKeyDown(vk::Left)) {
    StepCrackLevel(-1);
    Levels.AnimTicks = 0;
  } else if (IsKeyDown(vk::Right)) {
    StepCrackLevel(+1);
    Levels.AnimTicks = 0;
  } else if (Levels.AnimTicks % 20 == 0) {
    StepCrackLevel(+1);
  }
  KeyUp(vk::Right);
  KeyUp(vk::Left);
  const std::string number = std::to_string(Game.CrackLevel);
  WriteTextShadow(GGraph.FNT6MWB, right + 26, y - 2, number, target);
  WriteText(GGraph.FNT6MWB, right + 20, y - 5, number, target);
}

void DrawHighlightedItem(int32_t i, Surface& target) {
  const TMenuLayout& item = MenuLayout[i];
  TBitmapFont& font = GGraph.FNT6MWB;
  WriteTextCentredShadow(font, item.X + 6, item.Y - 2, Menu.MenuTexts[i], target);
  WriteTextCentred(font, item.X, item.Y - 5, Menu.MenuTexts[i], target);
  const int32_t left = font.LastX;
  const int32_t right = font.LastX + font.LastWidth;

  // A friend stands beside the item, placed where the HUD's heart sits.
  const int32_t hx = GGraph.Heart.OffsetX;
  const int32_t hy = GGraph.Heart.OffsetY;
  DrawFrameShadow(GGraph.CBXXX, BlinkFrame(2 * i + 1, 2 * i + 2), target, hx - 380 + left + 6,
                  hy + item.Y - 231);
  DrawFrame(GGraph.CBXXX, BlinkFrame(2 * i + 1, 2 * i + 2), target, hx - 380 + left, hy + item.Y - 234);

  DrawAtOffsets(GGraph.Keybrd2, i == ItemCrackLevel ? 2 : 1, target);
  if (i == ItemCrackLevel) DrawLevelPicker(right, item.Y, target);
}

void SwitchSound() {
  if (Sound.SoundOn) {
    Sound.SoundOn = false;
    StopSound();
  } else {
    Sound.SoundOn = true;
    PlaySoundLoop(MenuMusic);
  }
  // Sorting an ordered table changes nothing; what matters is its saving.
  InsertWinner();
}

void ChooseItem(int32_t item) {
  switch (item) {
    case ItemStart: StartNewGame(false); break;
    case ItemCrackLevel: StartNewGame(true); break;
    case ItemStory: ShowStory(); break;
    case ItemWinners: ShowWinners(); break;
    case ItemSound: SwitchSound(); break;
    case ItemExit: Host().Terminate(); break;
    default: break;
  }
}

}  // namespace

void ShowMenu() {
  UpdateSoundText();
  Game.NewWinnerRank = 0;
  Game.GameState = gsMenu;
  Surface& back = *Game.EFXScreen;
  DrawAtOffsets(GGraph.Menu_BG7, 1, back);
  DrawHero(back);
  for (int32_t i = 1; i <= MenuItemCount; ++i) DrawPlainItem(i, back);
  Dissolve(back, *Game.DrawTarget);
  ClearKeys();
}

void MenuTick() {
  UpdateSoundText();

  // The pointer position is used up by one hover, so a resting pointer does
  // not pull the highlight back after the keys have moved it.
  for (int32_t i = 1; i <= MenuItemCount; ++i) {
    const int32_t y = MenuLayout[i].Y;
    if (Game.MouseX > 100 && Game.MouseX < 540 && Game.MouseY > y - 10 && Game.MouseY < y + 25) {
      Game.MenuSel = i;
      Game.MouseX = -1;
      Game.MouseY = -1;
      break;
    }
  }

  Surface& target = *Game.DrawTarget;
  DrawAtOffsets(GGraph.Menu_BG7, 1, target);
  DrawHero(target);

  if (Game.MenuSel < 1) Game.MenuSel = MenuItemCount;
  if (Game.MenuSel > MenuItemCount) Game.MenuSel = 1;

  for (int32_t i = 1; i <= MenuItemCount; ++i) {
    if (i == Game.MenuSel) {
      DrawHighlightedItem(i, target);
    } else {
      DrawPlainItem(i, target);
    }
  }

  if (IsKeyDown(vk::KeyE)) {
    Game.MenuSel = ItemExit;
  } else if (IsKeyDown(vk::Down)) {
    ++Game.MenuSel;
  } else if (IsKeyDown(vk::Up)) {
    --Game.MenuSel;
  } else if (IsKeyDown(vk::Space) || IsKeyDown(vk::Return)) {
    ChooseItem(Game.MenuSel);
  }

  if (AnyKeyDown()) ClearKeys();
}

}  // namespace glimdra
