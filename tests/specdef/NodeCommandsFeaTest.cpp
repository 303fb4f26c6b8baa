// What the node commands store reaches the calculation data file: added masses and local axes on
// the nodes, support displacements, and restraints with springs, on the two-storey example frame.
#include "SpecViewFixture.h"
#include "TempFolder.h"
#include "generation/Generation.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>

namespace {

constexpr int kNodeEntityKind = -1;

class NodeCommandsFea : public SpecViewTest {
 protected:
  void SetUp() override {
    const auto path = std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / "frame-2storey" / "frame-2storey.building.json";
    Open(nlohmann::json::parse(kvqtest::ReadBytes(path)));
    RedrawSpecView();
  }
  static std::wstring Pick(int joint) {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kNodeEntityKind, joint)) + L"\npick end\n";
  }
  // The lines of fea.dat a generation writes now.
  static std::set<std::string> FeaLines() {
    OnCmdGenData();
    std::istringstream text(kvqtest::ReadBytes("fea.dat"));
    std::set<std::string> lines;
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.insert(line);
    }
    return lines;
  }
};

TEST_F(NodeCommandsFea, TheStoredNodeDefinitionsReachTheDataFile) {
  const std::set<std::string> before = FeaLines();
  Answer(L"panel \"节点附加质量(t)x\"=1.5 \"节点附加质量(t)y\"=1.5\n" + Pick(1002));
  OnCmdSPECNODE_ADDM();
  Answer(L"panel 1021 check:1037=1 text:1048=-10\n" + Pick(1001));
  OnCmdSPECNODE_DSP();
  Answer(L"panel 1024 text:1044=0 text:1045=1 text:1047=-1 text:1048=0\n" + Pick(1003));
  OnCmdSPECNODE_LCS();
  Answer(L"panel 1015 check:1038=1 text:1042=5000\n" + Pick(1004));
  OnCmdSPECNODE_SUP();
  const std::set<std::string> after = FeaLines();
  std::vector<std::string> added, removed;
  std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
  std::set_difference(before.begin(), before.end(), after.begin(), after.end(), std::back_inserter(removed));
  // Joint 1002 is node 2 of both floors: 12.65 t of its own plus 1.5 t in x and y. Joint 1003's
  // local axes follow its base node 3 and its floor node 1000003. The example's -5 mm UZ of the
  // support at joint 1001 becomes -10; the support at joint 1004 keeps only UZ fixed and gets its
  // 5000 kN/m spring in x.
  const std::vector<std::string> expectedAdded = {
      "\t\tLC=0,1,0,-1,0,0",
      "*SPRING",
      "1\tF=0,0,-10,0,0,0 R=0,0,1,0,0,0 G=0",
      "1 T=0 N=4,0 K=5000 DIR=1,0,0 G=C1 L=0 TWR=0",
      "1000002\tC=6,0,3.6 NM=1000013 VM=1000015 FM=1000014 M=14.15,14.15,12.65,0,0,0 T=1 L=1 TWR=1",
      "1000003\tC=0,6,3.6 NM=1000013 VM=1000015 FM=1000014 M=15.15,15.15,15.15,0,0,0 T=1 L=1 TWR=1 &",
      "2000002\tC=6,0,7.2 NM=2000013 VM=2000015 FM=2000014 M=14.15,14.15,12.65,0,0,0 T=1 L=2 TWR=1",
      "3\tC=0,6,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=0 TWR=0 &",
      "4\tR=0,0,1,0,0,0 T=1 G=0",
  };
  const std::vector<std::string> expectedRemoved = {
      "1\tF=0,0,-5,0,0,0 R=0,0,1,0,0,0 G=0",
      "1000002\tC=6,0,3.6 NM=1000013 VM=1000015 FM=1000014 M=12.65,12.65,12.65,0,0,0 T=1 L=1 TWR=1",
      "1000003\tC=0,6,3.6 NM=1000013 VM=1000015 FM=1000014 M=15.15,15.15,15.15,0,0,0 T=1 L=1 TWR=1",
      "2000002\tC=6,0,7.2 NM=2000013 VM=2000015 FM=2000014 M=12.65,12.65,12.65,0,0,0 T=1 L=2 TWR=1",
      "3\tC=0,6,0 NM=0 VM=0 FM=0 M=0,0,0,0,0,0 T=0 L=0 TWR=0",
      "4\tR=1,1,1,1,1,1 T=1 G=0",
  };
  EXPECT_EQ(added, expectedAdded);
  EXPECT_EQ(removed, expectedRemoved);
}

}  // namespace
