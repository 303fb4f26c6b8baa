/*
 * Sets up an open project and an empty analysis store, fills the store with hand-made members and
 * captures what a section writer puts out for it. The adders work on the store directly and tie
 * members together by id and by pointer, so nodes, lines and elements have to exist before
 * something looks them up. The global current store and the pipeline both point at the one store
 * the fixture owns.
 */
#include "CalcInfoFixture.h"

#include "generation/loads/LoadRegistry.h"
#include "model/AnalysisIds.h"
#include "services/SSStdioFile.h"
#include "win/CodePage.h"

namespace calcinfotest {

CalcInfoTest::CalcInfoTest() {
  Install({});
  Fresh();
}

// Replacing the store destroys the old one, so both raw pointers are redirected at once and
// references returned by earlier adders become invalid. The pipeline's hand-over tables and
// numbering are not reset here.
void CalcInfoTest::Fresh() {
  store_ = std::make_unique<CPDataSS>();
  CurrentAnalysisData = store_.get();
  pipeline.data = store_.get();
}

// The store dies with the fixture, so the global must not keep pointing at it.
CalcInfoTest::~CalcInfoTest() { CurrentAnalysisData = nullptr; }

void CalcInfoTest::Install(kvqhost::BuildingModel model) {
  model.projectName = L"demo";
  kvqhost::InstallBuildingModel(std::move(model), project.path());
}

void CalcInfoTest::SetKeys(const std::vector<std::wstring>& lines) {
  std::wstring text = L"[Vorn]\r\n";
  for (const std::wstring& line : lines) text += line + L"\r\n";
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(text));
}

std::string CalcInfoTest::Written(void (kvq::output::FeaWriter::*section)()) {
  CSSStdioFile file;
  // The name is relative: it lands in the project folder, where it is read back, because that
  // folder is the current directory.
  EXPECT_TRUE(file.Open(L"section.txt", CFile::modeCreate | CFile::modeWrite | CFile::typeText));
  const kvq::gen::RunResult run = kvq::gen::RunResult::Lent(*pipeline.data, pipeline.handoff, pipeline.options);
  kvq::output::FeaWriter writer(run, pipeline.numbering, &file);
  (writer.*section)();
  EXPECT_TRUE(file.Commit());
  return kvqtest::ReadBytes(project / "section.txt");
}

CPJD& CalcInfoTest::AddNode(int32_t id, float x, float y, float z) {
  CPJD& node = Store().nodes[id];
  node.id = id;
  node.floor = id / kIdsPerFloor;
  node.numberOnFloor = id % kIdsPerFloor;
  node.tower = 1;
  node.SetPosition({x, y, z});
  return node;
}

CPWG& CalcInfoTest::AddLine(int32_t id, int32_t nodeI, int32_t nodeJ) {
  CPWG& line = Store().gridLines[id];
  line.id = id;
  line.floor = id / kIdsPerFloor;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  return line;
}

CPBE& CalcInfoTest::AddBeam(int32_t id, int32_t nodeI, int32_t nodeJ) {
  CPBE beam;
  beam.id = id;
  beam.floor = id / kIdsPerFloor;
  beam.tower = 1;
  beam.numberOnFloor = id % kIdsPerFloor;
  beam.gridLine = &AddLine(id, nodeI, nodeJ);
  Store().AddBeam(beam);
  // The element must point at the beam held by the store, not at the local one, which is gone on
  // return.
  CPBE& stored = *Store().beams.Find(id);
  CPBeamEle element;
  element.id = id;
  element.nodeI = nodeI;
  element.nodeJ = nodeJ;
  element.member = &stored;
  Store().AddBeamEle(element);
  stored.segments = {Store().beamElements.Find(id)};
  return stored;
}

// Unlike a beam, a column gets no element, tower or number on its floor; a test that needs them
// sets them itself.
CPCL& CalcInfoTest::AddColumn(int32_t id, int32_t top, int32_t bottom) {
  CPCL column;
  column.id = id;
  column.floor = id / kIdsPerFloor;
  column.gridLine = &AddLine(id, top, bottom);
  Store().AddColumn(column);
  return *Store().columns.Find(id);
}

CPSB& CalcInfoTest::AddSlab(int32_t id, int32_t kind, int32_t group, const std::vector<int32_t>& boundary) {
  CPSB slab;
  slab.id = id;
  slab.floor = id / kIdsPerFloor;
  slab.tower = 1;
  slab.slabKind = kind;
  slab.rigidFloorGroup = group;
  slab.boundary = boundary;
  Store().AddSlab(slab);
  return *Store().slabs.Find(id);
}

namespace {
// A uniform vertical line load over the whole length.
CPLoadLn UniformLoad(float value) {
  CPLoadLn load;
  load.distribution = 3;  // distributed force
  load.direction = 2;     // vertical
  load.pointCount = 2;
  // Equal values at both points make the load uniform.
  load.points[0][1] = value;
  load.points[1][0] = -1.0f;  // the far end, as a fraction of the length
  load.points[1][1] = value;
  return load;
}
}  // namespace

// The element must already be in the store, as the lookup result is used directly.
void CalcInfoTest::LoadElement(int32_t element, int32_t loadCase, float value) {
  CPLoadLn load = UniformLoad(value);
  kvq::gen::AddLineLoad(Store(), loadCase, load, &Store().beamElements.Find(element)->lineLoads);
}

void CalcInfoTest::LoadBeam(CPBE& beam, int32_t loadCase, float value) {
  CPLoadLn load = UniformLoad(value);
  kvq::gen::AddLineLoad(Store(), loadCase, load, &beam.lineLoads);
}

}  // namespace calcinfotest
