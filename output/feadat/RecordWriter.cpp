#include "output/feadat/RecordWriter.h"

#include "plugin/services/SSStdioFile.h"

namespace kvq::output {

RecordWriter::RecordWriter(CSSStdioFile& file) : file_(file) { line_.reserve(256); }

void RecordWriter::EndLine() {
  line_ += "\r\n";
  file_.Write(line_);
  line_.clear();
}

void RecordWriter::Keyword(std::string_view keyword) {
  line_ += "\r\n";
  line_ += keyword;
  EndLine();
}

void RecordWriter::DropLast() {
  if (!line_.empty()) line_.pop_back();
}

}  // namespace kvq::output
