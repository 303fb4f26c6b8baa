#pragma once
// The bytes of a .mgt file as lines of UTF-8 text. The file is code page 936 (GBK) with CR LF line
// ends and no byte-order mark; anything else is a finding on its line, and the text is still read.
#include "MgtFile.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvqtest::mgt {

struct MgtTextLine {
  int number = 0;
  std::string text;  // UTF-8; a byte that does not decode is left out (and is a finding)
};

// Splits and decodes; appends a finding for a byte-order mark, a line end other than CR LF, a last
// line without a line end and every byte that code page 936 does not decode.
std::vector<MgtTextLine> DecodeMgtBytes(std::string_view bytes, std::vector<MgtFinding>& findings);

// UTF-8 text as code page 936 bytes (for writing test files); throws on a character the code page
// cannot hold.
std::string EncodeCp936(std::string_view utf8);

}  // namespace kvqtest::mgt
