#include "plugin/DesignControlKeys.h"

// Until the project's dsnctrl.ini is read, every key answers its default.
CString& ReadDesignControlKey(CString& value, const wchar_t* /*key*/, const wchar_t* defaultValue, int /*writeBack*/) {
  value = defaultValue ? defaultValue : L"";
  return value;
}
