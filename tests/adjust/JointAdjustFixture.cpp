/*
 * Fills an analysis data store by hand so that the adjustment stage can run on a few nodes and
 * members. The constructor installs an empty building model, then makes one store both the current
 * analysis data and the pipeline's. Nodes and grid lines go straight into its tables by id; walls,
 * columns and beams are built first, bound to grid lines made for them, and then stored. Results
 * are read back from the store's adjusted coordinates.
 */
#include "JointAdjustFixture.h"

#include "building/HostModel.h"
#include "model/AnalysisIds.h"
#include "win/CodePage.h"

namespace jointadjusttest {

JointAdjustTest::JointAdjustTest() {
  Install({});
  store_ = std::make_unique<CPDataSS>();
  store_->floorCount = 3;
  CurrentAnalysisData = store_.get();
  pipeline.data = store_.get();
}

// The global pointer is reset because the store it names dies with this fixture.
JointAdjustTest::~JointAdjustTest() { CurrentAnalysisData = nullptr; }

void JointAdjustTest::Install(kvqhost::BuildingModel model) {
  model.projectName = L"demo";
  kvqhost::InstallBuildingModel(std::move(model), project.path());
}

void JointAdjustTest::SetKeys(const std::vector<std::wstring>& lines) {
  std::wstring text = L"[Vorn]\r\n";
  for (const std::wstring& line : lines) text += line + L"\r\n";
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(text));
}

// An id that is added again is the same node put at a new place: its loads stay, which matters to
// tests that loop. Id 1000002 gives floor 1, number 2.
CPJD& JointAdjustTest::AddNode(int32_t id, float x, float y, float z) {
  CPJD& node = Store().nodes[id];
  node.id = id;
  node.floor = id / kIdsPerFloor;
  node.numberOnFloor = id % kIdsPerFloor;
  node.SetPosition({x, y, z});
  return node;
}

CPWG& JointAdjustTest::AddLine(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t centre) {
  CPWG& line = Store().gridLines[id];
  line.id = id;
  line.floor = id / kIdsPerFloor;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  line.arcCentre = centre;
  return line;
}

namespace {
// The object takes the id, the floor the id names and its number on that floor.
void NumberOnItsFloor(CPObj& object, int32_t id) {
  object.id = id;
  object.floor = id / kIdsPerFloor;
  object.numberOnFloor = id % kIdsPerFloor;
}
}  // namespace

CPWA& JointAdjustTest::AddWall(int32_t id, std::array<int32_t, 4> corners, int32_t offset,
                               const std::vector<int32_t>& topChain) {
  using namespace kvq::model;
  CPWA wall;
  NumberOnItsFloor(wall, id);
  wall.corners = corners;
  wall.offset = offset;
  // Wall 1000101 starts from 10001010: bottom 10001011, side j 10001012, top 10001013, side i
  // 10001014. A top chain of three nodes takes 10001013 and 10001014, and side i becomes 10001015.
  int32_t line = id * 10;
  wall.boundary.push_back(AddLine(++line, corners[kBottomI], corners[kBottomJ]).id);
  wall.boundary.push_back(AddLine(++line, corners[kBottomJ], corners[kTopJ]).id);
  std::vector<int32_t> top = topChain.empty() ? std::vector<int32_t>{corners[kTopJ], corners[kTopI]} : topChain;
  for (std::size_t k = 0; k + 1 < top.size(); ++k) wall.boundary.push_back(AddLine(++line, top[k], top[k + 1]).id);
  wall.boundary.push_back(AddLine(++line, corners[kTopI], corners[kBottomI]).id);
  Store().AddWall(wall);
  return *Store().walls.Find(id);
}

CPCL& JointAdjustTest::AddColumn(int32_t id, int32_t top, int32_t bottom, float dx, float dy) {
  CPCL column;
  NumberOnItsFloor(column, id);
  column.hostEntityId = id;
  column.offset3 = dx;
  column.offset2 = dy;
  column.gridLine = &AddLine(id, top, bottom);
  Store().AddColumn(column);
  return *Store().columns.Find(id);
}

CPBE& JointAdjustTest::AddBeam(int32_t id, int32_t nodeI, int32_t nodeJ, float offset) {
  CPBE beam;
  NumberOnItsFloor(beam, id);
  beam.hostEntityId = id;
  beam.offset3 = offset;
  beam.gridLine = &AddLine(id, nodeI, nodeJ);
  Store().AddBeam(beam);
  return *Store().beams.Find(id);
}

// A missing position records a failure without ending the test, so a default point is returned for
// the caller to go on with.
Point3f JointAdjustTest::Moved(int32_t node) {
  const auto found = Store().adjustedCoords.find(node);
  EXPECT_NE(found, Store().adjustedCoords.end()) << "node " << node << " has no adjusted position";
  return found != Store().adjustedCoords.end() ? found->second : Point3f{};
}

}  // namespace jointadjusttest
