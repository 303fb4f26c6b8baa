// The reduced wall-stiffness model: with analysis parameter 632 set, a second calculation model is
// written into the work folder "$WRPT" in which every ordinary wall keeps only the share given by
// parameter 633 of its stiffness, and the share taken off comes back as axial springs on the wall's
// two vertical edges. The store is given back as it was found (apart from the added materials) and
// the project folder made current again, so that the main model written afterwards is unchanged.
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "generation/driver/SideModelGuards.h"
#include "model/AnalysisIds.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/ProjectFolders.h"

#include <cmath>
#include <map>
#include <optional>

namespace {

constexpr int kReducedModelParameter = 632;
constexpr int kKeptStiffnessParameter = 633;
constexpr int kRunParameter = 618;

// Gives every wall on a reduced material its own material back, and empties the spring table, however
// the writing ends.
class ReducedWallMaterials {
 public:
  explicit ReducedWallMaterials(CPDataSS& store) : store_(store) {}
  ~ReducedWallMaterials() {
    for (auto& [id, wall] : store_.walls)
      if (wall.material != nullptr)
        if (const auto original = originals_.find(wall.material->id); original != originals_.end())
          wall.material = &store_.materials.at(original->second);
    store_.edgeValues.clear();
  }
  ReducedWallMaterials(const ReducedWallMaterials&) = delete;
  ReducedWallMaterials& operator=(const ReducedWallMaterials&) = delete;

  // The copy of material with the kept stiffness share; walls of one material share one copy. Null,
  // reported by the store, when no material id is left.
  CPMat* ReducedCopy(const CPMat& material, float keptShare) {
    if (const auto made = reduced_.find(material.id); made != reduced_.end()) return &store_.materials.at(made->second);
    const std::optional<int32_t> id = kvq::model::NextTableId(store_.materials);
    if (!id) return nullptr;
    CPMat copy = material;
    copy.id = *id;
    copy.stiffnessFactor = keptShare;
    CPMat& stored = store_.materials[*id] = copy;
    reduced_[material.id] = *id;
    originals_[*id] = material.id;
    return &stored;
  }

 private:
  CPDataSS& store_;
  std::map<int32_t, int32_t> reduced_;    // original material id → its reduced copy
  std::map<int32_t, int32_t> originals_;  // reduced copy → original material id
};

// Adds the wall's taken-off stiffness on its vertical edges and moves it onto a reduced material.
void ReduceWall(CPDataSS& store, CPWA& wall, float keptShare, ReducedWallMaterials& materials) {
  using namespace kvq::model;
  if (wall.material == nullptr) return;
  const float taken = wall.material->ElasticModulus() * (1.0f - keptShare) * 1000.0f * wall.PlanLength() *
                      static_cast<float>(wall.thickness) * 1e-6f;
  const std::pair<int32_t, int32_t> edges[] = {{wall.corners[kTopI], wall.corners[kBottomI]},
                                               {wall.corners[kTopJ], wall.corners[kBottomJ]}};
  for (const auto& [top, bottom] : edges) {
    if (top == bottom) continue;
    const Point3f a = store.GetNodeCoord(top), b = store.GetNodeCoord(bottom);
    const float length = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
    // Two distinct nodes at one place give no edge to spring.
    if (length == 0.0f) continue;
    store.edgeValues[{top, bottom}] += taken * 0.5f / length * 1000.0f;
  }
  if (CPMat* reduced = materials.ReducedCopy(*wall.material, keptShare)) wall.material = reduced;
}

}  // namespace

void CPProcSS::WriteReducedWallModel() {
  ProjectFolders* folders = GetProjectFolders();
  if (kvqGetPvel(kReducedModelParameter)->Int() == 0) {
    folders->DeleteWRPTFolder();
    return;
  }
  for (auto& [id, section] : data->sections) GetMemberSectAc(section);
  // A folder that cannot be made or entered is reported there; nothing is written elsewhere.
  if (!CreateWRPTFolder() || !folders->EnterWRPTFolder()) return;
  const kvq::gen::ProjectFolderRestore restore;
  const float keptShare = kvqGetPvel(kKeptStiffnessParameter)->Float();

  ReducedWallMaterials materials(*data);
  for (auto& [id, wall] : data->walls)
    if (wall.basementKind == 0) ReduceWall(*data, wall, keptShare, materials);
  {
    const kvq::gen::ParameterOverride run(kRunParameter, 0);
    WriteFea();
  }
  data->Save();
}
