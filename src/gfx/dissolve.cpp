// Being written: placeholder so the tree links.
#include "gfx/dissolve.h"

namespace glimdra {

GLEFXUnit GLEFX;
void BuildDissolveOrder() {}
void Dissolve(const Surface& source, Surface& destination) { destination.Pixels = source.Pixels; }

}  // namespace glimdra
