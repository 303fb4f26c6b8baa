#pragma once
// Hand-made archive files, written as text one value after another, so that a fixture says what
// every byte is. A line holds a type and one or more values; "#" starts a comment.
//   i32 / n32   4-byte integers (n32 marks a count)    f32 / f64   4- and 8-byte floats
//   i16         2-byte integers                        u8          single bytes
//   str TEXT    the rest of the line as an archive string (UTF-16 form)
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace archivetest {

struct FixtureBytes {
  std::string bytes;
  std::vector<std::size_t> valueEnds;    // offset after every value: the places a file can be cut
  std::vector<std::size_t> countPlaces;  // offset of every n32 value
};

FixtureBytes ParseFixture(const std::string& text);
FixtureBytes LoadFixture(const std::string& name);  // from tests/fixtures/archive

}  // namespace archivetest
