#pragma once
// Writes the records of a section of the solver's data file into the open file, line by line:
// Add builds the current line from formats (output/feadat/RecordFormat.h), EndLine ends it with
// CR LF and hands it to the file, so that every line reaches the file in the order written.
#include "output/feadat/RecordFormat.h"

#include <span>
#include <string>
#include <string_view>

class CSSStdioFile;

namespace kvq::output {

class RecordWriter {
 public:
  explicit RecordWriter(CSSStdioFile& file);
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Appends the text of format with args to the current line.
  template <class... Args>
  RecordWriter& Add(std::string_view format, const Args&... args) {
    const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
    AppendRecord(line_, format, std::span<const FormatArg>(list, sizeof...(Args)));
    return *this;
  }
  // Ends the current line and writes it.
  void EndLine();
  // A whole line.
  template <class... Args>
  void Line(std::string_view format, const Args&... args) {
    Add(format, args...);
    EndLine();
  }
  // The empty line and the keyword line that begin a section.
  void Keyword(std::string_view keyword);
  // Removes the last character of the current line (the comma after the last item of a list).
  void DropLast();

 private:
  CSSStdioFile& file_;
  std::string line_;
};

}  // namespace kvq::output
