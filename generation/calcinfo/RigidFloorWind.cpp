// Wind loads of rigid-floor slaves onto their masters: each master receives, per wind case, the
// horizontal forces and torsion of its slaves; the slaves keep their own loads. Where the floor's
// wind acts off the master, the torsion of the four main wind cases gains the moment of the forces
// about the master from the centre of the floor's bounding box (a box turned by parameter 622).
#include "generation/calcinfo/RigidFloorPhases.h"
#include "generation/loads/LoadRegistry.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <utility>

namespace kvq::gen {
namespace {

constexpr int kWindToMastersParameter = 603;
constexpr int kWindToMasters = 60302;
constexpr int kWindPlanAngleParameter = 622;
constexpr int kTorsionParameter = 223;  // 0: add the torsion of the box centre
constexpr int32_t kFirstWindCase = 100;
constexpr int32_t kLastWindCase = 399;
constexpr int32_t kFirstMainWindCase = 101;
constexpr int32_t kLastMainWindCase = 104;

struct Box {
  double minX = std::numeric_limits<double>::max(), minY = std::numeric_limits<double>::max();
  double maxX = std::numeric_limits<double>::lowest(), maxY = std::numeric_limits<double>::lowest();
  void Add(double x, double y) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
};

bool IsWindCase(int32_t loadCase) { return loadCase >= kFirstWindCase && loadCase <= kLastWindCase; }

}  // namespace

void MoveSlaveWindToMasters(CPDataSS& store) {
  if (kvq::specdef::IntParameter(kWindToMastersParameter) != kWindToMasters) return;
  const double a = kvq::specdef::FloatParameter(kWindPlanAngleParameter) * std::numbers::pi / 180.0;
  const bool turned = std::fabs(a) > 0.001;

  std::map<int32_t, Box> boxes;                                               // master → its slaves' box
  std::map<std::pair<int32_t, int32_t>, std::array<double, 3>> windByMaster;  // (master, case) → Fx, Fy, Mz
  for (const auto& [id, node] : store.nodes) {
    if (node.rigidFloor <= 0 || node.loads.empty()) continue;
    double x = node.x, y = node.y;
    if (turned) {
      const double turnedX = y * std::sin(a) + x * std::cos(a);
      y = y * std::cos(a) - x * std::sin(a);
      x = turnedX;
    }
    boxes[node.rigidFloor].Add(x, y);
    for (const auto& [loadCase, load] : node.loads) {
      if (load == nullptr || !IsWindCase(loadCase)) continue;
      auto& sums = windByMaster[{node.rigidFloor, loadCase}];
      sums[0] += load->components[0];
      sums[1] += load->components[1];
      sums[2] += load->components[5];
    }
  }

  const bool torsion = kvq::specdef::IntParameter(kTorsionParameter) == 0;
  for (auto& [key, sums] : windByMaster) {
    const auto& [masterId, loadCase] = key;
    CPJD* master = store.FindNode(masterId);
    if (master == nullptr) continue;
    if (torsion && loadCase >= kFirstMainWindCase && loadCase <= kLastMainWindCase) {
      const Box& box = boxes[masterId];
      const double bx = (box.minX + box.maxX) / 2.0, by = (box.minY + box.maxY) / 2.0;
      const double cx = bx * std::cos(a) - by * std::sin(a);
      const double cy = by * std::cos(a) + bx * std::sin(a);
      sums[2] += (cx - master->x) * sums[1] * 0.001 - (cy - master->y) * sums[0] * 0.001;
    }
    CPLoadJD load;
    load.components = {static_cast<float>(sums[0]), static_cast<float>(sums[1]), 0.0f, 0.0f, 0.0f,
                       static_cast<float>(sums[2])};
    AddNodalLoad(store, loadCase, load, &master->loads);
  }
}

}  // namespace kvq::gen
