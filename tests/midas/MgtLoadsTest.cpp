// The .mgt static load cases and load blocks, from a hand-built model.
#include "MgtSectionText.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasBeamLoad;
using kvq::midas::MidasModel;
using kvq::midas::MidasNodalLoad;

MidasBeamLoad UniformLoad(int element, int loadCase, const wchar_t* direction,
                          std::array<std::array<float, 2>, 4> points) {
  MidasBeamLoad load;
  load.elementNumber = element;
  load.loadCase = loadCase;
  load.loadType = L"UNILOAD";
  load.direction = direction;
  load.points = points;
  return load;
}

// Nodes 1 (stage 2) and 2 (stage 5); beam element 10 (stage 5); a plate (stage 3, which the list
// lacks: it takes stage 2's group); stages 2 and 5; floor loads on the plates.
MidasModel LoadedModel() {
  MidasModel model;
  model.options.floorLoadMode = 1;
  for (int n : {1, 2}) {
    model.nodes[n].number = n;
    model.nodeAnalysisIds[n] = n;
  }
  model.nodes[1].stage = 2;
  model.nodes[2].stage = 5;
  model.stages = {{2, 1}, {5, 1}};
  model.lineElements[100].number = 10;
  model.lineElements[100].stage = 5;
  model.elementNumberToKey[10] = 100;
  model.nodalLoads = {{1, 1, {0, 0, -10, 0, 0, 0}}, {1, 2, {0.0005f, 0, 0, 0, 0, 0}},  // not significant
                      {2, 2, {0, 0, -4, 0, 0, 0}},  {101, 1, {5, 0, 0, 0, 0, 0}},     {8, 1, {25}}, {9, 2, {-12.5f}}};
  model.pointLoads = {{1, 2, {0, 0, -15, 0, 0, 0}}};
  model.beamLoads = {UniformLoad(10, 1, L"LY", {{{0, 10}, {1, 10}, {0, 0}, {0, 0}}}),
                     UniformLoad(10, 101, L"LY", {{{0, 10}, {1, 10}, {0, 0}, {0, 0}}}),
                     UniformLoad(10, 2, L"GZ", {{{0, 0}, {1, 0}, {2, 0}, {3, 0.00005f}}}),  // area below 0.0001
                     UniformLoad(10, 2, L"GZ", {{{0, 2}, {0.25f, 2}, {0.5f, 2}, {1, 2}}})};
  kvq::midas::MidasPlate plate;
  plate.number = 20;
  plate.thickness = 120;
  plate.deadLoad = -5;
  plate.liveLoad = -2;
  plate.stage = 3;
  model.plates.push_back(plate);
  model.displacedNodes = {2};
  model.nodes[2].displacements = {-9999, -9999, -5, -9999, -9999, 0.002};
  return model;
}

TEST(MgtLoads, DeadLoadsWithNodalBeamSelfWeightDisplacementAndPlateLines) {
  MidasModel model = LoadedModel();
  EXPECT_EQ(
      kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtDeadLoads}),
      "\r\n*USE-STLD, DEAD\r\n"
      "\r\n*CONLOAD    ; Nodal Loads\r\n"
      "      1,0.000,0.000,-10.000,0.000,0.000,0.000,\r\n"
      "      2,0.000,0.000,-15.000,0.000,0.000,0.000,\r\n"
      "\r\n*BEAMLOAD    ; Element Beam Loads\r\n"
      "      10, BEAM   , UNILOAD, LY, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, "
      "0.000000, 0.000000, 0.000000, 0.000000, \r\n"
      "\r\n*SELFWEIGHT, 0, 0, -1,\r\n"
      "\r\n*SPDISP    ; Specified Displacement of Supports\r\n; NODE_LIST, FLAG, Dx, Dy, Dz, Rx, Ry, Rz, GROUP\r\n"
      "   2,  001001, 0.000, 0.000, -5.000, 0.000, 0.000, 0.002,\r\n"
      "\r\n*PRESSURE    ; Pressure Loads\r\n"
      "     20, PRES , PLATE, FACE, GZ, 0, 0, 0, YES, -5.000, 0, 0, 0, 0, \r\n");
}

TEST(MgtLoads, StagedDeadLoadsNameTheLoadGroupsOfTheirStages) {
  MidasModel model = LoadedModel();
  model.options.constructionStages = 1;
  const std::string group1 =
                        "\xBA\xC9\xD4\xD8\xD7\xE9"
                        "1",
                    group2 =
                        "\xBA\xC9\xD4\xD8\xD7\xE9"
                        "2";
  EXPECT_EQ(
      kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtStagedDeadLoads}),
      "\r\n*USE-STLD, CSDead\r\n"
      "\r\n*CONLOAD    ; Nodal Loads\r\n"
      "      1,0.000,0.000,-10.000,0.000,0.000,0.000, " +
          group1 +
          "\r\n"
          "      2,0.000,0.000,-15.000,0.000,0.000,0.000, " +
          group2 +
          "\r\n"
          "\r\n*BEAMLOAD    ; Element Beam Loads\r\n"
          "      10, BEAM   , UNILOAD, LY, NO , NO, aDir[1], , , , 0.000000, -10.000000, 1.000000, -10.000000, "
          "0.000000, 0.000000, 0.000000, 0.000000, " +
          group2 +
          "\r\n"
          "\r\n*SELFWEIGHT, 0, 0, -1," +
          group1 +
          "\r\n"
          "\r\n*SPDISP    ; Specified Displacement of Supports\r\n; NODE_LIST, FLAG, Dx, Dy, Dz, Rx, Ry, Rz, GROUP\r\n"
          "   2,  001001, 0.000, 0.000, -5.000, 0.000, 0.000, 0.002,\r\n"
          "\r\n*PRESSURE    ; Pressure Loads\r\n"
          "     20, PRES , PLATE, FACE, GZ, 0, 0, 0, YES, -5.000, 0, 0, 0, 0," +
          group1 + "\r\n");
  // No group is named that the file does not declare: none at all without stages.
  model.stages.clear();
  const std::string text = kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtStagedDeadLoads});
  EXPECT_EQ(text.find("\xBA\xC9\xD4\xD8\xD7\xE9"), std::string::npos);
}

TEST(MgtLoads, LiveWindAndTemperatureBlocks) {
  MidasModel model = LoadedModel();
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtLiveLoads, &kvq::midas::WriteMgtWindLoads,
                                            &kvq::midas::WriteMgtTemperatureLoads}),
            "\r\n*USE-STLD, LIVE\r\n"
            "\r\n*CONLOAD    ; Nodal Loads\r\n      2,0.000,0.000,-4.000,0.000,0.000,0.000,\r\n"
            "\r\n*BEAMLOAD    ; Element Beam Loads\r\n"
            "      10, BEAM   , UNILOAD, GZ, NO , NO, aDir[1], , , , 0.000000, 2.000000, 0.250000, 2.000000, "
            "0.500000, 2.000000, 1.000000, 2.000000, \r\n"
            "\r\n*PRESSURE    ; Pressure Loads\r\n"
            "     20, PRES , PLATE, FACE, GZ, 0, 0, 0, YES, -2.000, 0, 0, 0, 0, \r\n"
            // Only WIND+X has loads; its beam load keeps its sign.
            "\r\n*USE-STLD, WIND+X\r\n"
            "\r\n*CONLOAD    ; Nodal Loads\r\n      1,5.000,0.000,0.000,0.000,0.000,0.000,\r\n"
            "\r\n*BEAMLOAD    ; Element Beam Loads\r\n"
            "      10, BEAM   , UNILOAD, LY, NO , NO, aDir[1], , , , 0.000000, 10.000000, 1.000000, 10.000000, "
            "0.000000, 0.000000, 0.000000, 0.000000, \r\n"
            "\r\n*USE-STLD, TEMPU\r\n\r\n*NDTEMPER\r\n      1,  25.000,\r\n"
            "\r\n*USE-STLD, TEMPD\r\n\r\n*NDTEMPER\r\n      2,  -12.500,\r\n");
}

TEST(MgtLoads, AModelWithoutLoadsKeepsDeadWithSelfWeightAndEmptyPressures) {
  MidasModel model;
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtDeadLoads, &kvq::midas::WriteMgtLiveLoads,
                                            &kvq::midas::WriteMgtWindLoads}),
            "\r\n*USE-STLD, DEAD\r\n\r\n*SELFWEIGHT, 0, 0, -1,\r\n\r\n*PRESSURE    ; Pressure Loads\r\n"
            "\r\n*USE-STLD, LIVE\r\n\r\n*PRESSURE    ; Pressure Loads\r\n");
}

TEST(MgtLoads, CaseListAndLoadsToMassFollowTheParameters) {
  struct Case {
    const char* what;
    int stages, wind, temperature, directions;
    std::string cases, mass;
  };
  const Case cases[] = {
      {"plain", 0, 60301, 0, 60402, "      DEAD , D , \r\n      LIVE , L ,\r\n",
       "\r\n*LOADTOMASS, XY, YES, YES, YES, YES, 10\r\nDEAD, 1, LIVE, 0.5\r\n"},
      {"staged, wind, temperature, vertical", 1, 60302, 1, 60404,
       "      CSDead, D,\r\n      LIVE , L ,\r\n      WIND+X, W ,\r\n      WIND-X, W ,\r\n      WIND+Y, W ,\r\n"
       "      WIND-Y, W ,\r\n      TEMPU, T ,\r\n      TEMPD, T ,\r\n",
       "\r\n*LOADTOMASS, XYZ, YES, YES, YES, YES, 10\r\nCSDead, 1, LIVE, 0.5\r\n"},
  };
  for (const Case& c : cases) {
    kvqSetPvel(603, c.wind);
    kvqSetPvel(113, c.temperature);
    kvqSetPvel(604, c.directions);
    kvqSetPvel(309, 0.5f);
    MidasModel model;
    model.options.constructionStages = c.stages;
    EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtLoadCases, &kvq::midas::WriteMgtLoadToMass}),
              "\r\n*STLDCASE    ; Static Load Cases\r\n" + c.cases + c.mass)
        << c.what;
  }
  kvqSetPvel(603, 60301);
  kvqSetPvel(113, 0);
  kvqSetPvel(604, 60401);
}

}  // namespace
