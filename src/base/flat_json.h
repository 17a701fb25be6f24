// Reads the one-line JSON objects the game writes (a run's summary, the
// replay tool's state line): the top-level keys with the raw text of their
// values, in order. Nested values are kept whole, as text.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace glimdra {

using JsonFields = std::vector<std::pair<std::string, std::string>>;

// False for anything but one object of string keys (no escapes in keys)
// and well-bracketed values.
bool ReadFlatJsonObject(const std::string& text, JsonFields& fields);

// The raw value of `key`, or nullptr.
const std::string* FindJsonField(const JsonFields& fields, const std::string& key);

}  // namespace glimdra
