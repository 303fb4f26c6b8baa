#pragma once
// A text shared by the ETABS export model's records instead of copied into each.
#include <memory>
#include <string>
#include <utility>

namespace kvq::etabs {

// A name that many records carry, such as the section of the lines of one member size or the label
// of the lines over one another: the copies share one text instead of each holding its own. An
// unset name reads as empty.
class SharedName {
 public:
  SharedName() = default;
  SharedName(std::wstring text) : text_(std::make_shared<const std::wstring>(std::move(text))) {}
  SharedName(const wchar_t* text) : SharedName(std::wstring(text)) {}
  const std::wstring& str() const {
    static const std::wstring kEmpty;
    return text_ ? *text_ : kEmpty;
  }
  const wchar_t* c_str() const { return str().c_str(); }
  operator const std::wstring&() const { return str(); }
  friend bool operator==(const SharedName& a, const SharedName& b) { return a.str() == b.str(); }

 private:
  std::shared_ptr<const std::wstring> text_;
};

}  // namespace kvq::etabs
