#include "mfc/MessageBox.h"

#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Journal.h"

#include <algorithm>

namespace {

kvq::core::JournalChannel<kvqhost::ShownMessageBox>& Shown() {
  static kvq::core::JournalChannel<kvqhost::ShownMessageBox> boxes(
      L"message box",
      [](const kvqhost::ShownMessageBox& box) { return box.text + L" -> " + std::to_wstring(box.answer); });
  return boxes;
}

// The buttons of a box, left to right.
std::vector<int> Buttons(UINT type) {
  switch (type & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int DefaultButton(UINT type) {
  auto buttons = Buttons(type);
  size_t index = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
  return buttons[std::min(index, buttons.size() - 1)];
}

}  // namespace

int AfxMessageBox(const wchar_t* text, UINT type, UINT) { return kvqhost::ShowMessageBox(text, L"", type); }

int MessageBoxW(HWND, const wchar_t* text, const wchar_t* caption, UINT type) {
  return kvqhost::ShowMessageBox(text, caption, type);
}

namespace kvqhost {

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
  ShownMessageBox box{text ? text : L"", caption ? caption : L"", type, DefaultButton(type)};
  if (auto scripted = Script().TakeMessageBox()) {
    auto buttons = Buttons(type);
    if (std::find(buttons.begin(), buttons.end(), *scripted) != buttons.end()) box.answer = *scripted;
  }
  RecordCall(L"MessageBox " + box.text);
  HostShow(L"message", box.caption.empty() ? box.text : box.caption + L": " + box.text);
  Shown().Add(box);
  return box.answer;
}

const std::vector<ShownMessageBox>& MessageBoxes() { return Shown().records(); }
void ClearMessageBoxes() { Shown().Clear(); }

}  // namespace kvqhost
