#pragma once
// The wind calculation log: while an automatic wind run is on, the wind routines write every value
// they compute as a line of text into a log file in the project folder, in the ANSI code page with
// CR LF line ends and no byte-order mark. The routines only write; the owner of a run opens and
// closes the log. Outside a run the writers do nothing.
#include "win/Format.h"

#include <cstdint>
#include <string>

namespace kvq::wind {

// Starts a log: the switch goes on and file (relative to the current folder) is created anew. A
// file that cannot be created leaves the writers writing nothing.
void OpenWindLog(const wchar_t* file);
// Ends the log: closes the file when the switch is on and turns the switch off.
void CloseWindLog();
bool WindLogOn();
// Holds the writers silent for its life (the file stays open) and puts the switch back after.
class WindLogPause {
 public:
  WindLogPause();
  ~WindLogPause();
  WindLogPause(const WindLogPause&) = delete;
  WindLogPause& operator=(const WindLogPause&) = delete;

 private:
  bool wasOn_;
};
// Writes text and a line end while the switch is on.
void WriteWindLogLine(const std::wstring& text);

namespace detail {
// How each argument of a log record reaches the printf-style format: floats as doubles, a 64-bit
// count as the int that "%d" prints.
inline int LogArgument(int value) { return value; }
inline int LogArgument(std::int64_t value) { return static_cast<int>(value); }
inline double LogArgument(float value) { return value; }
inline double LogArgument(double value) { return value; }
inline const wchar_t* LogArgument(const wchar_t* text) { return text; }
inline const wchar_t* LogArgument(const std::wstring& text) { return text.c_str(); }
}  // namespace detail

}  // namespace kvq::wind

// Formats a record with the wide format and writes it and a line end while the log is on.
template <class... Args>
void WriteWindLog(const wchar_t* format, const Args&... args) {
  if (!kvq::wind::WindLogOn()) return;
  kvq::wind::WriteWindLogLine(kvq::FormatWide(format, kvq::wind::detail::LogArgument(args)...));
}

// Writes the text unformatted and a line end while the log is on.
void WriteWindLogText(const wchar_t* text);
