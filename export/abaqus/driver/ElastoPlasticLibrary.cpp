// The hand-over of the filled export model to the elasto-plastic solver's library "viltra.dll" in
// the host executable's folder, and the library's in-process stand-in.
//
// The stand-in takes the place of the solver's library, whose own data files are outside this
// system: its WriteKVQEPData records the call in the host's journal with the model's counts
// ("WriteKVQEPData kind=5 nodes=… bars=… wallShells=… slabShells=… materials=… sections=…") and
// writes nothing.
#include "export/abaqus/driver/MailControl.h"

#include "core/HostRecord.h"
#include "export/common/Export.h"
#include "win/Format.h"
#include "win/Modules.h"

#include <map>
#include <optional>
#include <string>

namespace kvq::abaqus {

namespace {

constexpr wchar_t kLibraryFile[] = L"viltra.dll";
constexpr char kEntry[] = "WriteKVQEPData";
using WriteKVQEPDataProc = void (*)(DataModel* model);

void RecordHandOver(DataModel* model) {
  if (model == nullptr) {
    kvqhost::RecordCall(L"WriteKVQEPData null");
    return;
  }
  const auto count = [](const auto& container) { return static_cast<int>(container.size()); };
  kvqhost::RecordCall(kvq::FormatWide(
      L"WriteKVQEPData kind=%d nodes=%d bars=%d wallShells=%d slabShells=%d materials=%d sections=%d",
      model->m_nAnalysisKind, count(model->m_mapNode), count(model->m_mapBarElem), count(model->m_mapWallShellElem),
      count(model->m_mapSlab), count(model->m_mapMaterial), count(model->m_mapSection)));
}

std::optional<std::map<std::string, FARPROC>> ProvideStandIn() {
  return std::map<std::string, FARPROC>{{kEntry, reinterpret_cast<FARPROC>(&RecordHandOver)}};
}

struct StandInInstallation {
  StandInInstallation() { kvq::SetInProcessLibraryProvider(kLibraryFile, ProvideStandIn); }
} const kInstallStandIn;

}  // namespace

void MailControl::WriteInfoToKVQEP() {
  // A missing library or entry writes nothing and says nothing; the library stays loaded.
  HMODULE library = LoadLibraryBesideHost(kLibraryFile);
  if (library == nullptr) return;
  const auto entry = reinterpret_cast<WriteKVQEPDataProc>(GetProcAddress(library, kEntry));
  if (entry != nullptr) entry(m_pModel);
}

}  // namespace kvq::abaqus
