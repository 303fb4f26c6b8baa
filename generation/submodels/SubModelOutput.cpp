// Writing the sub-models, each as a calculation of its own in its part folder.
#include "generation/submodels/SubModels.h"

#include "generation/driver/CPProcSS.h"
#include "generation/driver/SideModelGuards.h"
#include "model/DataStore.h"

#include <vector>

namespace {
constexpr int kRunParameter = 618;
}  // namespace

namespace kvq::gen {

void WriteSubModels(CPProcSS& pipeline, const SubModelStores& stores, const ProjectFolders::TowerTable& partTable) {
  if (stores.size() < 2) return;
  ProjectFolders* folders = GetProjectFolders();
  std::vector<int> parts;
  for (const auto& [number, store] : stores) parts.push_back(number);
  // A folder that could not be made is reported there, and entering it fails below.
  folders->CreatePartFolders(parts, partTable);
  folders->WriteAutoFile();

  const ProjectFolderRestore restore;
  for (const auto& [number, store] : stores) {
    if (!folders->EnterPartFolder(number)) continue;
    const DataStoreSwitch current(pipeline, *store);
    const WriterTablesRestore numbering(pipeline);
    pipeline.SetRigidFloors();
    pipeline.SetBasementLateralRestraint();
    {
      const ParameterOverride run(kRunParameter, 0);
      pipeline.WriteFea();
    }
    store->elasticSlabVariant = pipeline.options.elasticSlabs;
    store->Save();
  }
}

}  // namespace kvq::gen
