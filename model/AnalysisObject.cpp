#include "model/AnalysisObject.h"

#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

namespace {
constexpr UINT kIdsBetweenPointsText = 1433;  // "%d:%d层%d号，(%.f,%.f,%.f)-(%.f,%.f,%.f)"
}  // namespace

void CPObj::Reset() { *this = CPObj(); }

CString& CPObj::Describe(CString& text) const {
  text.Empty();
  return text;
}

namespace kvq::model {

CString DescriptionHead(const CPObj& object) {
  CString text;
  text.Format(LoadResString(kStrDescriptionHead), object.id, object.floor, object.numberOnFloor);
  return text;
}

CString DescribeBetween(const CPObj& object, const Point3f& first, const Point3f& second) {
  CString text;
  text.Format(LoadResString(kIdsBetweenPointsText), object.id, object.floor, object.numberOnFloor, first.x, first.y,
              first.z, second.x, second.y, second.z);
  return text;
}

}  // namespace kvq::model
