#pragma once
// The C runtime's reading of a number at the start of a wide text (_wtof): leading white space is
// skipped and the longest number there is read; 0 when the text is null or starts with none.
double _wtof(const wchar_t* text);
