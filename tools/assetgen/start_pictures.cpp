#include "artwork.h"
#include "title_strip.h"

namespace glimdra::art {

Surface DrawTitlePicture() {
  Surface p(640, 400);
  FillSky(p);
  DrawTitleStrip(p);
  return p;
}

Surface DrawBackBufferPicture() {
  Surface p(640, 400);
  FillSky(p);
  DrawTitleStrip(p);
  return p;
}

Surface DrawWindowIcon() {
  Surface p(32, 32);
  FillBlock(p, 4, 4, 24, 24, 60);
  return p;
}

}  // namespace glimdra::art
