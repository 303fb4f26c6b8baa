#pragma once
// What the reader makes of an ETABS text file (.e2k): its keyword lines, each split into tokens
// (quoted texts and bare words or numbers), with the section heading ("$ ...") it stands under, and
// the findings met on the way. Texts are UTF-8 (the file's code page 936 bytes decoded). Findings
// are those of the .mgt checker's kind: a line and what is wrong there.
#include "MgtFile.h"

#include <optional>
#include <string>
#include <vector>

namespace kvqtest::e2k {

using E2kFinding = mgt::MgtFinding;
using mgt::DescribeFinding;

struct E2kToken {
  std::string text;     // without its double quotes
  bool quoted = false;  // written between double quotes
};

// One keyword line: `STORY "STORY2"  HEIGHT 3000  MASTERSTORY "Yes"`.
struct E2kLine {
  int line = 0;
  std::string section;  // the heading above it without "$ " and trailing blanks ("STORIES - IN SEQUENCE FROM TOP")
  std::string keyword;  // the first token, upper case as written
  std::vector<E2kToken> tokens;  // the tokens after the keyword

  // The token at index; an empty one beyond the last.
  const E2kToken& Token(std::size_t index) const;
  // The token after the first bare token equal to word (as in `SECTION "B300X600"`); none when the
  // word is absent or ends the line.
  std::optional<std::string> ValueAfter(const std::string& word) const;
  // Whether a bare token equals word.
  bool Has(const std::string& word) const;
};

enum class E2kVersion { kUnknown, kEtabs92, kEtabs2013 };

struct E2kFile {
  E2kVersion version = E2kVersion::kUnknown;  // from the PROGRAM line
  std::vector<E2kLine> lines;                 // keyword lines in file order (comment blocks left out)
  std::vector<E2kFinding> findings;           // bytes, line ends, quotes and keywords, in line order

  // The keyword lines of a keyword, in file order.
  std::vector<const E2kLine*> Lines(const std::string& keyword) const;
};

}  // namespace kvqtest::e2k
