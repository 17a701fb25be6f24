// The editor's keys as the F1 page lists them, drawn over the editor.
#pragma once
#include "gfx/surface.h"

namespace glimdra::editor {

void DrawKeysHelp(Surface& target);

}  // namespace glimdra::editor
