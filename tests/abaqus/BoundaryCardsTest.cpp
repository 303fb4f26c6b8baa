// The boundary file's base set, boundary block and rigid-floor couplings, and the two tables of
// the elasto-plastic solver's data file.
#include "DeckCardText.h"
#include "LogRecorder.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using kvq::TextStream;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvqtest::DeckLines;
using kvqtest::WrittenPart;

// Checks the text AbaqusInpWriter produces for supports and couplings, and for two solver tables.
// This helper calls the three boundary writers in a fixed order on one stream, so the expected
// strings depend on that order as well as on the cards. The tests fill the model's maps directly,
// and the log recorder counts what the writer reports instead of writing.
std::string BoundaryFile(DataModel& model) {
  AbaqusInpWriter writer;
  return WrittenPart([&](TextStream& out) {
    writer.WriteRigidFloorCouplings(out, model);
    writer.WriteSprings(out, model);
    writer.WriteInPlaneRigidCouplings(out, model);
  });
}

TEST(AbaqusBoundary, BaseSetsOfFifteenAndSixteenNodesThenAllSixDofsFixed) {
  const std::string fixed = DeckLines({"*Boundary", "BASENODESET, 1, 1", "BASENODESET, 2, 2", "BASENODESET, 3, 3",
                                       "BASENODESET, 4, 4", "BASENODESET, 5, 5", "BASENODESET, 6, 6"});
  DataModel model;
  model.m_bBasementFixed = 1;
  for (int id = 1; id <= 15; ++id) model.m_mapFixedNode[id] = 1;
  // A set line holds 15 ids. Exactly 15 fill it without a trailing comma, and an empty line
  // follows.
  EXPECT_EQ(BoundaryFile(model),
            DeckLines({"*NSET, NSET=BASENODESET", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", ""}) + fixed);
  model.m_mapFixedNode[16] = 1;
  // The 16th id makes the first line end in a comma and continues on a second, with no empty line
  // after it.
  EXPECT_EQ(BoundaryFile(model),
            DeckLines({"*NSET, NSET=BASENODESET", "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,", "16"}) + fixed);
}

TEST(AbaqusBoundary, NoEmptyBaseSetOrRigidFloorIsWrittenAndEachIsReported) {
  kvqtest::LogRecorder log;
  DataModel model;
  EXPECT_EQ(BoundaryFile(model), "");
  ASSERT_EQ(log.warnings.size(), 1u) << "no restrained node";

  model.m_mapRigidFloor[10] = {11, 12};
  model.m_mapRigidFloor[20] = {};
  // Both reference nodes are held in DOFs 3 to 5, even node 20 without slaves. The coupling ties
  // the remaining 1, 2 and 6, the floor's in-plane motion.
  EXPECT_EQ(BoundaryFile(model), DeckLines({"*Boundary", "10, 3,5", "20, 3,5", "*NSET, NSET=RIG10", "11,12",
                                            "*SURFACE, TYPE=NODE, NAME=RIG10", "RIG10, 1.",
                                            "*Coupling, Constraint name=RIG10, Ref Node=10, Surface=RIG10",
                                            "*Kinematic", "1, 1", "2, 2", "6, 6"}));
  // The second call adds two warnings to the first call's one: the missing base nodes again, then
  // floor 20.
  ASSERT_EQ(log.warnings.size(), 3u);
  EXPECT_NE(log.warnings[2].find(L"20"), std::wstring::npos) << "the floor without slaves";
}

TEST(AbaqusSolverTables, NodesTiedToTheirWallsCornersAndTheSlabNodeLists) {
  DataModel model;
  // A part is looked up by its name up to the second plus sign: WC1+5+C30+200 finds the set WC1+5.
  // WC9 has no set and adds no rows.
  model.m_mapNameParts[L"WC1+5+C30+200"] = {L"WC1+5+C30+200", L"WC2+6+C30+200", L"WC9"};
  model.m_mapWallColumnSet[L"WC1+5"] = {101, 102, 103, 104};
  model.m_mapWallColumnSet[L"WC2+6"] = {104, 201, 202, 203};
  model.m_mapWallSetIndex[L"WC1+5"] = 5;
  model.m_mapWallSetIndex[L"WC2+6"] = 6;
  model.m_mapWallCorners[5] = {1, 2, 3, 4};
  model.m_mapWallCorners[6] = {5, 6, 7, 8};
  // Puts 103 among the corners of another wall, which is enough to leave it out of wall 5's rows.
  model.m_mapWallCorners[7] = {103, 0, 0, 0};
  model.m_mapFixedNode[101] = 1;
  model.m_mapSlabShellIds[3] = {30, 31};
  model.m_mapSlabShellIds[4] = {40};
  model.m_mapSlab[30].nodes = {1, 2, 3, 4};
  model.m_mapSlab[40].nodes = {};
  const AbaqusInpWriter writer;
  // 101 restrained, 103 a corner, 104 already visited: positions 0 and 1 take corners 1 and 2 of
  // their wall, positions 2 and 3 corners 3 and 4.
  EXPECT_EQ(WrittenPart([&](TextStream& out) {
              // The first number counts the rows. Positions count skipped nodes too: 102 is at
              // position 1 although 101 gets no row.
              writer.WriteNonConformConstraints(out, model);
              writer.WriteRoomSlabInf(out, model);
            }),
            DeckLines({"NonConform Nodes Constraint", "5", "102,1,2", "104,3,4", "201,5,6", "202,7,8", "203,7,8",
                       "RoomSlabInf", "Slab3,4", "1,2,3,4", "Slab4,0"}));
  const DataModel empty;
  // The header and a zero count are written even when there are no walls.
  EXPECT_EQ(WrittenPart([&](TextStream& out) { writer.WriteNonConformConstraints(out, empty); }),
            DeckLines({"NonConform Nodes Constraint", "0"}));
}

}  // namespace
