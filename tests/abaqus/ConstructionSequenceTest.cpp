// The construction sequence of the ABAQUS loads deck and its element sets: stages named by their
// place, every node loaded once in the stage that first brings it, the last step left open, and
// the sets of all five element sources.
#include "DeckTextFixture.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using abaqustest::Crlf;

template <class Write>
std::string Written(Write write) {
  return abaqustest::WrittenTo(L"part.inp", write);
}

// Stages 3, 5 and 9: bar 1 (nodes 11, 12) and slab 40 (nodes 12, 13, 14) in stage 3, bar 2 (nodes
// 12, 15) and the link 30 (15, 16) in stage 5, the wall shell 50 (nodes 16, 17, 18, 19) in stage
// 9 and the rebar element 60 in stage 9. Node 12 is shared by stages 3 and 5; every node carries a
// dead load Fz of −1000 N, node 15 also Mx 2 N·m.
DataModel ThreeStages() {
  DataModel model;
  model.m_bConstructSeq = 1;
  for (const int stage : {9, 3, 5}) model.m_mapConstructStage[stage] = 1;
  for (const auto& [number, nodeI, nodeJ, stage] : {std::array{1, 11, 12, 3}, std::array{2, 12, 15, 5}}) {
    kvq::abaqus::DmBarElem& bar = model.m_mapBarElem[number];
    bar.number = number;
    bar.nodeI = nodeI;
    bar.nodeJ = nodeJ;
    bar.stage = stage;
  }
  model.m_mapRigidLink[30].number = 30;
  model.m_mapRigidLink[30].node = 15;
  model.m_mapRigidLink[30].partner = 16;
  model.m_mapRigidLink[30].stageOrFloor = 5;
  model.m_mapSlab[40].elementId = 40;
  model.m_mapSlab[40].nodes = {12, 13, 14};
  model.m_mapSlab[40].stage = 3;
  model.m_mapWallShellElem[50].id = 50;
  model.m_mapWallShellElem[50].nodes = {16, 17, 18, 19};
  model.m_mapWallShellElem[50].stage = 9;
  for (const int node : {11, 12, 13, 14, 15, 16, 17, 18, 19})
    model.m_mapNodeLoadDead[node].components = {0, 0, -1000, 0, 0, 0};
  model.m_mapNodeLoadDead[15].components[3] = 2;
  model.m_fDeadFactor = 1;
  model.m_mapWallShellGroup[L"WB1+C30+200"];
  return model;
}

TEST(AbaqusConstructionSequence, StagesByPlaceEachNodeLoadedOnceTheLastStepLeftOpen) {
  DataModel model = ThreeStages();
  AbaqusInpWriter writer;
  writer.SetUnitFactors(0.001, 0.001, 0.001);
  writer.m_mapElemStage[60] = 9;
  const std::string outputs = "*OUTPUT, FIELD,TIME INTERVAL=1.0E-8\n*Node Output, Nset=allnode\nU\n"
                              "*Element Output,Elset=WallElemOutputs\nSF,NFORC\n*END STEP\n";
  // In kN and m: Fz −1.000; node 15's Mx 2 × 0.001 × 0.001 × 1000.
  EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteConstructionStages(out, model); }),
            Crlf("*STEP,NAME=REMOVEALL\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, REMOVE\nALL\n*END STEP\n"
                 "*STEP,NAME=ADD1\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, ADD\nADD1\n*CLOAD\n"
                 " 11,3,-1.000\n 12,3,-1.000\n 13,3,-1.000\n 14,3,-1.000\n" +
                 outputs +
                 "*STEP,NAME=ADD2\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, ADD\nADD2\n*CLOAD\n"
                 " 15,3,-1.000\n 15,4,0.002\n 16,3,-1.000\n" +
                 outputs +
                 "*STEP,NAME=ADD3\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, ADD\nADD3\n*CLOAD\n"
                 " 17,3,-1.000\n 18,3,-1.000\n 19,3,-1.000\n"));

  // The groups: all elements, then each stage's, ids ascending.
  EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteConstructionGroups(out, model); }),
            Crlf("*ELSET,ELSET=ALL\n1,2,30,40,50,60,\n*ELSET,ELSET=ADD1\n1,40,\n*ELSET,ELSET=ADD2\n2,30,\n"
                 "*ELSET,ELSET=ADD3\n50,60,\n"));
}

TEST(AbaqusConstructionSequence, ASingleStageAndTheOutputsOfTheExplicitKind) {
  DataModel model = ThreeStages();
  model.m_mapConstructStage = {{3, 1}};
  model.m_bGeomNonlinear = 1;
  model.m_fDeadFactor = 0;  // no load lines, the "*CLOAD" line stays
  AbaqusInpWriter writer;
  EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteConstructionStages(out, model); }),
            Crlf("*STEP,NAME=REMOVEALL,Inc=10000,Nlgeom=yes\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, REMOVE\nALL\n"
                 "*END STEP\n*STEP,NAME=ADD1,Inc=10000,Nlgeom=yes\n*STATIC\n1.0E-8,1.0E-6\n*MODEL CHANGE, ADD\n"
                 "ADD1\n*CLOAD\n"));

  // Kind 3 on elasto-plastic materials: damage outputs between the stages.
  model = ThreeStages();
  model.m_nAnalysisKind = 3;
  model.m_mapSection[L"B1"];
  model.m_mapMaterial[L"UC30"].name = L"UC30";
  writer.m_mapSlabQuadSet[L"1+C30+120"];
  const std::string stages = Written([&](kvq::TextStream& out) { writer.WriteConstructionStages(out, model); });
  EXPECT_NE(stages.find(Crlf("*Element Output,Elset=WallElemOutputs\nSF,NFORC,DAMAGEC, DAMAGET\n"
                             "*Element Output,Elset=SlabElemOutputs\nDAMAGEC, DAMAGET\n"
                             "*Element Output,Elset=BarElemOutputs\nSF,NFORC,SDV6,SDV7\n*END STEP\n")),
            std::string::npos);
}

}  // namespace
