#pragma once
// The text of deck cards in the tests of the ABAQUS writers: expectations written with "\n", and a
// writer's output read back from a file of the test's folder.
#include "TempFolder.h"
#include "win/TextStream.h"

#include <string>

namespace abaqustest {

// The text with each "\n" as the deck writer ends its lines, CR LF.
inline std::string Crlf(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// Runs write(stream) into the file and answers the file's bytes.
template <class Write>
std::string WrittenTo(const wchar_t* file, Write write) {
  {
    auto out = kvq::TextStream::Open(file, L"wt");
    write(*out);
  }
  std::wstring name(file);
  return kvqtest::ReadBytes(std::string(name.begin(), name.end()));
}

}  // namespace abaqustest
