// The labels of the importance factors of members.
#include "specdef/view/SpecView.h"

#include <cmath>

using namespace SpecialDefine;

namespace {

int ImportanceLabel(float factor, CString& text) {
  text.Format(L"%.2f", std::fabs(factor));
  return factor > 0.0f ? 1 : 0;
}

}  // namespace

int BeamImportanceText(SBeam& beam, CString& text) { return ImportanceLabel(beam.importanceFactor, text); }
int BraceImportanceText(SBrace& brace, CString& text) { return ImportanceLabel(brace.importanceFactor, text); }
int ColumnImportanceText(SColumn& column, CString& text) { return ImportanceLabel(column.importanceFactor, text); }
int WallBeamImportanceText(SWall& wall, CString& text) {
  const int set = ImportanceLabel(wall.importanceBeam, text);
  if (!wall.hasOpeningBeam) text.Empty();
  return set;
}

int WallColumnImportanceText(SWall& wall, CString& text) {
  const float left = wall.importanceLeft, right = wall.importanceRight;
  if (wall.hasOpeningBeam)
    text.Format(L"L:%.2f R:%.2f", std::fabs(left), std::fabs(right));
  else
    text.Format(L"%.2f", std::fabs(left));
  return left > 0.0f || right > 0.0f ? 1 : 0;
}
