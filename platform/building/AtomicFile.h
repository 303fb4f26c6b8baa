#pragma once
// Replaces a file's contents all at once: the bytes go to a temporary file in the same folder,
// which is flushed and then renamed over the file, so that a reader never sees half of it.
#include <filesystem>
#include <string>
#include <string_view>

namespace kvqhost {

// False with a reason when the file could not be written; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error);

}  // namespace kvqhost
