// The in-plane stiffness of infill walls that take part in the analysis. The floor loader recorded
// each straight chain of infill walls with the members that bound it (host numbers); this step names
// those members and walls by their analysis ids and turns the chain into two shear stiffnesses, one
// for each bounding member, which the data-file writer puts between the members as springs.
#include "building/Parameters.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/WallPanelOrder.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kInfillWallsParameter = 680;
constexpr const wchar_t* kStiffnessFactorKey = L"填充墙刚度系数";

using FloorNumber = std::pair<int32_t, int32_t>;
using IdByNumber = std::map<FloorNumber, int32_t>;

int32_t IdOr0(const IdByNumber& ids, int32_t floor, int32_t number) {
  const auto found = ids.find({floor, number});
  return found == ids.end() ? 0 : found->second;
}

constexpr int kWallFirstEnd = 1;  // a chain's end at a wall's first joint; 2 its second

struct MemberIds {
  IdByNumber infillWalls;  // by the absolute value of their (negative) number
  IdByNumber wallsAtFirstEnd;   // a wall split into panels: the panel at its first end
  IdByNumber wallsAtSecondEnd;  // and the one at its second
  IdByNumber columns;
};

MemberIds CollectMemberIds(const CPDataSS& store) {
  MemberIds ids;
  for (const auto& [number, panels] : kvq::gen::WallPanelsAlongWalls(store)) {
    const auto [floor, onFloor] = number;
    if (onFloor < 0) {
      ids.infillWalls[{floor, -onFloor}] = panels.back();
    } else {
      ids.wallsAtFirstEnd[number] = panels.front();
      ids.wallsAtSecondEnd[number] = panels.back();
    }
  }
  for (const auto& [id, column] : store.columns) ids.columns[{column.floor, column.numberOnFloor}] = id;
  return ids;
}

// The section height (mm) of the first beam on the wall's top edge, 0 when none carries one.
double TopBeamDepth(const CPDataSS& store, const CPWA& wall) {
  std::vector<int32_t> lines;
  wall.EdgeGridLines(kvq::model::kTopEdge, lines);
  for (const int32_t line : lines) {
    const CPBE* beam = store.beams.Find(line);
    if (beam == nullptr) continue;
    const geSect* section = beam->section != nullptr ? GetMemberSect(*beam->section) : nullptr;
    return section != nullptr ? section->H() : 0.0;
  }
  return 0.0;
}

double NodeZ(const CPDataSS& store, int32_t id) {
  const CPJD* node = store.FindNode(id);
  return node != nullptr ? node->z : 0.0;
}

// The panel's clear height (m): the mean height of its two ends less the depth of the beam above.
double ClearHeight(const CPDataSS& store, const CPWA& wall) {
  using namespace kvq::model;
  const auto& c = wall.corners;
  const double heights =
      NodeZ(store, c[kTopI]) - NodeZ(store, c[kBottomI]) + NodeZ(store, c[kTopJ]) - NodeZ(store, c[kBottomJ]);
  return heights * 0.5 * 0.001 - TopBeamDepth(store, wall) * 0.001;
}

// The share of the panel an opening leaves, between 0 (the opening takes it all) and 1; an opening
// narrower or lower than 2 mm counts as none.
double OpeningFactor(const CPWA& wall, double height, double length) {
  if (wall.openingWidth < 2 || wall.openingHeight < 2) return 1.0;
  const double opening = static_cast<double>(wall.openingWidth) * wall.openingHeight * 1e-6;
  return std::clamp(1.0 - opening / (height * length), 0.0, 1.0);
}

class ChainStiffness {
 public:
  ChainStiffness(const CPDataSS& store, const MemberIds& ids, double factor)
      : store_(store), ids_(ids), factor_(factor) {}

  void Apply(kvq::model::InfillSpring& chain) const {
    for (kvq::model::MemberEnd* end : {&chain.endA, &chain.endB})
      end->member = IdOr0(end->side == 0               ? ids_.columns
                          : end->side == kWallFirstEnd ? ids_.wallsAtFirstEnd
                                                       : ids_.wallsAtSecondEnd,
                          chain.floor, end->member);
    double totalLength = 0.0;
    for (int32_t& wall : chain.infillWalls) {
      wall = IdOr0(ids_.infillWalls, chain.floor, wall);
      if (const CPWA* panel = store_.walls.Find(wall)) totalLength += panel->PlanLength() * 0.001;
    }
    chain.stiffnessA = chain.stiffnessB = 0.0f;
    if (!(totalLength > 0.0)) {
      LogWarningAbout(kStrInfillChainWithoutLength, chain);
      return;
    }
    for (const int32_t id : chain.infillWalls) {
      const CPWA* wall = store_.walls.Find(id);
      if (wall != nullptr && wall->numberOnFloor < 0) AddPanel(*wall, totalLength, chain);
    }
  }

 private:
  void AddPanel(const CPWA& wall, double totalLength, kvq::model::InfillSpring& chain) const {
    const double height = ClearHeight(store_, wall);
    const double length = wall.PlanLength() * 0.001;
    if (!(height > 0.0) || !(length > 0.0)) {
      LogWarning(LoadResString(kStrInfillPanelWithoutHeight), kvq::gen::DescriptionOf(wall).GetString());
      return;
    }
    const double modulus = wall.material != nullptr ? wall.material->ElasticModulus() : 0.0;
    const double stiffness =
        modulus * 1e3 * wall.thickness * 1e-3 * height * OpeningFactor(wall, height, length) / totalLength * factor_;
    const bool first = chain.endA.member != 0, second = chain.endB.member != 0;
    if (!first) {
      chain.stiffnessB += static_cast<float>(stiffness);
    } else if (second) {
      const double half = stiffness * 0.5 * length / totalLength;
      chain.stiffnessA += static_cast<float>(half);
      chain.stiffnessB += static_cast<float>(half);
    } else {
      chain.stiffnessA += static_cast<float>(stiffness);
    }
  }

  void LogWarningAbout(unsigned int message, const kvq::model::InfillSpring& chain) const {
    LogWarning(LoadResString(message), chain.floor, chain.endA.member, chain.endB.member);
  }

  const CPDataSS& store_;
  const MemberIds& ids_;
  double factor_;
};

}  // namespace

void CPProcSS::ApplyInfillWallStiffness() {
  if (kvqGetPvel(kInfillWallsParameter)->Int() == 0) return;
  const MemberIds ids = CollectMemberIds(*data);
  if (ids.infillWalls.empty()) return;
  const ChainStiffness stiffness(*data, ids, kvq::gen::DecimalDesignKey(kStiffnessFactorKey, L"1"));
  for (kvq::model::InfillSpring& chain : data->infillSprings)
    if ((chain.endA.member != 0 || chain.endB.member != 0) && !chain.infillWalls.empty()) stiffness.Apply(chain);
}
