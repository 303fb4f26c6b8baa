// The old-file provider over hand-built TODES.QRX files: the sections each version carries, the
// tables and the index pass, the queries and their translations, and the files it refuses.
#include "DesignDataTestSupport.h"

#include "TempFolder.h"
#include "building/Parameters.h"
#include "core/Utf8.h"
#include "mfc/MessageBox.h"
#include "output/provider/CToQelmOld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace designdatatest;
using namespace kvq::output;

namespace {

// What a built file says where it may differ from a sound one.
struct QrxKnobs {
  // The default lies above both thresholds BuildQrx tests, so a default file carries the node
  // totals and the override set.
  int32_t version = 20110509;
  // The pairs written follow this count, so 11 still gives a well-formed list that is refused for
  // its length alone.
  int32_t rel1Count = 2;  // pairs of the second tower of floor 1
  // Only the stated number changes. BuildQrx writes its three nodes whatever this says, so another
  // value makes the count disagree with the bytes after it.
  int32_t nodeCount = 3;  // stated; three nodes follow
  int32_t auxIndex = 1;   // of the one auxiliary record
  // Like nodeCount, this alters the count word and not the single beam written after it.
  int32_t beamCount = 1;  // stated for floor 1; one beam follows
  // The place of beam 1001 among its floor's beams, counted from 1; with one beam, 1 is the only
  // value accepted.
  int32_t beamSeqNo = 1;
  int32_t wallSeqNo = 1;
  std::size_t cutShort = 0;  // bytes dropped at the end
};

// Two floors: towers 1 and 2 on the first, tower 1 on the second. Nodes 101 and 102 on floor 1,
// 201 on floor 2. On floor 1 beam 1001 (tower 1), column 1002 (tower 1), brace 1003 (tower 2), the
// coupling beam 3001 (tower 2) and the wall 4001 (tower 1); floor 2 has no members. Members 1001
// and 3001 have a stiffness override.
std::string BuildQrx(const QrxKnobs& knobs = {}, std::size_t* beamSeqNoAt = nullptr) {
  // Every node entry is two floats longer when this holds, so a reader that misjudges the version
  // loses its place in everything after the first node.
  const bool totals = knobs.version > 20110508;
  FileWords file;
  file.Ints({knobs.version, 2});
  // Tower entries: bottom, height, case 101 X, case 103 X, two weights, then the two pair lists.
  file.Ints({2}).Floats({0.0f, 3.0f, 11.0f, 13.0f, 21.0f, 22.0f}).Ints({1, 2, 1, 0});
  // The first pair list of tower 2 is empty and the second has rel1Count pairs; tower 1 above has
  // it the other way round, so swapped lists would show.
  file.Floats({0.5f, 3.5f, 12.0f, 14.0f, 23.0f, 24.0f}).Ints({0, knobs.rel1Count});
  // The pairs alternate between (2, 1) and (2, 2): the default two are one of each.
  for (int32_t i = 0; i < knobs.rel1Count; ++i) file.Ints({2, 1 + i % 2});
  file.Ints({1}).Floats({3.0f, 3.0f, 0.0f, 0.0f, 0.0f, 0.0f}).Ints({0, 0});
  file.Ints({1, 1});  // floor relations, zone floor
  file.Ints({knobs.nodeCount});
  for (const auto& [id, floor, x, z, mass] : std::initializer_list<std::tuple<int32_t, int32_t, float, float, float>>{
           {101, 1, 0.0f, 3.0f, 5.0f}, {102, 1, 6.0f, 3.0f, 7.0f}, {201, 2, 0.0f, 6.0f, 9.0f}}) {
    // The mass moves with the version, as the two totals, when present, go in front of it. They
    // are the mass plus 0.25 and plus 0.5, so node 101 with mass 5 has 5.25 and 5.5 and no two of
    // the three can be confused.
    file.Ints({id, floor}).Floats({x, 0.0f, z});
    if (totals) file.Floats({mass + 0.25f, mass + 0.5f});
    file.Floats({mass}).Ints({id % 100, 0});
  }
  // One record is stated, then comes its index, which the provider checks against that count.
  file.Ints({1, knobs.auxIndex}).Zeros(11);
  // Floor 1: a beam, a column, a brace.
  file.Ints({knobs.beamCount});
  // The next word is the beam's id, four bytes long, so its place on the floor starts four bytes
  // further on. This has to be taken after the count is written and before the entry is.
  if (beamSeqNoAt) *beamSeqNoAt = file.Size() + 4;
  file.Ints({1001, knobs.beamSeqNo, 101, 102, 1, 1, 1, 7, 3, 3, 30, 345, 0, 5, 2}).Floats({30.7f});
  // The third word, 0, is the beam's Spec1 and 2 to 5 are the specs after it. The three floats are
  // stored in the reverse of the order in which GetBeamSpecF numbers them.
  file.Ints({360, 300, 0, 2, 3, 4, 5}).Floats({1.25f, 1.5f, 1.75f}).Ints({0}).Floats({6.0f}).Ints({0});
  file.Floats({0.0f, 0.0f, 0.0f, 0.1f, 0.2f});
  file.Ints({1, 1002, 1, 101, 201, 1, 1, 1, 8, 4, 7, 40, 0, 9, 60, 1, 9}).Floats({40.0f});
  // The words 1 to 4 are the column's specs, and 31, 32 and 41, 42 the pairs the queries return.
  // The values differ so that a read one word off gives a wrong answer.
  file.Ints({400, 400, 1, 2, 3, 4, 31, 32, 33, 34, -1, 41, 42});
  file.Ints({1, 1003, 1, 102, 201, 1, 2, 1, 9, 5, 2, 0, 235, 5, 70, 0, 0}).Floats({0.0f}).Ints({235, 200, 8, 9, 10});
  // Each floor states its beams, columns and braces in turn, so an empty floor still takes three
  // zero counts.
  file.Ints({0, 0, 0});  // floor 2
  // Floor 1: a coupling beam (depth before length) and a wall; floor 2 none.
  file.Ints({1, 3001, 1, 1, 2}).Floats({0.6f, 2.4f}).Ints({2, 35, 3, 2, 102, 201, 4, 1}).Floats({1.0f, 2.0f, 3.0f});
  file.Ints({1, 4001, knobs.wallSeqNo, 1, 1}).Floats({0.2f, 3.0f, 2.5f}).Ints({1, 40, 360}).Floats({0.25f});
  // The wall lists nodes 101 and 201, of which only 101 is on its floor, and one panel, 5 with
  // side 1.
  file.Ints({1, 40, 77, 2, 101, 201, 0, 1, 5, 1, 0}).Floats({0.0f, 0.0f, 0.0f});
  file.Ints({0, 0});
  // The set is a count and then the member ids. It ends the file, so a short cut at the end
  // damages this section first.
  if (knobs.version > 20110503) file.Ints({2, 1001, 3001});
  // With the default version, 1 byte leaves the last override id incomplete, while 22 bytes take
  // the set (12), the two zero counts of floor 2 (8) and 2 bytes of the wall entry before them.
  file.bytes.resize(file.bytes.size() - knobs.cutShort);
  return file.bytes;
}

// The provider reads TODES.QRX from the current folder while it is being constructed, so the file
// has to be written first. Each call replaces the file of the one before.
std::unique_ptr<CToQelmOld> Read(const QrxKnobs& knobs = {}) {
  kvqtest::WriteBytes("TODES.QRX", BuildQrx(knobs));
  return std::make_unique<CToQelmOld>();
}

// Versions up to 20110503 carry no override set, up to 20110508 no node totals.
TEST(OldFileProvider, EachVersionCarriesItsSections) {
  const struct {
    int32_t version;
    float total1, total2;
    int rigid;
  } cases[] = {{20110503, 0.0f, 0.0f, 0}, {20110508, 0.0f, 0.0f, 1}, {20110509, 5.25f, 5.5f, 1}};
  for (const auto& c : cases) {
    const auto read = Read({.version = c.version});
    CToQelmOld& provider = *read;
    // Starting from -1 shows that the provider writes 0 for a version without totals and does not
    // leave the arguments alone.
    float total1 = -1, total2 = -1;
    provider.GetNodeTotals(101, &total1, &total2);
    EXPECT_EQ(std::pair(total1, total2), std::pair(c.total1, c.total2)) << c.version;
    EXPECT_EQ(provider.GetMemberRigidCount(1001), c.rigid) << c.version;
    EXPECT_EQ(provider.GetMemberRigidCount(3001), c.rigid) << c.version;
    // Column 1002 is not in the override set, so it answers 0 even when the set is there.
    EXPECT_EQ(provider.GetMemberRigidCount(1002), 0) << c.version;
    // Node 201 is the last entry and its number is 201 % 100 = 1. A wrong entry size for the
    // version would have shifted it.
    EXPECT_EQ(provider.GetNodeNo(201), 1) << c.version << ": the node entries read whole";
    EXPECT_EQ(provider.GetWallAttr64(4001), 77) << c.version << ": the sections after them";
  }
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
}

TEST(OldFileProvider, TowerEntriesAreNumberedByTheirPlaceOnTheFloor) {
  const auto read = Read();
  CToQelmOld& provider = *read;
  EXPECT_EQ(provider.GetFloorCount(), 2);
  EXPECT_EQ(provider.GetHasMultiTower(), 1);
  EXPECT_EQ(provider.GetHasFloorRelations(), 1);
  const int* towers = nullptr;
  ASSERT_EQ(provider.GetFloorTowers(1, &towers), 2);
  EXPECT_EQ(std::vector<int>(towers, towers + 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(provider.GetTowerHeight(1, 2), 3.5f);
  float a = -1, b = -1, c = -1, d = -1;
  provider.GetTowerCaseXY(1, 2, &a, &b, &c, &d);
  // The file stores only the X values, 12 and 14 for this tower, and the Y values come back as 0.
  EXPECT_EQ(std::vector<float>({a, b, c, d}), (std::vector<float>{12, 0, 14, 0}));
  EXPECT_EQ(provider.GetTowerWeight2(1, 1), 22.0f);

  int count = 0;
  const int* floors = nullptr;
  provider.GetTowerRel1(1, 2, &count, &floors, &towers);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(std::vector<int>({floors[0], towers[0], floors[1], towers[1]}), (std::vector<int>{2, 1, 2, 2}));
  // GetTowerRel2 answers the list stored first in the tower entry and GetTowerRel1 the one stored
  // second.
  provider.GetTowerRel2(1, 1, &count, &floors, &towers);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::pair(floors[0], towers[0]), std::pair(2, 1));

  // The zone floor (1) and the floor above it, for any tower.
  EXPECT_EQ(provider.GetTowerFloorFlag(1, 9, 1), 1);
  // Tower 9 does not exist, yet the flag is 1: the answer rests on the floor.
  EXPECT_EQ(provider.GetTowerFloorFlag(2, 9, 1), 1);
  EXPECT_EQ(provider.GetTowerFloorFlag(3, 1, 1), 0);
  EXPECT_EQ(provider.GetTowerFloorFlag(1, 1, 0), 0);
}

// The pairs cover floors below and above the file's two, a tower number past the floor's own
// count, and zero and negative numbers. Tower 2 exists on floor 1 but not on floor 2, so (2, 2)
// shows that the limit is taken per floor.
TEST(OldFileProvider, TowerEntriesOutsideTheFileAnswerNothing) {
  const auto read = Read();
  CToQelmOld& provider = *read;
  for (const auto& [floor, tower] :
       {std::pair(0, 1), std::pair(3, 1), std::pair(1, 3), std::pair(2, 2), std::pair(1, 0), std::pair(-1, -1)}) {
    EXPECT_EQ(provider.GetTowerHeight(floor, tower), 0.0f) << floor << "/" << tower;
    EXPECT_EQ(provider.GetTowerWeight1(floor, tower), 0.0f) << floor << "/" << tower;
    // The count starts at -1 so that the expected 0 must have been written by the call.
    int count = -1;
    const int* floors = nullptr;
    const int* towers = nullptr;
    provider.GetTowerRel1(floor, tower, &count, &floors, &towers);
    EXPECT_EQ(count, 0) << floor << "/" << tower;
    EXPECT_EQ(floors, nullptr) << floor << "/" << tower;
  }
  // A pointer that is not null and is never followed: finding null afterwards proves the call
  // cleared it.
  const int* towers = reinterpret_cast<const int*>(1);
  EXPECT_EQ(provider.GetFloorTowers(3, &towers), 0);
  EXPECT_EQ(towers, nullptr);
  EXPECT_EQ(provider.GetFloorBeams(0), nullptr);
  EXPECT_EQ(provider.GetFloorBeamCount(3), 0);
  EXPECT_EQ(provider.GetFloorWalls(2), nullptr) << "floor 2 has no walls";
}

// Nodes of members lying on the member's floor, each once per (floor, tower), and their masses.
TEST(OldFileProvider, TheIndexPassGathersEachTowersNodes) {
  const auto read = Read();
  CToQelmOld& provider = *read;
  const int* nodes = nullptr;
  // Beam 1001 gives 101 and 102. Column 1002 and wall 4001 give 101 again, and their node 201 is
  // dropped because it lies on floor 2.
  ASSERT_EQ(provider.GetTowerNodes(1, 1, &nodes), 2);
  EXPECT_EQ(std::vector<int>(nodes, nodes + 2), (std::vector<int>{101, 102}));
  // The masses of nodes 101 and 102, 5 + 7, each counted once although several members share node
  // 101.
  EXPECT_EQ(provider.GetTowerMass(1, 1), 12.0f);
  // Brace 1003 and coupling beam 3001 both end at 102 and 201, which leaves 102 once. The node is
  // filed under tower 1 as well, so its mass of 7 counts in both towers.
  ASSERT_EQ(provider.GetTowerNodes(1, 2, &nodes), 1);
  EXPECT_EQ(nodes[0], 102);
  EXPECT_EQ(provider.GetTowerMass(1, 2), 7.0f);
  nodes = nullptr;
  // Node 201 is on floor 2, but no member of that floor uses it, so tower (2, 1) has no nodes and
  // no mass.
  EXPECT_EQ(provider.GetTowerNodes(2, 1, &nodes), 0);
  EXPECT_EQ(nodes, nullptr);
  EXPECT_EQ(provider.GetTowerMass(2, 1), 0.0f);
}

TEST(OldFileProvider, MembersAnswerWithTheOldTranslations) {
  // Both parameters are set before the provider is made. Their values are expected again below,
  // 81102 as the beam's main rebar and 0.8 as GetWallBeamValue28, and neither number is in the
  // built file.
  kvqSetPvel(808, 81102);
  kvqSetPvel(610, 0.8f);
  const auto read = Read();
  CToQelmOld& provider = *read;
  ASSERT_EQ(provider.GetFloorBeamCount(1), 1);
  EXPECT_EQ(provider.GetFloorBeams(1)[0], 1001);
  EXPECT_EQ(provider.GetBeamFloorNo(1001), 7);
  EXPECT_EQ(provider.GetBeamSpec(1001, 1), 1) << "Spec1 0 reads as 1";
  EXPECT_EQ(provider.GetBeamSpec(1001, 5), 5);
  EXPECT_EQ(provider.GetBeamSpecF(1001, 0), 1.75f);
  // Index 2 gives the first stored float and index 0 the last, 1.75.
  EXPECT_EQ(provider.GetBeamSpecF(1001, 2), 1.25f);
  EXPECT_EQ(provider.GetBeamFloorConcGrade(1001), 30);
  EXPECT_EQ(provider.GetBeamMainRebar(1001), 81102);
  int code1 = -1, code2 = -1;
  provider.GetBeamAttrCodes(1001, &code1, &code2);
  EXPECT_EQ(std::pair(code1, code2), std::pair(0, 2));

  // Seismic grade of index 0, 9 (outside 0 to 5) and 5; rebar code of 300, 400 and 200.
  EXPECT_EQ(provider.GetMemberSeisGrade(12, 1001), 70101);
  // The grade is 70101 plus the index for the two valid ones tested, 0 and 5. The column's index
  // of 9 is out of range and gives 70103.
  EXPECT_EQ(provider.GetMemberSeisGrade(11, 1002), 70103);
  EXPECT_EQ(provider.GetMemberSeisGrade(13, 1003), 70106);
  EXPECT_EQ(provider.GetBeamStirrupRebar(1001), 81103);
  EXPECT_EQ(provider.GetColumnStirrupRebar(1002), 81104);
  EXPECT_EQ(provider.GetBraceStirrupRebar(1003), 81101);

  // Material codes 3 -> 1, 2 -> 5, 1 -> 6; any other leaves the kind as it was.
  int kind = -1;
  float concrete = -1, steel = -1, specA = -1;
  provider.GetBeamMaterial(1001, &kind, &concrete, &steel);
  EXPECT_EQ(std::vector<float>({float(kind), concrete, steel}), (std::vector<float>{1, 30, 345}));
  // Reset so that the -1 expected next shows the column's material code left the kind untouched,
  // and not that an earlier answer of 1 survived.
  kind = -1;
  provider.GetColumnMaterial(1002, &kind, &concrete, &steel, &specA);
  // The last value keeps its -1, so the old file's provider does not write that argument for a
  // column.
  EXPECT_EQ(std::vector<float>({float(kind), concrete, specA}), (std::vector<float>{-1, 40, -1}));
  steel = -1;
  provider.GetWallBeamMaterial(3001, &kind, &concrete, &steel);
  // The steel argument also stays at -1: only the kind and the concrete grade are written for a
  // coupling beam.
  EXPECT_EQ(std::vector<float>({float(kind), concrete, steel}), (std::vector<float>{5, 35, -1}));
  provider.GetWallMaterial(4001, &kind, &concrete, &steel);
  EXPECT_EQ(kind, 6);

  EXPECT_EQ(provider.GetColumnOnWallLine(1002), 0);
  EXPECT_EQ(provider.GetColumnSpec(1002, 4), 4);
  EXPECT_EQ(provider.GetColumnSpec(1002, 5), -1);
  int a = 0, b = 0, c = -1, d = -1;
  provider.GetColumnAttr128(1002, &a, &b);
  EXPECT_EQ(std::pair(a, b), std::pair(41, 42));
  provider.GetColumnAttrPair(1002, &a, &b, &c, &d);
  // The last two are set to 0, although the entry goes on with 33 and 34 after 31 and 32.
  EXPECT_EQ(std::vector<int>({a, b, c, d}), (std::vector<int>{31, 32, 0, 0}));
  provider.GetPairDefault(1002, &a, &b);
  EXPECT_EQ(std::pair(a, b), std::pair(1, 1));

  // The old file has no brace attributes: 1, not the bits of 1.0.
  int a1 = 0, a2 = 0;
  float lengthX = 0, lengthY = 0;
  provider.GetBraceAttrs(1003, &a1, &a2, &lengthX, &lengthY);
  // The two attributes are integers and are compared by value. The bits of 1.0f read as an integer
  // would be 1065353216 and fail here.
  EXPECT_EQ(std::vector<float>({float(a1), float(a2), lengthX, lengthY}), (std::vector<float>{1, 1, 1, 1}));
  EXPECT_EQ(provider.GetBraceSpec(1003, 2), 9);
  // Spec 3 answers 0, although a third number, 10, follows 8 and 9 in the brace's entry.
  EXPECT_EQ(provider.GetBraceSpec(1003, 3), 0);

  EXPECT_EQ(provider.GetWallBeamDepth(3001), 0.6f) << "the first float of the entry";
  // The test fails if the depth and the length are read in the more usual order, length first.
  EXPECT_EQ(provider.GetWallBeamLength(3001), 2.4f);
  EXPECT_EQ(provider.GetWallBeamValue28(3001), 0.8f);
  float x = 0, y = 0, z = 0;
  EXPECT_EQ(provider.GetWallBeamArc(3001, &x, &y, &z), 1);
  EXPECT_EQ(std::vector<float>({x, y, z}), (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(provider.GetWallFlag(4001, 3), 1) << "kind code 40";
  EXPECT_EQ(provider.GetWallFlag(4001, 0), 0);
  // The wall's own entry holds neither this 210 nor the 30 expected next, so they do not come
  // straight from its words.
  EXPECT_EQ(provider.GetWallSpecNo(4001), 210.0f);
  EXPECT_EQ(provider.GetWallFloorValue(4001), 30);
  EXPECT_EQ(provider.GetWallRebar2(4001), 81104);
  const int* panels = nullptr;
  const int* sides = nullptr;
  ASSERT_EQ(provider.GetWallPanels(4001, &panels, &sides), 1);
  EXPECT_EQ(std::pair(panels[0], sides[0]), std::pair(5, 1));
}

TEST(OldFileProvider, WithoutTheFileItSaysSoAndServesNothing) {
  // No TODES.QRX is written in this test. The constructor still returns, reports through one
  // message box, and the queries answer zero or null.
  CToQelmOld provider;
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"Error, can't find pre-proc data!");
  EXPECT_EQ(provider.GetFloorCount(), 0);
  EXPECT_EQ(provider.GetNodeCount(), 0);
  EXPECT_EQ(provider.GetBeamFloor(1001), 0);
  EXPECT_EQ(provider.GetFloorBeams(1), nullptr);
}

// Every refused file leaves the provider empty, says why in the message box and the log.
TEST(OldFileProvider, AFileThatSaysMoreThanItHoldsIsRefused) {
  // Each case spoils one thing in an otherwise sound file and looks for a piece of the message
  // that names the offending number or section, so a refusal for another reason does not pass.
  const struct {
    const char* what;
    QrxKnobs knobs;
    const wchar_t* says;
  } cases[] = {
      {"a beam's place beyond its floor's count", {.beamSeqNo = 2}, L"构件序号 2 不在该层的 1 到 1 之间"},
      {"a wall's place 0", {.wallSeqNo = 0}, L"构件序号 0 不在该层的 1 到 1 之间"},
      {"an auxiliary index beyond the records", {.auxIndex = 2}, L"记录号 2 不在 1 到 1 之间"},
      {"eleven related towers", {.rel1Count = 11}, L"相关塔个数 11 超过 10"},
      {"a negative node count", {.nodeCount = -1}, L"个数 -1 为负"},
      {"more beams than the file holds", {.beamCount = 100000}, L"个数 100000 超出文件剩余的"},
      {"a list cut short", {.cutShort = 1}, L"数据段 override set 第"},
      {"a file cut inside a count", {.cutShort = 22}, L"数据段 wall members 在第"},
  };
  for (const auto& c : cases) {
    // The recorded boxes outlive a provider, so without this the count of one would fail from the
    // second case on.
    kvqhost::ClearMessageBoxes();
    LogRecorder log;
    const auto read = Read(c.knobs);
    CToQelmOld& provider = *read;
    ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u) << c.what;
    const std::wstring& text = kvqhost::MessageBoxes()[0].text;
    EXPECT_TRUE(text.starts_with(L"旧版设计数据文件 TODES.QRX 已损坏：")) << c.what;
    EXPECT_NE(text.find(c.says), std::wstring::npos) << c.what << ": " << kvq::WideToUtf8(text);
    // The log must hold exactly one error, with the same text as the box.
    EXPECT_EQ(log.errors, std::vector<std::wstring>{text}) << c.what;
    // The floor count stands at the start of the file, ahead of every fault here, so 0 shows that
    // what was read before the fault is thrown away too.
    EXPECT_EQ(provider.GetFloorCount(), 0) << c.what;
    EXPECT_EQ(provider.GetNodeCount(), 0) << c.what;
    EXPECT_EQ(provider.GetHasMultiTower(), 0) << c.what;
  }
}

TEST(OldFileProvider, TheMessageNamesTheSectionAndTheByte) {
  // BuildQrx fills this in with the offset of the beam's place, so the expected text follows any
  // change to the sections before it.
  std::size_t seqNoAt = 0;
  kvqtest::WriteBytes("TODES.QRX", BuildQrx({.beamSeqNo = 3}, &seqNoAt));
  CToQelmOld provider;
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  // The offset is that of the offending word itself, counted in bytes from 0 at the start of the
  // file, not the position after reading it.
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"旧版设计数据文件 TODES.QRX 已损坏：数据段 bar members 第 " +
                                                 std::to_wstring(seqNoAt) +
                                                 L" 字节处的构件序号 3 不在该层的 1 到 1 之间。该文件未被采用。");
}

}  // namespace
