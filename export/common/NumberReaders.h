#pragma once
// The small number readers of the exporters' result and data files: each reads the next number of
// a text from a character position and moves the position past it.
#include <cstddef>
#include <string>

namespace kvq::exporter {

// Skips to the next "-", "." or digit and reads the run of "-", ".", digits, "E" and "e" there as a
// decimal number (as wcstod reads it; the whole run, however long, is passed). At the end of the
// text it gives 0; when it skipped to the end without finding a number, -1. A position outside the
// text reads as the end.
double ParseNextNumber(int& position, const wchar_t* text);
// The same with "+" both among the characters that start a number and among those of the run.
double ParseNextSignedNumber(int& position, const wchar_t* text);

// The next integer of the text from position at (which moves on past it): the first run of "+",
// "-" and digits after whatever else comes first, as the C library reads it (0 when the run does
// not start a number); -1 when the text has no such run left. A lone "." is stepped over (a "."
// ends a run), so that a loop until -1 always ends. Runs longer than 49 characters are read from
// their first 49.
int NextIntInString(std::size_t& at, const std::wstring& text);

}  // namespace kvq::exporter
