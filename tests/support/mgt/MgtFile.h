#pragma once
// What the reader makes of a MIDAS Gen text file (.mgt): its keyword blocks, their records and
// rows of comma fields, and the findings met on the way. Texts are UTF-8 (the file's code page 936
// bytes decoded); fields are trimmed of blanks and tabs.
#include <string>
#include <vector>

namespace kvqtest::mgt {

// A fault in a file: the line it was found on (1-based; 0 for the file as a whole) and what it is.
struct MgtFinding {
  int line = 0;
  std::string message;
};

// One logical line of data: a line and the lines a trailing backslash joined to it.
struct MgtRow {
  int line = 0;  // the first physical line
  std::vector<std::string> fields;

  // The field at index; empty beyond the last.
  const std::string& Field(std::size_t index) const;
};

// One record of a section: most take one row; a few (sections with a value row, general sections,
// link properties, releases, spectrum functions and cases, stages, Ritz vectors) take several.
struct MgtRecord {
  std::vector<MgtRow> rows;
  const MgtRow& head() const { return rows.front(); }
};

struct MgtBlock {
  std::string keyword;                    // "*NODE", upper case as written
  int line = 0;                           // the keyword line
  std::vector<std::string> inlineFields;  // data on the keyword line after the first comma
  std::string loadCase;                   // the case of the *USE-STLD block that owns a load section
  std::vector<MgtRecord> records;

  // The keyword line's data field at index; empty beyond the last.
  const std::string& InlineField(std::size_t index) const;
};

struct MgtFile {
  std::vector<MgtBlock> blocks;
  std::vector<MgtFinding> findings;  // encoding, line ends and line forms, in line order

  // The blocks of a keyword, in file order.
  std::vector<const MgtBlock*> Blocks(const std::string& keyword) const;
};

// "line 12: text", or the text alone for the file as a whole.
std::string DescribeFinding(const MgtFinding& finding);

// The text after a leading prefix and the blanks that follow it; the text itself without the prefix.
std::string TextAfter(const std::string& text, const std::string& prefix);

}  // namespace kvqtest::mgt
