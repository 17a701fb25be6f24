// Drawing the editor with the game's own artwork and fonts: the maze in
// play's placement on the play field's sky, the cursor, the strip of tiles
// and items to paint with, and the level's facts in the corners around the
// maze (editor_layout.h).
#pragma once
#include <cstdint>

#include "editor/editor_commands.h"
#include "gfx/surface.h"

namespace glimdra::editor {

// The maze cell under picture pixel (x, y), as play draws the maze.
bool CellAt(int32_t x, int32_t y, int32_t& col, int32_t& row);
// The strip entry under (x, y), or -1.
int32_t BrushAt(int32_t x, int32_t y);

// One strip entry's picture in its slot, as the strip shows it.
void DrawBrushSample(int32_t brush, Surface& target);

// Loads the level being edited into the game's grids and stands the hero on
// its start cell. Called once whenever the level changes (and after a test
// play, which leaves the game's own state behind); drawing only draws.
void PrepareEditorLevel(const EditorModel& model);
// Draws the session over the prepared level.
void DrawEditor(const EditorSession& session, Surface& target);

}  // namespace glimdra::editor
