// The export model for sibling modules: the parameter file "EPP.DAT" (UTF-16LE or the ANSI code
// page) read through its key table, the folder the current ribbon page chooses, the transfer
// generation run once under the published subdivision request, and the held model's life.
#include "AbaqusJobFixture.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "core/Journal.h"
#include "export/abaqus/driver/ParameterFile.h"
#include "generation/Generation.h"
#include "host/HostApp.h"
#include "host/ProcessUI.h"
#include "host/VornProgress.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using abaqustest::AbaqusJobTest;
using kvq::abaqus::ApplyParameterLine;
using kvq::abaqus::DataModel;
using kvq::abaqus::SplitByChar;
using kvq::abaqus::SubdivisionChoice;
using kvq::abaqus::SubdivisionCodes;

std::string Utf16File(const std::wstring& text) { return "\xFF\xFE" + kvq::WideToUtf16LE(text); }
std::string Cp936File(const std::wstring& text) { return kvq::WideToCodePageString(text, 936); }

class AbaqusModelInstance : public AbaqusJobTest {
 protected:
  void TearDown() override { DataModel::FreeInstance(); }
  void WriteParameters(const fs::path& folder, const std::string& bytes) {
    fs::create_directories(folder);
    kvqtest::WriteBytes(folder / "EPP.DAT", bytes);
  }
};

const std::wstring kParameterLines =
    L"楼板表述:2\r\n"
    L"自动忽略部分次要构件楼层选择:1|0|1\r\n"
    L"单位制:\r\n"
    L"初始化荷载组合-恒载:1.2\r\n"
    L"质量阻尼系数值:0.1\r\n"
    L"动力方程求解:0\r\n"
    L"楼板配筋率:0.25|0.3\r\n"
    L"杆件细分选项:1|0|1\r\n"
    L"杆件细分段数:15|2|3\r\n"
    L"杆件细分尺寸:1000|300|20000\r\n"
    L"未知的键:7\r\n"
    L"a line without a colon\r\n"
    L"周期分析:abc\r\n";

TEST_F(AbaqusModelInstance, TheParameterFileReadsAlikeInUtf16AndInTheAnsiCodePage) {
  for (const std::string& bytes : {Utf16File(kParameterLines), Cp936File(kParameterLines)}) {
    kvq::core::ClearJournal();
    WriteParameters(root, bytes);
    const DataModel* model = DataModel::Instance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->m_nAnalysisKind, 5);
    EXPECT_EQ(model->m_bBarRebarAsSteel, 1);
    EXPECT_EQ(model->m_nRigidFloorMode, 1);
    EXPECT_EQ(model->m_vecMinorFloor, (std::vector<int>{1, 3}));
    EXPECT_EQ(model->m_dLengthUnit, 1.0);
    EXPECT_EQ(model->m_dForceUnit, 1.0);
    EXPECT_EQ(model->m_dMassUnit, 0.001);
    EXPECT_EQ(model->m_fDeadFactor, 1.2f);
    // Kept with single precision.
    EXPECT_EQ(model->m_dMassDamping, static_cast<double>(0.1f));
    EXPECT_EQ(model->m_nDynamicSolver, 1);
    EXPECT_EQ(model->m_vecSlabRebarRatio, (std::vector<double>{0.25f, 0.3f}));
    EXPECT_EQ(model->m_nPeriodAnalysis, 0);
    // The request and its switches are withdrawn after the transfer run.
    const kvq::gen::BarSubdivisionRequest& after = kvq::gen::PublishedBarSubdivisionRequest();
    EXPECT_EQ(std::vector<int>({after.wallMesherSwitch, after.beamCode, after.columnCode, after.braceCode}),
              std::vector<int>({0, 0, 0, 0}));
    EXPECT_FALSE(after.ignoreSolidElements);
    EXPECT_FALSE(after.allElasticSlabs);
  }
  // Beams: 15 segments is out of range, one segment; columns: 300 mm becomes 1500; braces 3
  // segments.
  DataModel model;
  SubdivisionChoice subdivision;
  std::vector<CString> lines;
  kvq::abaqus::MailControl::DivStr(kParameterLines.c_str(), lines, L'\n');
  for (CString& line : lines) ApplyParameterLine(line.TrimRight(L'\r'), model, subdivision);
  EXPECT_EQ(SubdivisionCodes(subdivision), (std::array<int, 3>{-1, 1500, -3}));
}

TEST_F(AbaqusModelInstance, KeysWithRulesOfTheirOwn) {
  struct Case {
    const wchar_t* line;
    int rigidFloorMode;
    int dynamicSolver;
    std::vector<int> minorFloors;
  };
  // The constructed model: rigid-floor mode 0, solver 0, no minor floors.
  const Case cases[] = {
      {L"楼板表述:0", 3, 0, {}},
      {L"楼板表述:1", 3, 0, {}},
      {L"楼板表述:2", 1, 0, {}},
      {L"楼板表述:5", 0, 0, {}},
      {L"动力方程求解:1", 0, 0, {}},
      {L"动力方程求解:0", 0, 1, {}},
      {L"自动忽略部分次要构件楼层选择:1", 0, 0, {}},
      {L"自动忽略部分次要构件楼层选择:0|1|1|0", 0, 0, {2, 3}},
      // The key must match exactly.
      {L"楼板表述 :2", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    DataModel model;
    SubdivisionChoice subdivision;
    ApplyParameterLine(c.line, model, subdivision);
    EXPECT_EQ(model.m_nRigidFloorMode, c.rigidFloorMode);
    EXPECT_EQ(model.m_nDynamicSolver, c.dynamicSolver);
    EXPECT_EQ(model.m_vecMinorFloor, c.minorFloors);
  }
  // A later line overrides an earlier one; the floor list starts empty each time.
  DataModel model;
  SubdivisionChoice subdivision;
  ApplyParameterLine(L"自动忽略部分次要构件楼层选择:1|1", model, subdivision);
  ApplyParameterLine(L"自动忽略部分次要构件楼层选择:0|0|1", model, subdivision);
  EXPECT_EQ(model.m_vecMinorFloor, std::vector<int>{3});
}

TEST_F(AbaqusModelInstance, SplitByCharSkipsRepeatedSeparatorsAndKeepsATextThatBeginsWithOne) {
  struct Case {
    CString text;
    std::vector<CString> parts;
  };
  const Case cases[] = {
      {L"1|0|1", {L"1", L"0", L"1"}}, {L"1||2|", {L"1", L"2"}}, {L"|1|2", {L"|1|2"}}, {L"12", {}}, {L"", {}},
  };
  for (const Case& c : cases) {
    std::vector<CString> parts;
    EXPECT_EQ(SplitByChar(c.text, parts, L'|'), static_cast<int>(c.parts.size())) << c.text.GetString();
    EXPECT_EQ(parts, c.parts) << c.text.GetString();
  }
}

TEST_F(AbaqusModelInstance, SubdivisionCodesByModeWithTheirRangesAndNoDivisionForMissingParts) {
  const auto Codes = [](std::initializer_list<const wchar_t*> lines) {
    DataModel model;
    SubdivisionChoice subdivision;
    for (const wchar_t* line : lines) ApplyParameterLine(line, model, subdivision);
    return SubdivisionCodes(subdivision);
  };
  EXPECT_EQ(Codes({L"杆件细分选项:1|1|1", L"杆件细分段数:0|1|10", L"杆件细分尺寸:0|0|0"}),
            (std::array<int, 3>{-1, -1, -10}));
  EXPECT_EQ(Codes({L"杆件细分选项:0|2|0", L"杆件细分段数:4|4|4", L"杆件细分尺寸:499|500|10001"}),
            (std::array<int, 3>{1500, 500, 1500}));
  // No keys, or fewer parts than kinds: no division for what is missing (a value without any
  // separator is no list at all).
  EXPECT_EQ(Codes({}), (std::array<int, 3>{0, 0, 0}));
  EXPECT_EQ(Codes({L"杆件细分选项:1|0", L"杆件细分段数:3|"}), (std::array<int, 3>{-3, 0, 0}));
  EXPECT_EQ(Codes({L"杆件细分选项:1|1|1", L"杆件细分段数:3"}), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(AbaqusModelInstance, TheRibbonPageChoosesTheFolderOfTheParameterFileAndTheSectionSwitch) {
  WriteParameters(root, Cp936File(L"周期分析:1\r\n"));
  WriteParameters(root / "PushOver", Cp936File(L"周期分析:2\r\n"));
  WriteParameters(root / "ElsDirectIntTH", Cp936File(L"周期分析:3\r\n"));
  struct Case {
    const wchar_t* label;
    int periodAnalysis;
    int boxRebarOrFiber;
  };
  const Case cases[] = {
      {L"", 1, 1},
      {L"IDKVQMODEL", 1, 1},
      {L"IDKVQPUSHOVER", 2, 0},
      {L"页面IDElsDirectIntTH", 3, 0},
      {L"弹塑性直接积分法时程分析", 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    kvqhost::SetCurrentRibbonLabel(c.label);
    EXPECT_EQ(DataModel::Instance()->m_nPeriodAnalysis, c.periodAnalysis);
    EXPECT_EQ(DataModel::bBoxRebarOrFiber, c.boxRebarOrFiber);
  }
}

// A missing file and one that exists but cannot be read (here a folder in its place: the tests run
// as root, so file permissions cannot refuse the read) each give their message.
TEST_F(AbaqusModelInstance, WithoutAReadableParameterFileTheModelStaysUnfilledAndNothingIsGenerated) {
  kvqhost::SetCurrentRibbonLabel(L"IDKVQPUSHOVER");
  const fs::path file = root / "PushOver" / "EPP.DAT";
  const struct {
    bool folderInItsPlace;
    std::wstring message;
  } cases[] = {
      {false, L"打开参数文件出错！"},
      {true, L"参数文件" + kvq::FromFsPath(file) + L"存在，但无法读取。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folderInItsPlace);
    if (c.folderInItsPlace) fs::create_directories(file);
    kvqhost::ClearMessageBoxes();
    kvq::core::ClearJournal();
    const DataModel* model = DataModel::Instance();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(*model, DataModel());
    EXPECT_EQ(DataModel::bBoxRebarOrFiber, 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{c.message});
    for (const std::wstring& line : kvq::core::JournalLines())
      EXPECT_EQ(line.find(L"MonitorSection"), std::wstring::npos) << line;
  }
}

TEST_F(AbaqusModelInstance, TheConversionRunsInTheMonitorSectionOnTheHostsProgressWindow) {
  WriteParameters(root, Cp936File(L"连梁加密:1\r\n"));
  kvq::core::ClearJournal();
  DataModel::Instance();
  const std::vector<std::wstring> lines = kvq::core::JournalLines();
  const auto At = [&lines](const wchar_t* text) {
    return std::find_if(lines.begin(), lines.end(),
                        [text](const std::wstring& line) { return line.find(text) != std::wstring::npos; });
  };
  // The section is entered, and left by the worker, which reported on the host's progress window
  // (opened first): the last step is the slabs at 50.
  ASSERT_NE(At(L"QLeaveMonitorSection"), lines.end());
  EXPECT_LT(At(L"QEnterMonitorSection"), At(L"QLeaveMonitorSection"));
  EXPECT_EQ(kvqhost::MonitorSectionDepth(), 0);
  std::vector<std::wstring> operations;
  std::vector<int> positions;
  for (const kvqhost::ProcessUICall& call : kvqhost::ProcessUICalls()) {
    operations.emplace_back(call.operation);
    if (call.operation == L"SetPos") positions.push_back(call.first);
  }
  ASSERT_FALSE(operations.empty());
  EXPECT_EQ(operations.front(), L"Start");
  EXPECT_EQ(positions.back(), 50);
}

TEST_F(AbaqusModelInstance, EachInstanceIsANewModelAndReplacesTheHeldOneWhichIsFreed) {
  WriteParameters(root, Cp936File(L"周期分析:1\r\n"));
  DataModel* first = DataModel::Instance();
  first->m_nSpareA = 11;
  DataModel* second = DataModel::Instance();
  // The sanitizer build reports the first model if it leaked.
  EXPECT_EQ(DataModel::s_pInstance, second);
  EXPECT_EQ(second->m_nSpareA, 0);
  DataModel::FreeInstance();
  EXPECT_EQ(DataModel::s_pInstance, nullptr);
  DataModel::FreeInstance();
  EXPECT_EQ(DataModel::s_pInstance, nullptr);
}

TEST_F(AbaqusModelInstance, ATransferRunTakesTheRequestAsItsOptions) {
  const kvq::gen::RunOptions options = kvq::gen::TransferOptions({1, -4, 1500, 0, true, true});
  EXPECT_FALSE(options.writeFiles);
  EXPECT_TRUE(options.exportTransfer);
  EXPECT_EQ(std::vector<int>({options.division.beams, options.division.columns, options.division.braces}),
            std::vector<int>({-4, 1500, 0}));
  EXPECT_TRUE(options.allElasticSlabs);
  EXPECT_TRUE(options.ignoreSolidElements);
  const kvq::gen::RunOptions none = kvq::gen::TransferOptions({});
  EXPECT_FALSE(none.exportTransfer || none.allElasticSlabs || none.ignoreSolidElements);
  // A gendata mode takes neither switch.
  for (const int mode : {0, 1, 10, 11}) {
    const kvq::gen::RunOptions run = kvq::gen::RunOptions::FromMode(mode);
    EXPECT_FALSE(run.allElasticSlabs || run.ignoreSolidElements) << mode;
  }
}

// The bundled two-storey frame through the transfer run: two segments per bar give more bar
// elements than no subdivision (the request is in effect during the run), and both models are
// filled.
TEST(AbaqusModelInstanceExample, TheTransferRunDividesTheBarsAsTheParameterFileAsks) {
  kvqtest::TempFolder project(true);
  std::string error;
  const fs::path folder = kvqtest::CopyExample("frame-2storey", project.path());
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder, error)) << error;
  // The design library gives its go-ahead for the bars.
  kvqtest::WriteBytes(kvqhost::RcDesignFile(folder), R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})");
  const auto BarElements = [&folder](const std::wstring& lines) {
    kvqtest::WriteBytes(folder / "EPP.DAT", Cp936File(lines));
    kvqhost::ClearProgressCalls();
    const DataModel* model = DataModel::Instance();
    EXPECT_FALSE(model->m_mapNode.empty());
    // One transfer run: the structure model is loaded once.
    const std::vector<kvqhost::ProgressCall>& calls = kvqhost::ProgressCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kvqhost::ProgressCall{L"SetText", L"载入结构模型及荷载信息..."}),
              1);
    return model->m_mapBarElem.size();
  };
  const std::size_t whole = BarElements(L"单位制:\r\n");
  const std::size_t halves = BarElements(L"杆件细分选项:1|1|1\r\n杆件细分段数:2|2|2\r\n");
  EXPECT_GT(whole, 0u);
  EXPECT_GT(halves, whole);
  DataModel::FreeInstance();
}

// A sibling module's all-elastic switch belongs to the export model's transfer run: that run makes
// the example's host slabs elastic (kind 3), and a normal gendata after it in the same process
// writes the fea.dat it wrote before.
TEST(AbaqusModelInstanceExample, TheAllElasticSwitchReachesTheTransferRunAlone) {
  kvqtest::TempFolder project(true);
  std::string error;
  const fs::path folder = kvqtest::CopyExample("frame-2storey", project.path());
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder, error)) << error;
  kvqtest::WriteBytes(kvqhost::RcDesignFile(folder), R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})");
  kvqtest::WriteBytes(folder / "EPP.DAT", Cp936File(L"单位制:\r\n"));
  const auto hostSlabKinds = [] {
    std::vector<int> kinds;
    for (const auto& [id, slab] : GetAnalysisData().slabs)
      if (slab.hostEntityId > 0) kinds.push_back(slab.slabKind);
    return kinds;
  };
  OnCmdGenData();
  const std::string before = kvqtest::ReadBytes(folder / "fea.dat");
  const std::vector<int> normalKinds = hostSlabKinds();
  ASSERT_FALSE(normalKinds.empty());
  EXPECT_EQ(std::count(normalKinds.begin(), normalKinds.end(), 3), 0);

  DataModel::SetAllESlab(1);
  DataModel::Instance();
  const std::vector<int> transferKinds = hostSlabKinds();
  EXPECT_EQ(transferKinds, std::vector<int>(normalKinds.size(), 3));
  DataModel::FreeInstance();

  OnCmdGenData();
  EXPECT_EQ(hostSlabKinds(), normalKinds);
  EXPECT_EQ(kvqtest::ReadBytes(folder / "fea.dat"), before);
  DataModel::SetAllESlab(0);
}

}  // namespace
