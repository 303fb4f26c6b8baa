// The earthquake step of the ABAQUS decks: the interval and duration of the records, the scale of
// each direction, the procedures of analysis kinds 0, 2 and 3 with their outputs, the initial loads
// of the explicit step, and the decks that get no step (and the log line that says why).
#include "LogRecorder.h"
#include "DeckTextFixture.h"
#include "building/Parameters.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using abaqustest::Crlf;

// An amplitude file of the test's folder as the accelerogram writer makes it, reduced to its last
// two samples: (duration − step, peak / 2) and (duration, −peak).
void AmplitudeFile(const char* direction, double step, double duration, double peak) {
  char text[256];
  std::snprintf(text, sizeof text,
                "** accelerogram of earthquake\r\n 0.00000E+00, 0.00000E+00,\r\n%12.5E,%12.5E,\r\n%12.5E,%12.5E,\r\n",
                duration - step, peak / 2, duration, -peak);
  kvqtest::WriteBytes(std::string("Acceleration") + direction + ".inp", text);
}

// A model of one usable X record with target 35 cm/s² (the file's peak is 0.35: scale 1000 in mm),
// wall shells and bar sections, mm and N.
DataModel OneRecordModel(int kind) {
  DataModel model;
  model.m_nAnalysisKind = kind;
  model.m_bWaveDir = {1, 0, 0};
  model.m_dDirPeakAccel = {35, 0, 0};
  model.m_mapWallShellGroup[L"WB1+C30+200"];
  model.m_mapSection[L"B1"].elementSet = L"B-1";
  AmplitudeFile("X", 0.02, 30, 0.35);
  return model;
}

std::string Step(AbaqusInpWriter& writer, DataModel& model) {
  return abaqustest::WrittenTo(L"loads.inp", [&](kvq::TextStream& out) { writer.WriteTimeHistoryStep(out, model); });
}

TEST(AbaqusTimeHistoryStep, LinearDirectIntegrationStep) {
  DataModel model = OneRecordModel(0);
  model.m_nDynamicSolver = 1;
  AbaqusInpWriter writer;
  // 30 s at 0.02 s: 10 × 1500 increments, 1500 frames.
  EXPECT_EQ(Step(writer, model), Crlf("*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp\n"
                                      "*STEP,name=Accel,Inc=15000,NLGEOM=NO\nEARTHQUAKE\n"
                                      "*DYNAMIC\n0.020,30.00,1e-15,0.020\n"
                                      "*BOUNDARY,TYPE=ACCELERATION,AMPLITUDE=AccelerationX\nBASENODESET,1,1,1000.000000\n"
                                      "*Output, Field, Time Interval=0.020000\n*Node Output, Nset=allnode\nU,V,A\n"
                                      "*Element Output,Elset=WallElemOutputs\nSF,NFORC\n"
                                      "*Element Output,Elset=BarElemOutputs\nSF,NFORC\n"
                                      "*Output, history, variable=PRESELECT,Time Interval=0.020000\n*END STEP\n"));
  EXPECT_EQ(writer.m_nFrameCount, 1500);
}

TEST(AbaqusTimeHistoryStep, ModalSuperpositionOfADirectionAlone) {
  // Y alone: one amplitude, degree of freedom 2 only; 15 modes at 5 % damping; in m the scale is
  // 35 / 0.7 × 10 × 0.001.
  DataModel model = OneRecordModel(0);
  model.m_bWaveDir = {0, 1, 0};
  model.m_dDirPeakAccel = {0, 35, 0};
  model.m_bGeomNonlinear = 1;
  model.m_mapWallShellGroup.clear();
  model.m_mapSection.clear();
  AmplitudeFile("Y", 0.02, 30, 0.7);
  kvqSetPvel(308, 15);
  kvqSetPvel(311, 5.0f);
  AbaqusInpWriter writer;
  writer.SetUnitFactors(0.001, 0.001, 0.001);
  EXPECT_EQ(Step(writer, model), Crlf("*AMPLITUDE,NAME=AccelerationY,INPUT=AccelerationY.inp\n"
                                      "*STEP,name=Accel,Inc=15000,NLGEOM=yes\nEARTHQUAKE\n"
                                      "*MODAL DYNAMIC\n0.020,30.00\n*MODAL DAMPING\n1, 15, 0.050000\n"
                                      "*BASE MOTION,AMPLITUDE=AccelerationY,DOF=2,SCALE=0.500000\n"
                                      "*Output, Field, Time Interval=0.020000\n*Node Output, Nset=allnode\nU,V,A\n"
                                      "*Output, history, variable=PRESELECT,Time Interval=0.020000\n*END STEP\n"));
}

TEST(AbaqusTimeHistoryStep, TheShortestStepAndTheShortestRecordWithinTheirBounds) {
  struct Case {
    double stepX, durationX, stepY, durationY;
    const char* dynamic;
    const char* increments;
    int frames;
  };
  const Case cases[] = {
      {0.02, 40, 0.01, 30, "*DYNAMIC\r\n0.010,30.00,1e-15,0.010\r\n", "Inc=30000", 3000},
      {0.02, 150, 0, 0, "*DYNAMIC\r\n0.020,100.00,1e-15,0.020\r\n", "Inc=50000", 5000},
      {2.5, 40, 0, 0, "*DYNAMIC\r\n1.000,40.00,1e-15,1.000\r\n", "Inc=400", 40},
  };
  for (const Case& c : cases) {
    DataModel model = OneRecordModel(0);
    model.m_nDynamicSolver = 1;
    AmplitudeFile("X", c.stepX, c.durationX, 0.35);
    if (c.stepY > 0) {
      model.m_bWaveDir[1] = 1;
      AmplitudeFile("Y", c.stepY, c.durationY, 0.35);
    }
    AbaqusInpWriter writer;
    const std::string step = Step(writer, model);
    EXPECT_NE(step.find(c.dynamic), std::string::npos) << step;
    EXPECT_NE(step.find(c.increments), std::string::npos) << step;
    // 100 / (150 − 149.98) is a hair below 5000: still 5000 frames.
    EXPECT_EQ(writer.m_nFrameCount, c.frames) << step;
  }
}

TEST(AbaqusTimeHistoryStep, ImplicitElastoPlasticStepWithDamageOutputs) {
  DataModel model = OneRecordModel(2);
  model.m_mapMaterial[L"C30-1DElem"].name = L"C30-1DElem";
  AbaqusInpWriter writer;
  writer.m_mapSlabTriSet[L"1+C30+120"];
  EXPECT_EQ(Step(writer, model),
            Crlf("*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp\n"
                 "*STEP,name=Accel,INC=20000000,NLGEOM=NO\nEARTHQUAKE\n*DYNAMIC\n0.020,30.00,1e-15,0.020\n"
                 "*BOUNDARY,TYPE=ACCELERATION,AMPLITUDE=AccelerationX\nBASENODESET,1,1,1000.000000\n"
                 "*Output, Field, Time Interval=0.020000\n*Node Output, Nset=allnode\nU,V,A\n"
                 "*Element Output,Elset=WallElemOutputs\nSF,NFORC,DAMAGEC, DAMAGET\n"
                 "*Element Output,Elset=SlabElemOutputs\nDAMAGEC, DAMAGET\n"
                 "*Element Output,Elset=BarElemOutputs\nSF,NFORC,SDV6, SDV7, PE\n"
                 "*Output, history, variable=PRESELECT,Time Interval=0.020000\n*END STEP\n"));
}

// Dead loads at node 1001 (Fz −12000 N, Mz 2000 N·m as stored) and 1002 (Fx 500 N, a Fz too small
// to write), and a load on node 9999, which the deck does not define; a live load at 1001.
void PutLoads(DataModel& model) {
  model.m_mapNode[1001].id = 1001;
  model.m_mapNode[1002].id = 1002;
  model.m_mapNodeLoadDead[1001].components = {0, 0, -12000, 0, 0, 2000};
  model.m_mapNodeLoadDead[1002].components = {500, 0, 0.0004f, 0, 0, 0};
  model.m_mapNodeLoadDead[9999].components = {0, 0, -5, 0, 0, 0};
  model.m_mapNodeLoadLive[1001].components = {0, 0, -3000, 0, 0, 0};
  model.m_fDeadFactor = 1.2f;
  model.m_fLiveFactor = 0.5f;
}

TEST(AbaqusTimeHistoryStep, ExplicitStepOfTheImportDeck) {
  // kN and m: forces × 0.001, moments × 0.001 × 0.001 × 1000; the scale 1000 × 0.001.
  DataModel model = OneRecordModel(3);
  PutLoads(model);
  model.m_fBulkViscosity = 0.06f;
  model.m_vecMassScalingElem = {7};
  model.m_bOutputNodeVelocity = 1;
  model.m_mapTowerFloors[1] = {1, 2};
  model.m_mapWallSteelShellGroup[L"WB1+Q345+10"];
  AbaqusInpWriter writer;
  writer.SetUnitFactors(0.001, 0.001, 0.001);
  writer.m_mapSlabQuadSet[L"1+C30+120"];
  EXPECT_EQ(Step(writer, model),
            Crlf("*AMPLITUDE,NAME=AccelerationX,INPUT=AccelerationX.inp\n"
                 "*STEP,name=Accel,NLGEOM=NO\nEARTHQUAKE\n*DYNAMIC,EXPLICIT\n,30.00,,0.020000\n"
                 "*BULK VISCOSITY\n0.060000\n*FIXED MASS SCALING, FACTOR=10.,ELSET=MassScaling\n"
                 "**1.200 x DL**\n*Cload\n 1002,1,0.600\n 1001,3,-14.400\n 1001,6,2.400\n"
                 "**0.500 x LL**\n*Cload\n 1001,3,-1.500\n"
                 "*BOUNDARY,TYPE=ACCELERATION,AMPLITUDE=AccelerationX\nBASENODESET,1,1,1.000000\n"
                 "*Output, Field, Time Interval=0.020000\n*Node Output, Nset=AllButSlabInNodes\nU,V\n"
                 "*Node Output, Nset=BASENODESET\nA\n"
                 "*Element Output,Elset=WallElemOutputs\nSF\n*Element Output,Elset=BarElemOutputs\nSF\n"
                 "*Output, Field, Time Interval=0.500000\n"
                 "*Element Output,Elset=WallElemOutputs\nDAMAGEC, DAMAGET\n"
                 "*Element Output,Elset=StlWallElemOutputs\nS, PE\n"
                 "*Element Output,Elset=SlabElemOutputs\nDAMAGEC, DAMAGET\n"
                 "*Element Output,Elset=BarElemOutputs\nPE\n"
                 "*Output, history, variable=PRESELECT,Time Interval=0.020000\n*END STEP\n"));

  // The direct increment, slab interior nodes, node accelerations and two towers.
  model.m_bDirectIncrement = 1;
  model.m_bOutputSlabInnerNode = 1;
  model.m_bOutputNodeAccel = 1;
  model.m_mapTowerFloors[2] = {1};
  const std::string step = Step(writer, model);
  EXPECT_NE(step.find("*DYNAMIC,EXPLICIT,DIRECT USER CONTROL\r\n0.000010,30.000000\r\n"), std::string::npos);
  EXPECT_NE(step.find("*Node Output, Nset=allnode\r\nU,V,A\r\n*Element Output,Elset=WallElemOutputs\r\nNFORC\r\n"),
            std::string::npos);
}

TEST(AbaqusTimeHistoryStep, ACaseFactorOfZeroKeepsOnlyTheCloadLine) {
  DataModel model;
  PutLoads(model);
  model.m_fLiveFactor = 0;
  AbaqusInpWriter writer;
  const std::string cloads = abaqustest::WrittenTo(L"cload.inp", [&](kvq::TextStream& out) {
    writer.WriteLoadCaseCload(out, model, true);
    writer.WriteLoadCaseCload(out, model, false);
  });
  // In mm and N moments go × 1000; the factor is the model's float 1.2 (1.20000005), so
  // 12000 × 1.2 prints as 14400.001 and 2000 × 1000 × 1.2 as 2400000.095.
  EXPECT_EQ(cloads,
            Crlf("*Cload\n*Cload\n 1002,1,600.000\n 1001,3,-14400.001\n 1001,6,2400000.095\n"));
}

TEST(AbaqusTimeHistoryStep, NoHalfStepWhereTheKindHasNoProcedureOrARecordCannotBeScaled) {
  struct Case {
    const char* what;
    int kind;
    double peak;
    bool emptyRecord;
    const wchar_t* logged;  // the start of the log line; none for a deck that has no step anyway
    int modes = 15;         // analysis parameter 308
  };
  const Case cases[] = {
      {"explicit kind 4", 4, 0.35, false, L"ABAQUS数据：分析类型4没有时程分析步"},
      {"hand-over kind 5", 5, 0.35, false, L"ABAQUS数据：分析类型5没有时程分析步"},
      {"a peak of 0", 0, 0, false, L"ABAQUS数据：加速度文件AccelerationX.inp的最大加速度为0"},
      {"a record without samples", 2, 0.35, true, L"ABAQUS数据：加速度文件AccelerationX.inp没有数据点"},
      {"pushover", 1, 0.35, false, nullptr},
      // Modal superposition without a mode count would ask ABAQUS for "1, 0" modes of no frequency step.
      {"modal superposition of no modes", 0, 0.35, false, L"振型数（分析参数308）为0，未写振型叠加时程步", 0},
      {"modal superposition of a negative mode count", 0, 0.35, false, L"振型数（分析参数308）为-2", -2},
  };
  for (const Case& c : cases) {
    kvqSetPvel(308, c.modes);
    DataModel model = OneRecordModel(c.kind);
    AmplitudeFile("X", 0.02, 30, c.peak);
    if (c.emptyRecord) kvqtest::WriteBytes("AccelerationX.inp", "** accelerogram of earthquake\r\n 0.00000E+00, 0.00000E+00,\r\n");
    kvqtest::LogRecorder log;
    AbaqusInpWriter writer;
    EXPECT_EQ(Step(writer, model), "") << c.what;
    EXPECT_EQ(writer.m_nFrameCount, 0) << c.what;
    ASSERT_EQ(log.warnings.size(), c.logged ? 1u : 0u) << c.what;
    if (c.logged) {
      EXPECT_EQ(log.warnings[0].rfind(c.logged, 0), 0u) << c.what;
    }
  }
  // No usable direction: no step, nothing to tell.
  DataModel model = OneRecordModel(0);
  model.m_bWaveDir = {};
  kvqtest::LogRecorder log;
  AbaqusInpWriter writer;
  EXPECT_EQ(Step(writer, model), "");
  EXPECT_TRUE(log.warnings.empty());
}

}  // namespace
