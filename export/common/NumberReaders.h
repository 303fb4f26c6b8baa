#pragma once
// The small number readers of the exporters' result and data files: each reads the next number of
// a text from a character position and moves the position past it.

namespace kvq::exporter {

// Skips to the next "-", "." or digit and reads the run of "-", ".", digits, "E" and "e" there as a
// decimal number (as wcstod reads it; the whole run, however long, is passed). At the end of the
// text it gives 0; when it skipped to the end without finding a number, -1. A position outside the
// text reads as the end.
double ParseNextNumber(int& position, const wchar_t* text);
// The same with "+" both among the characters that start a number and among those of the run.
double ParseNextSignedNumber(int& position, const wchar_t* text);

}  // namespace kvq::exporter
