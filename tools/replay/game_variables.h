// The game's variables by their own names, as the replay tool's state line
// prints them and its `set` command changes them.
#pragma once
#include <cstdint>
#include <string>

namespace glimdra::replay {

class ReplayHost;

// The state line: one JSON object, keys in the game's order.
std::string StateLine(int64_t tick, const ReplayHost& host);

// Sets one variable from its decimal (or true/false, or text) value; false
// for an unknown name or a value of the wrong form.
bool SetVariable(const std::string& name, const std::string& value, ReplayHost& host);

// Whether SetVariable would take this value, without setting anything.
bool CanSetVariable(const std::string& name, const std::string& value);

// JSON text of a string, quotes included.
std::string JsonString(const std::string& text);

}  // namespace glimdra::replay
