// An output stream that keeps nothing, for the lines a fuzzer does not read.
#pragma once
#include <ostream>
#include <streambuf>

namespace glimdra::fuzzing {

class NullBuffer final : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

inline std::ostream& NullStream() {
  static NullBuffer buffer;
  static std::ostream stream(&buffer);
  return stream;
}

}  // namespace glimdra::fuzzing
