// The reader's messages about the pack, each in full, on a page the player
// turns (M opens it, PgUp/PgDn or the arrows turn it, any other key closes).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "gfx/surface.h"

namespace glimdra::editor {

// The messages as the page shows them: broken into lines that fit its width
// (a message goes on over the next lines, indented), so none is cut.
std::vector<std::string> MessagePageLines(const std::vector<std::string>& messages);
// How many pages those lines fill; at least one.
int32_t MessagePageCount(const std::vector<std::string>& messages);

// Page `page` (0 is the first) drawn over the editor.
void DrawMessagesPage(const std::vector<std::string>& messages, int32_t page, Surface& target);

}  // namespace glimdra::editor
