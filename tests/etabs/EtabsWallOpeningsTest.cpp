// A straight wall with an opening cut into pieces: the sixteen combinations of wall columns and wall
// beams, each with the opening's corners as mesh nodes and without, then the sizes at which the
// pieces above and below the opening appear.
#include "AnalysisStoreBuilder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsWalls.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace etabs_wall_openings {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsAreaList;
using kvq::etabs::EtabsModel;

constexpr int kWallId = 5;
constexpr float kLength = 6000, kHeight = 3000;
constexpr float kStart = 1000, kWidth = 2000, kSill = 900, kOpeningHeight = 1500;
// The wall's mesh: a grid on the lines u = 0, start, end, length and v = 0, sill, head, height.
constexpr std::array<float, 4> kU{0, kStart, kStart + kWidth, kLength};
constexpr std::array<float, 4> kV{0, kSill, kSill + kOpeningHeight, kHeight};

int GridNode(std::size_t row, std::size_t column) { return kvqtest::StoreId(1, 100 + static_cast<int>(row * 4 + column)); }

// A wall 6000 long and 3000 high along x on floor 1, its opening 1000 from its start, 2000 wide, sill
// 900, 1500 high; every mesh point is a node but the opening's corners, which are nodes only when
// asked.
class EtabsWallOpeningsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, folder.path());
    kvqSetPvel(113, 0);
    model.floors[0] = {0, 0, 0, {1}};
    model.floors[1] = {1, 3000, 3000, {1}};
    model.floorStory[1] = 1;
    model.floorTable[1] = 500;
    material.kind = CPMat::kConcrete;
    material.concreteGrade = 30;
  }

  CPWA& Wall(bool cornerNodes, float sill = kSill, float head = kSill + kOpeningHeight, float width = kWidth) {
    const std::array<float, 4> v{0, sill, head, kHeight};
    const std::array<float, 4> u{0, kStart, kStart + width, kLength};
    auto mesh = std::make_shared<CPSup>();
    for (std::size_t row = 0; row < 4; ++row)
      for (std::size_t column = 0; column < 4; ++column) {
        const bool openingCorner = (row == 1 || row == 2) && (column == 1 || column == 2);
        const int id = openingCorner && !cornerNodes ? 0 : GridNode(row, column);
        if (id != 0) {
          builder.Node(id, u[column], 0, v[row]);
          model.allNodes[id].id = id;
          model.allNodes[id].x = u[column];
          model.allNodes[id].z = v[row];
          model.allNodes[id].floor = row == 0 ? 0 : 1;
        }
        kvq::model::MeshPoint& point = mesh->points.emplace_back();
        point.nodeId = id;
        point.x = u[column];
        point.y = v[row];
      }
    // Bottom-left, bottom-right, top-left, top-right, 1-based.
    mesh->openingCorners = {6, 7, 10, 11};
    CPWA wall;
    wall.id = kWallId;
    wall.floor = 1;
    wall.numberOnFloor = 1;
    wall.thickness = 200;
    wall.material = &material;
    wall.corners = {GridNode(0, 0), GridNode(0, 3), GridNode(3, 3), GridNode(3, 0)};
    wall.openingStart = static_cast<int16_t>(kStart);
    wall.openingSill = static_cast<int16_t>(sill);
    wall.openingWidth = static_cast<int16_t>(width);
    wall.openingHeight = static_cast<int16_t>(head - sill);
    wall.mesh = mesh;
    return builder.Store().walls.Put(kWallId, wall);
  }

  EtabsAreaList Pieces(const CPWA& wall) {
    EtabsArea record;
    record.number = kWallId;
    record.property = L"W200C30";
    EtabsAreaList pieces;
    kvq::etabs::ReadWallOpeningPieces(model, builder.Store(), wall, record, pieces);
    return pieces;
  }

  // A piece as "name label part (u,v) (u,v) (u,v) (u,v)", its corners by their places on the wall,
  // "*" after a corner that the reading made.
  std::string Describe(const EtabsArea& piece) {
    std::ostringstream text;
    text << std::string(piece.readingName.begin(), piece.readingName.end()) << ' '
         << std::string(piece.pierSpandrel.begin(), piece.pierSpandrel.end()) << ' ' << piece.wallPart;
    for (const int node : piece.nodes) {
      const kvq::etabs::NodeRec& at = model.allNodes.at(node);
      const bool made = std::any_of(model.wallAddedNodes.begin(), model.wallAddedNodes.end(),
                                    [node](const kvq::etabs::NodeRec& rec) { return rec.id == node; });
      text << " (" << at.x << ',' << at.z << ')' << (made ? "*" : "");
    }
    return text.str();
  }

  kvqtest::TempFolder folder{true};
  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
  CPMat material;
};

// Places on the wall by the names the case table uses. With the opening's corners as nodes, X of an
// "X|Y" pair; without, Y, and the opening corners are nodes made on the opening's edge lines (*).
std::map<std::string, std::string> Places(bool cornerNodes) {
  return {{"c1", "(0,0)"},           {"c2", "(6000,0)"},          {"c3", "(6000,3000)"},       {"c4", "(0,3000)"},
          {"Ba", "(1000,0)"},        {"Bb", "(3000,0)"},          {"Ta", "(1000,3000)"},       {"Tb", "(3000,3000)"},
          {"OBL", cornerNodes ? "(1000,900)" : "(1000,900)*"},   {"OBR", cornerNodes ? "(3000,900)" : "(3000,900)*"},
          {"OTR", cornerNodes ? "(3000,2400)" : "(3000,2400)*"}, {"OTL", cornerNodes ? "(1000,2400)" : "(1000,2400)*"},
          {"Sa", "(1000,900)*"},     {"Sb", "(3000,900)*"},       {"Ua", "(1000,2400)*"},      {"Ub", "(3000,2400)*"},
          {"c1|eBL", cornerNodes ? "(0,0)" : "(1000,0)"},         {"c2|eBR", cornerNodes ? "(6000,0)" : "(3000,0)"},
          {"c3|eTR", cornerNodes ? "(6000,3000)" : "(3000,3000)"}, {"c4|eTL", cornerNodes ? "(0,3000)" : "(1000,3000)"},
          // The plane node at (width, sill) lies off the mesh and above the bottom: on the top edge.
          {"P(w,s)", "(2000,3000)*"}, {"P(0,s)", "(0,900)"}};
}

TEST_F(EtabsWallOpeningsTest, TheSixteenCombinationsWithAndWithoutCornerNodes) {
  // WC1 3, WC2 4, WB1 7 (factor -0.6), WB2 8 (no record: factor 1).
  builder.Store().wallBeams[7].factor = -0.6f;
  struct Row {
    int code;  // WC1 WC2 WB1 WB2 as binary digits
    std::vector<std::string> withCorners, withoutCorners;  // "name label part corners…"
  };
  const std::string left = "EC  1 c1 c1|eBL c4|eTL c4", right = "EC2  1 c2|eBR c2 c3 c3|eTR";
  const std::vector<Row> rows{
      {0b0000, {"A  3 c1 c2 P(w,s) P(0,s)"}, {"A  3 c1 c2 P(w,s) P(0,s)"}},
      {0b0001, {"- WB8 2 c1|eBL c2|eBR OBR OBL"}, {left, right, "- WB8 2 c1|eBL c2|eBR OBR OBL"}},
      {0b0010,
       {"A WB7 2 OTL OTR c3|eTR c4|eTL", "B  3 c1|eBL c2|eBR OBR OBL"},
       {left, right, "A WB7 2 OTL OTR c3|eTR c4|eTL", "B  3 c1|eBL c2|eBR OBR OBL"}},
      {0b0011,
       {"A WB7 2 OTL OTR c3|eTR c4|eTL", "B WB8 2 c1|eBL c2|eBR OBR OBL"},
       {left, right, "A WB7 2 OTL OTR c3|eTR c4|eTL", "B WB8 2 c1|eBL c2|eBR OBR OBL"}},
      {0b0100, {"A WC4 1 Bb c2 c3 OTR", "B  3 c1 Bb Sb OBL"}, {"A WC4 1 Bb c2 c3 OTR", "B  3 c1 Bb Sb OBL"}},
      {0b0101,
       {"A WB8 2 c1|eBL Bb Sb OBL", "B WC4 1 Bb c2 c3 OTR"},
       {left, "A WB8 2 c1|eBL Bb Sb OBL", "B WC4 1 Bb c2 c3 OTR"}},
      {0b0110,
       {"A WB7 2 OTL Ub Tb c4|eTL", "B WC4 1 Bb c2 c3 Tb", "C  3 c1|eBL Bb Sb OBL"},
       {left, "A WB7 2 OTL Ub Tb c4|eTL", "B WC4 1 Bb c2 c3 Tb", "C  3 c1|eBL Bb Sb OBL"}},
      {0b0111,
       {"A WB7 2 OTL Ub Tb c4|eTL", "B WB8 2 c1|eBL Bb Sb OBL", "C WC4 1 Bb c2 c3 Tb"},
       {left, "A WB7 2 OTL Ub Tb c4|eTL", "B WB8 2 c1|eBL Bb Sb OBL", "C WC4 1 Bb c2 c3 Tb"}},
      {0b1000, {"A WC3 1 c1 Ba OTL c4", "B  3 Ba c2 OBR Sa"}, {"A WC3 1 c1 Ba OTL c4", "B  3 Ba c2 OBR Sa"}},
      {0b1001,
       {"A WC3 1 c1 Ba OTL c4", "B WB8 2 Ba c2|eBR OBR Sa"},
       {"A WC3 1 c1 Ba OTL c4", right, "B WB8 2 Ba c2|eBR OBR Sa"}},
      {0b1010,
       {"A WC3 1 c1 Ba Ta c4", "B WB7 2 Ua OTR c3|eTR Ta", "C  3 Ba c2|eBR OBR Sa"},
       {"A WC3 1 c1 Ba Ta c4", right, "B WB7 2 Ua OTR c3|eTR Ta", "C  3 Ba c2|eBR OBR Sa"}},
      {0b1011,
       {"A WC3 1 c1 Ba Ta c4", "B WB8 2 Ba c2|eBR OBR Sa", "C WB7 2 Ua OTR c3|eTR Ta"},
       {"A WC3 1 c1 Ba Ta c4", right, "B WB8 2 Ba c2|eBR OBR Sa", "C WB7 2 Ua OTR c3|eTR Ta"}},
      {0b1100,
       {"A WC3 1 c1 Ba OTL c4", "B WC4 1 Bb c2 c3 OTR", "C  3 Ba Bb Sb Sa"},
       {"A WC3 1 c1 Ba OTL c4", "B WC4 1 Bb c2 c3 OTR", "C  3 Ba Bb Sb Sa"}},
      {0b1101,
       {"A WC3 1 c1 Ba OTL c4", "B WB8 2 Ba Bb Sb Sa", "C WC4 1 Bb c2 c3 OTR"},
       {"A WC3 1 c1 Ba OTL c4", "B WB8 2 Ba Bb Sb Sa", "C WC4 1 Bb c2 c3 OTR"}},
      {0b1110,
       {"A WC3 1 c1 Ba Ta c4", "B WB7 2 Ua Ub Tb Ta", "C WC4 1 Bb c2 c3 Tb", "D  3 Ba Bb Sb Sa"},
       {"A WC3 1 c1 Ba Ta c4", "B WB7 2 Ua Ub Tb Ta", "C WC4 1 Bb c2 c3 Tb", "D  3 Ba Bb Sb Sa"}},
      {0b1111,
       {"A WC3 1 c1 Ba Ta c4", "B WB7 2 Ua Ub Tb Ta", "C WB8 2 Ba Bb Sb Sa", "D WC4 1 Bb c2 c3 Tb"},
       {"A WC3 1 c1 Ba Ta c4", "B WB7 2 Ua Ub Tb Ta", "C WB8 2 Ba Bb Sb Sa", "D WC4 1 Bb c2 c3 Tb"}},
  };
  for (const Row& row : rows) {
    for (const bool cornerNodes : {true, false}) {
      model = EtabsModel();
      SetUp();
      CPWA& wall = Wall(cornerNodes);
      wall.wallColumnKeys = {row.code & 8 ? 3 : 0, row.code & 4 ? 4 : 0};
      wall.wallBeamKeys1[0] = row.code & 2 ? 7 : 0;
      wall.wallBeamKeys2[0] = row.code & 1 ? 8 : 0;
      const std::map<std::string, std::string> places = Places(cornerNodes);
      std::vector<std::string> expected;
      for (const std::string& spec : cornerNodes ? row.withCorners : row.withoutCorners) {
        std::istringstream words(spec);
        std::string suffix, label, part, place;
        words >> suffix;
        // The label is empty when the part code follows the name directly.
        words >> label;
        if (label.size() == 1) {
          part = label;
          label.clear();
        } else {
          words >> part;
        }
        std::string text = "W5" + (suffix == "-" ? std::string() : suffix) + ' ' + label + ' ' + part;
        while (words >> place) text += ' ' + places.at(place);
        expected.push_back(text);
      }
      std::vector<std::string> actual;
      const EtabsAreaList pieces = Pieces(wall);
      for (const EtabsArea& piece : pieces) actual.push_back(Describe(piece));
      EXPECT_EQ(actual, expected) << "case " << row.code << (cornerNodes ? " with" : " without") << " corner nodes";
      for (const EtabsArea& piece : pieces) {
        EXPECT_FLOAT_EQ(piece.couplingFactor, piece.pierSpandrel == L"WB7" ? 0.6f : 1.0f) << row.code;
        for (const int node : piece.nodes) EXPECT_TRUE(model.usedNodes.contains(node)) << row.code;
      }
    }
  }
}

// The upper pieces need more than 1 mm above the opening's head, the lower ones more than 1 mm of sill.
TEST_F(EtabsWallOpeningsTest, PiecesAboveAndBelowAppearOnlyPastOneMillimetre) {
  const struct {
    float sill, head;
    std::vector<std::wstring> names;
  } rows[] = {
      {kSill, kHeight - 1, {L"W5A", L"W5B", L"W5C"}},       // no spandrel above
      {kSill, kHeight - 2, {L"W5A", L"W5B", L"W5C", L"W5D"}},
      {0, 2100, {L"W5A", L"W5B", L"W5C"}},                  // a door: no spandrel below
      {1, 2100, {L"W5A", L"W5B", L"W5C"}},
      {2, 2100, {L"W5A", L"W5B", L"W5C", L"W5D"}},
  };
  for (const auto& row : rows) {
    model = EtabsModel();
    SetUp();
    CPWA& wall = Wall(true, row.sill, row.head);
    wall.wallColumnKeys = {3, 4};
    wall.wallBeamKeys1[0] = 7;
    wall.wallBeamKeys2[0] = 8;
    std::vector<std::wstring> names;
    for (const EtabsArea& piece : Pieces(wall)) names.push_back(piece.readingName);
    EXPECT_EQ(names, row.names) << row.sill << ' ' << row.head;
  }
}

// An opening 1 mm wide is no opening: the wall is one piece.
TEST_F(EtabsWallOpeningsTest, AnOpeningOneMillimetreWideLeavesTheWallWhole) {
  CPWA& wall = Wall(true, kSill, kSill + kOpeningHeight, 1);
  wall.wallColumnKeys = {3, 4};
  kvq::etabs::ReadWalls(model, builder.Store());
  ASSERT_EQ(model.areas.size(), 1u);
  EXPECT_EQ(model.areas[0].readingName, L"W5");
}

// Without a mesh every corner that is not one of the wall's own is made on the wall's edges or on the
// opening's edge lines; no piece stands on node 0.
TEST_F(EtabsWallOpeningsTest, AWallWithoutMeshIsCutOnNodesItMakes) {
  CPWA& wall = Wall(true);
  wall.mesh.reset();
  wall.wallColumnKeys = {0, 4};
  wall.wallBeamKeys1[0] = 7;
  std::vector<std::string> actual;
  for (const EtabsArea& piece : Pieces(wall)) actual.push_back(Describe(piece));
  EXPECT_EQ(actual, (std::vector<std::string>{
                        "W5EC  1 (0,0) (1000,0)* (1000,3000)* (0,3000)",
                        "W5A WB7 2 (1000,2400)* (3000,2400)* (3000,3000)* (1000,3000)*",
                        "W5B WC4 1 (3000,0)* (6000,0) (6000,3000) (3000,3000)*",
                        "W5C  3 (1000,0)* (3000,0)* (3000,900)* (1000,900)*",
                    }));
}

}  // namespace etabs_wall_openings
