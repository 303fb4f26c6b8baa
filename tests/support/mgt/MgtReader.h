#pragma once
// Reads a MIDAS Gen text file (.mgt): code page 936 bytes with CR LF line ends, "*KEYWORD" blocks
// (data may follow the keyword on its line after a comma), ";" comments, comma-separated fields
// (a double-quoted text may hold commas), lines continued by a trailing backslash, and load
// sections owned by the *USE-STLD block before them. Every departure from the line forms the
// writer uses is a finding that names its line; the file is still read as far as it goes.
#include "MgtFile.h"

#include <filesystem>
#include <string_view>

namespace kvqtest::mgt {

MgtFile ReadMgt(std::string_view bytes);
// A file that cannot be read gives one finding (line 0) and no blocks.
MgtFile ReadMgtFile(const std::filesystem::path& path);

}  // namespace kvqtest::mgt
