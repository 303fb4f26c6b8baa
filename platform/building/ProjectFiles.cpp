#include "building/ProjectFiles.h"

#include "building/JsonStream.h"
#include "building/ModelError.h"
#include "host/CommandFunc.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace kvqhost {
namespace {

[[noreturn]] void RefuseLargeFile(const std::string& name, std::uintmax_t size, std::uintmax_t maxBytes) {
  throw ModelError(name + ": the file takes " + std::to_string(size) + " bytes, more than the " +
                   std::to_string(maxBytes) + " such a file may take");
}

// The side file's format and version, each as far as the document gives it when `present` is set
// (the header read so far), else both as the whole document must give them.
void CheckSideHeader(RecordReader& r, const char* format, bool present = false) {
  if (!present || r.Has("format")) {
    std::string found;
    if (const JsonValue* value = r.Child("format"); value && value->IsString()) found = value->Text();
    if (found != format)
      throw ModelError(r.place().Key("format"), std::string("not a file of the format \"") + format + "\"");
  }
  if (!present || r.Has("version"))
    if (std::int32_t version = r.Int("version"); version != 1)
      throw ModelError(r.place().Key("version"), "unknown format version " + std::to_string(version));
}

// An error of the file named name, its message starting with that name.
[[noreturn]] void RethrowNamed(const ModelError& e, const std::string& name) {
  if (std::string(e.what()).rfind(name + ":", 0) == 0) throw e;
  throw ModelError(name + ": " + e.what());
}

// Hands each element of a side file's record list to the visitor; checks the header as soon as
// the first record comes, so that a file of another format or version is refused for that.
class SideRecordSink final : public RecordSink {
 public:
  SideRecordSink(const char* format, const char* list, const SideRecordVisitor& addRecord)
      : format_(format), list_(list), addRecord_(addRecord) {}

  void Begin(const JsonValue& partialDocument) override {
    RecordReader r(partialDocument, Place());
    CheckSideHeader(r, format_, true);
  }
  bool IsRecordList(const std::string& name, bool inFloor) const override { return !inFloor && name == list_; }
  void Record(const std::string&, int, std::size_t index, const JsonValue& record) override {
    const Place root;
    const Place list = root.Key(list_);
    addRecord_(record, list.Index(index));
  }

 private:
  const char* format_;
  const char* list_;
  const SideRecordVisitor& addRecord_;
};

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  return kvq::ReplaceFileContent(file, bytes, &error);
}

std::string ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  const std::string name = file.filename().string();
  std::error_code ec;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!std::filesystem::is_regular_file(file, ec) || !in) throw ModelError(name + ": cannot open the file");
  // One read of the size the open file has.
  const std::streamoff size = in.tellg();
  if (size < 0) throw ModelError(name + ": cannot read the file");
  if (static_cast<std::uintmax_t>(size) > maxBytes) RefuseLargeFile(name, static_cast<std::uintmax_t>(size), maxBytes);
  std::string text(static_cast<std::size_t>(size), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(size))) throw ModelError(name + ": cannot read the file");
  return text;
}

void ReadSideFile(const std::filesystem::path& file, const char* format,
                  const std::function<void(RecordReader&)>& readBody, std::uintmax_t maxBytes) {
  ReadSideText(ReadWholeFile(file, maxBytes), file.filename().string(), format, readBody);
}

void ReadSideText(std::string_view text, const std::string& name, const char* format,
                  const std::function<void(RecordReader&)>& readBody) {
  try {
    JsonTree document;
    if (!ReadJsonTree(text, document)) {
      // The library's parser says what is wrong, in the words such a file's faults were always given.
      [[maybe_unused]] const nlohmann::json refused = nlohmann::json::parse(text);
      throw ModelError(name + ": syntax error");
    }
    Place root;
    RecordReader r(document.Root(), root);
    CheckSideHeader(r, format);
    readBody(r);
    r.Finish();
  } catch (const nlohmann::json::parse_error& e) {
    throw ModelError(name + ": " + e.what());
  } catch (const ModelError& e) {
    RethrowNamed(e, name);
  }
}

void ReadSideRecordFile(const std::filesystem::path& file, const char* format, const char* list,
                        const SideRecordVisitor& addRecord, std::uintmax_t maxBytes) {
  const std::string name = file.filename().string();
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ModelError(name + ": cannot open the file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw ModelError(name + ": cannot read the file");
    if (size > maxBytes) RefuseLargeFile(name, size, maxBytes);
    SideRecordSink sink(format, list, addRecord);
    JsonTree rest;
    ParseStreamingFile(file, sink, rest);
    // The records were streamed: what is left of their list is an empty array.
    Place root;
    RecordReader r(rest.Root(), root);
    CheckSideHeader(r, format);
    if (const JsonValue* records = r.Child(list)) AsArray(*records, r.place().Key(list));
    r.Finish();
  } catch (const ModelError& e) {
    RethrowNamed(e, name);
  }
}

bool WriteSideFile(const std::filesystem::path& file, const char* format, nlohmann::json body, std::string& error) {
  nlohmann::json document = {{"format", format}, {"version", 1}};
  document.update(body);
  return WriteSideText(file, document.dump(1) + "\n", error);
}

namespace {

// Whether the file holds exactly text (false when it cannot be read).
bool HoldsText(const std::filesystem::path& file, std::string_view text) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec) || std::filesystem::file_size(file, ec) != text.size() || ec)
    return false;
  std::ifstream in(file, std::ios::binary);
  std::string held(text.size(), '\0');
  return in.read(held.data(), static_cast<std::streamsize>(held.size())) && held == text;
}

}  // namespace

bool WriteSideText(const std::filesystem::path& file, std::string_view text, std::string& error) {
  // A file that already holds the text is left as it is: a session that changes nothing (a check of
  // the last run's report, in a folder it may not write into) writes nothing.
  if (HoldsText(file, text)) return true;
  if (WriteFileAtomically(file, text, error)) return true;
  ReportFileNotWritten(kvq::Utf8ToWide(file.filename().string()), kvq::Utf8ToWide(error));
  return false;
}

bool WriteSideTextPieces(const std::filesystem::path& file, const std::function<void(const TextPieceSink&)>& writeText,
                         std::string& error) {
  kvq::AtomicFile out(file);
  // After a failed write the file's later pieces are not written (AtomicFile refuses them).
  writeText([&out](std::string_view piece) { out.Write(piece); });
  if (out.Commit()) return true;
  error = out.Error();
  ReportFileNotWritten(kvq::Utf8ToWide(file.filename().string()), kvq::Utf8ToWide(error));
  return false;
}

}  // namespace kvqhost
