// The story, the Best Players table and the name entry.
#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace glimdra {

void ShowStory();
void StoryTick();
void ShowWinners();
void WinnersTick();
void ShowEnterName();
void EnterNameTick();

// The twelve lines of the story screen, one every 20 pixels from y = 100.
extern const std::array<const char*, 12> StoryLines;

// The 30-character text of row `rank` of the Best Players table.
std::string WinnerRowText(int32_t rank);

}  // namespace glimdra
