// What CToQelm answers itself, the same for every provider: analysis parameter 101, the project's
// work folders, the kind dispatch and load-case names.
#include "output/provider/CToQelm.h"

#include "model/LoadCaseName.h"
#include "output/designdata/AnalysisParameters.h"
#include "services/ProjectFolders.h"

#include <vector>

using namespace kvq::output;

namespace {

// Read through IntParameter at every call of GetParam101, so the answer follows the parameter's
// current value and nothing is stored here.
constexpr int kStructureSystemParameter = 101;

}  // namespace

int CToQelm::GetParam101(int) { return IntParameter(kStructureSystemParameter); }

// The numbers are collected in a std::vector first because the project folders fill that type; the
// caller's CArray is then sized once and overwritten.
void CToQelm::GetPartNumbers(CArray<int>& parts) {
  std::vector<int> numbers;
  GetProjectFolders()->PartNumbers(numbers);
  // With no parts the array is left as the caller passed it, old elements included.
  // GetTowerPartValues differs: it clears its array first and so can answer an empty one.
  if (numbers.empty()) return;
  parts.SetSize(static_cast<INT_PTR>(numbers.size()));
  for (std::size_t i = 0; i < numbers.size(); ++i) parts[static_cast<INT_PTR>(i)] = numbers[i];
}

const wchar_t* CToQelm::GetPartFolderName(int part) { return GetProjectFolders()->PartFolderName(part); }

// The old contents of values go in every case, so an empty array on return means that nothing was
// found for this tower and part.
void CToQelm::GetTowerPartValues(int originTower, int part, CArray<int>& values) {
  std::vector<int> found;
  GetProjectFolders()->TowerPartValues(originTower, part, found);
  values.RemoveAll();
  for (const int value : found) values.Add(value);
}

// Reload may destroy this provider: nothing of it is used after it.
int CToQelm::LoadWorkFolder(bool (ProjectFolders::*enter)()) {
  // Held in a local so that the restoring step after Reload needs nothing from this object.
  ProjectFolders* folders = GetProjectFolders();
  // A folder that cannot be entered ends the call before Reload: this provider and the addresses
  // it handed out stay valid.
  if (!(folders->*enter)()) return 0;
  // Must stand between entering and restoring, because the fresh provider reads from whichever
  // folder is current at this moment.
  Reload();
  folders->RestoreProjectDir();
  return 1;
}

// Reload runs whatever part is given, so this provider may be gone even when the answer is 0. The
// answer tells only whether the project folder became current again, which LoadWorkFolder does not
// pass on.
int CToQelm::LoadPart(int part) {
  ProjectFolders* folders = GetProjectFolders();
  folders->EnterPartFolder(part);
  Reload();
  return folders->RestoreProjectDir() ? 1 : 0;
}

const wchar_t* CToQelm::GetWRPTFolderName() { return ProjectFolders::WRPTFolderName(); }

int CToQelm::LoadWRPT() { return LoadWorkFolder(&ProjectFolders::EnterWRPTFolder); }

const wchar_t* CToQelm::GetQT3DFolderName() { return ProjectFolders::QT3DFolderName(); }

int CToQelm::LoadQT3D() { return LoadWorkFolder(&ProjectFolders::EnterQT3DFolder); }

// The dispatch goes through the virtual operations, so the derived provider's own lists answer:
// kind 12 with floor 3 becomes GetFloorBeamCount(3). Walls and coupling beams have no kind here
// and fall to the default.
int CToQelm::GetFloorMemberCount(int kind, int floor) {
  switch (kind) {
    case kKindBeam: return GetFloorBeamCount(floor);
    case kKindColumn: return GetFloorColumnCount(floor);
    case kKindBrace: return GetFloorBraceCount(floor);
    default: return 0;
  }
}

int CToQelm::GetMemberFloor(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamFloor(id);
    case kKindColumn: return GetColumnFloor(id);
    case kKindBrace: return GetBraceFloor(id);
    default: return 0;
  }
}

// Null for an unknown kind goes with the count 0 of GetFloorMemberCount, so a loop over the count
// reads nothing.
const int* CToQelm::GetFloorMemberList(int kind, int floor) {
  switch (kind) {
    case kKindBeam: return GetFloorBeams(floor);
    case kKindColumn: return GetFloorColumns(floor);
    case kKindBrace: return GetFloorBraces(floor);
    default: return nullptr;
  }
}

int CToQelm::GetMemberTower(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamTower(id);
    case kKindColumn: return GetColumnTower(id);
    case kKindBrace: return GetBraceTower(id);
    default: return 0;
  }
}

int CToQelm::GetMemberDesignFloor(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamDesignFloor(id);
    case kKindColumn: return GetColumnDesignFloor(id);
    case kKindBrace: return GetBraceDesignFloor(id);
    default: return 0;
  }
}

int CToQelm::GetMemberFloorNo(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamFloorNo(id);
    case kKindColumn: return GetColumnFloorNo(id);
    case kKindBrace: return GetBraceFloorNo(id);
    default: return 0;
  }
}

int CToQelm::GetMemberSectId(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamSectId(id);
    case kKindColumn: return GetColumnSectId(id);
    case kKindBrace: return GetBraceSectId(id);
    default: return 0;
  }
}

// An unknown kind writes neither node; a caller that may pass one has to set both outputs
// beforehand.
void CToQelm::GetMemberEndNodes(int kind, int id, int* nodeI, int* nodeJ) {
  switch (kind) {
    case kKindBeam: return GetBeamEndNodes(id, nodeI, nodeJ);
    case kKindColumn: return GetColumnEndNodes(id, nodeI, nodeJ);
    case kKindBrace: return GetBraceEndNodes(id, nodeI, nodeJ);
    default: return;
  }
}

// The column and brace forms take one output more, which is not handed on.
void CToQelm::GetMemberMaterial(int kind, int id, int* matKind, float* concGrade, float* steelGrade) {
  // Gives the column and brace forms a real address for their fifth argument; whatever they store
  // there is dropped on return.
  float scratch = 0.0f;
  switch (kind) {
    case kKindBeam: return GetBeamMaterial(id, matKind, concGrade, steelGrade);
    case kKindColumn: return GetColumnMaterial(id, matKind, concGrade, steelGrade, &scratch);
    case kKindBrace: return GetBraceMaterial(id, matKind, concGrade, steelGrade, &scratch);
    default: return;
  }
}

// The one dispatch here whose default is not 0 or null: an unknown kind gets a valid grade code,
// so the answer cannot be used to tell that the kind was wrong.
int CToQelm::GetMemberSeisGrade(int kind, int id) {
  switch (kind) {
    case kKindBeam: return GetBeamSeisGrade(id);
    case kKindColumn: return GetColumnSeisGrade(id);
    case kKindBrace: return GetBraceSeisGrade(id);
    default: return kSeismicGradeTwo;
  }
}

void CToQelm::GetLoadCaseName(int code, CString& name) { LoadCaseName(code, name); }
