// The load labels of slabs in the 3D line diagram: one text line per load case with its surface
// load (kN/m²) above the slab, and at every mesh point a stroke whose length grows with the square
// root of the total.
#include "diagrams/DiagramState.h"
#include "diagrams/DiagramTexts.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/SlabLoadCaseNames.h"
#include "diagrams/SlabLoadSources.h"
#include "host/GraphicFunc.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kvq::diagrams {

namespace {

constexpr float kShownValue = 0.001f;
constexpr double kStrokePerRootLoad = 200.0;
constexpr double kTextHeight = 150.0;
constexpr int kTextCode = 4;
constexpr float kLevelAxis = 0.9992f;
constexpr int32_t kVerticalLoad = 1;
constexpr int32_t kNormalLoad = 2;

bool Labelled(const LineScene& scene, const CPSB& slab) {
  return scene.On(kShowSlabLoads) && slab.mesh && slab.excluded == 0 && ShowsSurfaceLoads(slab);
}

class SlabLabel {
 public:
  SlabLabel(const LineScene& scene, const CPSB& slab)
      : scene_(scene),
        slab_(slab),
        names_(DiagramSlabCaseNames().Names(CurrentSlabCaseNameRules(scene.store.calculationDataRun),
                                            scene.store.loads.usedCases)) {
    float deviation = 0.0f;
    slab.LocalAxes(axis1_, axis2_, normal_, deviation);
  }

  // The text lines and their total; a skin slab lists its loads with their direction and no total.
  void Build() {
    if (slab_.skinFlag != 0 && slab_.loads) {
      for (const auto& [loadCase, load] : *slab_.loads) {
        if (!load) continue;
        if (load->direction == kVerticalLoad) Line(kStrSlabLoadLineVertical, loadCase, load->values[0]);
        if (load->direction == kNormalLoad) Line(kStrSlabLoadLineNormal, loadCase, load->values[0]);
      }
      return;
    }
    const SlabCaseLoads loads = CollectSlabCaseLoads(scene_.store, slab_);
    for (const CaseValue& position : loads.positions) {
      const bool hasLineOrPointLoads = loads.lineAndPointLoads.count(position.code) != 0;
      if (std::fabs(position.value) < kShownValue && !hasLineOrPointLoads) continue;
      const float value = normal_[2] < 0.0f ? -position.value : position.value;
      Line(kStrSlabLoadLine, position.code, value);
      total_ += value;
    }
  }

  void Draw() const {
    if (text_.IsEmpty()) return;
    const CurrentLayerKeeper keeper;
    scene_.SetLayer(kSlabLoadLayer);
    std::vector<int32_t> boundary;
    slab_.BoundaryNodeLoop(boundary);
    const Point3f reference = boundary.empty() ? Point3f{} : scene_.store.GetNodeCoord(boundary.front());
    const bool levelAndAligned = std::fabs(normal_[2]) > kLevelAxis && std::fabs(axis1_[0]) > kLevelAxis;
    const double root = kStrokePerRootLoad * std::sqrt(std::fabs(static_cast<double>(total_)));
    const double stroke = total_ < 0.0f ? -root : root;
    double sumX = 0.0, sumY = 0.0, textZ = 0.0;
    bool first = true;
    for (const kvq::model::MeshPoint& point : slab_.mesh->points) {
      const Point3f p = Position(point, reference, levelAndAligned);
      GraphicFunc::AddLine3d(p.x, p.y, p.z, p.x, p.y, p.z + stroke);
      sumX += p.x;
      sumY += p.y;
      if (first || (total_ < 0.0f ? p.z < textZ : p.z > textZ)) textZ = p.z;
      first = false;
    }
    const double count = static_cast<double>(std::max<std::size_t>(slab_.mesh->points.size(), 1));
    AddSpatialText(text_, gePoint3d(sumX / count, sumY / count, textZ), kTextCode, kTextHeight, kTextUp, kTextAlongX);
  }

 private:
  // A mesh point at its node, else at its plane coordinates along the slab's axes from the
  // reference node (straight in plan for a level slab along x); a slab whose mesh holds global
  // coordinates has them.
  Point3f Position(const kvq::model::MeshPoint& point, const Point3f& reference, bool levelAndAligned) const {
    if (point.nodeId != 0) return scene_.store.GetNodeCoord(point.nodeId);
    if (slab_.globalPoints != 0) return {point.x, point.y, point.z};
    if (levelAndAligned) return {point.x, point.y, reference.z};
    return {reference.x + point.x * axis1_[0] + point.y * axis2_[0],
            reference.y + point.x * axis1_[1] + point.y * axis2_[1],
            reference.z + point.x * axis1_[2] + point.y * axis2_[2]};
  }

  void Line(unsigned int format, int code, float value) {
    const auto name = names_.find(code);
    text_.AppendFormat(LoadResString(format), name == names_.end() ? L"" : name->second.GetString(),
                       static_cast<double>(value));
  }

  const LineScene& scene_;
  const CPSB& slab_;
  const LoadCaseNames& names_;
  kvq::model::Axis3f axis1_{}, axis2_{}, normal_{};
  CString text_;
  float total_ = 0.0f;
};

}  // namespace

void DrawSlabLoads(const LineScene& scene, const CPSB& slab) {
  if (!Labelled(scene, slab)) return;
  SlabLabel label(scene, slab);
  label.Build();
  label.Draw();
}

}  // namespace kvq::diagrams
