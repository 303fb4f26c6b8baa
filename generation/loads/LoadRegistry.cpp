#include "generation/loads/LoadRegistry.h"

#include "building/Parameters.h"
#include "model/Slab.h"
#include "services/ProjectFolders.h"
#include "win/FileApi.h"

#include <memory>

namespace kvq::gen {

namespace {

template <class Load>
Load* Register(CPDataSS& store, int32_t loadCase, Load& load, std::vector<kvq::model::CaseLoad<Load>>* list) {
  // The load stored for load is of its class (loads of different classes never match).
  Load* stored = static_cast<Load*>(store.loads.AddLoadAndGetStored(loadCase, load));
  if (stored != nullptr && list != nullptr) list->push_back({loadCase, stored});
  return stored;
}

}  // namespace

CPLoadLn* AddLineLoad(CPDataSS& store, int32_t loadCase, CPLoadLn& load,
                      std::vector<kvq::model::CaseLoad<CPLoadLn>>* list) {
  return Register(store, loadCase, load, list);
}

CPLoadJD* AddNodalLoad(CPDataSS& store, int32_t loadCase, CPLoadJD& load,
                       std::vector<kvq::model::CaseLoad<CPLoadJD>>* list) {
  return Register(store, loadCase, load, list);
}

CPLoadPn* AddPanelLoad(CPDataSS& store, int32_t loadCase, CPLoadPn& load,
                       std::vector<kvq::model::CaseLoad<CPLoadPn>>* list) {
  return Register(store, loadCase, load, list);
}

CPLoadPn* AddSlabOwnLoad(CPDataSS& store, CPSB& slab, int32_t loadCase, CPLoadPn& load) {
  if (!slab.loads) slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  return AddPanelLoad(store, loadCase, load, slab.loads.get());
}

bool AddNodalLoadToNode(CPDataSS& store, int32_t node, int32_t loadCase, CPLoadJD& load) {
  CPJD* target = store.FindNode(node);
  return target != nullptr && AddNodalLoad(store, loadCase, load, &target->loads) != nullptr;
}

CString DescriptionOf(const CPObj& object) {
  CString text;
  object.Describe(text);
  return text;
}

bool UsesStructuralLoadLibrary() {
  constexpr int kStructureKindParameter = 101;
  constexpr int kStructuralLoadsKind = 10112;
  return kvqGetPvel(kStructureKindParameter)->Int() == kStructuralLoadsKind;
}

bool HasTransferredLoadFile() { return PathFileExistsW(ProjectFolders::kLoadFile) != FALSE; }

std::wstring WorkingFolderForLibraries() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  std::wstring folder(needed, L'\0');
  const DWORD length = needed > 0 ? GetCurrentDirectoryW(needed, folder.data()) : 0;
  folder.resize(length < needed ? length : 0);
  return folder + L"\\";
}

}  // namespace kvq::gen
