#include "sdl/scaling.h"

#include <gtest/gtest.h>

#include "app/form.h"

namespace glimdra::sdl {
namespace {

struct DesktopCase {
  int32_t width, height;
  int32_t opening, largest;
};

TEST(ScalingTest, WindowScaleForDesktops) {
  const DesktopCase cases[] = {
      {640, 400, 1, 1},    {800, 600, 1, 1},   {1366, 738, 1, 1},  {1920, 1050, 1, 2},
      {1920, 1200, 2, 3},  {2560, 1400, 2, 3}, {3840, 2120, 3, 5}, {5120, 2840, 4, 7},
      {7680, 4320, 7, 10}, {3840, 1200, 2, 3},  // wide and short: the height decides
      {1080, 1880, 1, 1},                       // portrait: the width decides
      {320, 200, 1, 1},                         // smaller than the picture: still the picture's own size
  };
  for (const DesktopCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    EXPECT_EQ(OpeningScale(c.width, c.height), c.opening);
    EXPECT_EQ(LargestScale(c.width, c.height), c.largest);
    // The opening window leaves a third of the height free whenever it can.
    if (c.opening > 1) {
      EXPECT_LE(400 * c.opening * 3, c.height * 2);
    }
  }
}

TEST(ScalingTest, PictureLayoutCentresTheLargestWholeScale) {
  struct Case {
    int32_t width, height, scale, x, y;
  } const cases[] =
      {
          {640, 400, 1, 0, 0},       {1280, 800, 2, 0, 0},     {1920, 1080, 2, 320, 140},
          {2560, 1440, 3, 320, 120}, {3840, 2160, 5, 320, 80}, {1280, 1024, 2, 0, 112},
          {1919, 1199, 2, 319, 199},  // one pixel short of scale 3
      };
  for (const Case& c : cases) {
    const PictureLayout layout = LayoutPicture(c.width, c.height);
    EXPECT_EQ(layout.Scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(layout.X, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(layout.Y, c.y) << c.width << "x" << c.height;
  }
}

// The title strip's regions, probed at their edges in picture pixels.
struct RegionProbe {
  int32_t x, y;
  StripRegion region;
};
constexpr RegionProbe StripEdges[] = {
    {424, 0, StripRegion::None},           {425, 0, StripRegion::DragBand},
    {580, 27, StripRegion::DragBand},      {581, 10, StripRegion::None},
    {582, 0, StripRegion::MinimiseButton}, {610, 27, StripRegion::MinimiseButton},
    {611, 0, StripRegion::CloseButton},    {639, 27, StripRegion::CloseButton},
    {639, 28, StripRegion::None},          {500, 28, StripRegion::None},
};

// The first and the last window point showing picture pixel `pixel` along
// one axis: point w shows output pixel floor(w * output / window).
int32_t FirstPoint(int32_t pixel, int32_t origin, int32_t scale, int32_t window, int32_t output) {
  const int64_t firstOutput = origin + int64_t{pixel} * scale;
  return static_cast<int32_t>((firstOutput * window + output - 1) / output);
}
int32_t LastPoint(int32_t pixel, int32_t origin, int32_t scale, int32_t window, int32_t output) {
  return FirstPoint(pixel + 1, origin, scale, window, output) - 1;
}

// Both ends of every picture pixel probed must land on that pixel's region.
void ExpectRegions(int32_t windowWidth, int32_t windowHeight, int32_t outputWidth, int32_t outputHeight) {
  const PictureLayout layout = LayoutPicture(outputWidth, outputHeight);
  for (const RegionProbe& probe : StripEdges) {
    const int32_t xs[] = {FirstPoint(probe.x, layout.X, layout.Scale, windowWidth, outputWidth),
                          LastPoint(probe.x, layout.X, layout.Scale, windowWidth, outputWidth)};
    const int32_t ys[] = {FirstPoint(probe.y, layout.Y, layout.Scale, windowHeight, outputHeight),
                          LastPoint(probe.y, layout.Y, layout.Scale, windowHeight, outputHeight)};
    for (int32_t wx : xs)
      for (int32_t wy : ys) {
        const PicturePoint point =
            WindowToPicture(wx, wy, windowWidth, windowHeight, outputWidth, outputHeight);
        EXPECT_EQ(point.X, probe.x) << "window point " << wx << "," << wy;
        EXPECT_EQ(point.Y, probe.y) << "window point " << wx << "," << wy;
        EXPECT_EQ(StripRegionAt(point.X, point.Y), probe.region) << "window point " << wx << "," << wy;
      }
  }
}

TEST(ScalingTest, StripRegionsAtScalesOneToFour) {
  for (int32_t scale = 1; scale <= 4; ++scale) {
    SCOPED_TRACE("scale " + std::to_string(scale));
    ExpectRegions(640 * scale, 400 * scale, 640 * scale, 400 * scale);
  }
}

TEST(ScalingTest, StripRegionsOnHighDpiScreens) {
  ExpectRegions(640, 400, 1280, 800);     // window at scale 1 on a 2x screen
  ExpectRegions(1280, 800, 2560, 1600);   // scale 2 on a 2x screen
  ExpectRegions(1920, 1080, 3840, 2160);  // full screen on a 2x screen
}

TEST(ScalingTest, FullScreenLetterBoxing) {
  ExpectRegions(1920, 1080, 1920, 1080);
  ExpectRegions(2560, 1440, 2560, 1440);
  // The black borders lie outside the picture on every side.
  struct Case {
    int32_t wx, wy, x, y;
  } const cases[] = {
      {320, 140, 0, 0},      {319, 140, -1, 0},     {320, 139, 0, -1},     {0, 0, -160, -70},
      {1599, 939, 639, 399}, {1600, 939, 640, 399}, {1599, 940, 639, 400}, {1919, 1079, 799, 469},
  };
  for (const Case& c : cases) {
    const PicturePoint point = WindowToPicture(c.wx, c.wy, 1920, 1080, 1920, 1080);
    EXPECT_EQ(point.X, c.x) << c.wx << "," << c.wy;
    EXPECT_EQ(point.Y, c.y) << c.wx << "," << c.wy;
  }
  // The top border above the close button is not the close button.
  const PicturePoint above = WindowToPicture(320 + 2 * 620, 100, 1920, 1080, 1920, 1080);
  EXPECT_EQ(StripRegionAt(above.X, above.Y), StripRegion::None);
}

}  // namespace
}  // namespace glimdra::sdl
