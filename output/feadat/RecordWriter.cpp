/*
 * Passes record text straight to the open file: each write reserves the most it may need, fills
 * it, then reports the end it reached.
 */
#include "output/feadat/RecordWriter.h"

#include "services/SSStdioFile.h"

#include <cstring>

namespace kvq::output {

void RecordWriter::EndLine() {
  char* at = file_.Reserve(2);
  std::memcpy(at, "\r\n", 2);
  file_.Wrote(at + 2);
}

void RecordWriter::Keyword(std::string_view keyword) {
  // The four extra bytes are two CR LF pairs, before and after the keyword.
  char* at = file_.Reserve(keyword.size() + 4);
  std::memcpy(at, "\r\n", 2);
  std::memcpy(at + 2, keyword.data(), keyword.size());
  std::memcpy(at + 2 + keyword.size(), "\r\n", 2);
  file_.Wrote(at + keyword.size() + 4);
}

char* RecordWriter::Reserve(std::size_t bytes) { return file_.Reserve(bytes); }

void RecordWriter::Wrote(const char* end) { file_.Wrote(end); }

void RecordWriter::WroteNonFinite() { file_.NoteNonFinite(); }

}  // namespace kvq::output
