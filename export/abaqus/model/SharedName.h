#pragma once
// A name that many records hold alike (a bar element's section key): one copy of its text, which
// every record holding the name shares. The text never changes once made, so records that share it
// still share nothing either of them could change; a record is given another name by assignment.
// Reads go through the text (CString): comparisons, searches and lookups in tables keyed by text.
#include "mfc/CString.h"

#include <memory>

namespace kvq::abaqus {

class SharedName {
 public:
  SharedName() = default;
  // A name of its own, not shared with any made before.
  SharedName(const CString& text) : text_(std::make_shared<const CString>(text)) {}
  SharedName(const wchar_t* text) : SharedName(CString(text)) {}

  const CString& Text() const { return text_ ? *text_ : Empty(); }
  operator const CString&() const { return Text(); }
  const wchar_t* GetString() const { return Text().GetString(); }
  bool IsEmpty() const { return Text().IsEmpty(); }
  int Find(const wchar_t* part) const { return Text().Find(part); }
  CString Right(int count) const { return Text().Right(count); }

  friend bool operator==(const SharedName& a, const SharedName& b) { return a.Text() == b.Text(); }
  friend bool operator==(const SharedName& a, const CString& b) { return a.Text() == b; }
  friend bool operator==(const SharedName& a, const wchar_t* b) { return a.Text() == b; }

 private:
  static const CString& Empty() {
    static const CString empty;
    return empty;
  }

  std::shared_ptr<const CString> text_;
};

}  // namespace kvq::abaqus
