/*
 * Sets up what a writer test needs and checks what it leaves behind. The constructor installs the
 * building model together with the project folder; a test then fills the shared store through the
 * Add helpers and calls Section, which lends the writer a file for one section method and returns
 * the bytes. TearDown turns dangling references in the written files into test failures.
 */
#include "FeaTestSupport.h"

#include "FeaIntegrity.h"
#include "model/AnalysisIds.h"

namespace kvqtest {

std::string Crlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    // The text must hold bare line feeds: one that already follows a CR would end up with two of
    // them.
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

FeaTest::FeaTest(kvqhost::BuildingModel model) {
  model.projectName = L"demo";
  kvqhost::InstallBuildingModel(std::move(model), project.path());
}

void FeaTest::TearDown() {
  for (const std::string& problem : DanglingReferencesOfWrittenFiles(project.path())) ADD_FAILURE() << problem;
}

std::string FeaTest::Section(void (kvq::output::FeaWriter::*section)()) {
  CSSStdioFile file;
  EXPECT_TRUE(file.Open(L"section.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  writer.outFile = &file;
  (writer.*section)();
  // The file is local to this call, so the writer must not keep the pointer. Commit comes before
  // the read, so that the finished file is compared.
  writer.outFile = nullptr;
  EXPECT_TRUE(file.Commit());
  return ReadBytes(project / "section.txt");
}

CPJD& FeaTest::AddNode(int id, float x, float y, float z) {
  CPJD& node = store.nodes[id];
  node.id = id;
  // Integer division takes the floor from the id, which is why records for node 1000010 carry L=1.
  node.floor = id / kIdsPerFloor;
  node.tower = 1;
  node.SetPosition({x, y, z});
  return node;
}

CPWG& FeaTest::AddLine(int id, int nodeI, int nodeJ) {
  CPWG& line = store.gridLines[id];
  line.id = id;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  return line;
}

CPLoadLn* FeaTest::AddLineLoad(int loadCase, int distribution, std::vector<std::array<float, 2>> points, int origin,
                               int room) {
  CPLoadLn load;
  load.distribution = distribution;
  load.direction = 2;
  load.origin = origin;
  load.sourceRoom = room;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    load.points[i][0] = points[i][0];
    load.points[i][1] = points[i][1];
  }
  // The caller gets the load held by the store, found by what AddLoad returned, so later changes
  // through the pointer reach the writer.
  return &store.loads.lineLoads.at(store.loads.AddLoad(loadCase, load));
}

kvqhost::BuildingModel TwoFloorsUnderASpatialOne() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(2);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = 3000;
  model.standardFloors[1].hostId = -20;
  model.standardFloors[1].height = 4000;
  model.naturalFloors = {{1, 3000, 0.0}, {1, 3000, 3.0}, {2, 4000, 6.0}};
  return model;
}

}  // namespace kvqtest
