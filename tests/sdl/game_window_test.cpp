// The window's repaints in a real (invisible) SDL window: on the desktop a
// repaint that comes too soon waits for the display; held for a page, it is
// shown later, in order, one a refresh.
#include "sdl/game_window.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/form.h"
#include "gfx/palette.h"
#include "gfx/start_pictures.h"
#include "support/test_support.h"

namespace glimdra::sdl {
namespace {

constexpr uint64_t RefreshMicroseconds = 16667;

class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    std::string error;
    ASSERT_TRUE(window_.Open(error, 1)) << error;
    for (Uint32 id = 1; id < 100 && !renderer_; ++id)
      if (SDL_Window* window = SDL_GetWindowFromID(id)) renderer_ = SDL_GetRenderer(window);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    GlimdraForm.Screen = Surface();
    SDL_Quit();
  }

  // Paints the whole visible surface in `colour` and repaints the window.
  void RepaintIn(uint8_t colour) {
    GlimdraForm.Screen = Surface(ScreenWidth, ScreenHeight);
    for (uint8_t& pixel : GlimdraForm.Screen.Pixels) pixel = colour;
    window_.Repaint();
  }

  // The palette index whose colour the window shows in its middle.
  int ShownColour() {
    uint32_t pixel = 0;
    const SDL_Rect middle{ScreenWidth / 2, ScreenHeight / 2, 1, 1};
    if (SDL_RenderReadPixels(renderer_, &middle, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return -1;
    for (int i = 0; i < 256; ++i) {
      const Rgb& c = GamePalette[static_cast<size_t>(i)];
      if (pixel == (0xff000000u | uint32_t{c.R} << 16 | uint32_t{c.G} << 8 | c.B)) return i;
    }
    return -1;
  }

  GameWindow window_;
  SDL_Renderer* renderer_ = nullptr;
};

// The held pictures' schedule on a clock of the test's own, so that a slow
// machine cannot move it.
uint64_t testNow = 0;
uint64_t TestClock() { return testNow; }

TEST_F(GameWindowTest, QuickRepaintsAreHeldAndShownInOrderOneARefresh) {
  // Colours whose palette entries differ, so the shown picture is known.
  const uint8_t first = 15, second = 40, third = 200;
  testNow = 1'000'000;
  window_.UseClock(TestClock);
  window_.HoldQuickRepaints(true);
  RepaintIn(first);
  EXPECT_EQ(window_.PicturesShown(), 1u);
  EXPECT_FALSE(window_.HoldsPictures());
  EXPECT_EQ(ShownColour(), first);

  // Sooner than a refresh: held, not shown (nor waited for, which only
  // showing a picture does).
  testNow += 1000;
  RepaintIn(second);
  RepaintIn(third);
  EXPECT_EQ(window_.PicturesShown(), 1u);
  EXPECT_TRUE(window_.HoldsPictures());

  // Too soon for the next picture: nothing is shown, the wait is told.
  EXPECT_EQ(window_.ShowHeldPicture(), RefreshMicroseconds - 1000);
  EXPECT_EQ(window_.PicturesShown(), 1u);

  testNow += RefreshMicroseconds - 1000;
  EXPECT_EQ(window_.ShowHeldPicture(), RefreshMicroseconds);  // one more is held
  EXPECT_EQ(window_.PicturesShown(), 2u);
  EXPECT_EQ(ShownColour(), second);

  testNow += RefreshMicroseconds;
  EXPECT_EQ(window_.ShowHeldPicture(), 0u);
  EXPECT_EQ(window_.PicturesShown(), 3u);
  EXPECT_EQ(ShownColour(), third);
  EXPECT_FALSE(window_.HoldsPictures());
  EXPECT_EQ(window_.ShowHeldPicture(), 0u);  // nothing held: nothing to show
  EXPECT_EQ(window_.PicturesShown(), 3u);

  // A repaint a whole refresh after the last picture is shown at once.
  testNow += RefreshMicroseconds;
  RepaintIn(first);
  EXPECT_EQ(window_.PicturesShown(), 4u);
  EXPECT_FALSE(window_.HoldsPictures());
}

TEST_F(GameWindowTest, WithoutHoldingAQuickRepaintWaitsForTheRefreshAndIsShown) {
  RepaintIn(15);
  const uint64_t before = SDL_GetTicks64();
  RepaintIn(40);
  EXPECT_GE(SDL_GetTicks64() - before, 15u);
  EXPECT_EQ(window_.PicturesShown(), 2u);
  EXPECT_FALSE(window_.HoldsPictures());
  EXPECT_EQ(ShownColour(), 40);
}

}  // namespace
}  // namespace glimdra::sdl
