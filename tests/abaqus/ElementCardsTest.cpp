// The one-dimensional and point elements: beam elements in both set modes, rebar trusses,
// connectors, masses, support springs with the boundary block, and nonstructural mass.
#include "HeldBars.h"
#include "DeckCardText.h"
#include "LogRecorder.h"

#include <gtest/gtest.h>

namespace {

using kvq::TextStream;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::DmBarElem;
using kvq::abaqus::DmConnector;
using kvq::abaqus::DmNodeLink;
using kvqtest::DeckLines;
using kvqtest::WriterInUnits;
using kvqtest::WrittenPart;

DmBarElem Bar(int number, int i, int middle, int j, int orientation, const wchar_t* name = L"") {
  DmBarElem bar;
  bar.number = number;
  bar.nodeI = i;
  bar.middleNode = middle;
  bar.nodeJ = j;
  bar.orientationNode = orientation;
  bar.section = name;
  return bar;
}

TEST(AbaqusBeamElements, PerSectionSetsByTypeSkipMarkAndMissingSection) {
  kvqtest::LogRecorder log;
  DataModel model;
  // Element type 2 asks for B32, yet the set keyed S_1 is expected as B31 with its middle node 12
  // left out, because a key holding "_1" marks a two-node set. The E2 block comes first since '2'
  // sorts before '_' in the keys.
  model.m_nBeamElemType = 2;
  model.m_mapSection[L"S_1"].elementSet = L"E_1";
  model.m_mapSection[L"S2"].elementSet = L"E2";
  model.m_mapSection[L"S3"].elementSet = L"E3";
  model.m_mapSectionBars[L"S_1"] = kvqtest::HeldBars(model, {Bar(1, 11, 12, 13, 14)});
  model.m_mapSectionBars[L"S2"] = kvqtest::HeldBars(model, {Bar(2, 21, 22, 23, 24), Bar(3, 23, 25, 26, 24)});
  DmBarElem skipped = Bar(4, 31, 32, 33, 34);
  skipped.skip = 1;
  // The mark on one bar takes the whole set out: bar 5 is unmarked, and still neither its line nor
  // an E3 header is expected.
  model.m_mapSectionBars[L"S3"] = kvqtest::HeldBars(model, {skipped, Bar(5, 33, 35, 36, 34)});
  // S4 has bars but no entry in m_mapSection, so there is no element set name to write. The writer
  // has to pass over it with a warning and carry on.
  model.m_mapSectionBars[L"S4"] = kvqtest::HeldBars(model, {Bar(6, 41, 42, 43, 44)});
  AbaqusInpWriter writer;
  // In this mode the data lines end at the J node. The orientation nodes 14 and 24 do not appear,
  // unlike in the named sets of the next test.
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteBeamElements(out, model); }),
            DeckLines({"*ELEMENT, TYPE=B32, ELSET=E2", "2,21,22,23", "3,23,25,26", "*ELEMENT, TYPE=B31, ELSET=E_1",
                       "1,11,13"}));
  ASSERT_EQ(log.warnings.size(), 1u) << "the set without a section";
  EXPECT_NE(log.warnings[0].find(L"S4"), std::wstring::npos);
}

TEST(AbaqusBeamElements, NamedSetsCarryOrientationNodesAndTheSetsOfSets) {
  DataModel model;
  // Load mode 1 makes the writer take its bars from the named sets A, B and C instead of
  // m_mapSectionBars, which stays empty here.
  model.m_nBeamLoadMode = 1;
  model.m_nBeamElemType = 2;
  // The dot in the name turns into an underscore in the deck, here and in the set of sets G.1, so
  // a reference still matches the set it names. The "_1" again selects B31, this time with
  // orientation node 14 at the end of the line.
  model.m_mapBarSetA[L"A.1_1"] = kvqtest::HeldBars(model, {Bar(1, 11, 12, 13, 14)});
  // VBeam1 comes out as B31 without orientation node 24, although its name holds no "_1" and the
  // element type is 2.
  model.m_mapBarSetA[L"VBeam1"] = kvqtest::HeldBars(model, {Bar(2, 21, 22, 23, 24, L"VBeam1")});
  model.m_mapBarSetB[L"B2"] = kvqtest::HeldBars(model, {Bar(3, 31, 32, 33, 34)});
  model.m_mapBarSetC[L"C3"] = kvqtest::HeldBars(model, {Bar(4, 41, 42, 43, 44)});
  // The mark is set through the model's element map after the set was built. C3 is missing from
  // the expected deck, so the set must refer to the element in that map and not to a copy taken
  // earlier.
  model.m_mapBarElem.at(4).skip = 1;
  model.m_mapSectionSetGroup[L"G.1"] = {{L"A.1_1", 1}, {L"B2", 1}};
  AbaqusInpWriter writer;
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteBeamElements(out, model); }),
            DeckLines({"*ELEMENT, TYPE=B31, ELSET=A_1_1", "1,11,13,14", "*ELEMENT, TYPE=B31, ELSET=VBeam1", "2,21,23",
                       "*ELEMENT, TYPE=B32, ELSET=B2", "3,31,32,33,34", "*Elset,Elset=G_1", "A_1_1", "B2"}));
}

TEST(AbaqusRebarTrusses, GroupedByNameInIdOrderThenTheMemberRebarSets) {
  DataModel model;
  // The elements go in out of order on purpose. T1 is expected before T2 although T2 holds the
  // lowest number, 3, and within T2 element 3 precedes 5: names order the blocks, numbers order
  // the lines.
  model.m_mapRebarTrussElem[5] = Bar(5, 1, 0, 2, 0, L"T2");
  model.m_mapRebarTrussElem[3] = Bar(3, 3, 0, 4, 0, L"T2");
  model.m_mapRebarTrussElem[4] = Bar(4, 5, 0, 6, 0, L"T1");
  AbaqusInpWriter writer;
  // This set belongs to the writer, not to the model, and is written after the model's trusses,
  // whatever its name would sort to.
  writer.m_mapRebarTrussSet[L"R"] = {Bar(9, 7, 0, 8, 0)};
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteRebarTrusses(out, model); }),
            DeckLines({"*ELEMENT,TYPE=T3D2,ELSET=T1", "4,5,6", "*ELEMENT,TYPE=T3D2,ELSET=T2", "3,3,4", "5,1,2",
                       "*ELEMENT,TYPE=T3D2,ELSET=R", "9,7,8"}));
  // The writer also records which element numbers went into each named set. R is absent from that
  // record, as it covers the trusses of the model alone. Taking the type from the member keeps the
  // comparison valid if the container changes.
  const decltype(writer.m_mapTrussElemIds) ids{{L"T1", {4}}, {L"T2", {3, 5}}};
  EXPECT_EQ(writer.m_mapTrussElemIds, ids);
}

// The last argument ends up in the connector's name, which is the key looked up in
// m_mapOrientation. Flags and values are both indexed by degree of freedom from 0, so index 2
// stands for DOF 3.
DmConnector Connector(int number, int node, int partner, int elasticKind, std::array<int, 6> dofs,
                      std::array<double, 6> values, const wchar_t* orientation = L"") {
  DmConnector c;
  c.number = number;
  c.node = node;
  c.partner = partner;
  c.elasticKind = elasticKind;
  c.dofs = dofs;
  c.values = values;
  c.name = orientation;
  return c;
}

// Rigid links without and with tied DOFs, a ground spring (k1 100, k2 below the limit, k6 2), a
// link connector and a node link (a 2, b 1.5, yield 30, ratio 0.25 along DOF 1).
DataModel ConnectorModel(int analysisKind) {
  DataModel model;
  model.m_nAnalysisKind = analysisKind;
  // The key is itself the data line written under *orientation, and the mapped number 0 gives the
  // name ori0.
  model.m_mapOrientation[L"0.00,0.00,1.00,1.00,0.00,0.00"] = 0;
  model.m_mapRigidLink[40] = Connector(40, 1, 2, 0, {}, {}, L"0.00,0.00,1.00,1.00,0.00,0.00");
  // The flags at indices 0, 2 and 5 become the component list "1,3,6". The name has no entry in
  // m_mapOrientation, so the connector section must come out without an orientation line.
  model.m_mapRigidLink[41] = Connector(41, 3, 4, 0, {1, 0, 1, 0, 0, 1}, {}, L"unknown");
  // The elastic kind makes this a spring. When the ground springs are left out, its element,
  // section and behavior header are still written, with no elasticity below them.
  model.m_mapRigidLink[42] = Connector(42, 5, 6, 1, {}, {100, 0.005, 0, 0, 0, 2});
  // Here index 1 leads straight to component 2, whereas a ground spring sends its first value to
  // component 2 and its sixth to component 4.
  model.m_mapLinkConnector[50] = Connector(50, 7, 8, 1, {}, {0, 5, 0, 0, 0, 0});
  DmNodeLink link;
  link.number = 60;
  link.nodeI = 9;
  link.nodeJ = 10;
  // A linear analysis takes its stiffness from values[0], a plastic one from values[2]: 2 becomes
  // 2000 and 1.5 becomes 1500 in the units used below. The entries of 0.005 are small enough to be
  // dropped, so component 2 gets no block.
  link.values[0] = {2, 0.005f, 0, 0, 0, 0};
  link.values[2] = {1.5f, 0.005f, 0, 0, 0, 0};
  link.values[3] = {30, 0, 0, 0, 0, 0};
  link.values[4] = {0.25f, 0, 0, 0, 0, 0};
  model.m_vecNodeLink.push_back(link);
  return model;
}

// Builds the text that rigid, elastic and plastic connectors share, ending with the behavior
// header so that the caller can append the elasticity lines. A null orientation means that no line
// follows "Cartesian, Rotation". Lines end in CR LF, as the deck's do.
std::string ConnectorHead(int n, int p, int q, const char* orientation = nullptr) {
  std::string text = DeckLines({"*Element, type=CONN3D2"}) + std::to_string(n) + "," + std::to_string(p) + "," +
                     std::to_string(q) + "\r\n*Elset, elset=Conn-" + std::to_string(n) + "\r\n" + std::to_string(n) +
                     ",\r\n*Connector Section, elset=Conn-" + std::to_string(n) + ", behavior=ConnSect-" +
                     std::to_string(n) + "\r\nCartesian, Rotation\r\n";
  if (orientation != nullptr) text += std::string(orientation) + "\r\n";
  return text + "*Connector Behavior, name=ConnSect-" + std::to_string(n) + "\r\n";
}

TEST(AbaqusConnectors, OrientationsRigidAndElasticLinksLinkConnectorsAndNodeLinksByAnalysisKind) {
  const std::string head = DeckLines({"*orientation, name=ori0", "0.00,0.00,1.00,1.00,0.00,0.00"}) +
                           ConnectorHead(40, 1, 2, "ori0") + DeckLines({"*Connector Elasticity, rigid", ""}) +
                           ConnectorHead(41, 3, 4) + DeckLines({"*Connector Elasticity, rigid", "1,3,6"}) +
                           ConnectorHead(42, 5, 6);
  const std::string linkConnector =
      ConnectorHead(50, 7, 8) + DeckLines({"*Connector Elasticity, component=2", "5.000000E+00"});
  // Ground springs only in the implicit-then-explicit analysis: k1·F/L along 2, k6·1e6·F·L about 4.
  const std::string groundSpring = DeckLines(
      {"*Connector Elasticity, component=2", "1.000000E+02", "*Connector Elasticity, component=4", "2.000000E+00"});
  const std::string linear =
      ConnectorHead(60, 9, 10) + DeckLines({"*Connector Elasticity, component=1", "2.000000E+03"});
  // The hardening line holds the yield force 30 and the hardening parameter 375, which is the
  // ratio 0.25 times the stiffness 1500.
  const std::string plastic =
      ConnectorHead(60, 9, 10) +
      DeckLines({"*Connector Elasticity, component=1", "1.500000E+03", "*Connector Plasticity, component=1",
                 "*CONNECTOR HARDENING, TYPE=KIN, DEFINITION=PARA", "30.000000, 375.000000"});
  struct Case {
    int kind;
    int basementFixed;
    std::string expected;
  };
  // Kind 3 alone brings in the ground springs and the plastic node link. Fixing the basement
  // removes the springs but leaves the plasticity, so the two choices must stay independent of
  // each other.
  const Case cases[] = {{0, 0, head + linkConnector + linear},
                        {3, 0, head + groundSpring + linkConnector + plastic},
                        {3, 1, head + linkConnector + plastic},
                        {2, 0, head + linkConnector + linear}};
  for (const Case& c : cases) {
    DataModel model = ConnectorModel(c.kind);
    model.m_bBasementFixed = c.basementFixed;
    // With both factors at 0.001 the quotient F/L is 1, so k1 stays 100, and k6 gives 2 · 1e6 ·
    // 0.001 · 0.001 = 2.
    AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
    EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteConnectors(out, model); }), c.expected) << c.kind;
  }
}

TEST(AbaqusConnectors, ALinkToTheGroundLeavesOutItsSecondNode) {
  // A grounded node link is stored with its own node as partner; the deck grounds the connector at
  // that node rather than joining the node to itself.
  DataModel model;
  DmNodeLink link;
  link.number = 61;
  link.nodeI = link.nodeJ = 5;
  link.values[0] = {4, 0, 0, 0, 0, 0};
  model.m_vecNodeLink.push_back(link);
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteConnectors(out, model); }),
            DeckLines({"*Element, type=CONN3D2", "61,5", "*Elset, elset=Conn-61", "61,",
                       "*Connector Section, elset=Conn-61, behavior=ConnSect-61", "Cartesian, Rotation",
                       "*Connector Behavior, name=ConnSect-61", "*Connector Elasticity, component=1",
                       "4.000000E+03"}));
}

TEST(AbaqusMassElements, NumberedFromTheRunningIdInTheDeckMassUnitAndOnlyForDefinedNodes) {
  // Version 0 writes the plain *MASS keyword; version 1 adds the two damping values to the same
  // line.
  for (const int version : {0, 1}) {
    DataModel model;
    model.m_nAbaqusVersion = version;
    model.m_dMassDamping = 0.5;
    model.m_dStiffDamping = 0.01;
    model.m_nNextElemId = 100;
    model.m_mapNode[1].id = 1;
    model.m_mapNode[2].id = 2;
    // Node 1 gives 1500 · 0.001 = 1.5. Node 2 is defined but its mass is negligible, and node 3
    // has a mass but is not in m_mapNode, so each exclusion is tested by one node.
    model.m_mapNodeMass = {{1, 1500.0f}, {2, 5e-9f}, {3, 20.0f}};
    AbaqusInpWriter writer = WriterInUnits(0.001, 0.001, 0.001);
    EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteMassElements(out, model); }),
              DeckLines({"*ELEMENT, TYPE=MASS, ELSET=M1", "100,1",
                         version == 0 ? "*MASS,ELSET=M1" : "*MASS,ELSET=M1,ALPHA=0.500000,Beta=0.010000", "1.5000"}));
    EXPECT_EQ(model.m_nNextElemId, 101) << "the undefined node and the tiny mass take no number";
  }
}

// Node 5 with springs along X, a negligible Z, about X (negative) and about Z; node 6 is not in
// the model; node 1 restrained; one rigid floor of master 10.
DataModel SpringModel(int analysisKind) {
  DataModel model;
  model.m_nAnalysisKind = analysisKind;
  model.m_nNextElemId = 7;
  // Translations keep their value while rotations are multiplied by 1e6, so -2 about X becomes
  // -2.0e6. The negative stiffness has to survive, which means the limit that drops 5e-8 must look
  // at the magnitude and not the sign.
  model.m_mapNode[5].springs = {1000, 0, 5e-8, -2, 0, 3};
  model.m_mapNode[1].id = 1;
  model.m_vecSpringNode = {5, 6};
  model.m_mapFixedNode[1] = 1;
  // The floor contributes the line "10, 3,5", which holds DOFs 3 to 5 of the master. Its other
  // nodes, 11 and 12, do not appear in the boundary block.
  model.m_mapRigidFloor[10] = {11, 12};
  return model;
}

TEST(AbaqusSprings, StandardAnalysesWriteOneSpringPerDofExplicitOnesReportThemAndTheBoundaryBlockFollows) {
  const std::string springs =
      DeckLines({"*Element, type=Spring1, elset=Spring5-1", "7,5", "*Spring, elset=Spring5-1", "1", "1.000000E+03",
                 "*Element, type=Spring1, elset=Spring5-4", "8,5", "*Spring, elset=Spring5-4", "4", "-2.000000E+06",
                 "*Element, type=Spring1, elset=Spring5-6", "9,5", "*Spring, elset=Spring5-6", "6", "3.000000E+06"});
  const std::string boundary = DeckLines({"*Boundary", "BASENODESET, 1, 1", "BASENODESET, 2, 2", "BASENODESET, 3, 3",
                                          "BASENODESET, 4, 4", "BASENODESET, 5, 5", "BASENODESET, 6, 6", "10, 3,5"});
  struct Case {
    int kind;
    int basementFixed;
    bool written;
    std::size_t warnings;
  };
  // Kind 4 leaves the springs out with one warning. Kind 3 leaves them out silently, since its
  // ground springs are written as connectors, and a fixed basement does the same for kind 0. The
  // boundary block is expected in each case.
  for (const Case& c : {Case{0, 0, true, 0}, Case{1, 0, true, 0}, Case{2, 0, true, 0}, Case{4, 0, false, 1},
                        Case{3, 0, false, 0}, Case{0, 1, false, 0}}) {
    kvqtest::LogRecorder log;
    DataModel model = SpringModel(c.kind);
    model.m_bBasementFixed = c.basementFixed;
    AbaqusInpWriter writer = WriterInUnits(1, 1);
    EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteSprings(out, model); }),
              (c.written ? springs : std::string()) + boundary)
        << c.kind;
    // Three springs take the numbers 7, 8 and 9. When nothing is written the running number must
    // not move, or the elements that follow would be numbered with a gap.
    EXPECT_EQ(model.m_nNextElemId, c.written ? 10 : 7);
    EXPECT_EQ(log.warnings.size(), c.warnings) << c.kind;
  }
}

TEST(AbaqusNonstructuralMass, NamedSetsWithALineLoadInTheDeckMassPerLength) {
  DataModel model;
  model.m_mapBarSetA[L"A.1"] = kvqtest::HeldBars(model, {Bar(1, 1, 0, 2, 3)});
  model.m_mapBarElem.at(1).deadLineLoad = 3000;  // N/m
  model.m_mapBarElem.at(1).liveLineLoad = 1900;
  model.m_mapBarSetA[L"A2"] = kvqtest::HeldBars(model, {Bar(2, 1, 0, 2, 3)});
  // This load is below the limit and A2 disappears, while the 0.001 on C1 further down is enough
  // for a block even though its mass prints as 0.000000.
  model.m_mapBarElem.at(2).deadLineLoad = 0.0005;
  model.m_mapBarSetB[L"B1"] = kvqtest::HeldBars(model, {Bar(3, 1, 0, 2, 3)});
  model.m_mapBarElem.at(3).deadLineLoad = 3000;
  // Bar 3 carries the same 3000 as bar 1, so the skip mark is the sole reason why B1 is missing.
  model.m_mapBarElem.at(3).skip = 1;
  model.m_mapBarSetC[L"C1"] = kvqtest::HeldBars(model, {Bar(4, 1, 0, 2, 3)});
  model.m_mapBarElem.at(4).liveLineLoad = 0.001;
  // 4900 N/m / 9.8 = 500 kg/m: 0.5 t/m, or 0.0005 t/mm; C1 carries 0.001 / 9.8 kg/m.
  struct Case {
    AbaqusInpWriter writer;
    const char* massA;
  };
  // The two writers differ in force and length unit and share the mass factor 0.001, which shows
  // that the result is divided by the deck's length. The case is copied because the elements of an
  // initializer list are const.
  for (Case c : {Case{WriterInUnits(0.001, 0.001, 0.001), "0.500000"}, Case{WriterInUnits(1, 1, 0.001), "0.000500"}}) {
    EXPECT_EQ(WrittenPart([&](TextStream& out) { c.writer.WriteNonstructuralMass(out, model); }),
              DeckLines({"*Nonstructural mass,Elset = A_1,Units = Massperlength", c.massA,
                         "*Nonstructural mass,Elset = C1,Units = Massperlength", "0.000000"}));
  }
}

}  // namespace
