// The frame of an ABAQUS deck: the master deck and its includes, the run description, the node
// file with its floor sets, and the sets of the post-processing scripts.
#include "AbaqusJobFixture.h"
#include "ExportNodeFixture.h"
#include "export/abaqus/deck/CardText.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

namespace {

using namespace abaqustest;
using kvq::abaqus::AbaqusInpWriter;
using kvq::abaqus::DataModel;
using kvq::abaqus::FormatIdList;

// Runs a writer into a file of the test's folder and answers the file's bytes.
template <class Write>
std::string Written(Write write) {
  {
    auto out = kvq::TextStream::Open(L"part.inp", L"wt");
    write(*out);
  }
  return kvqtest::ReadBytes("part.inp");
}

using abaqustest::ExportNode;

std::string Lines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

TEST(AbaqusMasterDeck, IncludesThePartFilesAsWrittenTheRebarFileWheneverItIsWritten) {
  struct Case {
    int kind;
    int rebarAsSteel;
    int sequence;
    int beamLoadMode;
    bool rigidLinks;
    std::vector<const char*> parts;
  };
  const std::vector<const char*> seven = {"Nodes",       "Elements",    "Sections", "Material", "Boundary+Constraint",
                                          "postprocess", "Loads+OutPut"};
  const Case cases[] = {
      {0, 0, 0, 0, false, seven},
      {0,
       1,
       0,
       0,
       false,
       {"Nodes", "Elements", "Sections", "Material", "Boundary+Constraint", "Rebar", "postprocess", "Loads+OutPut"}},
      {2,
       0,
       0,
       0,
       false,
       {"Nodes", "Elements", "Sections", "Material", "Boundary+Constraint", "Rebar", "postprocess", "Loads+OutPut"}},
      {0,
       0,
       1,
       1,
       true,
       {"Nodes", "Elements", "Connector", "Sections", "Material", "Boundary+Constraint", "SequentialConstructionGroups",
        "postprocess", "Loads+OutPut"}},
      {0, 0, 0, 1, false, seven},
      {0, 0, 0, 0, true, seven},
  };
  for (const Case& c : cases) {
    DataModel model;
    model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 1;
    model.m_nAnalysisKind = c.kind;
    model.m_bBarRebarAsSteel = c.rebarAsSteel;
    model.m_bConstructSeq = c.sequence;
    model.m_nBeamLoadMode = c.beamLoadMode;
    if (c.rigidLinks) model.m_mapRigidLink[7] = {};
    std::string expected = Lines({"*HEADING", "**SI: N,mm,kg,s", "**File /p/job.inp saved by KVQ Writer.",
                                  "*Preprint, echo=NO, model=NO, history=NO, contact=NO"});
    for (const char* part : c.parts) expected += "*Include,inp=job_" + std::string(part) + ".inp\r\n";
    AbaqusInpWriter writer;
    EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteMasterInp(out, model, L"/p/job.inp", L"job"); }),
              expected);
  }
}

TEST(AbaqusMasterDeck, UnitLineNamesKilonewtonsMetresAndTonnesForFactorsOfAThousandth) {
  DataModel model;
  model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 0.001;
  AbaqusInpWriter writer;
  const std::string deck = Written([&](kvq::TextStream& out) { writer.WriteMasterInp(out, model, L"a.inp", L"a"); });
  EXPECT_NE(deck.find("\r\n**SI: KN,m,T,s\r\n"), std::string::npos);
  model.m_dLengthUnit = 0.001;
  model.m_dForceUnit = 1;
  model.m_dMassUnit = 1;
  const std::string mixed = Written([&](kvq::TextStream& out) { writer.WriteMasterInp(out, model, L"a.inp", L"a"); });
  EXPECT_NE(mixed.find("\r\n**SI: N,m,kg,s\r\n"), std::string::npos);
}

TEST(AbaqusRunDescription, FrameGroupsOfSixHundredAndCutHeightsAboveEachFloor) {
  struct Case {
    int frames;
    const char* line;
  };
  const Case cases[] = {{0, "FrameGroup=0"},
                        {599, "FrameGroup=0 599"},
                        {600, "FrameGroup=0 600"},
                        {1500, "FrameGroup=0 600 1200 1500"},
                        {1800, "FrameGroup=0 600 1200 1800"}};
  DataModel model;
  model.m_strResultFile = L"demo.odb";
  AbaqusInpWriter writer;
  writer.m_strElsetList = L"PART-1-1.ETOWER1FLOOR1";
  writer.m_strNsetList = L"PART-1-1.BASENODESET";
  writer.m_strCutList = L"TOWER1FLOOR1";
  for (const Case& c : cases) {
    writer.m_nFrameCount = c.frames;
    EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteInputDateIte(out, model); }),
              Lines({"JobName=demo.odb", "AllEleSet=PART-1-1.ETOWER1FLOOR1", "AllNSet=PART-1-1.BASENODESET",
                     "AllCutName=TOWER1FLOOR1", c.line}));
  }

  kvq::abaqus::MailControl control;
  control.SetModelData(&model);
  EXPECT_EQ(Written([&](kvq::TextStream& out) { control.WriteCutZ(out); }), "High=");
  model.m_mapFloor[2] = {2, 2, 2, 3000, 3000};
  model.m_mapFloor[1] = {1, 1, 1, 3000, 0};
  model.m_mapFloor[3] = {3, 2, 3, 3000, 6000};
  EXPECT_EQ(Written([&](kvq::TextStream& out) { control.WriteCutZ(out); }), "High=0.100 3.100 6.100");
  model.m_mapFloor[4] = {4, 2, 4, 3000, -1500};
  EXPECT_EQ(Written([&](kvq::TextStream& out) { control.WriteCutZ(out); }), "High=0.100 3.100 6.100 -1.400");
}

TEST(AbaqusIdLists, FifteenIdsToALineSortedWithoutAFinalLineEnd) {
  const auto ids = [](int count) {
    std::vector<int> list;
    for (int i = count; i >= 1; --i) list.push_back(i);
    return list;
  };
  const std::string line15 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,";
  const std::string line30 = "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,";
  struct Case {
    std::vector<int> ids;
    std::string text;
  };
  const Case cases[] = {{ids(15), line15},
                        {ids(16), line15 + "\n16,"},
                        {ids(30), line15 + "\n" + line30},
                        {{7, 3, 5}, "3,5,7,"},
                        {{}, ""}};
  for (const Case& c : cases) {
    std::vector<int> list = c.ids;
    CString text = L"old";
    FormatIdList(list, text);
    EXPECT_EQ(kvq::WideToAnsi(text.GetString()), c.text);
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
  }
}

// The set lists go out a row at a time: the same rows as the listed text, each line end CR LF, and
// one line end after the list (the nodes outside slab interiors: none after a short last row).
TEST(AbaqusIdLists, SetsWrittenRowByRowAsTheTextListsThem) {
  struct Case {
    int count;
    std::string set;   // WriteIdSet
    std::string rows;  // WriteIdRows without a line end after a short last row
  };
  const std::string row15 = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,\r\n";
  const Case cases[] = {{0, "\r\n", ""},
                        {1, "1,\r\n", "1,"},
                        {15, row15, row15},
                        {16, row15 + "16,\r\n", row15 + "16,"},
                        {31, row15 + "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,\r\n31,\r\n",
                         row15 + "16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,\r\n31,"}};
  for (const Case& c : cases) {
    std::vector<int> ids;
    for (int id = c.count; id >= 1; --id) ids.push_back(id);
    std::vector<int> sorted(ids.rbegin(), ids.rend());
    EXPECT_EQ(Written([&](kvq::TextStream& out) { kvq::abaqus::WriteIdSet(out, ids); }), c.set) << c.count;
    EXPECT_EQ(Written([&](kvq::TextStream& out) { kvq::abaqus::WriteIdRows(out, sorted, false); }), c.rows) << c.count;
  }
}

// An element line longer than the room its writer puts it together in reaches the file whole.
TEST(AbaqusIdLists, ElementLinesOfAnyLengthAndOfAnElementWithoutNodes) {
  std::vector<int> nodes;
  std::string expected = "-2147483648,";
  for (int k = 0; k < 40; ++k) {
    nodes.push_back(100000000 + k);
    expected += (k == 0 ? "" : ",") + std::to_string(100000000 + k);
  }
  EXPECT_EQ(Written([&](kvq::TextStream& out) { kvq::abaqus::WriteIdLine(out, -2147483647 - 1, nodes); }),
            expected + "\r\n");
  EXPECT_EQ(Written([&](kvq::TextStream& out) {
              kvq::abaqus::WriteIdLine(out, 7, {});
              kvq::abaqus::WriteIdLine(out, {12, 3, -4});
            }),
            "7,\r\n12,3,-4\r\n");
}

TEST(AbaqusNodeFile, NodesInTheLengthUnitFloorSetsAndLiveLoadSetsOfExistingNodesOnly) {
  DataModel model;
  model.m_mapNode[1000002] = ExportNode(1000002, 1, 1, 1, 1234.56789, -0.0004, 3000);
  model.m_mapNode[1000001] = ExportNode(1000001, 1, 1, 1, 0, 0, 3000);
  model.m_mapNode[5] = ExportNode(5, 0, 1, 0, 0, 0, 0);                 // a support: in no floor set
  model.m_mapNode[2000001] = ExportNode(2000001, 2, 1, 0, 0, 0, 6000);  // floor 2 has no set node
  model.m_bConstructSeq = 1;
  model.m_fLiveFactor = 0.5f;
  model.m_mapNodeLoadLive[1000002] = {};
  model.m_mapNodeLoadLive[3000009] = {};  // a load on a node the model lacks
  AbaqusInpWriter writer;
  const auto write = [&](kvq::TextStream& out) {
    writer.WriteNodes(out, model);
    writer.WriteFloorNodeSets(out, model);
  };
  EXPECT_EQ(Written(write),
            Lines({"*NODE, nset=allnode", "5,0.000,0.000,0.000", "1000001,0.000,0.000,3000.000",
                   "1000002,1234.568,-0.000,3000.000", "2000001,0.000,0.000,6000.000", "*NSet, NSet=LL1000002",
                   "1000002", "*Nset, Nset=Floor1", "1000001,1000002,", "*Nset, Nset=AllFloors", "Floor1"}));

  // In metres to the tenth of a millimetre (a fourth decimal only where there is one), and without
  // live-load sets when the live factor is 0.
  writer.SetUnitFactors(0.001, 0.001, 0.001);
  model.m_fLiveFactor = 0;
  const std::string metres = Written([&](kvq::TextStream& out) { writer.WriteNodes(out, model); });
  EXPECT_NE(metres.find("1000002,1.2346,0.000,3.000\r\n"), std::string::npos) << metres;
  EXPECT_EQ(metres.find("LL"), std::string::npos);

  DataModel empty;
  EXPECT_EQ(Written(write), Written(write));
  EXPECT_EQ(Written([&](kvq::TextStream& out) {
              writer.WriteNodes(out, empty);
              writer.WriteFloorNodeSets(out, empty);
            }),
            Lines({"*NODE, nset=allnode", "*Nset, Nset=AllFloors"}));
}

TEST(AbaqusTowerFloorSets, ElementsAndFloorNodesPerTowerFloorWithTheirSupportingSets) {
  DataModel model;
  // Tower 1 floors 1 and 2, tower 2 floor 2 standing on tower 1 floor 1.
  model.m_mapNode[10] = ExportNode(10, 1, 1, 1, 0, 0, 0);
  model.m_mapNode[11] = ExportNode(11, 1, 1, 1, 0, 0, 0, 1);
  model.m_mapNode[20] = ExportNode(20, 2, 1, 1, 0, 0, 0);
  model.m_mapNode[30] = ExportNode(30, 2, 2, 1, 0, 0, 0);
  model.m_mapNode[31] = ExportNode(31, 2, 2, 0, 0, 0, 0);
  model.m_mapFloorTower[{2, 2}] = {1, 1};
  model.m_mapFloorTower[{2, 1}] = {1, 1};
  for (int id : {7, 3}) {
    model.m_mapBarElem[id].floor = 1;
    model.m_mapBarElem[id].tower = 1;
  }
  model.m_mapWallShellElem[1000005].floor = 2;
  model.m_mapWallShellElem[1000005].tower = 2;
  AbaqusInpWriter writer;
  EXPECT_EQ(Written([&](kvq::TextStream& out) { writer.WriteTowerFloorSets(out, model); }),
            Lines({"*ELSET,ELSET=ETOWER1FLOOR1", "3,7,", "*ELSET,ELSET=ETOWER2FLOOR2", "1000005,",
                   "*Nset, Nset=TOWER1FLOOR1", "10,11,", "*Nset, Nset=TOWER1FLOOR2", "20,", "*Nset, Nset=TOWER2FLOOR2",
                   "30,", "*Nset, Nset=AllButSlabInNodes"}) +
                "10,20,30,31,");
  EXPECT_EQ(writer.m_strElsetList, CString(L"PART-1-1.ETOWER1FLOOR1 PART-1-1.ETOWER1FLOOR2 PART-1-1.ETOWER2FLOOR2"));
  EXPECT_EQ(writer.m_strNsetList, CString(L"PART-1-1.BASENODESET PART-1-1.TOWER1FLOOR1 PART-1-1.TOWER1FLOOR1"));
  EXPECT_EQ(writer.m_strCutList, CString(L"TOWER1FLOOR1 TOWER1FLOOR2 TOWER2FLOOR2"));
  // The tower floor without a supporting entry now has one of (0, 0).
  EXPECT_EQ(model.m_mapFloorTower.at({1, 1}), (DataModel::IntPair{0, 0}));

  // Steel-plate wall groups are listed first; 15 outside nodes end their line.
  model.m_mapWallSteelShellGroup[L"SW2"] = {};
  model.m_mapWallSteelShellGroup[L"SW1"] = {};
  for (int id = 100; id < 111; ++id) model.m_mapNode[id] = ExportNode(id, 3, 1, 0, 0, 0, 0);
  const std::string text = Written([&](kvq::TextStream& out) { writer.WriteTowerFloorSets(out, model); });
  EXPECT_TRUE(text.starts_with("*ELSET,ELSET= StlWallElemOutputs\r\nSW1\r\nSW2\r\n*ELSET,ELSET=ETOWER1FLOOR1\r\n"));
  EXPECT_TRUE(text.ends_with("ButSlabInNodes\r\n10,20,30,31,100,101,102,103,104,105,106,107,108,109,110,\r\n"));
}

}  // namespace
