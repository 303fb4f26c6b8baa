#pragma once
// The edits of ABAQUS's site file "abaqus_v6.env" (a Python text of "name=value" lines): the folder
// of the user subroutines and the history-output limit. The edits work on the whole text and the
// file is rewritten whole, so that no stale tail of a longer old line can remain.
#include <filesystem>
#include <optional>
#include <string>

namespace kvq::abaqus {

enum class SiteLineChange { kAlreadySet, kReplaced, kAppended };

// Sets the "usub_lib_dir" line to wanted. A line holding "usub_lib_dir" that equals wanted when
// trimmed leaves the text as it is; else the last such line (the one in effect) is replaced,
// keeping its line end; without one, a line end and wanted are appended.
SiteLineChange SetLibraryDirLine(std::string& text, const std::string& wanted);
// Appends a line end and "max_history_requests=0" when no line mentions max_history_requests;
// true when it did.
bool AddMaxHistoryRequests(std::string& text);

// The site file's text as bytes of an ASCII-compatible encoding (a UTF-16 file with its byte-order
// mark is read as UTF-8 and written back as it was found); nullopt when it cannot be read.
struct SiteFileText {
  std::string text;
  bool utf16 = false;
};
std::optional<SiteFileText> ReadSiteFile(const std::filesystem::path& file);
// Keeps the old file as file + ".bak", then puts the new text in place through a temporary file.
// False (reported, the file left as it was) when either step fails.
bool RewriteSiteFile(const std::filesystem::path& file, const SiteFileText& content);

}  // namespace kvq::abaqus
