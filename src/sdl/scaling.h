// The arithmetic of showing the 640 x 400 picture at whole-number scales:
// the window size for a desktop, the picture's place in the renderer's
// output (letter-boxed in full screen), and window points back to picture
// pixels. No SDL in here, so it can be checked for any desktop.
#pragma once
#include <cstdint>

namespace glimdra::sdl {

// The window scale the program opens with on a desktop whose usable area is
// `width` x `height`: the largest whole multiple of the picture that leaves
// about a third of the height free (and fits the width), at least 1.
int32_t OpeningScale(int32_t width, int32_t height);

// The largest scale whose window still fits the usable area, at least 1;
// the limit of stepping the scale up.
int32_t LargestScale(int32_t width, int32_t height);

// Where the picture lies in an output of `outputWidth` x `outputHeight`
// pixels: the largest whole-number scale that fits, centred.
struct PictureLayout {
  int32_t Scale = 1;
  int32_t X = 0;  // left edge of the picture in output pixels
  int32_t Y = 0;  // top edge
};
PictureLayout LayoutPicture(int32_t outputWidth, int32_t outputHeight);

// A point in window coordinates (which differ from output pixels on high-DPI
// screens) to picture pixels. Points in the borders land outside 0..639 x
// 0..399, as a pointer outside a window always did.
struct PicturePoint {
  int32_t X = 0;
  int32_t Y = 0;
};
PicturePoint WindowToPicture(int32_t windowX, int32_t windowY, int32_t windowWidth, int32_t windowHeight,
                             int32_t outputWidth, int32_t outputHeight);

}  // namespace glimdra::sdl
