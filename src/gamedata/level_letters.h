// The letters a level is written in, two a cell: the floor, then the item.
// The game, the pack reader and the editor's strip all read them here, so a
// new tile or item is one more line below.
#pragma once
#include <array>
#include <cstdint>

namespace glimdra {

struct LevelLetter {
  char Letter;
  const char* Name;  // as the editor names it
};

// A letter's place is the kind the game plays it as: floor kinds 0 (a hole)
// to 11 (the exit), item kinds 0 (none) to 6 (the big treasure).
inline constexpr std::array<LevelLetter, 12> FloorLetters = {{
    {' ', "hole"},
    {'R', "floor"},
    {'J', "jump pad"},
    {'L', "lift"},
    {'F', "rotor"},
    {'S', "switch"},
    {'O', "portal"},
    {'H', "crumbling"},
    {'I', "invisible"},
    {'G', "gap"},
    {'B', "bridge"},
    {'E', "exit"},
}};
inline constexpr std::array<LevelLetter, 7> ItemLetters = {{
    {' ', "no item"},
    {'h', "heart"},
    {'k', "key"},
    {'c', "clock"},
    {'p', "friend"},
    {'1', "treasure"},
    {'2', "big treasure"},
}};
constexpr int32_t FriendItemKind = 4;
// The friends the artwork has pictures of: a level holds at most this many.
constexpr int32_t MaxFriends = 9;

// The item letter of the hero's start cell, which holds no item.
constexpr char StartLetter = 'b';

// The kind a letter stands for, or -1 for one the game does not know (it
// plays that as a hole, or no item). The start letter is item kind 0.
int32_t FloorKindOfLetter(char letter);
int32_t ItemKindOfLetter(char letter);

}  // namespace glimdra
