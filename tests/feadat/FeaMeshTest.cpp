// The meshes of the data file conform: the checker finds coincident nodes, hanging nodes, a panel's
// own nodes on its outline, bars not cut where meshes meet them and elements inside openings in
// small files written for the purpose, and none in the examples' files.
#include "FeaMeshCheck.h"
#include "FeaRecordFields.h"
#include "FeaTestSupport.h"

#include "generation/Generation.h"
#include "host/CommandFunc.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Two parts side by side in the plane z = 0 (the node section's nodes 1 to 7), each of two
// elements cut at y = 0.5: the cut's node on their shared edge is node 7 of the node section.
std::string TwoParts(const std::string& extraNode, const std::string& partAElements, const std::string& hole) {
  const std::string partNodes =
      "\t*NODE\n\t1\tC=0,0,0\n\t2\tC=1,0,0\n\t3\tC=1,1,0\n\t4\tC=0,1,0\n\t5\tC=0,0.5,0\n\t6\tC=1,0.5,0\n"
      "\t7\tC=0.3,0.1,0\n\t8\tC=0.7,0.1,0\n\t9\tC=0.7,0.4,0\n\t10\tC=0.3,0.4,0\n";
  return "*NODE\n"
         "1\tC=0,0,0 T=1\n2\tC=1,0,0 T=1\n3\tC=1,1,0 T=1\n4\tC=0,1,0 T=1\n5\tC=2,0,0 T=1\n6\tC=2,1,0 T=1\n"
         "7\tC=1,0.5,0 T=1\n" +
         extraNode +
         "90\tC=0.5,0.5,0 T=2\n91\tC=0.5,0.5,0 T=3\n"
         "\n*PART\n1\tT=WALL REF=A\n" +
         partNodes +
         "\t*OUTNODE\n\t1\tN=1\n\t2\tN=2\n\t3\tN=3\n\t4\tN=4\n\t6\tN=7\n"
         "\t*PLANAR\n" +
         partAElements + hole +
         "*ENDPART\n"
         "\n*PART 2_1_1\n2\tT=SLAB REF=B\n" +
         partNodes +
         "\t*OUTNODE\n\t1\tN=2\n\t2\tN=5\n\t3\tN=6\n\t4\tN=3\n\t5\tN=7\n"
         "\t*PLANAR\n\t1\tT=P N=1,2,6,5\n\t2\tT=P N=5,6,3,4\n"
         "*ENDPART\n";
}

const std::string kCutAtHalf = "\t1\tT=S N=1,2,6,5\n\t2\tT=S N=5,6,3,4\n";

// A wall panel of 1 × 1 m cut at half height: its cut node on the right side is shared (the wall
// beyond has it too) or its own (nobody beyond has it).
std::string CutPanel(bool cutShared) {
  return std::string("*NODE\n1\tC=0,0,0 T=1\n2\tC=1,0,0 T=1\n3\tC=1,1,0 T=1\n4\tC=0,1,0 T=1\n5\tC=0,0.5,0 T=1\n"
                     "6\tC=1,0.5,0 T=1\n\n*PART\n1\tT=WALL REF=A\n\t*NODE\n\t1\tC=0,0,0\n\t2\tC=1,0,0\n"
                     "\t3\tC=1,1,0\n\t4\tC=0,1,0\n\t5\tC=0,0.5,0\n\t6\tC=1,0.5,0\n"
                     "\t*OUTNODE\n\t1\tN=1\n\t2\tN=2\n\t3\tN=3\n\t4\tN=4\n\t5\tN=5\n") +
         (cutShared ? "\t6\tN=6\n" : "") +
         "\t*PLANAR\n\t1\tT=S N=1,2,6,5\n\t2\tT=S N=5,6,3,4\n\t*CORNER\n\tN=1,2,3,4\n*ENDPART\n";
}

// A frame element from node 2 (1, 0, 0) to node 3 (1, 1, 0) of the two parts above, along the edge
// whose middle node 7 both parts share.
const std::string kFrameAlongSharedEdge = "\n*FRAME\n9\tT=BEAM B=9 N=2,3 M=1 SEC=1 &\n\t\tCS=7 G=C1 L=1 TWR=1\n";

TEST(FeaMeshCheckTest, FindsCoincidentAndHangingNodesInnerNodesOnOutlinesUncutBarsAndElementsInOpenings) {
  using Check = std::vector<std::string> (*)(const std::string&);
  const Check mesh = kvqtest::MeshProblems, bars = kvqtest::UncutBars;
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> expected;
    Check check;
  };
  const Case cases[] = {
      {"conforming parts", TwoParts("", kCutAtHalf, ""), {}, mesh},
      {"a node of the node section within 1 mm of another",
       TwoParts("8\tC=2,1.0005,0 T=1\n", kCutAtHalf, ""),
       {"nodes 6 and 8 lie within 1 mm"}, mesh},
      {"a part's node on the edge of its neighbouring element",
       TwoParts("", "\t1\tT=S N=1,2,3,4\n\t2\tT=S N=5,6,3,4\n", ""),
       {"part A: node 6 hangs inside edge 2-3 of element 1", "part A: node 5 hangs inside edge 4-1 of element 1",
        "part A: shared node 7 hangs inside edge 2-3"}, mesh},
      {"a shared node on the edge of the other part",
       TwoParts("", "\t1\tT=S N=1,2,3,4\n", ""),
       {"part A: shared node 7 hangs inside edge 2-3"}, mesh},
      {"a shared node on the other part's edge, linked between the edge's ends",
       TwoParts("", "\t1\tT=S N=1,2,3,4\n", "") + "\n*W2WALL\n7\tN=3,2 R=1,1,1,1,1,1\n", {}, mesh},
      {"a shared node on the other part's edge, linked between other nodes",
       TwoParts("", "\t1\tT=S N=1,2,3,4\n", "") + "\n*W2WALL\n7\tN=2,6 R=1,1,1,1,1,1\n",
       {"part A: shared node 7 hangs inside edge 2-3"}, mesh},
      {"an element inside the opening",
       TwoParts("", kCutAtHalf, "\t*HOLE\n\t1 N=7,8,9,10 POS=0.3,0.1,0.4,0.3\n"),
       {"part A: element 1 lies in an opening"}, mesh},
      {"a panel cut at a node it shares", CutPanel(true), {}, mesh},
      {"a panel cut at a node of its own on its outline", CutPanel(false),
       {"part A: inner node 6 lies on the panel's outline"}, mesh},
      {"a bar not cut at the meshes' shared node", TwoParts("", kCutAtHalf, "") + kFrameAlongSharedEdge,
       {"frame element 9: shared node 7 hangs inside it"}, bars},
      {"a bar beside a shared node tied to a partner",
       TwoParts("", kCutAtHalf, "") + kFrameAlongSharedEdge + "\n*CONSTRAINT\n7\tR=1,1,1,1,1,1 M=3 G=0\n", {}, bars},
  };
  for (const Case& c : cases) EXPECT_EQ(c.check(c.text), c.expected) << c.name;
}

class FeaMeshTest : public kvqtest::FeaTest {};

// Both examples; the second, with its walls, openings and stairs on sub-beams, hands its slabs'
// division nodes to its beams (parameter 646), so its bars are cut where the meshes meet them.
TEST_F(FeaMeshTest, TheExampleMeshesConform) {
  for (const std::string example : {"frame-2storey", "frame-shear-wall"}) {
    kvqtest::TempFolder folder(true);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, folder.path()), error)) << error;
    OnCmdGenData();
    const std::string text = kvqtest::ReadBytes(folder / "fea.dat");
    ASSERT_NE(text.find("*PART"), std::string::npos) << example;
    EXPECT_EQ(kvqtest::MeshProblems(text), std::vector<std::string>{}) << example;
    if (example == "frame-shear-wall") {
      EXPECT_EQ(kvqtest::UncutBars(text), std::vector<std::string>{});
    }
  }
}

// The shear-wall example moved 1,200 m along x and 900 m along y (1.5 km from the origin): its
// meshes still conform, and every node of its fea.dat lies where the example's node of the same id
// lies, moved by the same distance, to the single-precision positions (0.0625 mm there) plus the
// written tenth of a millimetre. Six significant digits would write them to 10 mm.
TEST_F(FeaMeshTest, AModelFarFromTheOriginKeepsItsMeshAndItsNodesToATenthOfAMillimetre) {
  const auto generate = [](const std::filesystem::path& building) {
    const kvqtest::TempFolder folder(true);
    std::filesystem::copy_file(building, folder / building.filename().string());
    std::string error;
    EXPECT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
    OnCmdGenData();
    return kvqtest::ReadBytes(folder / "fea.dat");
  };
  // id → position (m) of the node section's records.
  const auto nodes = [](const std::string& text) {
    std::map<int, std::vector<double>> positions;
    const std::size_t section = text.find("*NODE\r\n");
    std::stringstream in(text.substr(section, text.find("\n*", section + 1) - section));
    for (std::string line; std::getline(in, line);)
      if (const std::size_t at = line.find("\tC="); at != std::string::npos)
        positions[std::atoi(line.c_str())] = kvqtest::Numbers(line.substr(at + 3, line.find(' ', at) - at - 3));
    return positions;
  };
  const std::string example = generate(std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / "frame-shear-wall" /
                                       "frame-shear-wall.building.json");
  const std::string moved = generate(std::filesystem::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" /
                                     "far-from-origin" / "far-from-origin.building.json");
  EXPECT_EQ(kvqtest::MeshProblems(moved), std::vector<std::string>{});
  EXPECT_EQ(kvqtest::UncutBars(moved), std::vector<std::string>{});
  const auto expected = nodes(example), written = nodes(moved);
  ASSERT_GT(expected.size(), 300u);
  ASSERT_EQ(written.size(), expected.size());
  const double shift[] = {1200.0, 900.0, 0.0};
  for (const auto& [id, position] : expected) {
    const auto found = written.find(id);
    ASSERT_NE(found, written.end()) << id;
    ASSERT_EQ(found->second.size(), 3u) << id;
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(found->second[k] - shift[k], position[k], 0.0002) << "node " << id << " axis " << k;
  }
}

}  // namespace
