#include "mfc/MessageBox.h"

#include "host/HostRecord.h"
#include "host/HostScript.h"

#include <algorithm>

namespace {

std::vector<kvqhost::ShownMessageBox>& Shown() {
  static std::vector<kvqhost::ShownMessageBox> boxes;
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

namespace kvqhost {

int ShowMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) {
  ShownMessageBox box{text ? text : L"", caption ? caption : L"", type, DefaultButton(type)};
  if (auto scripted = Script().TakeMessageBox()) {
    auto buttons = Buttons(type);
    if (std::find(buttons.begin(), buttons.end(), *scripted) != buttons.end()) box.answer = *scripted;
  }
  RecordCall(L"MessageBox " + box.text);
  HostShow(L"message", box.caption.empty() ? box.text : box.caption + L": " + box.text);
  Shown().push_back(box);
  return box.answer;
}

const std::vector<ShownMessageBox>& MessageBoxes() { return Shown(); }
void ClearMessageBoxes() { Shown().clear(); }

}  // namespace kvqhost
