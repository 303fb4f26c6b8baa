#pragma once
// Small portal-frame buildings for the portal-frame wind. Each frame axis runs along Y at its x,
// 12 m a span: joints every 6000 mm from y = 0, the ridges (odd joints) 300 mm up, a marked portal
// column on the eaves and valleys (even joints), two marked rafters a span rising 300 mm to the
// ridge, and eave beams along X between neighbouring axes (not on any frame axis). Some axes may
// carry a wind-resisting column under their ridges. The frames' natural floor is 6 m high on its
// own; a floor of 4 m with marked columns under the eaves and valleys may stand below it.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "specrecords/SpecialDefinitions.h"
#include "wind/SpecialWindData.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace portaltest {

struct PortalPlan {
  // The x of each frame axis, in the order the axes are recorded; an axis is recorded from its
  // far eave (y = 12000) to its near one when its index is in `reversed`.
  std::vector<double> axisX;
  std::set<int> reversed;
  std::set<int> ridgeColumns;  // axes with a wind-resisting column under the ridges
  bool floorBelow = false;
  int spans = 1;
};

// Ids on the frames' standard floor (1): joint k of axis a is 10000000 + (2 spans + 1) a + k + 1
// (k = 0 the near eave); columns and rafters are numbered in the order they are recorded.
inline constexpr int kJointBase = 10000000;
inline constexpr int kColumnBase = 14000000;
inline constexpr int kBeamBase = 12000000;
inline constexpr int JointId(int axis, int k, int spans = 1) { return kJointBase + (2 * spans + 1) * axis + k + 1; }

struct PortalIds {
  std::vector<std::vector<int>> columns;  // per axis, per joint from the near eave (0 none)
  std::vector<std::vector<int>> rafters;  // per axis, from the near eave
  std::vector<int> eaveBeams;
  std::vector<int> lowerColumns;  // on the floor below: the eaves and valleys of each axis
};

inline nlohmann::json PortalDocument(const PortalPlan& plan, PortalIds& ids) {
  using nlohmann::json;
  json joints = json::array(), axes = json::array(), grids = json::array(), beams = json::array(),
       columns = json::array();
  auto grid = [&](int i, int j, int axis) {
    grids.push_back({{"id", 11000000 + static_cast<int>(grids.size()) + 1}, {"i", i}, {"j", j}, {"axis", axis}});
    return static_cast<int>(grids.size());
  };
  auto beam = [&](int g) {
    const int id = kBeamBase + static_cast<int>(beams.size()) + 1;
    beams.push_back({{"id", id}, {"sect", 1}, {"grid", g}});
    return id;
  };
  auto column = [&](int joint) {
    const int id = kColumnBase + static_cast<int>(columns.size()) + 1;
    columns.push_back({{"id", id}, {"sect", 1}, {"joint", joint}});
    return id;
  };
  const int count = static_cast<int>(plan.axisX.size());
  const int perAxis = 2 * plan.spans + 1;
  for (int a = 0; a < count; ++a)
    for (int k = 0; k < perAxis; ++k)
      joints.push_back({{"id", JointId(a, k, plan.spans)}, {"x", plan.axisX[static_cast<std::size_t>(a)]},
                        {"y", 6000.0 * k}, {"dz", k % 2 == 1 ? 300 : 0}});
  for (int a = 0; a < count; ++a) {
    const int near = perAxis * a + 1, far = near + perAxis - 1;
    const bool reversed = plan.reversed.contains(a);
    axes.push_back({{"id", 16000000 + a + 1}, {"i", reversed ? far : near}, {"j", reversed ? near : far}});
    std::vector<int> rafters, axisColumns;
    for (int k = 0; k + 1 < perAxis; ++k) rafters.push_back(beam(grid(near + k, near + k + 1, a + 1)));
    for (int k = 0; k < perAxis; ++k)
      axisColumns.push_back(k % 2 == 0 || plan.ridgeColumns.contains(a) ? column(near + k) : 0);
    ids.rafters.push_back(rafters);
    ids.columns.push_back(axisColumns);
  }
  // Eave beams between axes that are neighbours along X.
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int a = 0; a < count; ++a) order[static_cast<std::size_t>(a)] = a;
  std::sort(order.begin(), order.end(), [&](int p, int q) { return plan.axisX[p] < plan.axisX[q]; });
  for (std::size_t n = 1; n < order.size(); ++n)
    for (int k : {0, perAxis - 1})
      ids.eaveBeams.push_back(beam(grid(perAxis * order[n - 1] + k + 1, perAxis * order[n] + k + 1, 0)));

  json standards = json::array();
  standards.push_back({{"hostId", 1}, {"height", 6000}, {"joints", joints}, {"axes", axes}, {"grids", grids},
                       {"beams", beams}, {"columns", columns}});
  json naturals = json::array();
  if (plan.floorBelow) {
    json lowerJoints = json::array(), lowerColumns = json::array();
    for (int a = 0; a < count; ++a)
      for (int k = 0; k < perAxis; k += 2) {
        const int joint = static_cast<int>(lowerJoints.size()) + 1;
        lowerJoints.push_back({{"id", 20000000 + joint}, {"x", plan.axisX[static_cast<std::size_t>(a)]}, {"y", 6000.0 * k}});
        const int id = 24000000 + joint;
        lowerColumns.push_back({{"id", id}, {"sect", 1}, {"joint", joint}});
        ids.lowerColumns.push_back(id);
      }
    standards.push_back({{"hostId", 2}, {"height", 4000}, {"joints", lowerJoints}, {"columns", lowerColumns}});
    naturals.push_back({{"std", 2}, {"height", 4000}, {"base", 0.0}});
    naturals.push_back({{"std", 1}, {"height", 6000}, {"base", 4.0}});
  } else {
    naturals.push_back({{"std", 1}, {"height", 6000}, {"base", 0.0}});
  }
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"distanceTolerance", 10},
          {"naturalFloors", naturals},
          {"columnSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}}},
          {"beamSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 200}, {"h", 500}}}},
          {"standardFloors", standards}};
}

// The building installed as the host's open project, the marks set, and the wind parameters: w0
// 0.5 kN/m², terrain B, a closed building whose frames span along Y, shielding ψX 0.5 and ψY 1.
class PortalBuilding {
 public:
  explicit PortalBuilding(const PortalPlan& plan, bool markPortal = true) {
    const nlohmann::json document = PortalDocument(plan, ids);
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(document.dump()), folder_.path());
    Get()->ReadModel();
    Get()->ReadFlr(1);
    SpecialDefine::SColumn portalColumn;
    portalColumn.portalFrameColumn = markPortal ? 1 : 0;
    SpecialDefine::SColumn windColumn;
    windColumn.windColumn = 1;
    SpecialDefine::SBeam rafter;
    rafter.portalFrameBeam = 1;
    for (const auto& columns : ids.columns)
      for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k] != 0) PutSColumn(columns[k], k % 2 == 0 ? portalColumn : windColumn);
    for (const auto& rafters : ids.rafters)
      for (int id : rafters) PutSBeam(id, rafter);
    for (int id : ids.lowerColumns) PutSColumn(id, portalColumn);
    kvqSetPvel(101, 0);
    kvqSetPvel(201, 20102);
    kvqSetPvel(202, 0.5f);
    kvqSetPvel(212, 1);
    kvqSetPvelTable(213, std::vector<std::int32_t>{0, 10});
    kvqSetPvelTable(214, std::vector<float>{0, 0.5f, 0, 0, 0});
    kvqSetPvelTable(252, std::vector<float>{0, 1.0f, 0, 0, 0});
    kvqSetPvel(262, 26201);
    kvqSetPvel(263, 26301);
  }
  ~PortalBuilding() {
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  PortalBuilding(const PortalBuilding&) = delete;
  PortalBuilding& operator=(const PortalBuilding&) = delete;

  PortalIds ids;

 private:
  kvqtest::TempFolder folder_;
};

// A member's load in a case on a natural floor; zeros when it has none.
inline std::array<float, 3> MemberLoadOf(const SpecialWindData& data, int caseId, int floor, int id) {
  const auto c = data.MemberLoads.find(caseId);
  if (c == data.MemberLoads.end() || static_cast<std::size_t>(floor) > c->second.size()) return {};
  const auto& members = c->second[static_cast<std::size_t>(floor) - 1];
  const auto m = members.find(id);
  return m == members.end() ? std::array<float, 3>{} : m->second;
}

}  // namespace portaltest
