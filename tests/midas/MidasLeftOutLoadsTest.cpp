// The loads of user load cases, which a .mgt file has no case for, as each case's downward force.
#include "export/midas/MidasLeftOutLoads.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasBeamLoad;
using kvq::midas::MidasModel;
using kvq::midas::MidasNode;

constexpr int kUserCase = 10001;

MidasNode At(float x, float y, float z) {
  MidasNode node;
  node.x = x;
  node.y = y;
  node.z = z;
  return node;
}

MidasBeamLoad BeamLoad(int loadCase, const wchar_t* type, const wchar_t* direction,
                       std::array<std::array<float, 2>, 4> points) {
  MidasBeamLoad load;
  load.elementNumber = 7;
  load.loadCase = loadCase;
  load.loadType = type;
  load.direction = direction;
  load.points = points;
  return load;
}

// A 4 m beam (element 7 between nodes 1 and 2) and a wall piece whose top edge (edge 3, from node 3
// to the added node -1) is 5 m long. User case: 10 kN at a node, 2 kN/m over the beam's first half
// rising to 4 kN/m at its end (2 x 2 + 2 x 3 = 10 kN), a point load of 3 kN, 1.5 kN/m on the wall's
// top (7.5 kN): 30.5 kN. Dead-case loads and a load along the beam's own axis count nothing.
TEST(MidasLeftOutLoads, AUserCasesNodalBeamAndWallTopLoadsAsOneDownwardForce) {
  MidasModel model;
  model.nodes = {{1, At(0, 0, 3000)}, {2, At(4000, 0, 3000)}, {3, At(0, 3000, 3000)}, {4, At(0, 3000, 0)}};
  model.addedNodes = {{-1, At(3000, 7000, 3000)}};
  kvq::midas::MidasLine beam;
  beam.nodeI = 1;
  beam.nodeJ = 2;
  model.lineElements[70] = beam;
  model.elementNumberToKey[7] = 70;
  model.nodalLoads.push_back({kUserCase, 1, {0, 0, -10, 0, 0, 0}});
  model.nodalLoads.push_back({1, 1, {0, 0, -100, 0, 0, 0}});
  model.beamLoads = {
      BeamLoad(kUserCase, L"UNILOAD", L"GZ", {{{0, -2}, {0.5f, -2}, {1, -4}, {0, 0}}}),
      BeamLoad(kUserCase, L"CONLOAD", L"GZ", {{{0.25f, -3}}}),
      BeamLoad(kUserCase, L"UNILOAD", L"LZ", {{{0, -9}, {1, -9}}}),
      BeamLoad(2, L"UNILOAD", L"GZ", {{{0, -9}, {1, -9}}}),
  };
  kvq::midas::MidasWall wall;
  wall.nodes = {4, 1, 3, -1};
  wall.loadedEdge = 3;
  wall.edgeLoads = {{kUserCase, -1.5f}, {1, -50.0f}};
  model.edgeLoads.push_back(wall);

  const kvq::exporter::CaseForces forces = kvq::midas::MidasUserCaseForces(model);
  ASSERT_EQ(forces.size(), 1u);
  EXPECT_NEAR(forces.at(kUserCase), 30.5, 1e-4);
}

}  // namespace
