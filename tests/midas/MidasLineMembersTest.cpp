// Beams, columns and braces as MIDAS line elements: numbering, dropped short elements, section
// registration with stiffness factors, rigid and special materials, the element lines they give.
#include "AnalysisStoreBuilder.h"
#include "MgtSectionText.h"
#include "RolledShapesFixture.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasMembers.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvq::midas::MidasBuildContext;
using kvq::midas::MidasExportJob;
using kvq::midas::MidasLine;
using kvq::midas::MidasModel;
using kvq::midas::MidasSection;
using kvq::midas::MidasSectionClass;
using kvqtest::StoreId;

// The text as the file's code-page 936 bytes.
std::string Gbk(std::wstring_view text) { return kvq::exporter::EncodeExportText(text); }

// The builder's store with sections of the given shapes under ids 1, 2, ...
class LineMembers : public ::testing::Test {
 protected:
  // The record lives in the store and the returned pointer goes into members, sometimes after
  // further sections were added, so the tests count on the store keeping its records in place. The
  // shape is put in as the section's override.
  CPSect* Section(int id, const geSect& shape) {
    CPSect& section = builder.Store().sections[id];
    section.id = id;
    section.override = std::make_shared<geSect>(shape);
    return &section;
  }
  // The first steps of the build (nodes and store materials), then the line members.
  void Build() {
    // The order shows in the numbers: store materials take theirs first, so a rigid or general
    // material made while the members are added comes after them.
    kvq::midas::AddStoreNodes(context, model, builder.Store());
    kvq::midas::AddStoreMaterials(context, model, builder.Store());
    kvq::midas::AddLineMembers(context, model, builder.Store());
  }
  // Runs a single writer over the finished model, so it belongs after Build.
  std::string Written(kvq::midas::MgtSectionWriter writer) { return kvqtest::MgtSectionText(model, {writer}); }

  // The builder owns the store that Build reads. The context carries the running counters and
  // converted sections from step to step, and the model collects the result.
  kvqtest::AnalysisStoreBuilder builder;
  MidasBuildContext context;
  MidasModel model;
};

TEST_F(LineMembers, ElementsAreNumberedInBeamColumnBraceOrderAndShortOnesAreDropped) {
  builder.Node(StoreId(0, 1), 0, 0, 0);
  builder.Node(StoreId(0, 2), 6000, 0, 0);
  builder.Node(StoreId(1, 1), 0, 0, 3000);
  builder.Node(StoreId(1, 2), 6000, 0, 3000);
  builder.Node(StoreId(1, 3), 6000, 0, 3002);  // 2 mm above node 1-2
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPSect* rectangle = Section(1, kvqtest::TestSection(1, {200, 500}));
  CPSect* unused = Section(2, kvqtest::TestSection(1, {300, 700}));
  CPSect* column = Section(3, kvqtest::TestSection(2, {8, 400, 200, 13, 200, 13}));
  CPSect* circle = Section(4, kvqtest::TestSection(3, {600}));
  CPSect* pipe = Section(5, kvqtest::TestSection(8, {219, 199}));

  CPBE& plain = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), &c30);
  plain.section = rectangle;
  // A factor this close to 1 must give no scaled twin, so this beam uses section 1 itself.
  plain.stiffAmplify = 1.000001f;
  CPBE& scaled = builder.SegmentedBeam(StoreId(1, 12), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 102), &c30);
  scaled.section = rectangle;
  scaled.stiffAmplify = 1.25f;
  // Nodes 1-2 and 1-3 are 2 mm apart, so this beam is dropped before its section is registered.
  // Section 2 belongs to no other member, which is why it must be missing from the model
  // afterwards.
  builder.SegmentedBeam(StoreId(1, 13), {StoreId(1, 2), StoreId(1, 3)}, StoreId(1, 103), &c30).section = unused;
  CPCL& rigid = builder.SegmentedColumn(StoreId(1, 21), {StoreId(0, 1), StoreId(1, 1)}, StoreId(1, 201), &c30);
  rigid.section = column;
  // This flag makes the column rigid: its line then points to the shared rigid material and no
  // longer to C30.
  rigid.extraFlag = 1;
  // A 2 mm column, dropped like the beam above but only after its circle has been registered.
  // Section number 4 is therefore used up without an element.
  builder.SegmentedColumn(StoreId(1, 22), {StoreId(1, 2), StoreId(1, 3)}, StoreId(1, 202), &c30).section = circle;
  CPCL& rigidToo = builder.SegmentedColumn(StoreId(1, 23), {StoreId(0, 2), StoreId(1, 2)}, StoreId(1, 203), &c30);
  rigidToo.section = column;
  rigidToo.extraFlag = 1;
  // The brace is found in the model under its member id 1-31, while beams and columns are found
  // under their segment ids, such as 1-101.
  CPBR& brace = builder.SegmentedBrace(StoreId(1, 31), {StoreId(0, 1), StoreId(1, 2)}, StoreId(1, 301), &c30);
  brace.section = pipe;
  brace.angle = 30;
  brace.constructionStage = 4;
  Build();

  // Beam elements 1-101 and 1-102, column elements 1-201 and 1-203 and the brace; the 2 mm beam
  // and the 2 mm column take no number.
  EXPECT_EQ(model.elementNumberToKey, (std::map<int, int>{{1, StoreId(1, 101)},
                                                          {2, StoreId(1, 102)},
                                                          {3, StoreId(1, 201)},
                                                          {4, StoreId(1, 203)},
                                                          {5, StoreId(1, 31)}}));
  // The counter holds the next free number, so five elements leave it at 6.
  EXPECT_EQ(context.elementCounter, 6);
  // Sections: the plain rectangle (1.000001 counts as 1), its scaled twin, the column's H, the 2 mm
  // column's circle (registered before the length check), the brace's pipe; the 2 mm beam's none.
  ASSERT_EQ(model.sections.size(), 4u);
  EXPECT_EQ(model.sections.at(1).number, 1);
  // The name puts height before width, the reverse of the shape's {200, 500}, and ends with the
  // word for the kind of member, here a beam.
  EXPECT_EQ(model.sections.at(1).name, L"SB500X200梁");
  EXPECT_EQ(model.sections.at(3).number, 3);
  EXPECT_EQ(model.sections.at(4).number, 4);
  EXPECT_EQ(model.sections.at(4).name, L"SR600柱");
  EXPECT_EQ(model.sections.at(5).number, 5);
  // Scaled twins sit in a map of their own, keyed by section id and factor with two decimals, but
  // draw numbers from the same counter as plain sections. The twin is met second and takes 2,
  // which leaves 3 for the column's section.
  ASSERT_EQ(model.scaledSections.size(), 1u);
  const MidasSection& twin = model.scaledSections.at(L"1+1.25");
  EXPECT_EQ(twin.number, 2);
  EXPECT_EQ(twin.name, L"SB500X200梁1.25");
  EXPECT_EQ(twin.stiffnessScale, 1.25f);
  EXPECT_FALSE(model.sections.contains(2));
  // The store material took number 1; the rigid columns share the next one.
  EXPECT_EQ(model.rigidBarMaterial, 2);
  // Again the next free number: 1 went to C30 and 2 to the rigid material, which the second rigid
  // column reuses without taking another.
  EXPECT_EQ(context.materialCounter, 3);
  const MidasLine& rigidLine = model.lineElements.at(StoreId(1, 201));
  // With this flag set, materialKey is the MIDAS number itself and not a key of the store's
  // materials. Here it is 2, although the store's only material has key 1.
  EXPECT_TRUE(rigidLine.materialIsNumber);
  EXPECT_EQ(rigidLine.materialKey, 2);
  EXPECT_EQ(model.lineElements.at(StoreId(1, 203)).materialKey, 2);
  const MidasLine& braceLine = model.lineElements.at(StoreId(1, 31));
  // The brace's angle changes sign on its way into the line: 30 in the store becomes -30.
  EXPECT_EQ(braceLine.angle, -30.0f);
  EXPECT_EQ(braceLine.stage, 4);
  // The test sets no stage for this beam, and it comes out in stage 1.
  EXPECT_EQ(model.lineElements.at(StoreId(1, 101)).stage, 1);
  EXPECT_EQ(model.stages, (std::map<int, int>{{1, 1}, {4, 1}}));

  // Nodes 0-1, 0-2, 1-1, 1-2, 1-3 are MIDAS nodes 1 to 5; the lines go in the order of the store
  // keys, where the brace (1-31) comes before the elements (1-101 …).
  EXPECT_EQ(Written(&kvq::midas::WriteMgtLineElements),
            "\r\n*ELEMENT    ; Elements\r\n"
            "      5, BEAM, 1, 5, 1, 4, -30\r\n"
            "      1, BEAM, 1, 1, 3, 4, 0\r\n"
            "      2, BEAM, 1, 2, 3, 4, 0\r\n"
            "      3, BEAM, 2, 3, 1, 3, 90\r\n"
            "      4, BEAM, 2, 3, 2, 4, 90\r\n");
}

// A section is converted once for each kind of member and reused: each member takes its own copy,
// so a factor's name never carries another factor's, and a brace of a beam's section is named as a brace.
TEST_F(LineMembers, MembersSharingASectionEachTakeTheirKindsConversion) {
  builder.Node(StoreId(0, 1), 0, 0, 0);
  builder.Node(StoreId(1, 1), 0, 0, 3000);
  builder.Node(StoreId(1, 2), 6000, 0, 3000);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPSect* rectangle = Section(1, kvqtest::TestSection(1, {200, 500}));
  // The 0.8 between two equal factors shows whether a name leaks: if the shared conversion were
  // renamed in place, the second twin would carry 1.25 as well. The repeated 1.25 must find the
  // first twin again.
  const float factors[] = {1.25f, 0.8f, 1.25f};
  for (int k = 0; k < 3; ++k) {
    // The step of 10 gives segment ids 1-101, 1-111 and 1-121, one for each beam, all between the
    // same two nodes.
    CPBE& beam = builder.SegmentedBeam(StoreId(1, 11 + k), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101 + 10 * k), &c30);
    beam.section = rectangle;
    beam.stiffAmplify = factors[k];
  }
  builder.SegmentedBrace(StoreId(1, 31), {StoreId(0, 1), StoreId(1, 2)}, StoreId(1, 301), &c30).section = rectangle;
  Build();

  ASSERT_EQ(model.scaledSections.size(), 2u);
  EXPECT_EQ(model.scaledSections.at(L"1+1.25").name, L"SB500X200梁1.25");
  EXPECT_EQ(model.scaledSections.at(L"1+0.80").name, L"SB500X200梁0.80");
  // The three beams register only scaled twins, so the single plain entry comes from the brace,
  // which has no factor.
  ASSERT_EQ(model.sections.size(), 1u);
  EXPECT_EQ(model.sections.at(1).name, L"SB500X200斜杆");
  // One conversion serves the three beams and a second one the brace, since the key depends on the
  // kind of member and not on the factor.
  EXPECT_EQ(context.convertedSections.size(), 2u);
}

TEST_F(LineMembers, OffsetsAboveOneMillimetreAndReleasesListTheElementAndOnlyMomentAndAxialCodesRelease) {
  builder.Node(StoreId(1, 1), 0, 0, 3000);
  builder.Node(StoreId(1, 2), 6000, 0, 3000);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPSect* rectangle = Section(1, kvqtest::TestSection(1, {200, 500}));
  // The offset goes to end J, the codes to both ends. The two flags tell whether the element must
  // appear in the model's offset list and its release list.
  struct Case {
    float offset;
    int codeI, codeJ;
    bool offsetListed, releaseListed;
    kvq::midas::MidasRelease releaseI, releaseJ;
  };
  using R = kvq::midas::MidasRelease;
  // An offset of exactly 1.0 is not listed while -1.5 is, so the limit applies to the size without
  // its sign. Code 1 releases the moments and code 2 the axial force; codes 3 and 11 release
  // nothing and must not list the element either.
  const Case cases[] = {
      {1.0f, 0, 0, false, false, R::kNone, R::kNone},     {-1.5f, 0, 0, true, false, R::kNone, R::kNone},
      {0, 1, 0, false, true, R::kMoments, R::kNone},      {0, 0, 2, false, true, R::kNone, R::kAxial},
      {0, 3, 11, false, false, R::kNone, R::kNone},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    CPBE& beam = builder.SegmentedBeam(StoreId(1, 10 + n), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 100 + n), &c30);
    beam.section = rectangle;
    // Offsets and end codes belong to the segment, not to the member, so they are set on the
    // beam's only segment.
    CPBeamEle& element = *beam.segments.front();
    element.offsetJ[2] = c.offset;
    element.endCodeI = c.codeI;
    element.endCodeJ = c.codeJ;
  }
  Build();
  // Starts again from zero so that row n meets the element 1-(100 + n) built for it above.
  n = 0;
  for (const Case& c : cases) {
    ++n;
    SCOPED_TRACE(n);
    const MidasLine& line = model.lineElements.at(StoreId(1, 100 + n));
    EXPECT_EQ(line.releaseI, c.releaseI);
    EXPECT_EQ(line.releaseJ, c.releaseJ);
    // Index 2 of end J arrives as index 5 of the line. The value is kept on the line even when it
    // is too small for the offset list, as with 1.0.
    EXPECT_EQ(line.offsets[5], c.offset);
    // The lists hold lines by value, so an element is recognised by its number and not by its
    // address.
    const auto listed = [&line](const std::vector<MidasLine>& list) {
      return std::ranges::any_of(list, [&line](const MidasLine& l) { return l.number == line.number; });
    };
    EXPECT_EQ(listed(model.offsetElements), c.offsetListed);
    EXPECT_EQ(listed(model.releasedElements), c.releaseListed);
  }
}

// A member the model generated weighs as its material does (MIDAS computes its self weight).
TEST_F(LineMembers, MembersWithoutHostNumberTakeTheirOwnMaterialAndGeneralSectionsTheirs) {
  // Set before Build, because the 25 given here is expected back as the unit weight of the
  // concrete made there.
  kvqSetPvel(801, 25.0f);
  builder.Node(StoreId(1, 1), 0, 0, 3000);
  builder.Node(StoreId(1, 2), 6000, 0, 3000);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPBE& generated = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), &c30);
  // Zero stands for a member without a host number. Such a beam must still use the ordinary C30
  // and get no special material.
  generated.numberOnFloor = 0;
  generated.section = Section(1, kvqtest::TestSection(1, {200, 500}));
  CPBE& odd = builder.SegmentedBeam(StoreId(1, 12), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 102), &c30);
  odd.section = Section(2, kvqtest::TestSection(4, {200, 500}));  // no MIDAS shape: a general section
  Build();

  EXPECT_TRUE(model.specialMaterials.empty());
  EXPECT_FALSE(model.lineElements.at(StoreId(1, 101)).specialMaterial);
  EXPECT_EQ(model.frameMaterials.at(1).first.unitWeight, 25.0f);
  ASSERT_EQ(model.generalMaterials.size(), 1u);
  // The general material is stored under the key of its source material, 1, but has its own
  // number, 2, since C30 already holds number 1.
  EXPECT_EQ(model.generalMaterials.at(1).name, L"C30DX");
  EXPECT_EQ(model.generalMaterials.at(1).number, 2);
  EXPECT_EQ(model.sections.at(2).sectionClass, MidasSectionClass::kGeneral);
  // The frame material's number, then the general material's.
  EXPECT_EQ(Written(&kvq::midas::WriteMgtLineElements),
            "\r\n*ELEMENT    ; Elements\r\n"
            "      1, BEAM, 1, 1, 1, 2, 0\r\n"
            "      2, BEAM, 2, 2, 1, 2, 0\r\n");
}

TEST_F(LineMembers, GeneralMaterialsByKindAndNoneForAMaterialMidasHasNoCounterpartFor) {
  kvqSetPvel(801, 25.0f);
  kvqSetPvel(803, 78.5f);
  // Inputs are the material kind with its concrete and steel grades; the rest is what the general
  // material made from them must have.
  struct Case {
    int kind;
    float concrete, steel;
    const wchar_t* name;
    kvq::midas::MidasMaterialKind midasKind;
    float unitWeight;
  };
  using K = kvq::midas::MidasMaterialKind;
  const Case cases[] = {
      {CPMat::kConcrete, 35, 0, L"C35DX", K::kConcrete, 25.0f},
      {CPMat::kSteel, 0, 80202, L"Q345DX", K::kSteel, 78.5f},
      // 0.8 × 25 + 0.2 × 78.5
      {CPMat::kSteelConcrete, 40, 390, L"C40+Q390DX", K::kSteelConcrete, 35.7f},
  };
  // Serves as store key and as expected number at once. That works because the rows add one
  // material each to an empty model, giving 1, 2 and 3.
  int key = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CPMat& material = builder.Material(++key, c.kind, c.concrete, c.steel);
    const kvq::midas::MidasMaterial* added = kvq::midas::AddGeneralMaterial(context, material, model);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, c.name);
    EXPECT_EQ(added->kind, c.midasKind);
    EXPECT_FLOAT_EQ(added->first.unitWeight, c.unitWeight);
    EXPECT_EQ(added->number, key);
    // The second call must return the very same entry, so no duplicate is made and no number is
    // lost.
    EXPECT_EQ(kvq::midas::AddGeneralMaterial(context, material, model), added);  // once per material
  }
  CPMat& user = builder.Material(9, CPMat::kUserDefined, 0);
  EXPECT_EQ(kvq::midas::AddGeneralMaterial(context, user, model), nullptr);
  // Three materials were added, so 4 is the next number; the refused one must not have used it up.
  EXPECT_EQ(context.materialCounter, 4);
}

TEST_F(LineMembers, EachFactorOfAMaterialHasItsOwnReducedConcreteAndName) {
  kvqSetPvel(801, 25.0f);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  CPMat& c40 = builder.Material(2, CPMat::kConcrete, 40);
  // Returns a copy, so the values compared below do not depend on what later calls do to the
  // model's entries. The result is dereferenced unchecked, which suits only materials that have a
  // counterpart.
  const auto add = [&](const CPMat& material, float factor) {
    return *kvq::midas::AddWallBeamMaterial(context, material, factor, model);
  };
  const kvq::midas::MidasMaterial first = add(c30, 0.6f);
  const kvq::midas::MidasMaterial second = add(c30, 0.8f);
  const kvq::midas::MidasMaterial other = add(c40, 0.6f);
  // Asks for the first pair of material and factor again after two others were added: it must be
  // found, not made anew.
  EXPECT_EQ(add(c30, 0.6f).number, first.number);
  // C30 has 30000 N/mm², C40 32500.
  EXPECT_EQ(first.name, L"C30WBR");
  // Numbers start at 1 because this test adds no store materials to the model beforehand.
  EXPECT_EQ(first.number, 1);
  // The factor scales the modulus, 30000 × 0.6 = 18000, while the unit weight further down stays
  // at the full 25.
  EXPECT_FLOAT_EQ(first.first.modulus, 18000.0f);
  EXPECT_EQ(second.name, L"C30WBR2");
  EXPECT_EQ(second.number, 2);
  EXPECT_FLOAT_EQ(second.first.modulus, 24000.0f);
  // The digit in the name counts the factors of one material. This is the third material made but
  // the first for C40, so its name has none.
  EXPECT_EQ(other.name, L"C40WBR");
  EXPECT_FLOAT_EQ(other.first.modulus, 19500.0f);
  EXPECT_EQ(first.first.unitWeight, 25.0f);
  EXPECT_EQ(model.wallMaterials.size(), 3u);
}

TEST(MgtLineElements, TheAngleTurnsColumnsAnglesAndChannelsAndAddsTheElementsAndTheSectionsRotation) {
  struct Case {
    const char* what;
    int kind, shape;
    float angle, extra, sectionRotation;
    const char* text;
  };
  // A column adds 90 and an angle section takes off 90: the first row gives 90 - 90 = 0, the
  // fourth 180 - 90 = 90. A channel beam gets -180. The column at -30 gives 90 - 30 = 60, and in
  // the last row 2 + 0.5 = 2.5 is rounded only after adding.
  const Case cases[] = {
      {"a column of an angle section", 1, 28, 0, 0, 0, "0"},
      {"a beam of a channel section", 0, 5, 0, 0, 0, "-180"},
      {"a column turned by -30", 1, 2, -30, 0, 0, "60"},
      {"an angle beam with its 180", 0, 28, 0, 0, 180, "90"},
      {"a brace at 0.5: an exact half rounds to even", 2, 1, 0.5f, 0, 0, "0"},
      {"2.5 rounds to 2", 0, 1, 2, 0.5f, 0, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MidasModel model;
    // The model is filled by hand, without a build. The writer prints the numbers of the nodes,
    // material and section that the line's keys lead to, so those entries must exist.
    model.nodes[1].number = 1;
    model.nodes[2].number = 2;
    model.frameMaterials[1].number = 1;
    MidasSection& section = model.sections[1];
    section.number = 1;
    section.hostShapeType = c.shape;
    section.extraRotation = c.sectionRotation;
    MidasLine& line = model.lineElements[1];
    // This assignment replaces the whole line, so the angles have to be set after it.
    line = {.number = 1, .kind = c.kind, .materialKey = 1, .sectionKey = 1, .nodeI = 1, .nodeJ = 2};
    line.angle = c.angle;
    line.extraAngle = c.extra;
    EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtLineElements}),
              std::string("\r\n*ELEMENT    ; Elements\r\n      1, BEAM, 1, 1, 1, 2, ") + c.text + "\r\n");
  }
}


class MemberSections : public kvqtest::RolledShapesFixture {};

// One member per shape class through the build: the database shapes, a steel-concrete tube, a
// cross of rolled H shapes and two rectangles too thin to describe, as their file blocks.
TEST_F(MemberSections, EachMembersSectionWritesItsBlockAndTheCountersGoOnAcrossBoth) {
  kvqtest::AnalysisStoreBuilder builder;
  builder.Node(StoreId(0, 1), 0, 0, 0);
  builder.Node(StoreId(1, 1), 0, 0, 3000);
  builder.Node(StoreId(1, 2), 6000, 0, 3000);
  CPMat& c30 = builder.Material(1, CPMat::kConcrete, 30);
  const auto section = [&builder](int id, const geSect& shape) {
    CPSect& record = builder.Store().sections[id];
    record.id = id;
    record.override = std::make_shared<geSect>(shape);
    return &record;
  };
  const geSect rows[] = {
      kvqtest::TestSection(1, {200, 500}),   // beam SB500X200
      kvqtest::TestSection(1, {300, 600}),   // beam SB600X300
      kvqtest::TestSection(1, {0.5, 500}),   // beam: 0.5 mm wide, the equivalent section
      kvqtest::TestSection(1, {0.5, 500}),   // column: the same
      kvqtest::TestSection(12, {500, 12}),   // column: filled tube
      kvqtest::TestSection(10, {}, L"HN300"),  // column: cross of two HN300
  };
  // Sections get the ids 1 to 6 in the order of the rows, and as beams are built before columns
  // the MIDAS numbers come out the same.
  for (int k = 0; k < 6; ++k) {
    const bool beam = k < 3;
    const int bottom = beam ? StoreId(1, 1) : StoreId(0, 1);
    const int top = beam ? StoreId(1, 2) : StoreId(1, 1);
    // Beams and columns have different types; casting both to their common base lets one
    // expression yield either, so that the section is set in one place.
    CPBar& member = beam ? static_cast<CPBar&>(builder.SegmentedBeam(StoreId(1, 11 + k), {bottom, top},
                                                                     StoreId(1, 101 + k), &c30))
                         : static_cast<CPBar&>(builder.SegmentedColumn(StoreId(1, 11 + k), {bottom, top},
                                                                       StoreId(1, 201 + k), &c30));
    member.section = section(k + 1, rows[k]);
  }
  MidasBuildContext context;
  MidasModel model;
  kvq::midas::AddStoreNodes(context, model, builder.Store());
  kvq::midas::AddStoreMaterials(context, model, builder.Store());
  kvq::midas::AddLineMembers(context, model, builder.Store());

  const std::string zeros8 = " 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000";
  const std::string user = "                , CC, 0, 0, 0, 0, 0, 0, YES, SB , 2,";
  // The rectangle 0.5 × 500: A 250 mm², shear areas A / 1.2, J 2.08202e-11, Ic2 5.20833e-12 and
  // Ic 5.20833e-6 m⁴ (0.5 × 500³ / 12); the tube's modular ratio 206000 / 30000 = 6.86667 and its
  // core 500 − 2 × 12; the cross (300 − 6.5) / 2 truncated to 146.
  const std::string generalValues =
      "      0.00025, 0.000208333, 0.000208333, 2.08202e-011, 5.20833e-012, 5.20833e-006\r\n"
      "      0, 0, 0, 0, 0, 0, 0, 0, 0, 0\r\n"
      "      0, 0, 0, 0, 0, 0, 0, 0\r\n";
  const std::string header = ", CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES\r\n";
  // Numbers run across both blocks: the thin rectangles take 3 and 4 in the general block, so the
  // first block jumps from 2 to 5. The count in the names is kept per shape class: the equivalent
  // sections go from 1 for the beam to 2 for the column, while the tube and the cross each start
  // at 1.
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtSections, &kvq::midas::WriteMgtGeneralSections}),
            "\r\n*SECTION    ; Section\r\n"
            "     1, DBUSER    , " + Gbk(L"SB500X200梁") + user + " 0.500, 0.200," + zeros8 + "\r\n" +
            "     2, DBUSER    , " + Gbk(L"SB600X300梁") + user + " 0.600, 0.300," + zeros8 + "\r\n" +
            "    5, SRC       , " + Gbk(L"钢管混凝土柱1") +
            "               , CC, 0, 0, 0, 0, 0, 0, YES, EPC, 6.86667, 3.0792, 0.3, 0.2, 1.0\r\n"
            "            0.476, 0.000, 2, 0.500, 0.012, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n"
            "    6, COMBINED  , " + Gbk(L"十字工柱1") +
            "              , CC, 0, 0, 0, 0, 0, 0, YES, H2T, 2, 0.300, 0.150, 0.006, 0.009, 0.000, 0.146, 0.150, "
            "0.006, 0.009\r\n"
            "\r\n*SECT-GENERAL    ; General Section\r\n"
            "SECT=   3, VALUE     , " + Gbk(L"等效截面梁1") + "                " + header + generalValues +
            "SECT=   4, VALUE     , " + Gbk(L"等效截面柱2") + "                " + header + generalValues);
}

}  // namespace
