// Element materials: the custom material of a section, the member's grade properties, and the
// defaults of the member's tower by member kind and section kind; equal materials stored once.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/ElementMaterials.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <map>
#include <set>
#include <type_traits>
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

using namespace loadingtest;

namespace {

// Column sections: 1 concrete, 2 composite (kind 13), 3 by a parameter list of steel; beam
// sections: 1 concrete, 2 rolled steel (kind 26) on a concrete code, 3 of custom material 1001.
json MaterialsDocument() {
  json document = FrameDocument(1);
  document["columnSections"] = {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}},
                                {{"type", 13}, {"material", 6}, {"b", 600}, {"h", 600}, {"dims", {12, 300, 200, 16}}},
                                {{"type", 405}, {"paramList", 9}}};
  document["beamSections"] = {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}},
                              {{"type", 26}, {"material", 6}, {"shape", "HN400x200"}},
                              {{"type", 1}, {"material", 1001}, {"b", 300}, {"h", 700}}};
  document["braceSections"] = {{{"type", 1}, {"material", 6}, {"b", 200}, {"h", 200}}};
  // Material 17 is the masonry case: wall 1501, built from this section, is expected to get kind 4
  // with both grades zero, whatever the tower's wall grade.
  document["wallSections"] = {{{"thickness", 240}, {"material", 17}}};
  document["paramLists"] = {{{"id", 9}, {"values", {0, 0, 5, 0}}}};
  // The id must equal the material number of the third beam section, which is how that section
  // finds these values. The type given as 1 here is expected back as user type 2, while the five
  // values come back unchanged.
  document["customMaterials"] = {
      {{"id", 1001}, {"name", "timber"}, {"type", 1}, {"values", {0.5, 5.0, 11000, 0.3, 5e-6}}}};
  auto& floor = document["standardFloors"][0];
  floor["braces"] = {{{"id", 1401}, {"sect", 1}, {"i", 1}, {"j", 4}}};
  floor["walls"] = {{{"id", 1501}, {"sect", 1}, {"grid", 2}}};
  return document;
}

// A test edits the document first, then calls Prepare once, then asks MaterialOf for members.
// Edits after Prepare would miss the installed document.
class Materials : public LoadingTest {
 protected:
  void SetUp() override { document = MaterialsDocument(); }

  // Installs the document and registers its sections; tower 1 of floor 1 gets its grades unless
  // the test takes it away.
  void Prepare(bool withTower = true) {
    // Sections can be registered only after the model is read. The full load is not run, so the
    // store holds no materials except those a test has assigned, which the count of stored
    // materials relies on.
    Install(document);
    Get()->ReadModel();
    pipeline.RegisterHostSections();
    if (!withTower) return;
    StructureTowerInfo::STow tower;
    tower.nFlr = tower.nTow = 1;
    // The grades are entered as negative numbers and are expected back without the sign: -40 gives
    // a C40 column.
    tower.fColumnC = -40.0f;
    tower.fBeamC = -35.0f;
    tower.fWallC = -50.0f;
    tower.fSlabC = -30.0f;
    tower.fBraceC = -45.0f;
    tower.nSteel = -345;
    // One floor entry holding tower 1 under its own number, matching the floor and tower that
    // MaterialOf gives its members.
    GetTowerData()->m_vFlrTow.assign(1, {{1, tower}});
  }

  // The material assigned to a member of the class (bars with a registered section).
  template <class Member>
  const CPMat& MaterialOf(int32_t hostId, int section = 0) {
    Member member;
    member.floor = member.tower = 1;
    member.hostEntityId = hostId;
    // Walls and slabs have no section to set, so their callers leave the number out. A bar needs a
    // registered number, since at() throws for the default 0.
    if constexpr (std::is_base_of_v<CPBar, Member>) member.section = &store.sections.at(section);
    AssignElementMaterial(pipeline, member);
    EXPECT_NE(member.material, nullptr);
    // A failed EXPECT does not leave the function, so a missing material still needs something
    // with a lasting address to refer to.
    static const CPMat none;
    return member.material ? *member.material : none;
  }

  json document;
  CPProcSS pipeline{&store};
};

// Section ids: columns 1 to 3, beams 4 to 6, brace 7.
constexpr int kConcreteColumn = 1, kCompositeColumn = 2, kListColumn = 3;
constexpr int kConcreteBeam = 4, kSteelBeam = 5, kCustomBeam = 6, kBraceSection = 7;

}  // namespace

TEST_F(Materials, TowerDefaultsByMemberAndSectionKind) {
  Prepare();
  struct Expect {
    int kind;
    float concrete, steel;
  };
  auto check = [](const CPMat& m, Expect e, const char* what) {
    EXPECT_EQ(m.kind, e.kind) << what;
    EXPECT_EQ(m.concreteGrade, e.concrete) << what;
    EXPECT_EQ(m.steelGrade, e.steel) << what;
  };
  check(MaterialOf<CPCL>(1201, kConcreteColumn), {1, 40, 0}, "concrete column");
  check(MaterialOf<CPCL>(1202, kCompositeColumn), {3, 40, 345}, "composite column");
  check(MaterialOf<CPCL>(1203, kListColumn), {2, 0, 345}, "steel parameter-list column");
  check(MaterialOf<CPBE>(1301, kConcreteBeam), {1, 35, 0}, "concrete beam");
  // The steel beam keeps the tower's concrete grade 35 beside kind 2, unlike the parameter-list
  // column above, whose concrete grade is 0.
  check(MaterialOf<CPBE>(1302, kSteelBeam), {2, 35, 345}, "rolled steel beam on a concrete code");
  check(MaterialOf<CPBR>(1401, kBraceSection), {1, 40, 0}, "host brace: the column grade");
  // Host id 0 marks a brace without a host entity. It takes 45 from the tower's brace grade, where
  // host brace 1401 takes the column's 40.
  check(MaterialOf<CPBR>(0, kBraceSection), {1, 45, 0}, "generated brace: the brace grade");
  check(MaterialOf<CPWA>(1501), {4, 0, 0}, "masonry-code wall");
  check(MaterialOf<CPSB>(1601), {1, 30, 0}, "slab");
}

TEST_F(Materials, WithoutATowerConcreteIsC25AndSteelTheDefaultGrade) {
  // The steel default is passed through as it stands: 80202 in the parameter is 80202 in the
  // material.
  document["parameters"] = {{"802", {{"int", 80202}}}};
  Prepare(false);
  const CPMat& steel = MaterialOf<CPBE>(1302, kSteelBeam);
  EXPECT_EQ(steel.kind, 2);
  EXPECT_EQ(steel.steelGrade, 80202.0f);
  EXPECT_EQ(MaterialOf<CPCL>(1201, kConcreteColumn).concreteGrade, 25.0f);
  // With host id 0 the wall has no host section to bring in masonry, so it falls back to concrete.
  EXPECT_EQ(MaterialOf<CPWA>(0).concreteGrade, 25.0f);
}

// A negative grade is a default the program derived: the tower's grade wins over it.
TEST_F(Materials, GradePropertiesOfTheMemberAndTheirSigns) {
  // All four columns are later given the same concrete section, so differences in kind come from
  // these properties alone: concrete grade only gives kind 1, both give 3, steel grade only gives
  // 2.
  AddNumberProperty(document, 1201, "HNTDJ", -30);
  AddNumberProperty(document, 1202, "HNTDJ", 30);
  AddNumberProperty(document, 1203, "HNTDJ", 30);
  AddNumberProperty(document, 1203, "GANGH", 345);
  AddNumberProperty(document, 1204, "GANGH", 345);
  Prepare();
  // A steel grade property is stored as a grade code, so the expected value goes through the same
  // conversion.
  const float q345 = static_cast<float>(SteelGradeCodeFromValue(345));
  EXPECT_EQ(MaterialOf<CPCL>(1201, kConcreteColumn).concreteGrade, 40.0f);
  const CPMat& concrete = MaterialOf<CPCL>(1202, kConcreteColumn);
  EXPECT_EQ(concrete.kind, 1);
  EXPECT_EQ(concrete.concreteGrade, 30.0f);
  const CPMat& both = MaterialOf<CPCL>(1203, kConcreteColumn);
  EXPECT_EQ(both.kind, 3);
  EXPECT_EQ(both.steelGrade, q345);
  const CPMat& steel = MaterialOf<CPCL>(1204, kConcreteColumn);
  EXPECT_EQ(steel.kind, 2);
  EXPECT_EQ(steel.steelGrade, q345);
}

TEST_F(Materials, ACustomMaterialKeepsTheHostsValues) {
  Prepare();
  const CPMat& custom = MaterialOf<CPBE>(1303, kCustomBeam);
  EXPECT_EQ(custom.kind, 5);
  EXPECT_EQ(custom.userMaterial, 1001);
  EXPECT_EQ(custom.userType, 2);
  EXPECT_EQ(custom.properties, (std::vector<double>{0.5, 5.0, 11000, 0.3, 5e-6}));
}

TEST_F(Materials, EqualMaterialsAreStoredOnceAndCouplingBeamsMayTakeTheWallGrade) {
  document["parameters"] = {{"119", {{"int", 1}}}};
  Prepare();
  CPBE first, second, coupling;
  // The beams agree in floor, tower, host entity and section, so the coupling flag alone can
  // separate their materials. It must be set before the assignment, which reads it.
  for (CPBE* beam : {&first, &second, &coupling}) {
    beam->floor = beam->tower = 1;
    beam->hostEntityId = 1301;
    beam->section = &store.sections.at(kConcreteBeam);
  }
  coupling.couplingBeam = 1;
  for (CPBE* beam : {&first, &second, &coupling}) AssignElementMaterial(pipeline, *beam);
  // Pointers are compared, not values: two equal copies would fail here.
  EXPECT_EQ(first.material, second.material);
  EXPECT_EQ(coupling.material->concreteGrade, 50.0f);
  // Three beams leave two materials, C35 shared by the two plain beams and C50 for the coupling
  // beam.
  EXPECT_EQ(store.materials.size(), 2u);
}

// The two-storey frame: all members but column 1201 (C35) and beam 1301 (C30) take C25 (no tower
// data), so three materials are stored for sixteen members.
TEST_F(LoadingTest, TheExampleFrameStoresEachMaterialOnce) {
  json document = FrameDocument(2);
  AddNumberProperty(document, 1201, "HNTDJ", 35);
  AddNumberProperty(document, 1301, "HNTDJ", 30);
  Load(document);
  EXPECT_EQ(store.materials.size(), 3u);
  // Columns and beams go into one map, so a grade stored separately for each member kind would
  // show up as two addresses under one key.
  std::map<float, std::set<const CPMat*>> byGrade;
  for (const auto& [id, column] : store.columns) byGrade[column.material->concreteGrade].insert(column.material);
  for (const auto& [id, beam] : store.beams) byGrade[beam.material->concreteGrade].insert(beam.material);
  ASSERT_EQ(byGrade.size(), 3u);
  for (const auto& [grade, materials] : byGrade) EXPECT_EQ(materials.size(), 1u) << grade;
}
