// File contents written as string literals that hold NUL bytes.
#pragma once

#include <cstddef>
#include <string>

namespace ovhost::testing {

// Every byte of the literal, NULs included, without its terminating NUL.
template <std::size_t N>
std::string LiteralBytes(const char (&text)[N]) {
  return std::string(text, N - 1);
}

}  // namespace ovhost::testing
