/*
 * Formats a time in the local zone through a fixed buffer; when wcsftime returns 0 the buffer's
 * contents are unspecified, so an empty string is returned.
 */
#include "generation/driver/GenerationDriver.h"

#include <cwchar>

CString FormatLocalTime(std::time_t time, const wchar_t* format) {
  std::tm local{};
  if (!format || !localtime_r(&time, &local)) return CString();
  wchar_t buffer[128];
  std::size_t length = std::wcsftime(buffer, 128, format, &local);
  return length == 0 ? CString() : CString(buffer);
}
