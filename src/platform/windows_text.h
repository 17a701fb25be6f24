// Text between the game's UTF-8 and the wide strings of Windows' own calls;
// for the Windows files of this folder alone.
#pragma once
#include <windows.h>

#include <string>

namespace glimdra {

inline std::wstring Wide(const std::string& text) {
  if (text.empty()) return {};
  const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size);
  return result;
}

}  // namespace glimdra
