// The loads file's steps: frequencies, the dead-load step by analysis kind and set mode, the live
// loads with the output requests, the pushover step; and the output element sets.
#include "HeldBars.h"
#include "DeckCardText.h"
#include "LogRecorder.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace {

using kvq::TextStream;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::DmNodeLoad;
using kvqtest::DeckLines;
using kvqtest::WriterInUnits;
using kvqtest::WrittenPart;

DmNodeLoad Load(std::array<float, 6> components) {
  DmNodeLoad load;
  load.components = components;
  return load;
}

// Nodes 1 and 2 defined, 3 not; node 1 carries a force of 5 along X, a load too small to write and
// a moment of 5 about Z; node 2 −0.0005 along Z.
DataModel LoadModel() {
  DataModel model;
  model.m_mapNode[1].id = 1;
  model.m_mapNode[2].id = 2;
  model.m_mapNodeLoadDead[1] = Load({5, 0, 0.0004f, 0, 0, 5});
  model.m_mapNodeLoadDead[2] = Load({0, 0, -0.0005f, 0, 0, 0});
  model.m_mapNodeLoadDead[3] = Load({7, 0, 0, 0, 0, 0});
  model.m_mapNodeLoadLive = model.m_mapNodeLoadDead;
  model.m_fDeadFactor = 1;
  model.m_fLiveFactor = 0;
  model.m_mapFixedNode[1] = 1;
  return model;
}

class AbaqusStepCards : public ::testing::Test {
 protected:
  void SetUp() override { kvqhost::SetConfigFolder(kvq::FromFsPath(std::filesystem::current_path())); }
  static void SwitchGravity(const char* value) {
    kvqtest::WriteBytes("dsnctrl.ini", std::string("ABAQUSGRAV=") + value);
  }
};

TEST_F(AbaqusStepCards, FrequencyStepTakesTheModeCount) {
  kvqSetPvel(308, 3);
  DataModel model;
  AbaqusInpWriter writer;
  for (const int nonlinear : {0, 1}) {
    model.m_bGeomNonlinear = nonlinear;
    EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteFrequencyStep(out, model); }),
              DeckLines({nonlinear ? "*STEP,NAME = FREQUENCY, PERTURBATION,Nlgeom=yes"
                                   : "*STEP,NAME = FREQUENCY, PERTURBATION",
                         "Frequency extraction of the first 3 modes", "*FREQUENCY", "3", "*MODAL FILE", "*END STEP"}));
  }
  // A mode count that is not set (0, or below) asks for no modes: ABAQUS and CalculiX refuse a
  // frequency step of none, so there is no step.
  for (const int modes : {0, -1}) {
    kvqSetPvel(308, modes);
    EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteFrequencyStep(out, model); }), "") << modes;
  }
}

TEST_F(AbaqusStepCards, DeadLoadsOfDefinedNodesForcesByFMomentsByFL1000) {
  DataModel model = LoadModel();
  AbaqusInpWriter writer = WriterInUnits(1, 1);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteStaticStep(out, model); }),
            DeckLines({"*STEP,Name=Static Load, inc=10000", "Dead and Live", "*STATIC", "1.0E-8,1.0E-6",
                       "*Controls, parameters=field", "0.05", "**1.000 x DL**", "*Cload", " 1,1,5.000", " 1,6,5000.000",
                       " 2,3,-0.001"}));
  model.m_nAnalysisKind = 4;
  model.m_fDeadFactor = 1.2f;
  writer = WriterInUnits(0.001, 0.001);
  // 5 × 0.001 × 1.2 = 0.006 for the force; 5 × 0.001 × 0.001 × 1000 × 1.2 = 0.006 for the moment.
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteStaticStep(out, model); }),
            DeckLines({"*STEP, name=Static Load", "Dead and Live", "*DYNAMIC, EXPLICIT", ",0.02", "**1.200 x DL**",
                       "*Cload", " 1,1,0.006", " 1,6,0.006", " 2,3,-0.000"}));
}

// The sets' line loads act downward, against global Z; the nodal dead loads no bar carries follow
// them (5 × 0.001 = 0.005 for the force, 5 × 0.001 × 0.001 × 1000 for the moment).
TEST_F(AbaqusStepCards, NamedSetsCarryTheirLineLoadsAsPzInTheDeckUnitsAndTheNodalDeadLoadsStay) {
  DataModel model = LoadModel();
  model.m_nBeamLoadMode = 1;
  model.m_nAnalysisKind = 1;
  DmBarElem loaded;
  loaded.number = 1;
  loaded.deadLineLoad = 3000;  // N/m, factored
  loaded.liveLineLoad = 1900;
  DmBarElem unloaded;
  unloaded.number = 2;
  model.m_mapBarSetA[L"A.1"] = kvqtest::HeldBars(model, {loaded});
  model.m_mapBarSetB[L"B1"] = kvqtest::HeldBars(model, {unloaded});
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteStaticStep(out, model); }),
            DeckLines({"*STEP, name=Static Load, inc=10000", "Dead and Live", "*STATIC", "1.0E-8,1.0E-6",
                       "*Controls, parameters=field", "0.05", "**1.000 x DL**", "*Dload", "A_1,pz,-4.900000", "*Cload",
                       " 1,1,0.005", " 1,6,0.005", " 2,3,-0.000"}));

  // Without a nodal dead load to write, no empty block follows.
  model.m_mapNodeLoadDead.erase(1);
  model.m_mapNodeLoadDead.erase(2);
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteStaticStep(out, model); }),
            DeckLines({"*STEP, name=Static Load, inc=10000", "Dead and Live", "*STATIC", "1.0E-8,1.0E-6",
                       "*Controls, parameters=field", "0.05", "**1.000 x DL**", "*Dload", "A_1,pz,-4.900000"}));
}

TEST_F(AbaqusStepCards, GravitySwitchScalesGravityToTheDeckAndWritesNoNodalLoads) {
  SwitchGravity("1");
  DataModel model = LoadModel();
  model.m_fLiveFactor = 0.5f;
  for (const auto& [length, gravity] : {std::pair{0.001, " ,GRAV,10,0,0,-1"}, std::pair{1.0, " ,GRAV,10000,0,0,-1"}}) {
    AbaqusInpWriter writer = WriterInUnits(length, length);
    EXPECT_EQ(
        WrittenPart([&](TextStream& out) {
          writer.WriteStaticStep(out, model);
          writer.WriteLiveLoadAndOutputs(out, model);
        }),
        DeckLines({"*STEP,Name=Static Load, inc=10000", "Dead and Live", "*STATIC", "1.0E-8,1.0E-6",
                   "*Controls, parameters=field", "0.05", "*DLOAD", gravity, "*OUTPUT, FIELD,TIME INTERVAL=1.0E-8",
                   "*Node Output, Nset=allnode", "U", "*Node Print, Nset=BASENODESET, Totals=yes", "RF", "*End Step"}));
  }
  SwitchGravity("0");
}

TEST_F(AbaqusStepCards, LiveLoadsAndOutputRequestsByKind) {
  DataModel model = LoadModel();
  model.m_mapWallShellGroup[L"W1"] = {};
  model.m_mapSection[L"S1"].elementSet = L"E1";
  AbaqusInpWriter writer = WriterInUnits(1, 1);
  const auto live = [&] { return WrittenPart([&](TextStream& out) { writer.WriteLiveLoadAndOutputs(out, model); }); };
  const std::string head = DeckLines({"*OUTPUT, FIELD,TIME INTERVAL=1.0E-8", "*Node Output, Nset=allnode", "U"});
  const std::string elastic = DeckLines(
      {"*Element Output,Elset=WallElemOutputs", "SF,NFORC", "*Element Output,Elset=BarElemOutputs", "SF,NFORC"});
  const std::string reactions = DeckLines({"*Node Print, Nset=BASENODESET, Totals=yes", "RF"});
  const std::string end = DeckLines({"*End Step"});
  EXPECT_EQ(live(), DeckLines({"**0.000 x LL**", "*Cload"}) + head + elastic + reactions + end);

  model.m_fLiveFactor = 0.5f;
  model.m_bConstructSeq = 1;
  model.m_mapFixedNode.clear();
  EXPECT_EQ(live(), DeckLines({"**0.500 x LL**", "*Cload", " LL1,1,2.500", " LL1,6,2500.000", " LL2,3,-0.000"}) + head +
                        elastic + end)
      << "live-load sets of a construction sequence; no reaction print without base nodes";

  model = LoadModel();
  model.m_nAnalysisKind = 3;
  model.m_mapWallShellGroup[L"W1"] = {};
  model.m_mapWallSteelShellGroup[L"P1"] = {};
  model.m_mapSection[L"S1"].elementSet = L"E1";
  model.m_mapMaterial[L"C30-1DElem"].name = L"C30-1DElem";
  writer.m_mapSlabTriSet[L"F1+C30+120"] = {};
  const std::string damage =
      DeckLines({"*Element Output,Elset=WallElemOutputs", "SF,NFORC,DAMAGEC, DAMAGET",
                 "*Element Output,Elset=StlWallElemOutputs", "S, PE", "*Element Output,Elset=SlabElemOutputs",
                 "DAMAGEC, DAMAGET", "*Element Output,Elset=BarElemOutputs", "SF,NFORC,SDV6, SDV7,PE"});
  const std::string restart = DeckLines({"*RESTART, WRITE, FREQUENCY=1,OVERLAY"});
  EXPECT_EQ(live(), DeckLines({"**0.000 x LL**", "*Cload"}) + head + damage + reactions + restart + end);
  model.m_bInitStepElastic = 1;
  EXPECT_EQ(live(), DeckLines({"**0.000 x LL**", "*Cload"}) + head + elastic + reactions + restart + end);
  model.m_nAnalysisKind = 4;
  EXPECT_EQ(live(), DeckLines({"**0.000 x LL**", "*Cload"}) + head + elastic + end);
}

TEST_F(AbaqusStepCards, PushoverWatchesTheTopFloorsFirstNode) {
  kvqtest::LogRecorder log;
  DataModel model;
  model.m_nFloorCount = 2;
  model.m_mapNode[1].floor = 1;
  model.m_mapNode[5].floor = 2;
  model.m_mapNode[3].floor = 2;
  AbaqusInpWriter writer = WriterInUnits(0.001, 0.001);
  const auto push = [&] { return WrittenPart([&](TextStream& out) { writer.WritePushoverStep(out, model); }); };
  const std::string head =
      DeckLines({"**Pushover Load case", "*STEP, name=Push Load, inc=200", "Push", "*Static, riks"});
  const std::string tail = DeckLines({"*Dload", ", GRAV, 10.0, 1., 0., 0.", "*OUTPUT, FIELD,TIME INTERVAL=1.0E-8",
                                      "*Node Output, Nset=allnode", "U", "*End Step"});
  EXPECT_EQ(push(), head + DeckLines({"0.001, 1., 1e-06, 0.01, 5.0, 3, 1, 0.2"}) + tail);
  EXPECT_TRUE(log.warnings.empty());
  model.m_nFloorCount = 3;
  EXPECT_EQ(push(), head + DeckLines({"0.001, 1., 1e-06, 0.01, 5.0"}) + tail);
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(AbaqusStepCards, OutputElementSetsOfBarsWallsAndSlabs) {
  DataModel model;
  model.m_mapSection[L"S1"].elementSet = L"E1";
  model.m_mapSection[L"S2"].elementSet = L"E2";
  model.m_mapWallShellGroup[L"W1"] = {};
  AbaqusInpWriter writer;
  writer.m_vecRebarElset = {L"R1"};
  writer.m_mapTrussElemIds[L"T1"] = {5};
  writer.m_mapSlabQuadSet[L"F1+C30+120"] = {};
  writer.m_mapSlabTriSet[L"F1+C30+120"] = {};
  writer.m_mapSlabTriSet[L"F2+C30+120"] = {};
  const auto sets = [&] { return WrittenPart([&](TextStream& out) { writer.WriteOutputElsets(out, model); }); };
  const std::string wallsAndSlabs = DeckLines(
      {"*Elset,Elset=WallElemOutputs", "W1", "*Elset,Elset=SlabElemOutputs", "SlabF1+C30+120", "SlabF2+C30+120"});
  EXPECT_EQ(sets(), DeckLines({"*Elset,Elset=BarElemOutputs", "E1", "E2", "R1"}) + wallsAndSlabs);
  model.m_nHiddenColumnRebar = 1;
  EXPECT_EQ(sets(), DeckLines({"*Elset,Elset=BarElemOutputs", "E1", "E2", "T1"}) + wallsAndSlabs);
  model.m_nBeamLoadMode = 1;
  EXPECT_EQ(sets(), wallsAndSlabs);
  model.m_mapSectionSetGroup[L"G.1"] = {};
  EXPECT_EQ(sets(), DeckLines({"*Elset,Elset=BarElemOutputs", "G_1"}) + wallsAndSlabs);
}

}  // namespace
