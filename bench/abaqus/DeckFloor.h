#pragma once
// The floor of writing a text deck: every line of the files as one std::snprintf call (or a few,
// for lines of many numbers) into a memory buffer, with the line's own format and values.
//
// The formats and values are read back from the written files: each number of a line becomes the
// conversion that prints it as written ("%d" for a whole number, "%.3f" for "1.250", "%.6E" for
// "1.000000E+02", ...), the rest of the line stays literal text of the format. So the floor prints
// the deck's lines with the format strings its writers print them with and the values they print,
// and no more: no wide text, no code page, no file. Each line's calls are checked once, when the
// floor is made, to print exactly the line's bytes; a line they would not print exactly (a number
// of leading zeros, "1." ...) is kept as literal text, a format without conversions.
#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace kvqbench {

class DeckFloor {
 public:
  // Reads the files; false when one cannot be read.
  bool Read(const std::vector<std::filesystem::path>& files);
  // Prints every line into a buffer that is reused once full; answers the bytes printed.
  std::size_t Print() const;
  // Prints every line into one text: the files' bytes, one after the other.
  std::string Text() const;

  std::size_t Lines() const { return lines_; }
  // The lines kept as literal text although they hold numbers.
  std::size_t LiteralLines() const { return literalLines_; }

 private:
  using Printer = int (*)(char* out, std::size_t size, const char* format, const int* ints, const double* reals);
  struct Call {
    std::size_t format;  // index into formats_
    Printer printer;
    unsigned char ints;
    unsigned char reals;
  };
  // A format string's index, each distinct format kept once.
  std::size_t Intern(const std::string& format);
  void AddLine(const std::string& line);
  template <class Sink>
  void Replay(Sink&& sink) const;

  std::vector<std::string> formats_;
  std::unordered_map<std::string, std::size_t> formatIndex_;
  std::vector<Call> calls_;
  std::vector<int> ints_;
  std::vector<double> reals_;
  std::size_t lines_ = 0;
  std::size_t literalLines_ = 0;
};

}  // namespace kvqbench
