#include "sdl/scaling.h"

#include <algorithm>

#include "gfx/start_pictures.h"

namespace glimdra::sdl {

namespace {

// Division that rounds towards minus infinity, so that the pixel left of the
// picture is -1 and not 0.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

int32_t OpeningScale(int32_t width, int32_t height) {
  const int32_t byHeight = height * 2 / 3 / ScreenHeight;
  return std::max(1, std::min(byHeight, LargestScale(width, height)));
}

int32_t LargestScale(int32_t width, int32_t height) {
  return std::max(1, std::min(width / ScreenWidth, height / ScreenHeight));
}

PictureLayout LayoutPicture(int32_t outputWidth, int32_t outputHeight) {
  PictureLayout layout;
  layout.Scale = std::max(1, std::min(outputWidth / ScreenWidth, outputHeight / ScreenHeight));
  layout.X = (outputWidth - ScreenWidth * layout.Scale) / 2;
  layout.Y = (outputHeight - ScreenHeight * layout.Scale) / 2;
  return layout;
}

PicturePoint WindowToPicture(int32_t windowX, int32_t windowY, int32_t windowWidth, int32_t windowHeight,
                             int32_t outputWidth, int32_t outputHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {windowX, windowY};
  const PictureLayout layout = LayoutPicture(outputWidth, outputHeight);
  // Window points to output pixels first: on a high-DPI screen one point
  // covers several pixels.
  const int64_t outputX = FloorDivide(int64_t{windowX} * outputWidth, windowWidth);
  const int64_t outputY = FloorDivide(int64_t{windowY} * outputHeight, windowHeight);
  return {static_cast<int32_t>(FloorDivide(outputX - layout.X, layout.Scale)),
          static_cast<int32_t>(FloorDivide(outputY - layout.Y, layout.Scale))};
}

}  // namespace glimdra::sdl
