#pragma once
// Design-control keys: tuning values of section "Vorn" of the project's dsnctrl.ini.
#include "mfc/CString.h"

// Reads key into value: its text, or defaultValue when the key is absent. With writeBack nonzero
// the value read is written back, so that the file then holds the key. Returns value.
CString& ReadDesignControlKey(CString& value, const wchar_t* key, const wchar_t* defaultValue, int writeBack);
