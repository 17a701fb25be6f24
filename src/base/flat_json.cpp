/*
 * Splits the text of one JSON object into its top-level keys and the raw text of their values by
 * moving a single index forward through the string. ReadFlatJsonObject drives the walk, and the
 * skipping helpers advance the shared index past one piece at a time. Values are measured, not
 * decoded, so a string value keeps its quotes and escapes.
 */
#include "base/flat_json.h"

#include <cctype>

namespace glimdra {

namespace {

void SkipSpace(const std::string& text, size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
}

// A string starting at `at` (on its quote); `at` ends after the closing quote.
bool SkipString(const std::string& text, size_t& at) {
  for (++at; at < text.size(); ++at) {
    if (text[at] == '\\') {
      // Steps over the character after a backslash unseen, so an escaped quote does not end the
      // string.
      ++at;
    } else if (text[at] == '"') {
      ++at;
      return true;
    }
  }
  return false;
}

// One value: a string, a bracketed array or object, or a bare word (number,
// true, false, null). `at` ends after it.
bool SkipValue(const std::string& text, size_t& at) {
  if (at >= text.size()) return false;
  if (text[at] == '"') return SkipString(text, at);
  if (text[at] == '[' || text[at] == '{') {
    // The closing brackets still owed, innermost last: after "[{" it holds "]}", so "}" must come
    // before "]".
    std::string closers;
    while (at < text.size()) {
      const char ch = text[at];
      if (ch == '"') {
        if (!SkipString(text, at)) return false;
        // SkipString already stands after the closing quote; the step below would jump over the
        // bracket in ["a"].
        continue;
      }
      if (ch == '[') closers.push_back(']');
      if (ch == '{') closers.push_back('}');
      if (ch == ']' || ch == '}') {
        if (closers.empty() || closers.back() != ch) return false;
        closers.pop_back();
        if (closers.empty()) {
          ++at;
          return true;
        }
      }
      ++at;
    }
    return false;
  }
  const size_t start = at;
  while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                              text[at] == '+' || text[at] == '.'))
    ++at;
  // An empty word is a failure, which refuses {"a":}.
  return at > start;
}

}  // namespace

bool ReadFlatJsonObject(const std::string& text, JsonFields& fields) {
  fields.clear();
  size_t at = 0;
  SkipSpace(text, at);
  if (at >= text.size() || text[at] != '{') return false;
  ++at;
  SkipSpace(text, at);
  if (at < text.size() && text[at] == '}') {
    ++at;
    SkipSpace(text, at);
    return at == text.size();
  }
  while (true) {
    SkipSpace(text, at);
    if (at >= text.size() || text[at] != '"') return false;
    const size_t keyStart = at + 1;
    const size_t keyEnd = text.find('"', keyStart);
    // With no backslash left, find gives npos, which is above keyEnd, and the key passes.
    if (keyEnd == std::string::npos || text.find('\\', keyStart) < keyEnd) return false;
    std::string key = text.substr(keyStart, keyEnd - keyStart);
    at = keyEnd + 1;
    SkipSpace(text, at);
    if (at >= text.size() || text[at] != ':') return false;
    ++at;
    SkipSpace(text, at);
    const size_t valueStart = at;
    if (!SkipValue(text, at)) return false;
    // A later failure leaves the pairs gathered so far in `fields`, so only a true result means a
    // whole list.
    fields.emplace_back(std::move(key), text.substr(valueStart, at - valueStart));
    SkipSpace(text, at);
    if (at >= text.size()) return false;
    if (text[at] == '}') {
      ++at;
      SkipSpace(text, at);
      return at == text.size();
    }
    if (text[at] != ',') return false;
    // The loop now demands a quote, so a comma before the closing brace fails.
    ++at;
  }
}

const std::string* FindJsonField(const JsonFields& fields, const std::string& key) {
  // With a duplicate key the first one wins.
  for (const auto& field : fields)
    if (field.first == key) return &field.second;
  return nullptr;
}

}  // namespace glimdra
