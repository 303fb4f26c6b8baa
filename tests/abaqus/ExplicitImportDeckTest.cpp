// The explicit job's deck of analysis kinds 3 and 5: the units, the imported step and element sets,
// the mass-scaling set, the rigid-floor masters above the basement, the point masses of defined
// nodes, the boundary include and the earthquake step.
#include "LogRecorder.h"
#include "DeckTextFixture.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace {

using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using abaqustest::Crlf;

std::string Deck(AbaqusInpWriter& writer, DataModel& model) {
  return abaqustest::WrittenTo(L"demo_xpl.inp",
                               [&](kvq::TextStream& out) { writer.WriteExplicitImportInp(out, model); });
}

// A kind-3 model without usable waves (so no step), of sets of every source, three construction
// stages, sixteen short bars, two rigid floors (masters on floors 1 and 3 with one basement
// floor), and masses on a defined node, a tiny one and one on a node the deck does not define.
DataModel ImportModel() {
  DataModel model;
  model.m_nAnalysisKind = 3;
  model.m_bConstructSeq = 1;
  model.m_mapConstructStage = {{1, 1}, {2, 1}, {4, 1}};
  model.m_mapSection[L"K1"].elementSet = L"B-200x500";
  model.m_mapSection[L"K2"].elementSet = L"C-600x600";
  model.m_mapRigidLink[8].number = 8;
  model.m_mapLinkConnector[9].number = 9;  // not imported
  model.m_vecNodeLink.resize(1);
  model.m_vecNodeLink[0].number = 12;
  model.m_mapWallShellGroup[L"WC1+1+C30+200"];
  model.m_mapWallSteelShellGroup[L"WC1+Q345+10"];
  model.m_nBasementFloors = 1;
  for (const auto& [id, floor, x, y, z] : {std::tuple{1000001, 1, 100.0, 200.0, 0.0},
                                           std::tuple{3000001, 3, 1234.5678, -5.0, 6000.0}}) {
    kvq::abaqus::DmNode& node = model.m_mapNode[id];
    node.id = id;
    node.floor = floor;
    node.x = x;
    node.y = y;
    node.z = z;
  }
  model.m_mapRigidFloor[1000001] = {1000002};
  model.m_mapRigidFloor[3000001] = {3000002};
  model.m_mapNodeMass = {{1000001, 2500.0f}, {3000001, 1e-9f}, {4000009, 800.0f}};
  model.m_nNextElemId = 500;
  for (int id = 101; id <= 116; ++id) model.m_vecMassScalingElem.push_back(id == 101 ? 999 : id);
  return model;
}

TEST(AbaqusExplicitImportDeck, TheImportThenTheSetsMastersAndMassesOfDefinedNodes) {
  DataModel model = ImportModel();
  AbaqusInpWriter writer;
  writer.SetJobName(L"demo");
  writer.SetUnitFactors(0.001, 0.001, 0.001);
  writer.m_vecRebarElset = {L"RebarB1", L"RebarC1"};
  writer.m_mapSlabQuadSet[L"2+C30+120"];
  writer.m_mapSlabTriSet[L"1+C30+100"];
  writer.m_mapSlabTriSet[L"2+C30+120"];
  kvqtest::LogRecorder log;
  // Three stages: the import names step 4. Sixteen ids in list order: the sixteenth alone on the
  // second line. Only the master above the basement, in m. The mass of node 4000009 is left out
  // (told), and the tiny one; 2500 kg are 2.5 t.
  EXPECT_EQ(Deck(writer, model),
            Crlf("*HEADING\n**SI: KN,m,T,s\n*IMPORT, STEP=4, STATE=YES, UPDATE=NO\n"
                 "B-200x500\nC-600x600\nConn-8\nConn-12\nWC1+1+C30+200\nWC1+Q345+10\nRebarB1\nRebarC1\n"
                 "Slab1+C30+100\nSlab2+C30+120\n"
                 "*Elset, elset=MassScaling\n999,102,103,104,105,106,107,108,109,110,111,112,113,114,115,\n116,\n"
                 "*NODE, Nset=RigPlateMaster\n3000001, 1.235,-0.005,6.000\n"
                 "*ELEMENT, TYPE=MASS, ELSET=M1000001\n500,1000001\n*MASS,ELSET=M1000001\n2.5000\n"
                 "*Include,inp=demo_Boundary+Constraint.inp\n"));
  EXPECT_EQ(model.m_nNextElemId, 501);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"4000009"), std::wstring::npos);
}

TEST(AbaqusExplicitImportDeck, OtherSetSourcesAndTheSmallCases) {
  DataModel model = ImportModel();
  model.m_bConstructSeq = 0;
  model.m_nBeamLoadMode = 1;
  model.m_nHiddenColumnRebar = 1;
  model.m_mapSectionSetGroup[L"B.200x500"];
  model.m_mapRigidFloor.erase(3000001);  // the basement master alone: no master set at all
  model.m_vecMassScalingElem.resize(15);
  model.m_mapNodeMass.clear();
  AbaqusInpWriter writer;
  writer.SetJobName(L"demo");
  writer.m_mapRebarTrussSet[L"TrussSet1"];
  writer.m_mapTrussElemIds[L"Truss-7"];
  EXPECT_EQ(Deck(writer, model),
            Crlf("*HEADING\n**SI: N,mm,kg,s\n*IMPORT, STEP=1, STATE=YES, UPDATE=NO\n"
                 "B_200x500\nConn-8\nConn-12\nWC1+1+C30+200\nWC1+Q345+10\nTrussSet1\nTruss-7\n"
                 "*Elset, elset=MassScaling\n999,102,103,104,105,106,107,108,109,110,111,112,113,114,115,\n"
                 "*Include,inp=demo_Boundary+Constraint.inp\n"));
}

TEST(AbaqusExplicitImportDeck, TheEarthquakeStepClosesTheDeck) {
  DataModel model = ImportModel();
  model.m_bWaveDir = {1, 0, 0};
  model.m_dDirPeakAccel = {35, 0, 0};
  kvqtest::WriteBytes("AccelerationX.inp", "** accelerogram of earthquake\r\n 0.00000E+00, 0.00000E+00,\r\n"
                                           " 2.00000E-02, 3.50000E-01,\r\n");
  AbaqusInpWriter writer;
  writer.SetJobName(L"demo");
  const std::string deck = Deck(writer, model);
  const std::size_t include = deck.find("*Include,inp=demo_Boundary+Constraint.inp\r\n");
  ASSERT_NE(include, std::string::npos);
  EXPECT_EQ(deck.find("*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp\r\n*STEP,name=Accel,NLGEOM=NO\r\n"),
            include + std::string("*Include,inp=demo_Boundary+Constraint.inp\r\n").size());
  EXPECT_EQ(deck.substr(deck.size() - 11), "*END STEP\r\n");
}

}  // namespace
