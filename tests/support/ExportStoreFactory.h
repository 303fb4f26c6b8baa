#pragma once
// The stores the exporter tests start from, built with AnalysisStoreBuilder, and the host's floors
// that go with them. Each fixture is one small model whose numbers a test can work out by hand.
//
// Held here so far: the two-storey frame (floors, supports, rigid floors with their masters,
// gravity totals, nodal loads, a local axis, materials of every kind). The exporters' later tests
// add their models below it, one fixture each, built on the builder: a straight wall with an
// opening and its wall-beam and wall-column numbers, a sloped wall, an arc wall, slabs with and
// without mesh, springs, ties, a damper brace, and loads of every form.
#include "AnalysisStoreBuilder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"

#include <array>
#include <filesystem>
#include <utility>
#include <vector>

namespace kvqtest {

// A natural floor of the host: base elevation (m), storey height (mm), and whether its standard
// floor is a spatial floor (a negative host id).
struct HostStoreyRow {
  double base = 0;
  int height = 0;
  bool spatial = false;
};

// Opens a host project with these natural floors, natural floor n on standard floor n.
inline void InstallHostStoreys(const std::vector<HostStoreyRow>& rows, const std::filesystem::path& folder) {
  kvqhost::BuildingModel model;
  model.projectName = L"demo";
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    kvqhost::NaturalFloor natural;
    natural.standardFloor = n;
    natural.height = rows[k].height;
    natural.base = rows[k].base;
    natural.floorId = n;
    natural.tableNo = n;
    model.naturalFloors.push_back(natural);
    kvqhost::StandardFloor standard;
    standard.hostId = rows[k].spatial ? -n : n;
    standard.height = rows[k].height;
    model.standardFloors.push_back(standard);
  }
  kvqhost::InstallBuildingModel(std::move(model), folder);
}

// Two storeys of one bay, 6000 along x and 4500 along y:
// - host: natural floor 1 from -1.5 m, 3600 high; natural floor 2 from 2.1 m, 3300 high (levels
//   -1.5, 2.1 and 5.4 m);
// - floor 0: four fixed supports (kind 1) at z -1500, the first with local axes (2, 0, 0) and
//   (0, 3, 4); floors 1 and 2: four corners at z 2100 and 5400 on the rigid floor of a master node
//   in the middle (ids n9; the master itself carries dead 50 and live 10);
// - gravity totals of the corners: dead 120.5 and live 30 on floor 1, dead 80 and live 20 on
//   floor 2; the second corner of floor 1 carries a dead nodal load Fz -10 and a self-weight one
//   Fz -2;
// - materials: 1 C30 concrete, 2 a fixed-modulus material (another kind), 3 steel of yield 345,
//   4 C40 concrete with steel of grade code 80203;
// - floor 1: four concrete columns and four concrete beams round the bay; floor 2: four steel
//   columns and four steel-concrete beams; one segment each.
struct TwoStoreyFrame {
  static constexpr int kMasterNumber = 9;
  static constexpr int kFirstBeam = 11;
  static constexpr int kFirstColumn = 21;
  static constexpr int kFirstBeamSegment = 101;
  static constexpr int kFirstColumnSegment = 201;
  static constexpr int kConcrete = 1, kFixedModulus = 2, kSteel = 3, kSteelConcrete = 4;
  static constexpr float kBaseLevel = -1500, kFirstLevel = 2100, kSecondLevel = 5400;
  static constexpr std::array<std::array<float, 2>, 4> kPlan{{{0, 0}, {6000, 0}, {6000, 4500}, {0, 4500}}};

  static std::vector<HostStoreyRow> HostStoreys() { return {{-1.5, 3600, false}, {2.1, 3300, false}}; }

  explicit TwoStoreyFrame(AnalysisStoreBuilder& builder) {
    CPMat& concrete = builder.Material(kConcrete, CPMat::kConcrete, 30);
    builder.Material(kFixedModulus, CPMat::kFixedModulus, 0);
    CPMat& steel = builder.Material(kSteel, CPMat::kSteel, 0, 345);
    CPMat& composite = builder.Material(kSteelConcrete, CPMat::kSteelConcrete, 40, 80203);

    for (int k = 0; k < 4; ++k) {
      const auto& xy = kPlan[static_cast<std::size_t>(k)];
      builder.Node(StoreId(0, k + 1), xy[0], xy[1], kBaseLevel, kSupportNode);
    }
    builder.NodeAxes(StoreId(0, 1), {2, 0, 0}, {0, 3, 4});
    const std::array<float, 3> levels{kBaseLevel, kFirstLevel, kSecondLevel};
    const std::array<std::array<float, 2>, 3> totals{{{0, 0}, {120.5f, 30}, {80, 20}}};
    for (int floor = 1; floor <= 2; ++floor) {
      const auto f = static_cast<std::size_t>(floor);
      CPJD& master = builder.Node(StoreId(floor, kMasterNumber), 3000, 2250, levels[f]);
      master.rigidFloor = -1;
      master.deadTotal = 50;
      master.liveTotal = 10;
      for (int k = 0; k < 4; ++k) {
        const auto& xy = kPlan[static_cast<std::size_t>(k)];
        CPJD& corner = builder.Node(StoreId(floor, k + 1), xy[0], xy[1], levels[f]);
        corner.rigidFloor = master.id;
        corner.deadTotal = totals[f][0];
        corner.liveTotal = totals[f][1];
      }
      CPMat* columnMaterial = floor == 1 ? &concrete : &steel;
      CPMat* beamMaterial = floor == 1 ? &concrete : &composite;
      for (int k = 0; k < 4; ++k) {
        builder.SegmentedColumn(StoreId(floor, kFirstColumn + k), {StoreId(floor - 1, k + 1), StoreId(floor, k + 1)},
                                StoreId(floor, kFirstColumnSegment + k), columnMaterial);
        builder.SegmentedBeam(StoreId(floor, kFirstBeam + k), {StoreId(floor, k + 1), StoreId(floor, (k + 1) % 4 + 1)},
                              StoreId(floor, kFirstBeamSegment + k), beamMaterial);
      }
    }
    CPJD& loaded = builder.Store().nodes.at(StoreId(1, 2));
    builder.NodalLoad(loaded, 1, {0, 0, -10, 0, 0, 0});
    builder.NodalLoad(loaded, 1, {0, 0, -2, 0, 0, 0}, kvq::model::kLoadSelfWeight);
  }
};

}  // namespace kvqtest
