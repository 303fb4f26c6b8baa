#pragma once
// The text file the module writes for the solver and its outside partners: each line is wide text
// converted to the ANSI code page, ending in CR LF. The file is written as a whole: the bytes go
// into a temporary file beside the target (kvq::AtomicFile), every write is checked, and only Commit
// puts the new content in place, so that a failed or abandoned file leaves the old one as it was.
// Bytes are collected in a buffer of the file and leave it in large writes.
#include "mfc/File.h"
#include "win/AtomicFile.h"

#include <memory>
#include <string>
#include <string_view>

class CSSStdioFile : public CStdioFile {
 public:
  // A run output (the default) is put in place with the other files of its run when the run has an
  // output set (kvq::services::OutputSet); a file another program reads during the run (a mesher's
  // exchange file) is not one: it is put in place by its Commit.
  explicit CSSStdioFile(bool runOutput = true) : runOutput_(runOutput) {}
  ~CSSStdioFile() override;

  // Starts the file; the flags must ask for creating and writing (text mode unless typeBinary).
  // False when the temporary file cannot be made (error->m_cause then accessDenied and Error()
  // says why), or badPath for flags this class does not write with.
  BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Appends a line feed to text, converts it to the ANSI code page and writes the bytes; in text
  // mode every line feed reaches the file as CR LF.
  void WriteString(LPCWSTR text) override;
  // Appends bytes as they are. A write that fails is not thrown: the file remembers it, later writes
  // do nothing, and Commit answers false.
  void Write(const void* buffer, UINT count) override;
  void Write(std::string_view bytes);
  // Room for at least bytes more at the end of what is written: the caller fills it and hands the
  // end of what it wrote to Wrote before it writes anything else.
  char* Reserve(std::size_t bytes);
  void Wrote(const char* end);
  // Puts the written content in place of the target. False (the target as it was) when any step
  // failed; Error() then says which and why.
  bool Commit();
  // Without a successful Commit the target keeps its old content and the temporary file goes.
  void Close() override;

  // Reals written that are not finite (counted by the record writers): a file holding one is not
  // put in place by its writer.
  void NoteNonFinite() { ++nonFinite_; }
  std::size_t NonFiniteCount() const { return nonFinite_; }

  bool Failed() const { return !file_ || file_->Failed(); }
  const std::string& Error() const;
  std::uint64_t GetLength() const override { return file_ ? file_->Size() + used_ : 0; }
  std::uint64_t GetPosition() const override { return GetLength(); }

 private:
  void Flush() override;

  std::unique_ptr<kvq::AtomicFile> file_;
  bool runOutput_ = true;
  bool textMode_ = true;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
  std::size_t capacity_ = 0;
  std::size_t nonFinite_ = 0;
};
