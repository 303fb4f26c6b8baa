#include "diagrams/DiagramTexts.h"

#include "host/GraphicFunc.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

const wchar_t* const kParagraphBreak = L"\\P";
const wchar_t* const kDofNames[6] = {L"UX", L"UY", L"UZ", L"RX", L"RY", L"RZ"};
constexpr int kFirstRotation = 3;
// A spring is shown with its stiffness above this magnitude.
constexpr double kShownSpring = 0.001;

}  // namespace

void LabelLines::Add(const CString& line) {
  text_ += line;
  text_ += kParagraphBreak;
}

CString LabelLines::Finished() const {
  const int breakLength = static_cast<int>(std::wcslen(kParagraphBreak));
  return text_.IsEmpty() ? CString() : text_.Left(text_.GetLength() - breakLength);
}

CString DofListText(const std::array<bool, 6>& listed, const std::array<double, 6>& springs,
                    bool breakBeforeRotations) {
  CString text;
  for (int dof = 0; dof < 6; ++dof) {
    if (!listed[dof]) continue;
    if (breakBeforeRotations && dof == kFirstRotation) text += kParagraphBreak;
    text += kDofNames[dof];
    if (std::fabs(springs[dof]) > kShownSpring) text.AppendFormat(L"(%.2f)", springs[dof]);
    text += L' ';
  }
  return text;
}

void AddSpatialText(const CString& text, const gePoint3d& at, int code, double height, const geVector3d& normal,
                    const geVector3d& direction, int secondCode) {
  GraphicFunc::AddMText(text.GetString(), at, nullptr, code, secondCode, height, 0, normal, direction);
}

}  // namespace kvq::diagrams
