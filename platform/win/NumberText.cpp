#include "win/NumberText.h"

#include <cwchar>

double _wtof(const wchar_t* text) { return text == nullptr ? 0.0 : std::wcstod(text, nullptr); }
