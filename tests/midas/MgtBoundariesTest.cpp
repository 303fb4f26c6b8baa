// The .mgt groups of the construction order, supports, springs, links, rigid floors, masses,
// offsets and releases, from hand-built models.
#include "MgtSectionText.h"
#include "export/midas/MgtSections.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::MidasLine;
using kvq::midas::MidasModel;
using kvq::midas::MidasRelease;

// Nodes 1 to count, each numbered as its key.
MidasModel NumberedNodes(int count) {
  MidasModel model;
  for (int n = 1; n <= count; ++n) {
    model.nodes[n].number = n;
    model.nodes[n].key = n;
  }
  return model;
}

TEST(MgtNumberLists, RunsOfConsecutiveNumbersBecomeOneItem) {
  struct Case {
    std::vector<int> numbers;
    std::vector<std::wstring> items;
  };
  const Case cases[] = {
      {{3, 4, 5, 9}, {L"3to5", L"9"}},
      {{9, 5, 3, 4}, {L"3to5", L"9"}},
      {{7}, {L"7"}},
      {{5, 5, 6}, {L"5", L"5to6"}},  // an equal number ends the run
      {{1, 2, 4, 5, 7}, {L"1to2", L"4to5", L"7"}},
      {{}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(kvq::midas::CompactNumberList(c.numbers), c.items);
}

TEST(MgtGroups, OneStructureGroupPerStageWithNodeAndElementListsThatBreakEveryTenItems) {
  MidasModel model;
  // Stage 2: 25 lone nodes (1, 3, ... 49) and elements 1, 2 and 4; stage 7: no node, element 9.
  for (int n = 1; n <= 49; n += 2) {
    model.nodes[n].number = n;
    model.nodes[n].stage = 2;
  }
  model.addedNodes[-1].number = 60;
  model.addedNodes[-1].stage = 9;  // in no stage of the list
  model.stages = {{2, 1}, {7, 1}};
  MidasLine line;
  line.number = 1;
  line.stage = 2;
  model.lineElements[101] = line;
  line.number = 2;
  model.rigidBeams.push_back(line);
  kvq::midas::MidasWall wall;
  wall.number = 4;
  wall.thickness = 200;
  wall.stage = 2;
  model.walls[4] = wall;
  wall.number = 5;
  wall.thickness = 0;  // written nowhere
  model.walls[5] = wall;
  kvq::midas::MidasPlate plate;
  plate.number = 9;
  plate.thickness = 120;
  plate.stage = 7;
  model.plates.push_back(plate);

  const std::string text = kvqtest::MgtSectionText(
      model, {&kvq::midas::WriteMgtStructureGroups, &kvq::midas::WriteMgtBoundaryAndLoadGroups});
  EXPECT_EQ(text,
            "\r\n*GROUP    ; Group\r\n; NAME, NODE_LIST, ELEM_LIST\r\n"
            "   \xBD\xE1\xB9\xB9\xD7\xE9"
            "1   , 1 3 5 7 9 11 13 15 17 19 21\\\r\n"
            " 23 25 27 29 31 33 35 37 39 41\\\r\n"
            " 43 45 47 49, 1to2 4\r\n"
            "   \xBD\xE1\xB9\xB9\xD7\xE9"
            "2   ,, 9\r\n"
            "\r\n*BNDR-GROUP    ; Boundary Group\r\n; NAME\r\n \xB1\xDF\xBD\xE7\xD7\xE9"
            "1\r\n"
            "\r\n*LOAD-GROUP    ; Load Group\r\n; NAME\r\n"
            "   \xBA\xC9\xD4\xD8\xD7\xE9"
            "1\r\n   \xBA\xC9\xD4\xD8\xD7\xE9"
            "2\r\n");
}

TEST(MgtGroups, WallBeamsJoinTheGroupOfTheirStageOnlyWhenWallsAreWrittenAsWallElements) {
  MidasModel model;
  model.stages = {{3, 1}, {5, 1}};
  MidasLine line;
  line.number = 1;
  line.stage = 3;
  model.lineElements[1] = line;
  for (const auto& [number, stage] : {std::pair{7, 3}, std::pair{8, 5}, std::pair{9, 5}}) {
    line.number = number;
    line.stage = stage;
    model.wallBeams[number] = line;
  }
  struct Case {
    int wallsAsWallElements;
    std::string groups;
  };
  const Case cases[] = {
      {1,
       "   \xBD\xE1\xB9\xB9\xD7\xE9"
       "1   ,, 1 7\r\n"
       "   \xBD\xE1\xB9\xB9\xD7\xE9"
       "2   ,, 8to9\r\n"},
      {0,
       "   \xBD\xE1\xB9\xB9\xD7\xE9"
       "1   ,, 1\r\n"
       "   \xBD\xE1\xB9\xB9\xD7\xE9"
       "2   ,,\r\n"},
  };
  for (const Case& c : cases) {
    model.options.wallsAsWallElements = c.wallsAsWallElements;
    EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtStructureGroups}),
              "\r\n*GROUP    ; Group\r\n; NAME, NODE_LIST, ELEM_LIST\r\n" + c.groups)
        << c.wallsAsWallElements;
  }
}

TEST(MgtGroups, WithoutStagesOnlyTheHeadersStand) {
  MidasModel model = NumberedNodes(2);
  const std::string text = kvqtest::MgtSectionText(
      model, {&kvq::midas::WriteMgtStructureGroups, &kvq::midas::WriteMgtBoundaryAndLoadGroups});
  EXPECT_EQ(text,
            "\r\n*GROUP    ; Group\r\n; NAME, NODE_LIST, ELEM_LIST\r\n"
            "\r\n*BNDR-GROUP    ; Boundary Group\r\n; NAME\r\n \xB1\xDF\xBD\xE7\xD7\xE9"
            "1\r\n"
            "\r\n*LOAD-GROUP    ; Load Group\r\n; NAME\r\n");
}

TEST(MgtSupports, FixedThenPinnedNodesWithTheBoundaryGroupOnlyInTheConstructionOrder) {
  MidasModel model = NumberedNodes(4);
  model.nodes[3].number = 30;
  model.fixedNodes = {1, 3};
  model.pinnedNodes = {3};  // both: two lines
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtConstraints}),
            "\r\n*CONSTRAINT    ; Supports\r\n      1, 111111, \r\n      30, 111111, \r\n      30, 110001, \r\n");
  model.options.constructionStages = 1;
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtConstraints}),
            "\r\n*CONSTRAINT    ; Supports\r\n      1, 111111, \xB1\xDF\xBD\xE7\xD7\xE9"
            "1\r\n"
            "      30, 111111, \xB1\xDF\xBD\xE7\xD7\xE9"
            "1\r\n      30, 110001, \xB1\xDF\xBD\xE7\xD7\xE9"
            "1\r\n");
  model.fixedNodes.clear();
  model.pinnedNodes.clear();
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtConstraints}), "");
}

TEST(MgtSprings, NodesAndLinksWithoutStiffnessAreSkippedButTheKeywordStays) {
  MidasModel model = NumberedNodes(3);
  model.nodes[1].springs = {1000, 2000, 0, 0, 0, 12.34};
  model.nodes[2].springs = {0, 0, 0, 0, 0, 0};
  model.springNodes = {1, 2};
  kvq::midas::MidasElasticLink link;
  link.number = 4;
  link.nodeI = 2;
  link.nodeJ = 3;
  link.stiffness = {5e5, 0, 0, 0, 0, 0.05};
  model.elasticLinks.push_back(link);
  link.number = 5;
  link.stiffness = {0.0000004, 0, 0, 0, 0, 0.0000005};  // sums below 1e-6
  model.elasticLinks.push_back(link);
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtSprings, &kvq::midas::WriteMgtElasticLinks}),
            "\r\n*SPRING    ; Point Spring Supports\r\n"
            "      1, LINEAR, 1000.0, 2000.0, 0.0, 0.0, 0.0, 12.3,\r\n"
            "\r\n*ELASTICLINK\r\n"
            "      4, 2, 3, GEN, 0, 500000.0, 0.0, 0.0, 0.0, 0.0, 0.1, YES, 0.5, 0.5,\r\n");
  model.springNodes = {2};
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtSprings}),
            "\r\n*SPRING    ; Point Spring Supports\r\n");
}

TEST(MgtRigidLinks, FloorsListTheirSlavesAndALinkFromAFloorSlaveHandsItsInPlaneFlagsToTheFloorMaster) {
  MidasModel model = NumberedNodes(20);
  model.diaphragms[5] = {7, 11, 12, 13, 20};
  kvq::midas::MidasRigidLink link;
  link.master = 7;
  link.slave = 9;
  link.linked = {true, true, true, true, true, true};
  model.rigidLinks.push_back(link);
  link.slave = 10;  // the same master: only the first link is split
  link.linked = {true, true, false, false, false, true};
  model.rigidLinks.push_back(link);
  link.master = 3;  // not on a floor
  link.slave = 4;
  model.rigidLinks.push_back(link);
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtRigidLinks}),
            "\r\n*RIGIDLINK    ; Rigid Link\r\n; M-NODE, DOF, S-NODE LIST, GROUP\r\n"
            "      5, 110001 , 7 11to13 20,\r\n"
            "      7, 001110 ,9,\r\n"
            "      7, 110001 ,10,\r\n"
            "      3, 110001 ,4,\r\n"
            "      5, 110001 ,9,\r\n");
  // The model keeps its flags: a second file is the same.
  EXPECT_EQ(model.rigidLinks[0].linked[0], true);
}

TEST(MgtRigidLinks, AFloorOfManySlavesBreaksAfterEveryTenthItem) {
  MidasModel model = NumberedNodes(40);
  for (int n = 2; n <= 26; n += 2) model.diaphragms[1].insert(n);  // 13 lone items
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtRigidLinks}),
            "\r\n*RIGIDLINK    ; Rigid Link\r\n; M-NODE, DOF, S-NODE LIST, GROUP\r\n"
            "      1, 110001 , 2 4 6 8 10 12 14 16 18 20 22\\\r\n 24 26,\r\n");
}

TEST(MgtLinks, PropertyComponentsInTheFileOrderWithTheNonLinearFormOfTheirKind) {
  MidasModel model = NumberedNodes(2);
  kvq::midas::MidasLinkProperty property;
  property.name = L"Gap1";
  property.type = L"GAP";
  property.kind = 2;
  property.description = L"NO";
  property.active = {1, 1, 0, 1, 0, 1};
  property.stiffness = {100, 200, 300, 400, 500, 600};
  property.damping = {0.5, 0, 0, 0, 0, 0.25};
  property.nonLinearFlags = {1, 0, 0, 0, 0, 1};
  for (int c = 0; c < 6; ++c)
    for (int n = 0; n < 4; ++n) property.nonLinear[n][c] = 10.0f * (c + 1) + n + 1;
  model.linkProperties.push_back(property);
  property.name = L"Damper1";
  property.kind = 1;
  property.active = {0, 0, 0, 0, 0, 1};
  model.linkProperties.push_back(property);
  model.links.push_back({3, 1, 2, L"Gap1"});
  EXPECT_EQ(kvqtest::MgtSectionText(model, {&kvq::midas::WriteMgtLinkProperties, &kvq::midas::WriteMgtLinks}),
            "\r\n*NL-PROP    ; General Link Property\r\n"
            "      Gap1, FORCE, GAP,  0, NO, 0,  NO, 0.5, 0.5,\r\n"
            "         YES, 100, 0.5, YES, 11, 12\r\n"                 // first listed: two values
            "         NO, 0, 0, NO\r\n"                               // third
            "         YES, 200, 0, NO\r\n"                            // second, linear
            "         YES, 400, 0, NO\r\n"                            // fourth
            "         YES, 600, 0.25, YES, 61, 62, 63, 0.5, 0.5\r\n"  // sixth
            "         NO, 0, 0, NO\r\n"                               // fifth
            "      Damper1, FORCE, GAP,  0, NO, 0,  NO, 0.5, 0.5,\r\n"
            "         NO, 0, 0, NO\r\n         NO, 0, 0, NO\r\n         NO, 0, 0, NO\r\n         NO, 0, 0, NO\r\n"
            "         YES, 600, 0.25, YES, 0, 62, 63, 0, 61, 1\r\n"
            "         NO, 0, 0, NO\r\n"
            "\r\n*NL-LINK  ; General Link\r\n"
            "     3,     1,     2, Gap1, , 0,     0, \r\n");
}

TEST(MgtMassesOffsetsReleases, ValuesInMetresAndTheReleaseTextsOfBothEnds) {
  MidasModel model = NumberedNodes(2);
  kvq::midas::MidasNode mass;
  mass.number = 2;
  mass.masses = {12.3456f, 12.3456f, 0};
  model.massNodes.push_back(mass);
  MidasLine line;
  line.number = 8;
  line.offsets = {125, 0, -600, 0, 2500, 0};
  model.offsetElements.push_back(line);
  line.releaseI = MidasRelease::kMoments;
  line.releaseJ = MidasRelease::kAxial;
  model.releasedElements.push_back(line);
  line.number = 9;
  line.releaseI = MidasRelease::kNone;
  line.releaseJ = MidasRelease::kMoments;
  model.releasedElements.push_back(line);
  EXPECT_EQ(kvqtest::MgtSectionText(
                model, {&kvq::midas::WriteMgtNodalMasses, &kvq::midas::WriteMgtOffsets, &kvq::midas::WriteMgtReleases}),
            "\r\n*NODALMASS    ; Nodal Masses\r\n      2, 12.346,12.346,0.000,0.000,0.000,0.000\r\n"
            "\r\n*OFFSET    ; Beam End Offsets\r\n      8, GLOBAL, 0.125, 0.000, -0.600, 0.000,2.500,0.000\r\n"
            "\r\n*FRAME-RLS    ; Beam End Release\r\n"
            "    8,  NO, 000011, 0, 0, 0, 0, 0, 0\r\n                  100000, 0, 0, 0, 0, 0, 0\r\n"
            "    9,  NO, 000000, 0, 0, 0, 0, 0, 0\r\n                  000011, 0, 0, 0, 0, 0, 0\r\n");
  model = NumberedNodes(1);
  EXPECT_EQ(kvqtest::MgtSectionText(
                model, {&kvq::midas::WriteMgtNodalMasses, &kvq::midas::WriteMgtOffsets, &kvq::midas::WriteMgtReleases,
                        &kvq::midas::WriteMgtLinkProperties, &kvq::midas::WriteMgtLinks,
                        &kvq::midas::WriteMgtElasticLinks, &kvq::midas::WriteMgtRigidLinks}),
            "");
}

}  // namespace
