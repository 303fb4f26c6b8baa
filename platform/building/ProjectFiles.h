#pragma once
// The files of a project folder: whole-file reads, atomic writes, and the host's own side files
// (saved parameters and properties) with their format header.
#include "building/RecordReader.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kvqhost {

// Replaces a file's contents all at once (kvq::ReplaceFileContent): a reader never sees half of it,
// and a crash or a full disk leaves the old file. False with a reason when the file could not be
// written; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// The whole file; throws ModelError naming it when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& file);

// A side file is {"format": <format>, "version": 1, <body fields>}. Reading checks the header and
// hands the reader of the document to readBody; errors start with the file's name.
void ReadSideFile(const std::filesystem::path& file, const char* format,
                  const std::function<void(RecordReader&)>& readBody);
// The same for a document held as text, its errors starting with name.
void ReadSideText(std::string_view text, const std::string& name, const char* format,
                  const std::function<void(RecordReader&)>& readBody);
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
