// The stiffness data file: when it is written or deleted, and what it holds.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/Slab.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class StiffnessFileTest : public kvqtest::FeaTest {
 protected:
  StiffnessFileTest() { CurrentAnalysisData = &store; }
  ~StiffnessFileTest() override { CurrentAnalysisData = nullptr; }

  void AddBeam(int numberOnFloor) {
    AddNode(1000001);
    AddNode(1000002, 6000.0f);
    CPBE& beam = store.beams.FindOrInsert(1000100);
    beam.id = 1000100;
    beam.floor = 1;
    beam.numberOnFloor = numberOnFloor;
    beam.gridLine = &AddLine(1000100, 1000001, 1000002);
  }
  void AddSlab(float specialValue) {
    CPSB& slab = store.slabs.FindOrInsert(1000001);
    slab.id = 1000001;
    slab.specialValue = specialValue;
  }
};

TEST_F(StiffnessFileTest, AModelThatNeedsNoStiffnessFileLosesItsOldOne) {
  AddBeam(3);
  AddSlab(0.0009f);
  kvqSetPvel(1016, 101601);
  std::ofstream(project / "fea_stiff.dat") << "old";
  writer.WriteFeaStiff();
  EXPECT_FALSE(fs::exists(project / "fea_stiff.dat"));
}

TEST_F(StiffnessFileTest, EachReasonAloneWritesTheFile) {
  const struct {
    const char* reason;
    int parameter, beamNumber;
    float slabValue;
  } cases[] = {{"parameter", 101602, 3, 0.0f}, {"special slab", 0, 3, -0.001f}, {"generated beam", 0, -1, 0.0f}};
  for (const auto& c : cases) {
    AddBeam(c.beamNumber);
    AddSlab(c.slabValue);
    kvqSetPvel(1016, c.parameter);
    fs::remove(project / "fea_stiff.dat");
    writer.WriteFeaStiff();
    ASSERT_TRUE(fs::exists(project / "fea_stiff.dat")) << c.reason;
    EXPECT_EQ(writer.writingStiffFile, 0) << c.reason;
  }
}

TEST_F(StiffnessFileTest, TheFileHoldsTheStiffnessPartOnly) {
  kvqSetPvel(1016, 101602);
  writer.WriteFeaStiff();
  const std::string bytes = kvqtest::ReadBytes(project / "fea_stiff.dat");
  EXPECT_EQ(bytes.rfind("*VERSION\r\n", 0), 0u) << "no brand line";
  EXPECT_NE(bytes.find("\r\n*NODE\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\n*BASE_STIFF R=0,0,1,1,1,0 RUN=0\r\n"), std::string::npos);
  for (const char* absent : {"*STATIC_LDCASE", "*USE-STLD", "*STORY_STIFF", "*EIGEN_CTRL"})
    EXPECT_EQ(bytes.find(absent), std::string::npos) << absent;
  EXPECT_TRUE(fs::exists(project / "vorntobase.dat"));
  EXPECT_FALSE(fs::exists(project / "vorntoslab.dat"));
}

TEST_F(StiffnessFileTest, AFileThatCannotBeWrittenIsReportedAndTheFlagGoesBack) {
  kvqSetPvel(1016, 101602);
  fs::create_directories(project / "fea_stiff.dat" / "in the way");
  writer.WriteFeaStiff();
  EXPECT_EQ(writer.writingStiffFile, 0);
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"fea_stiff.dat");
}

TEST_F(StiffnessFileTest, TheQt3dRunWritesItInItsWorkFolder) {
  kvqSetPvel(1016, 101602);
  std::ofstream(project / "fea_stiff.dat") << "main model";
  options.qt3d = true;
  writer.WriteFeaStiff();
  options.qt3d = false;
  EXPECT_TRUE(fs::exists(project / "$QT3D" / "fea_stiff.dat"));
  EXPECT_EQ(kvqtest::ReadBytes(project / "fea_stiff.dat"), "main model");
}

}  // namespace
