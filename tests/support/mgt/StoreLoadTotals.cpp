#include "StoreLoadTotals.h"

#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>

namespace kvqtest::mgt {
namespace {

constexpr int kDeadKind = 1;
constexpr int kLiveKind = 2;
constexpr int kUnsetReference = -9999;

class StoreTotals {
 public:
  StoreTotals(const CPDataSS& store, const StoreExportSettings& settings, std::vector<std::string>& notTotalled)
      : store_(store), settings_(settings), notTotalled_(notTotalled) {}

  std::map<std::string, LoadTotal> Run() {
    NodalLoads();
    for (const auto& [id, element] : store_.beamElements) MemberLoads("beam element", id, element.nodeI, element.nodeJ, element.lineLoads);
    for (const auto& [id, element] : store_.columnElements) MemberLoads("column element", id, element.nodeI, element.nodeJ, element.lineLoads);
    // The archive keeps a column's loads on the column and of its elements only their ids: such a
    // column's loads count over the column itself, as the exporter's elements carry them.
    for (const auto& [id, column] : store_.columns)
      if (!HasElementRecords(column)) MemberLoads("column", id, column.NodeI(), column.NodeJ(), column.lineLoads);
    if (!settings_.massFromLoads) {
      for (const auto& [id, brace] : store_.braces) MemberLoads("brace", id, brace.NodeI(), brace.NodeJ(), brace.lineLoads);
    }
    SlabPressures();
    for (const auto& [id, wall] : store_.walls) WallLoads(id, wall);
    return totals_;
  }

 private:
  void Add(int loadKind, double fx, double fy, double fz) {
    const std::string name = MgtLoadCaseName(loadKind, settings_.constructionStages);
    if (name.empty()) return;
    LoadTotal& total = totals_[name];
    total.fx += fx;
    total.fy += fy;
    total.fz += fz;
  }

  // Whether a column's elements are held with their ends (a store of a run), not ids alone.
  static bool HasElementRecords(const CPCL& column) {
    return std::any_of(column.segments.begin(), column.segments.end(),
                       [](const CPBarEle* element) { return element != nullptr && element->nodeI != 0; });
  }

  // The nodes the exporter gives loads: not a rigid-floor master, unless its forced reference is unset.
  void NodalLoads() {
    std::multimap<int32_t, float> weights = UnmarkedSelfWeights();
    for (const auto& [id, node] : store_.nodes) {
      const bool carries = (node.masterCode >= 0 && node.rigidFloor >= 0) || node.masterCode == kUnsetReference;
      if (!carries || (settings_.baseNodesUnloaded && node.floor == 0)) continue;
      for (const auto& [loadKind, load] : node.loads) {
        if (load->origin == kvq::model::kLoadSelfWeight && !settings_.selfWeightLoads) continue;
        if (loadKind == kDeadKind && !settings_.selfWeightLoads && TakeSelfWeight(weights, id, *load)) continue;
        if (!settings_.nodalWindLoads && loadKind >= 101 && loadKind <= 104) continue;
        if (settings_.slabNodalLoadsDropped && settings_.floorLoadMode == 1 &&
            load->origin == kvq::model::kLoadSlabOnSolidNodes) {
          continue;
        }
        Add(loadKind, load->components[0], load->components[1], load->components[2]);
      }
    }
  }

  // The own weights (kN) of the columns and vertical braces at their node i, when the store's
  // nodal loads carry no origin; none otherwise.
  std::multimap<int32_t, float> UnmarkedSelfWeights() const {
    std::multimap<int32_t, float> weights;
    if (!settings_.nodalOriginsUnknown) return weights;
    const auto add = [&weights](const CPBar& bar) {
      const float weight = bar.SelfWeight();
      if (weight > 0.0f) weights.emplace(bar.NodeI(), weight);
    };
    for (const auto& [id, column] : store_.columns)
      if (column.extraFlag == 0) add(column);
    for (const auto& [id, brace] : store_.braces)
      if (brace.extraFlag == 0 && brace.IsVertical()) add(brace);
    return weights;
  }

  // Whether the load is the downward own weight of a member at the node (used up once found).
  static bool TakeSelfWeight(std::multimap<int32_t, float>& weights, int32_t node, const CPLoadJD& load) {
    constexpr float kSameWeight = 1e-4f;  // kN
    const auto [first, last] = weights.equal_range(node);
    for (auto at = first; at != last; ++at) {
      const bool onlyDown = load.components[0] == 0 && load.components[1] == 0 && load.components[3] == 0 &&
                            load.components[4] == 0 && load.components[5] == 0;
      if (onlyDown && std::fabs(load.components[2] + at->second) <= kSameWeight * std::max(1.0f, at->second)) {
        weights.erase(at);
        return true;
      }
    }
    return false;
  }

  void MemberLoads(const char* what, int id, int nodeI, int nodeJ, const kvq::model::LineLoadList& loads) {
    const Point3f from = store_.GetNodeCoord(nodeI);
    const Point3f to = store_.GetNodeCoord(nodeJ);
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const double squared = dx * dx + dy * dy + dz * dz;
    if (squared < 10.0) return;  // ends within about 3 mm: the exporter drops the element
    LineLoads(what, id, static_cast<float>(std::sqrt(squared) / 1000.0), loads);
  }

  // A wall's loads lie on the grid lines of its top, each over that line's length (along an arc
  // for an arc line).
  void WallLoads(int id, const CPWA& wall) {
    if (wall.mesh) {
      for (const kvq::model::MeshFace& face : wall.mesh->faces) {
        if (face.loads && !face.loads->empty()) {
          notTotalled_.push_back("surface loads on the mesh of wall " + std::to_string(id));
          break;
        }
      }
    }
    for (const auto& [lineId, loads] : wall.lineLoads) {
      const auto line = store_.gridLines.find(lineId);
      if (line == store_.gridLines.end()) {
        notTotalled_.push_back("loads on the missing grid line " + std::to_string(lineId) + " of wall " + std::to_string(id));
        continue;
      }
      LineLoads("wall", id, line->second.Length(0) / 1000.0f, loads);
    }
  }

  // Line loads through the exporter's filters, each totalled as the analysis model totals it.
  void LineLoads(const char* what, int id, float metres, const kvq::model::LineLoadList& loads) {
    for (const auto& [loadKind, load] : loads) {
      if (load->origin == kvq::model::kLoadSelfWeight && !settings_.selfWeightLoads) continue;
      if (settings_.floorLoadMode == 1 && load->origin == kvq::model::kLoadSlabOnSolidNodes) continue;
      if (load->distribution == kvq::model::kConcentratedMoment || load->distribution == kvq::model::kDistributedMoment) {
        continue;
      }
      if (load->direction != 2 || load->coordFlag != 0) {
        notTotalled_.push_back(std::string("a load in member axes on ") + what + " " + std::to_string(id));
        continue;
      }
      Add(loadKind, 0.0, 0.0, load->Resultant(metres));
    }
  }

  // The slabs' dead and live pressures (kN/m², downward): with floor-load mode 1 every slab's, over
  // its plan area (the files write them on projected areas), else only those of a stair's slabs,
  // which carry their own loads (no room hands them to members) in every mode, over their sloping
  // area, as fea.dat and the files load a stair's flight; a slab on the base hands them to the ground.
  void SlabPressures() {
    for (const auto& [id, slab] : store_.slabs) {
      const bool ownLoads = slab.numberOnFloor <= 0 && slab.floor != 0;
      if (settings_.floorLoadMode != 1 && !ownLoads) continue;
      if (slab.loads && !slab.loads->empty()) notTotalled_.push_back("surface loads of slab " + std::to_string(id));
      std::vector<int32_t> corners;
      slab.BoundaryNodeLoop(corners);
      // Twice the area vector (Newell): its Z part is twice the plan area, its length twice the
      // sloping area.
      double doubled[3] = {0.0, 0.0, 0.0};
      for (std::size_t at = 0; at < corners.size(); ++at) {
        const Point3f a = store_.GetNodeCoord(corners[at]);
        const Point3f b = store_.GetNodeCoord(corners[(at + 1) % corners.size()]);
        doubled[0] += static_cast<double>(a.y) * b.z - static_cast<double>(b.y) * a.z;
        doubled[1] += static_cast<double>(a.z) * b.x - static_cast<double>(b.z) * a.x;
        doubled[2] += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
      }
      const double twice = ownLoads ? std::hypot(doubled[0], doubled[1], doubled[2]) : std::abs(doubled[2]);
      const double squareMetres = twice / 2.0 / 1e6;
      Add(kDeadKind, 0.0, 0.0, -slab.deadPressure * squareMetres);
      Add(kLiveKind, 0.0, 0.0, -slab.livePressure * squareMetres);
    }
  }

  const CPDataSS& store_;
  const StoreExportSettings& settings_;
  std::vector<std::string>& notTotalled_;
  std::map<std::string, LoadTotal> totals_;
};

}  // namespace

std::string MgtLoadCaseName(int loadKind, bool constructionStages) {
  switch (loadKind) {
    case 1: return constructionStages ? "CSDead" : "DEAD";
    case 2: return "LIVE";
    case 101: return "WIND+X";
    case 102: return "WIND-X";
    case 103: return "WIND+Y";
    case 104: return "WIND-Y";
    default: return std::string();
  }
}

StoreExportSettings SettingsShownByFile(const MgtFile& file) {
  StoreExportSettings settings;
  for (const MgtBlock* block : file.Blocks("*STLDCASE")) {
    for (const MgtRecord& record : block->records) {
      if (record.head().fields.front() == "CSDead") settings.constructionStages = true;
    }
  }
  settings.massFromLoads = !file.Blocks("*LOADTOMASS").empty();
  settings.slabNodalLoadsDropped = true;
  for (const MgtBlock* block : file.Blocks("*PRESSURE")) {
    for (const MgtRecord& record : block->records) {
      const std::vector<std::string>& fields = record.head().fields;
      if (fields.size() > 8 && fields[3] == "FACE" && fields[4] == "GZ" && fields[8] == "YES") settings.floorLoadMode = 1;
    }
  }
  return settings;
}

std::map<std::string, LoadTotal> StoreLoadTotals(const CPDataSS& store, const StoreExportSettings& settings,
                                                 std::vector<std::string>& notTotalled) {
  return StoreTotals(store, settings, notTotalled).Run();
}

}  // namespace kvqtest::mgt
