// The fixed 256-colour game palette shared by every surface.
#pragma once
#include <array>
#include <cstdint>

namespace glimdra {

struct Rgb {
  uint8_t R, G, B;
};

extern const std::array<Rgb, 256> GamePalette;

// Palette indices the game names.
namespace pal {
constexpr uint8_t Key = 0;         // erased pixels, the pause box's dark edge
constexpr uint8_t Blue = 1;        // the blinking time bar
constexpr uint8_t Cyan = 3;        // level-slide box outline
constexpr uint8_t Red = 4;         // the blinking time bar
constexpr uint8_t LightGrey = 7;   // pause and name-entry boxes
constexpr uint8_t DarkGrey = 8;    // rules of the Best Players table
constexpr uint8_t StarBase = 23;   // stars: base colour, plus Speed div 2
constexpr uint8_t DarkGreen = 51;  // the time bar while there is time
constexpr uint8_t SkyFirst = 112;  // stars show only over 112..117
constexpr uint8_t SkyLast = 117;
constexpr uint8_t RunMark = 255;  // never a colour in a coded sheet
}  // namespace pal

}  // namespace glimdra
