#pragma once
// Writes the records of a section of the solver's data file into the open file: Add appends the
// text of a format (output/feadat/RecordFormat.h, or a fixed format as the template argument,
// output/feadat/FixedFormat.h) to the current line, EndLine ends it with CR LF.
// The text goes straight into the file's buffer, so that it keeps its place among everything else
// written to the file.
#include "output/feadat/FixedFormat.h"
#include "output/feadat/RecordFormat.h"

#include <span>
#include <string_view>

class CSSStdioFile;

namespace kvq::output {

class RecordWriter final : public RecordSink {
 public:
  explicit RecordWriter(CSSStdioFile& file) : file_(file) {}
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  // Appends the text of format (format text or a PreparedFormat) with args to the current line.
  template <class Format, class... Args>
  RecordWriter& Add(const Format& format, const Args&... args) {
    AppendText(*this, format, args...);
    return *this;
  }
  // Appends the text of the fixed format F with args to the current line: Add<"%d F=%g">(id, value).
  template <FixedFormat F, class... Args>
  RecordWriter& Add(const Args&... args) {
    AppendText<F>(*this, args...);
    return *this;
  }
  // Ends the current line.
  void EndLine();
  // A whole line.
  template <class Format, class... Args>
  void Line(const Format& format, const Args&... args) {
    Add(format, args...);
    EndLine();
  }
  template <FixedFormat F, class... Args>
  void Line(const Args&... args) {
    AppendText<fixed_format::LineOf(F)>(*this, args...);
  }
  // The empty line and the keyword line that begin a section.
  void Keyword(std::string_view keyword);

  char* Reserve(std::size_t bytes) override;
  void Wrote(const char* end) override;
  void WroteNonFinite() override;

 private:
  CSSStdioFile& file_;
};

}  // namespace kvq::output
