// The key-state table: every key event of the window lands here, and the game
// reads it once per tick. Keys are Windows virtual-key codes 1 to 255.
#pragma once
#include <array>
#include <cstdint>

namespace glimdra {

// Entry k is 1 while key k is recorded as down. Entry 0 exists only so that
// the table can be indexed by key code directly; it is never set.
extern std::array<uint8_t, 256> KeyArray;

void KeyDown(int32_t key);
void KeyUp(int32_t key);
bool IsKeyDown(int32_t key);
bool AnyKeyDown();
void ClearKeys();

// Virtual-key codes the game names.
namespace vk {
constexpr int32_t Back = 8;
constexpr int32_t Tab = 9;
constexpr int32_t Return = 13;
constexpr int32_t Shift = 16;
constexpr int32_t Control = 17;
constexpr int32_t Menu = 18;  // Alt
constexpr int32_t Escape = 27;
constexpr int32_t Space = 32;
constexpr int32_t Left = 37;
constexpr int32_t Up = 38;
constexpr int32_t Right = 39;
constexpr int32_t Down = 40;
constexpr int32_t Digit0 = 48;
constexpr int32_t KeyA = 65;
constexpr int32_t KeyC = 67;
constexpr int32_t KeyD = 68;
constexpr int32_t KeyE = 69;
constexpr int32_t KeyP = 80;
constexpr int32_t KeyX = 88;
constexpr int32_t KeyZ = 90;
constexpr int32_t Numpad0 = 96;
constexpr int32_t F1 = 112;
constexpr int32_t F12 = 123;
}  // namespace vk

}  // namespace glimdra
