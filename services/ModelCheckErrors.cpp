#include "services/ModelCheckErrors.h"

#include "building/ModelCheck.h"
#include "mfc/CString.h"
#include "services/ProblemReport.h"
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"

#include <map>

using kvq::services::ReportProblem;

namespace {

constexpr int kFirstCode = 1001;
constexpr int kLastCode = 1023;
constexpr unsigned int kFirstNameString = 1442;

}  // namespace

bool AddModelCheckError(int errorCode, int elementKind, int naturalFloor, int elementNumber, int elementId) {
  int standardFloor = 0;
  if (naturalFloor >= 1) {
    std::span<const int> floors = kvqhost::NaturalFloorTable();
    if (static_cast<std::size_t>(naturalFloor) > floors.size()) {
      ReportProblem(kStrCheckEntryRefused, errorCode, elementNumber, elementId, naturalFloor);
      return false;
    }
    standardFloor = floors[static_cast<std::size_t>(naturalFloor) - 1];
  }
  StructModelCheck::AddErr({errorCode, standardFloor, elementKind, elementNumber, elementId});
  return true;
}

const wchar_t* ModelCheckErrorName(int errorCode) {
  static std::map<int, CString> names;
  if (names.empty())
    for (int code = kFirstCode; code <= kLastCode; ++code)
      if (const wchar_t* name = kvq::res::FindString(kFirstNameString + static_cast<unsigned int>(code - kFirstCode)))
        names[code] = name;
  auto found = names.find(errorCode);
  return found == names.end() ? L"" : found->second.GetString();
}
