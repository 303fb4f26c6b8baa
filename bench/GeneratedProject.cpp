#include "GeneratedProject.h"

#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "generation/driver/CPProcSS.h"

namespace kvqbench {

void PrepareGeneratedBuilding(const BuildingSize& size, const std::filesystem::path& folder, CPProcSS& pipeline) {
  kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(GenerateBuilding(size));
  model.projectName = L"bench";
  kvqhost::InstallBuildingModel(std::move(model), folder);
  Get()->ReadModel();
  wepProjectInfo::Instance().LoadProjectInfo();
  pipeline.RegisterHostSections();
}

}  // namespace kvqbench
