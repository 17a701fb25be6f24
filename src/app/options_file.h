// The player's remembered options, glimdra.ini: plain `key = value` lines
// in sections.
//
//   [window]  scale = 1..16, fullscreen = true/false
//   [sound]   volume = 0..100
//   [keys]    left, right, up, down, pause, end = a key name, an extra key
//             for that game key
//
// Lines starting with ';' or '#' are comments, and so is the rest of a line
// from a ';' or '#' after a space or tab (but not the first thing after the
// '=', which may be the key of that name). Lines end in LF, CR LF or a lone
// CR. Sections and keys this version does not know are kept when the file
// is rewritten, and ignored; one within a slip of a known name is told.
// The reader works on text in memory; nothing here touches SDL.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimdra {

struct KeyChoice {
  std::string GameKey;  // left, right, up, down, pause or end
  std::string KeyName;  // as the player wrote it
  int32_t Line = 0;
};

struct PlayerOptions {
  std::optional<int32_t> Scale;
  std::optional<bool> FullScreen;
  std::optional<int32_t> Volume;
  std::vector<KeyChoice> Keys;
};

// Reads the file's text. A damaged line (no '=', an unclosed section, a bad
// value for a known key) is skipped and described in `problems` as
// "line N: why"; the rest applies. A later line wins over an earlier one.
// An unknown name close to a known one ("lft", "[wndow]"), and a known key
// in the wrong section, are told as "line N: lft: did you mean left? ...".
PlayerOptions ReadOptionsText(const std::string& text, std::vector<std::string>& problems);

// The text with `key` of `section` set to `value`: the key's last line in
// that section is replaced, or a line is added to the section, or the
// section is added at the end. Every other line stays as it was, each with
// its own line end; the replaced line keeps its comment, the added ones take
// the first line's end.
std::string SetOptionInText(const std::string& text, const std::string& section, const std::string& key,
                            const std::string& value);

// Larger options files are refused unread: a file of every option with
// generous comments is a few kilobytes.
constexpr size_t MaxOptionsFileSize = 256 * 1024;

// Reads the file at `path` into `text` ("" when there is no such file).
// False when the file is there but cannot be read (a folder, FIFO or device
// in its place, or more than MaxOptionsFileSize bytes): `error` then names
// the file and the reason, and the file must not be rewritten from `text`.
bool ReadOptionsFile(const std::string& path, std::string& text, std::string& error);

// Sets one option in the file at `path`, rereading it first (the player may
// have edited it meanwhile) and replacing it atomically; the file's folder
// is made when missing. A file that cannot be read is left alone. On
// failure `error` names the file or folder and the reason.
bool RememberOption(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value, std::string& error);

}  // namespace glimdra
