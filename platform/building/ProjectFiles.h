#pragma once
// The files of a project folder: whole-file reads, atomic writes, and the host's own side files
// (saved parameters and properties) with their format header.
#include "building/RecordReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kvqhost {

// Replaces a file's contents all at once (kvq::ReplaceFileContent): a reader never sees half of it,
// and a crash or a full disk leaves the old file. False with a reason when the file could not be
// written; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The most bytes a side file may take (the per-entity properties of the largest buildings the host
// serves take a few tens of MB), and the most the saved parameters may take (a few thousand values
// and tables). A larger file is refused before it is read, so that it is never held in memory.
constexpr std::uintmax_t kMaxSideFileBytes = std::uintmax_t{256} << 20;
constexpr std::uintmax_t kMaxParameterFileBytes = std::uintmax_t{16} << 20;

// The whole file; throws ModelError naming it when it cannot be read or is larger than maxBytes
// (its size and the bound said).
std::string ReadWholeFile(const std::filesystem::path& file, std::uintmax_t maxBytes = kMaxSideFileBytes);

// A side file is {"format": <format>, "version": 1, <body fields>}. Reading checks the header and
// hands the reader of the document to readBody; errors start with the file's name. A file larger
// than maxBytes is refused unread.
void ReadSideFile(const std::filesystem::path& file, const char* format,
                  const std::function<void(RecordReader&)>& readBody, std::uintmax_t maxBytes = kMaxSideFileBytes);
// The same for a document held as text, its errors starting with name.
void ReadSideText(std::string_view text, const std::string& name, const char* format,
                  const std::function<void(RecordReader&)>& readBody);
// The same for a side file whose body is one list of records, read block by block: each element of
// the list named `list` goes to addRecord as soon as it is read (the record and its place valid only
// during the call), so that neither the file's text nor a tree of all of it is ever held. The header
// is checked as soon as it has been read; the document may hold no other field.
using SideRecordVisitor = std::function<void(const JsonValue& record, const Place& place)>;
void ReadSideRecordFile(const std::filesystem::path& file, const char* format, const char* list,
                        const SideRecordVisitor& addRecord, std::uintmax_t maxBytes = kMaxSideFileBytes);
// Writing replaces the file atomically; a failure is also reported to the host program
// (ReportFileNotWritten), whose exit status then says so.
bool WriteSideFile(const std::filesystem::path& file, const char* format, nlohmann::json body, std::string& error);
// The same for a side file's whole text, made by its own writer.
bool WriteSideText(const std::filesystem::path& file, std::string_view text, std::string& error);
// The same for a text its writer hands over in pieces, in order, to the sink it is given (a large
// file need not be held whole in memory).
using TextPieceSink = std::function<void(std::string_view)>;
bool WriteSideTextPieces(const std::filesystem::path& file, const std::function<void(const TextPieceSink&)>& writeText,
                         std::string& error);

}  // namespace kvqhost
