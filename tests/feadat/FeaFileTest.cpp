// The calculation data file as a generation run writes it: the bundled example against its golden
// file, the place and name by run mode, the header sections, the progress display, and a file that
// cannot be written.
//
// The golden file follows the example as the generation builds it; when a change to the generation
// changes it on purpose, regenerate it and review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_feadat --gtest_filter='FeaFileTest.TheExample*'
#include "FeaTestSupport.h"
#include "TempFolder.h"

#include "building/Parameters.h"
#include "core/Utf8.h"
#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "host/VornProgress.h"
#include "win/CodePage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <set>

namespace fs = std::filesystem;

namespace {

using kvqtest::Crlf;

// The keyword lines of the file's rows, in the order the rows are written.
const char* const kKeywordOrder[] = {
    "*VERSION",
    "*PROJINFO",
    "*UNIT",
    "*STRUCTURE",
    "*ANALYSIS",
    "*NONL_CTRL",
    "*ACTIVE_DOF",
    "*SECTION",
    "*VARSECTION",
    "*MATERIAL",
    "*STORY",
    "*NODE",
    "*CONSTRAINT",
    "*ELASTICLINK",
    "*RIGIDLINK",
    "*W2WALL",
    "*SPRING",
    "*LINK_PROP",
    "*LINK",
    "*STATIC_LDCASE",
    "*BUCKLING_CTRL",
    "*STATIC_REDUCT_CTRL",
    "*BEAM_LIVE_CTRL",
    "*FRAME",
    "*TRUSS",
    "*FRAME_RLS",
    "*SOLID",
    "*SURFACE_REST",
    "*ELEMENT_REST",
    "*INT_LINE",
    "*DEBUG",
    "*PART",
    "*MEMBER",
    "*PLANAR",
    "*PENALTY",
    "*KSA",
    "*B2WALL",
    "*USE-STLD",
    "*CRANE_CTRL",
    "*CRANE_TRACK",
    "*CRANE_LOAD",
    "*MOVING_CTRL",
    "*MOVING_LANE",
    "*MOVING_LOAD",
    "*AIRDEF_CTRL",
    "*PDEL_CTRL",
    "*IMPERFECTION",
    "*STAGE_CTRL",
    "*STAGE",
    "*EIGEN_CTRL",
    "*SPEC_CTRL",
    "*SPEC_FUNC",
    "*BOTSHEAR_CTRL",
    "*SPEC_LDCASE",
    "*VERT_SEISMIC",
    "*HISTORY_CTRL",
    "*HISTORY_FUNC",
    "*HISTORY_LDCASE",
    "*STORY_STIFF",
    "*BASE_STIFF",
};

// The lines of a file that ends every line with CR LF; a bare CR or LF fails the test.
std::vector<std::string> CrlfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "the last line has no CR LF";
    if (end == std::string::npos) break;
    const std::string line = bytes.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "a bare CR or LF in: " << line;
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The load sections inside the block of a load case, which stand in the place of its "*USE-STLD".
const std::set<std::string> kLoadBlockKeywords = {"*FRAMELOAD", "*ELEMTEMPR", "*THERGRAD", "*WALLLOAD", "*WBLOAD",
                                                  "*NODELOAD",  "*NODETEMPR", "*NODEDISP", "*PLATELOAD"};

// The index of each keyword line in kKeywordOrder: rising when the sections are in the table's order.
std::vector<int> KeywordPositions(const std::vector<std::string>& lines) {
  std::vector<int> positions;
  bool inPart = false;
  for (const std::string& line : lines) {
    if (line.empty() || line[0] != '*') continue;
    std::string keyword = line.substr(0, line.find(' '));
    // A part block's own sections, up to its "*ENDPART", stand in the place of its "*PART".
    if (keyword == "*ENDPART" || (!positions.empty() && inPart)) {
      inPart = keyword != "*ENDPART";
      continue;
    }
    if (keyword == "*PART") inPart = true;
    if (kLoadBlockKeywords.count(keyword)) keyword = "*USE-STLD";
    const auto* found = std::find(std::begin(kKeywordOrder), std::end(kKeywordOrder), keyword);
    EXPECT_NE(found, std::end(kKeywordOrder)) << keyword;
    positions.push_back(static_cast<int>(found - std::begin(kKeywordOrder)));
  }
  return positions;
}

class FeaFileTest : public kvqtest::FeaTest {
 protected:
  // The bundled two-storey example as the open project.
  void OpenExample() {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-2storey", project.path()), error)) << error;
  }
  std::string Header(int mode) {
    CSSStdioFile file;
    EXPECT_TRUE(file.Open(L"header.txt", CFile::modeCreate | CFile::modeWrite));
    writer.outFile = &file;
    writer.WriteFeaHeader(mode);
    writer.outFile = nullptr;
    EXPECT_TRUE(file.Commit());
    return kvqtest::ReadBytes(project / "header.txt");
  }
};

TEST_F(FeaFileTest, TheExampleGivesItsGoldenFileWithTheBrandLineCrLfAndTheSectionsInOrder) {
  OpenExample();
  OnCmdGenData();
  const std::string bytes = kvqtest::ReadBytes(project / "fea.dat");
  ASSERT_GE(bytes.size(), 27u);
  EXPECT_EQ(bytes.substr(0, 25), "\t\t\t//***KVQ Software***\\\\");
  const std::vector<std::string> lines = CrlfLines(bytes);
  const std::vector<int> positions = KeywordPositions(lines);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_GE(positions.size(), 9u);

  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "feadat" / "frame-2storey.fea.dat";
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, bytes);
  EXPECT_EQ(bytes, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";
  EXPECT_TRUE(fs::exists(project / "frame-2storey.2ds"));

  // The same model gives the same bytes.
  OnCmdGenData();
  EXPECT_EQ(kvqtest::ReadBytes(project / "fea.dat"), bytes);
}

TEST_F(FeaFileTest, TheExampleWithShearWallsGivesItsGoldenFileWithTheWallPartsAndTheirMembers) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample("frame-shear-wall", project.path()), error)) << error;
  OnCmdGenData();
  const std::string bytes = kvqtest::ReadBytes(project / "fea.dat");
  EXPECT_NE(bytes.find("\r\n*PART\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("T=WCOL"), std::string::npos);
  const fs::path golden = fs::path(KVQ_FIXTURES_DIR) / "feadat" / "frame-shear-wall.fea.dat";
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, bytes);
  EXPECT_EQ(bytes, kvqtest::ReadBytes(golden)) << "regenerate with KVQ_UPDATE_GOLDEN=1 (see the top of this file)";
  // Every element's nodes, sections and materials are in the file: the fixture's tear-down checks it.
}

TEST_F(FeaFileTest, TheTransferRunLeavesAnExistingFileUntouched) {
  kvqtest::WriteBytes(project / "fea.dat", "an older model");
  GenFEAModel_Trans();
  EXPECT_EQ(kvqtest::ReadBytes(project / "fea.dat"), "an older model");
  EXPECT_FALSE(fs::exists(project / "demo.2ds"));
}

TEST_F(FeaFileTest, TheElasticSlabVariantWritesItsOwnFileWithItsAnalysisLine) {
  kvqSetPvel(114, 3);
  kvqSetPvel(643, 1);
  GenerateAnalysisModel(10);
  EXPECT_FALSE(fs::exists(project / "fea.dat"));
  const std::string bytes = kvqtest::ReadBytes(project / "fea_esb.dat");
  EXPECT_NE(bytes.find(Crlf("\n*ANALYSIS scheme=0 STRS=3 M0SPEC=1 ZEROERR=1e-06\nR=MR P=DEVP\n\n*NONL_CTRL")),
            std::string::npos)
      << bytes;
}

TEST_F(FeaFileTest, TheQt3dRunWritesIntoItsWorkFolderAndNothingIntoTheProject) {
  for (int mode : {1, 11}) {  // the variant too keeps the name fea.dat there
    GenerateAnalysisModel(mode);
    EXPECT_TRUE(fs::exists(project / "$QT3D" / "fea.dat")) << mode;
    EXPECT_TRUE(fs::exists(project / "$QT3D" / "demo.2ds")) << mode;
    EXPECT_FALSE(fs::exists(project / "$QT3D" / "fea_esb.dat")) << mode;
    for (const char* name : {"fea.dat", "fea_esb.dat", "demo.2ds"}) EXPECT_FALSE(fs::exists(project / name)) << name;
  }
}

TEST_F(FeaFileTest, AFileThatCannotBeWrittenIsReportedAndKeepsTheOldOneAndNothingFollows) {
  fs::create_directories(project / "fea.dat" / "in the way");
  GenerateAnalysisModel(0);
  EXPECT_TRUE(fs::is_directory(project / "fea.dat" / "in the way"));
  EXPECT_FALSE(fs::exists(project / "demo.2ds"));
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"fea.dat");
  // The run's report goes with its files: none is put in place, and the command line says so.
  EXPECT_FALSE(fs::exists(project / "设计结果" / "check.out"));
  EXPECT_EQ(kvqhost::CommandLineLines().back(), L"错误：本次生成的文件未能全部写入，保留上次生成的全部结果文件。");
  for (const auto& entry : fs::directory_iterator(project.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Without a mesh size the walls get no elements: no data file names them, and the run puts none of
// its files in place: the data file, archive, design data and check report of the run before stay
// as they were, and what the run found is shown on the command line.
TEST_F(FeaFileTest, AModelWhoseWallsCannotBeMeshedWritesNoDataFileAndKeepsTheLastSet) {
  kvqtest::CopyExample("frame-shear-wall", project.path());
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  const fs::path set[] = {"fea.dat", "frame-shear-wall.pmd", "frame-shear-wall.2ds", fs::path("设计结果") / "check.out"};
  std::vector<std::string> before;
  for (const fs::path& file : set) {
    before.push_back(kvqtest::ReadBytes(project / file));
    ASSERT_FALSE(before.back().empty()) << file;
  }

  const fs::path document = project / "frame-shear-wall.building.json";
  nlohmann::json model = nlohmann::json::parse(kvqtest::ReadBytes(document));
  ASSERT_EQ(model["parameters"].erase("605"), 1u);
  kvqtest::WriteBytes(document, model.dump());
  fs::remove(project / "frame-shear-wall.parameters.json");
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  for (std::size_t k = 0; k < std::size(set); ++k) EXPECT_EQ(kvqtest::ReadBytes(project / set[k]), before[k]) << set[k];
  EXPECT_FALSE(fs::exists(project / "fea_stiff.dat"));
  const std::vector<std::wstring>& lines = kvqhost::CommandLineLines();
  auto shown = [&lines](const std::wstring& text) {
    return std::any_of(lines.begin(), lines.end(),
                       [&text](const std::wstring& line) { return line.find(text) != std::wstring::npos; });
  };
  EXPECT_TRUE(shown(L"[ERRO] 墙元网格尺寸无效"));
  EXPECT_TRUE(shown(L"[ERRO] 计算数据文件 fea.dat 无法写入：墙元未剖分"));
  EXPECT_TRUE(shown(L"保留上次生成的全部结果文件"));
  for (const auto& entry : fs::recursive_directory_iterator(project.path()))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// A number that is not finite never reaches the file: the writer refuses the file and says how many.
TEST_F(FeaFileTest, ANonFiniteNumberKeepsTheFileFromBeingWritten) {
  kvqtest::WriteBytes(project / "fea.dat", "an older model");
  AddNode(1000001, 0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN());
  EXPECT_FALSE(writer.WriteFeaFile());
  EXPECT_EQ(kvqtest::ReadBytes(project / "fea.dat"), "an older model");
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"fea.dat");
  EXPECT_NE(kvqhost::FilesNotWritten()[0].reason.find(L"个数值为无穷大或非数"), std::wstring::npos)
      << kvq::WideToUtf8(kvqhost::FilesNotWritten()[0].reason);
}

TEST_F(FeaFileTest, TheProgressDisplayStepsOncePerRowAndOnceForTheDesignData) {
  GenerateAnalysisModel(0);
  const auto& calls = kvqhost::ProgressCalls();
  const auto start = std::find(calls.begin(), calls.end(), kvqhost::ProgressCall{L"SetText", L"输出计算模型数据..."});
  ASSERT_NE(start, calls.end());
  const std::vector<kvqhost::ProgressCall> opening(start, start + 5);
  EXPECT_EQ(opening, (std::vector<kvqhost::ProgressCall>{{L"SetText", L"输出计算模型数据..."},
                                                         {L"SetCaption", L"生成计算模型——输出计算模型数据"},
                                                         {L"SetRange", L"", 1, 29},
                                                         {L"SetPos", L"", 0},
                                                         {L"Refresh", L""}}));
  const auto done = std::find(start, calls.end(), kvqhost::ProgressCall{L"SetText", L"输出计算模型数据完毕!"});
  ASSERT_NE(done, calls.end());
  EXPECT_EQ(std::count(start, done, kvqhost::ProgressCall{L"Step", L""}), 29);
  EXPECT_EQ(*(done - 1), (kvqhost::ProgressCall{L"SetPos", L"", 29}));
  EXPECT_EQ(*(done + 1), (kvqhost::ProgressCall{L"SetCaption", L""}));
}

TEST_F(FeaFileTest, TheHeaderSaysTheStructureAnalysisAndForAPlaneModelItsActiveFreedoms) {
  kvqSetPvel(318, 31801);
  kvqSetPvel(1001, 0.05f);
  kvqSetPvel(605, 1.5f);
  kvqSetPvel(657, 65702);
  kvqSetPvel(346, 1);
  kvqSetPvel(606, 2);
  kvqSetPvel(688, 10);
  kvqSetPvel(683, 20);
  kvqSetPvel(693, 1);
  kvqSetPvel(691, 2);
  kvqSetPvel(689, 3);
  kvqSetPvel(684, 0.01f);
  kvqSetPvel(692, 0.02f);
  kvqSetPvel(690, 0.03f);
  EXPECT_EQ(Header(0), Crlf("*VERSION\nVERSION=1.0\n\n*PROJINFO\nPROJECT=demo\n\n*UNIT\nUNIT=0,0,0\n\n*STRUCTURE\n"
                            "T=XYZ IMAS=0 GRAV=10.0 K=1.0E20 WDIR=0,0,-1 OE=1 M=0.05 MESHSIZE=1.5 MET=3 BMP=0\n\n"
                            "*ANALYSIS scheme=3 STRS=0 M0SPEC=0 ZEROERR=1e-06\n"
                            "\n*NONL_CTRL T=1 STEPS=10 ITER=20 ON=1,2,3 ERR=0.01,0.02,0.03\n"));
  // The threshold was written back with its default.
  const std::string keys = kvq::WideToUtf8(kvq::AnsiToWide(kvqtest::ReadBytes(project / "dsnctrl.ini")));
  EXPECT_NE(keys.find("位移存储的0值阈值=1e-6"), std::string::npos) << keys;

  struct Case {
    int marker, plane;
    const char* dof;
  } cases[] = {{2, 26301, "DOF=1,0,1,0,1,0"},
               {1, 26301, "DOF=0,1,1,1,0,0"},
               {1, 26302, "DOF=1,0,1,0,1,0"},
               {2, 26302, "DOF=0,1,1,1,0,0"}};
  for (const Case& c : cases) {
    store.subModelKind = c.marker;
    kvqSetPvel(263, c.plane);
    const std::string header = Header(0);
    const std::string tail = Crlf(std::string("\n*ACTIVE_DOF\n") + c.dof + "\n");
    EXPECT_NE(header.find("T=SIMPLE "), std::string::npos);
    EXPECT_TRUE(header.ends_with(tail)) << c.marker << " " << c.plane << "\n" << header;
  }
  store.subModelKind = 0;
  EXPECT_NE(Header(1).find("T=SIMPLE "), std::string::npos);
  EXPECT_EQ(Header(1).find("*ACTIVE_DOF"), std::string::npos);
}

TEST_F(FeaFileTest, TheHandOverTablesDescribeTheFileJustWritten) {
  numbering.PartNumberMap[1] = 1;
  numbering.SlabElementMap[2] = {3};
  numbering.InterfaceLineNumberMap[{4, 5}] = 6;  // renewed by its own writer
  AddNode(1000001);
  store.nodeSprings[1000001] = {1, 0, 0, 0, 0, 0};
  store.nodeConstraints[1000001] = {1000001, 0, 0, 0, 0, 0, 0, 0};
  writer.WriteFea();
  EXPECT_TRUE(numbering.PartNumberMap.empty());
  EXPECT_TRUE(numbering.SlabElementMap.empty());
  EXPECT_EQ(numbering.ElasticLinkMap, (std::map<int, int>{{1, 1000001}}));
  EXPECT_EQ(numbering.InterfaceLineNumberMap.size(), 1u);
  EXPECT_EQ(writer.outFile, nullptr);
  EXPECT_TRUE(fs::exists(project / "fea.dat"));
}

}  // namespace
