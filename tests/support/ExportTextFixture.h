#pragma once
// Helpers for tests on hand-made exported text files (.mgt, .e2k), written as UTF-8 with "\n" line
// ends: the file's bytes, one planted change, and the line that holds a text.
#include "MgtText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace kvqtest {

// The file's bytes of a UTF-8 text: CR LF for every "\n", code page 936.
inline std::string MgtBytes(std::string_view text) {
  std::string crlf;
  for (const char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  return mgt::EncodeCp936(crlf);
}

// The text with its one occurrence of `from` replaced (the test fails when it is not there).
inline std::string ReplacedOnce(std::string_view text, std::string_view from, std::string_view to) {
  std::string result(text);
  const std::size_t at = result.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

// The 1-based number of the first line that holds `needle`; 0 when none does.
inline int LineHolding(std::string_view text, std::string_view needle) {
  int number = 1;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (text.substr(start, end - start).find(needle) != std::string_view::npos) return number;
    start = end + 1;
    ++number;
  }
  return 0;
}

}  // namespace kvqtest
