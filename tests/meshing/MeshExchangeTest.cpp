// The outside wall mesher's exchange files: the input file of a one-wall model, and result files read
// back into the wall's mesh, including results that do not fit the format.
#include "WallStepsFixture.h"

#include "generation/meshing/MeshingSteps.h"
#include "model/PlateMesh.h"

#include <memory>

namespace {

using calcinfotest::WallStepsTest;

constexpr int32_t kOneWall = 1000001;

// text with each line feed as CR LF, as the input file ends its lines.
std::string ExchangeLines(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// One straight wall 6000 long and 3000 high on floor 1, on four grid lines.
class MeshExchangeTest : public WallStepsTest {
 protected:
  MeshExchangeTest() {
    Install(1);
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(1000003, 6000, 0, 3000);
    Node(1000004, 0, 0, 3000);
    Wall(kOneWall, {1000001, 1000002, 1000003, 1000004},
         {Line(1000101, 1000004, 1000003), Line(1000102, 1000002, 1000003), Line(1000103, 1000001, 1000002),
          Line(1000104, 1000001, 1000004)})
        .tower = 1;
  }

  // Writes the input file, then reads result as the mesher's answer.
  void Exchange(const std::string& result) {
    WriteMeshInput(pipeline, maps);
    kvqtest::WriteBytes(project / "KVQMESHOUT.txt", result);
    ReadMeshOutput(pipeline, maps);
  }
  const CPSup* Mesh() const { return store.walls.Find(kOneWall)->mesh.get(); }
  std::vector<std::vector<int16_t>> Faces() const {
    std::vector<std::vector<int16_t>> faces;
    for (const kvq::model::MeshFace& face : Mesh()->faces)
      faces.emplace_back(face.points.begin(), face.points.begin() + face.pointCount);
    return faces;
  }
  bool Logged(const std::wstring& text) const {
    for (const auto& record : log.records)
      if (std::wstring(record.text.GetString()).find(text) != std::wstring::npos) return true;
    return false;
  }

  kvq::gen::MeshExchangeMaps maps;
};

// Four points at the corners (the input file's node numbers 1 to 4), one new point on the bottom
// (and one 0.8 mm from it), one new point on the top.
const char kPoints[] =
    "1\n1\n7\n1,0,0,1\n2,6000,0,2\n3,6000,3000,3\n4,0,3000,4\n5,3000,0,-1\n6,3000.8,0.5,0\n7,3000,3000,-1\n";

TEST_F(MeshExchangeTest, TheInputFileOfAOneWallModelListsItsNodesLinesAndPanel) {
  WriteMeshInput(pipeline, maps);
  EXPECT_EQ(kvqtest::ReadBytes(project / "KVQMESH.txt"),
            ExchangeLines("4,4,1\n*NODE\n"
                          "1      0.000 0.000 0.000\n       0\n"
                          "2      6.000 0.000 0.000\n       0\n"
                          "3      6.000 0.000 3.000\n       0\n"
                          "4      0.000 0.000 3.000\n       0\n"
                          "*LINE\n"
                          "1      4 3\n       1 1 \n       0\n"
                          "2      2 3\n       1 1 \n       0\n"
                          "3      1 2\n       1 1 \n       0\n"
                          "4      1 4\n       1 1 \n       0\n"
                          "*WALL\n1\n4\n1 2 3 4 \n1 0.000 0.000 0.000 0.000\n"));
  EXPECT_EQ(maps.panels, (std::map<int, int>{{1, kOneWall}}));
}

TEST_F(MeshExchangeTest, AResultIsReadIntoTheWallsMeshWithNewNodesOnItsBoundary) {
  Exchange(std::string(kPoints) + "2\n1,0,1,5,7,4\n2,0,6,2,3,7,,9\n");
  ASSERT_NE(Mesh(), nullptr);
  // The point 0.8 mm from point 5 is point 5; the new points became nodes of the floor.
  std::vector<int32_t> ids;
  for (const kvq::model::MeshPoint& point : Mesh()->points) ids.push_back(point.nodeId);
  EXPECT_EQ(ids, (std::vector<int32_t>{1000001, 1000002, 1000003, 1000004, 1000005, 1000006}));
  EXPECT_TRUE(calcinfotest::IsAt(NodeAt(1000005).Position(), 3000, 0, 0));
  EXPECT_TRUE(calcinfotest::IsAt(NodeAt(1000006).Position(), 3000, 0, 3000));
  EXPECT_EQ(Faces(), (std::vector<std::vector<int16_t>>{{1, 5, 6, 4}, {5, 2, 3, 6}}));
}

TEST_F(MeshExchangeTest, ACornerTheResultLacksIsAddedAtItsPlaceInThePlane) {
  Exchange("1\n1\n3\n1,0,0,1\n2,6000,0,2\n3,6000,3000,3\n1\n1,0,1,2,3\n");
  ASSERT_NE(Mesh(), nullptr);
  ASSERT_EQ(Mesh()->points.size(), 4u);
  EXPECT_EQ(Mesh()->points[3].nodeId, 1000004);
  EXPECT_EQ(Mesh()->points[3].x, 0.0f);
  EXPECT_EQ(Mesh()->points[3].y, 3000.0f);
}

TEST_F(MeshExchangeTest, ElementsOutsideTheFormatAreReportedAndLeftOutAndNothingIsReadPastThem) {
  struct Case {
    const char* elements;
    std::vector<std::vector<int16_t>> faces;  // what the mesh then holds; empty: the old mesh stays
    const wchar_t* message;
  } cases[] = {
      {"2\n1,0,1,5,7,4\n2,0,6,2,3,7,1\n", {{1, 5, 6, 4}}, L"角点多于四个"},
      {"2\n1,0,1,5,7,4\n2,0,6,2,3,99\n", {{1, 5, 6, 4}}, L"引用未定义的点 99"},
      {"2\n1,0,1,5,7,4\n3,0,6,2,3,7\n", {}, L"格式有误"},
      {"40000\n", {}, L"超出范围"},
      {"2\n1,0,1,5,seven,4\n", {}, L"格式有误"},
      {"2\n1,0,1,5,7,4\n", {}, L"格式有误"},  // the file ends early
  };
  for (const Case& c : cases) {
    auto old = std::make_shared<CPSup>();
    store.walls.Find(kOneWall)->mesh = old;
    log.records.clear();
    Exchange(std::string(kPoints) + c.elements);
    EXPECT_TRUE(Logged(c.message)) << c.elements;
    if (c.faces.empty())
      EXPECT_EQ(Mesh(), old.get()) << c.elements;
    else
      EXPECT_EQ(Faces(), c.faces) << c.elements;
  }
}

TEST_F(MeshExchangeTest, AResultNamingAnUnknownNodeOrPanelReadsNothingForIt) {
  Exchange("1\n1\n1\n1,0,0,77\n0\n");
  EXPECT_EQ(Mesh(), nullptr);
  EXPECT_TRUE(Logged(L"格式有误"));
  Exchange("1\n5\n1\n1,0,0,1\n0\n");
  EXPECT_EQ(Mesh(), nullptr);
}

TEST_F(MeshExchangeTest, WithoutAResultFileNothingChanges) {
  WriteMeshInput(pipeline, maps);
  pipeline.memberDivisionNodes[1000101] = {1000004};
  ReadMeshOutput(pipeline, maps);
  EXPECT_EQ(Mesh(), nullptr);
  EXPECT_EQ(pipeline.memberDivisionNodes.size(), 1u);
}

}  // namespace
