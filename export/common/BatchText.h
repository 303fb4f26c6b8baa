#pragma once
// Text written into a Windows batch file (".bat") as cmd.exe reads it: a name taken as one
// argument, never as more commands.
#include <optional>
#include <string>
#include <string_view>

namespace kvq::exporter {

// The text as one argument of a batch line that cmd.exe runs as it stands: as it is when cmd.exe
// takes all its characters literally, else enclosed in double quotes (which keep blanks and
// & | < > ^ ( ) , ; = as they are); every "%" doubled, so that no variable is read. Nothing when
// the text cannot be carried: it is empty, or holds a double quote or a control character (a line
// end would start a command of its own).
std::optional<std::wstring> BatchArgument(std::wstring_view text);

}  // namespace kvq::exporter
