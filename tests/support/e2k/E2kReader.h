#pragma once
// Reads an ETABS text file (.e2k): code page 936 bytes with CR LF after every line and no byte-order
// mark; "$ " section headings and other "$" comment lines; a free-text block from STARTCOMMENTS to
// ENDCOMMENTS; keyword lines of double-quoted texts and bare words or numbers separated by runs of
// blanks and tabs (a closing quote also ends its token, as in `"Chinese 2010"THDESIGN`). A quote
// that is not closed, a quote inside a bare token, an unknown keyword and a file without its END
// line are findings that name their line; the file is still read as far as it goes.
#include "E2kFile.h"

#include <filesystem>
#include <string_view>

namespace kvqtest::e2k {

E2kFile ReadE2k(std::string_view bytes);
// A file that cannot be read gives one finding (line 0) and no lines.
E2kFile ReadE2kFile(const std::filesystem::path& path);

}  // namespace kvqtest::e2k
