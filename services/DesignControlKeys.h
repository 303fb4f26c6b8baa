#pragma once
// Design-control keys: tuning values of section "Vorn" of the project's dsnctrl.ini, read on every
// use (the file once per run inside a DesignControlRun); and the project's short name, which names
// the project's own files.
#include "mfc/CString.h"

#include <span>

// Reads key into value: its text, or defaultValue when the key is absent. With writeBack nonzero
// an absent key is written with the default, so that the file then lists it; a stored value is
// never rewritten. A stored value that cannot be read (holding a NUL, or bytes that do not decode)
// is reported and answers the default; a failed write-back is reported. A project without
// dsnctrl.ini first gets a copy of the host's template when the configuration folder has one.
// Returns value.
CString& ReadDesignControlKey(CString& value, const wchar_t* key, const wchar_t* defaultValue, int writeBack);

// The project's name without its folder, in a buffer that the next call overwrites.
const wchar_t* GetPrjShortName();

namespace kvq::services {

inline constexpr const wchar_t* kDesignControlFile = L"dsnctrl.ini";
inline constexpr const wchar_t* kDesignControlSection = L"Vorn";

// The keys the module reads, with the default their readers pass and whether they write it back.
struct DesignControlKey {
  const wchar_t* key;
  const wchar_t* defaultValue;
  bool writeBack;
};
std::span<const DesignControlKey> KnownDesignControlKeys();
// The default of a known key; null for a key the module does not read.
const wchar_t* DesignControlKeyDefault(const wchar_t* key);

// One run's reading of the design-control keys. While it lives, the project's dsnctrl.ini is read
// once, at the first key asked for, and every key is answered from that copy; a default written
// back goes into the copy. When the run ends, the defaults are written into the file as it is then,
// each where it is still absent, in one replacement (one synced write in place of one per key): on
// an unchanged file that leaves what the key-by-key writes would have left, and an edit saved
// during the run stays. A failed write is reported for each key written back. A run opened inside
// another does nothing.
class DesignControlRun {
 public:
  DesignControlRun();
  ~DesignControlRun();
  DesignControlRun(const DesignControlRun&) = delete;
  DesignControlRun& operator=(const DesignControlRun&) = delete;

 private:
  bool owner_;
};

}  // namespace kvq::services
