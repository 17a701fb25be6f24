// Colours and frame sizes of the game's fonts, shared with the painted
// labels of the screens so that both read as one lettering.
#pragma once
#include "font_render.h"

namespace glimdra::art {

constexpr int32_t SmallFontWidth = 14, SmallFontHeight = 16;
constexpr int32_t MediumFontWidth = 18, MediumFontHeight = 24;
constexpr int32_t LargeFontWidth = 26, LargeFontHeight = 30;

inline LetterStyle WhiteLetters() { return {{31, 30, 29, 28, 27, 26, 25, 24}, 31, 16}; }
inline LetterStyle GreenLetters() { return {{10, 63, 62, 61, 60, 59, 58, 57}, 10, 48}; }
inline LetterStyle RedLetters() { return {{12, 95, 94, 93, 92, 91, 90, 89}, 12, 80}; }
inline LetterStyle YellowLetters() { return {{14, 223, 222, 221, 220, 219, 218, 217}, 14, 208}; }
inline LetterStyle CyanLetters() { return {{11, 159, 158, 157, 156, 155, 154, 153}, 11, 144}; }
// The title lettering: polished metal, bright sky above the waist and a
// steel-blue reflection below it.
inline LetterStyle TitleLetters() { return {{31, 30, 29, 28, 27, 26, 71, 70, 69, 68, 67, 67}, 31, 16}; }
// Gold, for the game's name.
inline LetterStyle GoldLetters() { return {{15, 14, 223, 222, 47, 46, 45, 44, 43, 42}, 15, 32}; }

}  // namespace glimdra::art
