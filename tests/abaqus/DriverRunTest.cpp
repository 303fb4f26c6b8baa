// The ABAQUS export as a whole: the files each analysis kind writes into its job folder, the log of
// a run with its clock lines, the progress of the conversion and of the writing.
#include "AbaqusJobFixture.h"
#include "LogRecorder.h"
#include "building/Parameters.h"
#include "export/abaqus/driver/LoadsLeftOut.h"
#include "export/abaqus/driver/RunLog.h"
#include "host/ProcessUI.h"
#include "resources/StringTable.h"
#include "win/LocalTime.h"
#include "win/Ticks.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace abaqustest;
using kvq::abaqus::MailControl;

// Only the clock fields are set, so an end on the next day shows only by being earlier than the
// start.
SYSTEMTIME At(int hours, int minutes, int seconds) {
  SYSTEMTIME time;
  time.wHour = static_cast<WORD>(hours);
  time.wMinute = static_cast<WORD>(minutes);
  time.wSecond = static_cast<WORD>(seconds);
  return time;
}

// The clock gives the times in turn (the last one again when they run out).
void ClockReads(std::vector<SYSTEMTIME> times) {
  // The counter is shared so that copies of the callback go on from the same place. With two times
  // the readings take index 0, then 1, then 1 again. The list must not be empty, because size() -
  // 1 would wrap around and the index would run past the end.
  auto next = std::make_shared<std::size_t>(0);
  kvq::SetLocalTimeSource([times, next] { return times[std::min(times.size() - 1, (*next)++)]; });
}

using AbaqusDriverRun = AbaqusJobTest;

TEST_F(AbaqusDriverRun, EachAnalysisKindFillsItsJobFolderWithItsFiles) {
  // The report of the loads the deck leaves out comes with every kind.
  const std::set<std::string> always = {"log.txt",
                                        "未导出荷载.txt",
                                        "demo.inp",
                                        "demo_Nodes.inp",
                                        "demo_Elements.inp",
                                        "demo_Sections.inp",
                                        "demo_Material.inp",
                                        "demo_Boundary+Constraint.inp",
                                        "demo_Loads+OutPut.inp",
                                        "demo_postprocess.inp",
                                        "inputdate.ite",
                                        "demo.bat"};
  // The extra files are those a kind writes on top of the common set.
  struct Case {
    int kind;
    const char* folder;  // "" for the project folder
    std::set<std::string> extra;
  };
  const Case cases[] = {
      {0, "Linear Elastic", {}},
      {1, "Pushover", {"demo_Rebar.inp"}},
      {2, "Implicit Elastoplasticity", {"demo_Rebar.inp"}},
      {3, "Explicit Elastoplasticity", {"demo_Rebar.inp", "demo_xpl.inp"}},
      {4, "FullExplicit Elastoplasticity", {"demo_Rebar.inp"}},
      {5, "", {"demo_Rebar.inp", "demo_xpl.inp", "direct.txt", "demo.para", "demo_EP.dat"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Kind 5 has no job folder of its own and writes straight into the project folder.
    const fs::path folder = *c.folder != '\0' ? JobFolder(c.folder) : root;
    // For kind 5 the project folder itself is compared, so files lying there from before would
    // count as written by the run.
    for (const std::string& name : FileNames(root)) fs::remove(root / name);
    // A fresh model for each kind, so nothing read or set in one run reaches the next.
    kvq::abaqus::DataModel run;
    run.m_nAnalysisKind = c.kind;
    run.m_strProjectFolder = model.m_strProjectFolder;  // with the design results' mass summary
    MailControl control;
    control.SetModelData(&run);
    control.m_nRunMode = 1;
    control.CreateAbaFile(store, nullptr);
    std::set<std::string> expected = always;
    expected.insert(c.extra.begin(), c.extra.end());
    // The sets must be equal: a file too many fails the test just as a missing one does.
    EXPECT_EQ(FileNames(folder), expected);
    // The export folder is there for every kind, also the hand-over's.
    EXPECT_TRUE(fs::is_directory(root / "AbaqusInpFiles"));
  }
  // Linear elastic with bars as steel writes the reinforcement file too.
  model.m_bBarRebarAsSteel = 1;
  // The folder still holds the files of the kind 0 run, but the comparison above showed no
  // demo_Rebar.inp among them, so the file found below comes from this run.
  driver.m_nRunMode = 1;
  driver.CreateAbaFile(store, nullptr);
  EXPECT_TRUE(fs::exists(JobFolder("Linear Elastic") / "demo_Rebar.inp"));
}

// The loads the deck could not take are told per case in kN, on the command line and in the report
// beside the deck; a report saying nothing is left out replaces it at the next export.
TEST_F(AbaqusDriverRun, TheLoadsTheDeckLeavesOutAreToldPerCaseAndWrittenBesideTheDeck) {
  // The report is called on its own here, without the export that would make the folder.
  const fs::path folder = JobFolder("Linear Elastic");
  fs::create_directories(folder);
  const CString jobFolder = (kvq::FromFsPath(folder) + L"/").c_str();
  const std::vector<std::wstring> expected = {
      L"ABAQUS文件未含的荷载：工况DEAD，竖向合力72.0 kN（向下为正），请另行补充。",
      L"ABAQUS文件未含的荷载：工况LIVE，竖向合力42.0 kN（向下为正），请另行补充。"};
  kvq::abaqus::FeaInfoReader reader;
  // The dead load comes first and the live load second, in kN; the texts give them with one
  // decimal.
  reader.m_slabLoadsLeftOut = {72.0, 42.0};
  ASSERT_TRUE(kvq::abaqus::ReportAbaqusLoadsLeftOut(reader, jobFolder));
  std::vector<std::wstring> told;
  // The command line may hold other lines, so only those with the report's wording are compared.
  for (const std::wstring& line : kvqhost::CommandLineLines())
    if (line.find(L"ABAQUS文件未含的荷载") != std::wstring::npos) told.push_back(line);
  EXPECT_EQ(told, expected);
  // The file is in code page 936, one line per load case, each ended by CR LF.
  EXPECT_EQ(kvq::CodePageToWideString(ReadAll(folder / "未导出荷载.txt"), 936),
            expected[0] + L"\r\n" + expected[1] + L"\r\n");

  // With nothing left out the report is still written, as a single line. Comparing the whole file
  // shows that the two earlier lines were replaced and not added to.
  reader.m_slabLoadsLeftOut = {};
  ASSERT_TRUE(kvq::abaqus::ReportAbaqusLoadsLeftOut(reader, jobFolder));
  EXPECT_EQ(kvq::CodePageToWideString(ReadAll(folder / "未导出荷载.txt"), 936),
            std::wstring(L"ABAQUS文件含模型的全部竖向荷载，无未导出的荷载。\r\n"));
}

TEST_F(AbaqusDriverRun, TheLogHasTheWaveTheStartTheSummaryTheEndAndTheTotalAcrossMidnight) {
  // The first reading is the start and the second the end: 10 s up to midnight and 10 s after it
  // make the total of 00:00:20.
  ClockReads({At(23, 59, 50), At(0, 0, 10)});
  // The first path stays empty, so the log has to pass over it to find the wave's name.
  model.m_strWavePath[1] = L"D:\\waves\\RGB1.txt";
  model.m_dPeakAccel = 220;
  model.m_nStrengthKind = 1;
  model.m_fDeadFactor = 1.2f;
  model.m_fLiveFactor = 0.5f;
  model.m_nRigidFloorMode = 2;
  model.m_nBeamElemType = 3;
  model.m_bIgnoreEndHinge = 1;
  model.m_nHiddenColumnRebar = 1;
  // Not a whole number on purpose: the log rounds it to 450.
  model.m_dB31LengthLimit = 449.6;
  model.m_bOutputNodeAccel = 1;
  // The mode count is not set: the linear analysis tells it after the summary.
  kvqSetPvel(308, 0);
  driver.m_nRunMode = 1;
  driver.CreateAbaFile(store, nullptr);
  const std::wstring log = kvq::AnsiToWide(ReadAll(JobFolder("Linear Elastic") / "log.txt"));
  // The whole text is compared, so the order of the lines is fixed as well as their wording. The
  // first line is the file name RGB1 followed directly by the peak 220, with no space between
  // them.
  EXPECT_EQ(log,
            L"RGB1220\r\n"
            L"*****************Start Transform Time At 23:59:50*****************\r\n"
            L"材料强度：标准值\r\n"
            L"初始组合系数为1.20恒+0.50活\r\n"
            L"刚性楼板：S4R/S3R方式\r\n"
            L"梁单元类型：B33\r\n"
            L"不考虑施工模拟\r\n"
            L"忽略杆件端部铰接\r\n"
            L"不考虑二阶效应\r\n"
            L"杆件钢筋等效型钢壁等厚：否\r\n"
            L"暗柱钢筋单元：圆形杆\r\n"
            L"转B31单元的长度限制mm：450\r\n"
            L"是否输出节点速度:否\r\n"
            L"是否输出节点加速度:是\r\n"
            L"是否输出楼板内部节点:否\r\n"
            L"ABAQUS数据：错误：振型数（分析参数308）为0，未设置；未写频率提取步，也未写振型叠加时程步。"
            L"请设置振型数后重新转换。\r\n"
            L"*****************End Transform Time At 00:00:10*****************\r\n"
            L"*****************Total Transform Time 00:00:20*****************\r\n");
}

TEST_F(AbaqusDriverRun, TheElapsedTimeBorrowsAcrossMinutesHoursAndMidnight) {
  // From 9:58:30 to 10:02:15 the seconds give 15 − 30, so a minute is borrowed and 45 remain; the
  // minutes give 2 − 1 − 58, so an hour is borrowed and 3 remain; no hours are left, hence
  // 00:03:45. Equal times give zero, not a full day.
  struct Case {
    SYSTEMTIME start, end;
    const wchar_t* total;
  };
  const Case cases[] = {
      {At(23, 59, 50), At(0, 0, 10), L"00:00:20"}, {At(9, 5, 7), At(9, 5, 7), L"00:00:00"},
      {At(9, 58, 30), At(10, 2, 15), L"00:03:45"}, {At(22, 30, 0), At(1, 15, 0), L"02:45:00"},
      {At(10, 0, 30), At(11, 0, 10), L"00:59:40"}, {At(8, 0, 0), At(20, 9, 5), L"12:09:05"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kvq::abaqus::ClockText(kvq::abaqus::ElapsedClock(c.start, c.end)), CString(c.total)) << c.total;
}

TEST_F(AbaqusDriverRun, TheWaveLineNamesTheFirstWaveFileWithoutExtensionAndThePeak) {
  // Both kinds of path separator occur, and a later path is ignored once one is found. The peak is
  // written without decimals, so 70.4 after ELC-3 reads ELC-370. With no path at all the line is
  // empty and the peak is left out too.
  struct Case {
    std::array<const wchar_t*, 3> paths;
    double peak;
    const char* line;
  };
  const Case cases[] = {
      {{L"", L"D:\\waves\\RGB1.txt", L"D:\\z.txt"}, 220, "RGB1220"},
      {{L"/home/me/waves/ELC-3.dat", L"", L""}, 70.4, "ELC-370"},
      {{L"wave.txt", L"", L""}, 35, "wave35"},
      {{L"", L"", L""}, 220, ""},
  };
  for (const Case& c : cases) {
    for (std::size_t i = 0; i < 3; ++i) model.m_strWavePath[i] = c.paths[i];
    model.m_dPeakAccel = c.peak;
    driver.m_nRunMode = 1;
    driver.CreateAbaFile(store, nullptr);
    const std::string log = ReadAll(JobFolder("Linear Elastic") / "log.txt");
    // When there is no wave the log begins with the line end itself, so find answers 0 and the
    // text compared is empty.
    EXPECT_EQ(log.substr(0, log.find("\r\n")), c.line);
  }
}

TEST_F(AbaqusDriverRun, DivStrSplitsAtTheSeparatorKeepingOnlyALeadingEmptyPart) {
  // Parts are what the call adds to the list; an empty list stands for a text without a separator,
  // which adds nothing. Of the empty parts only one at the very start is kept: three separators in
  // a row or one at the end leave no gap in the result.
  struct Case {
    const wchar_t* text;
    std::vector<CString> parts;
  };
  const Case cases[] = {
      {L"a\\b", {L"a", L"b"}},
      {L"ab", {}},
      {L"\\a", {L"", L"a"}},
      {L"a\\\\\\b\\", {L"a", L"b"}},
      {L"D:\\w\\RGB1.txt", {L"D:", L"w", L"RGB1.txt"}},
  };
  for (const Case& c : cases) {
    // The list is not empty beforehand, which shows that the call appends and does not clear it.
    std::vector<CString> parts = {L"kept"};
    const int count = MailControl::DivStr(c.text, parts, L'\\');
    std::vector<CString> expected = {L"kept"};
    if (!c.parts.empty()) expected.insert(expected.end(), c.parts.begin(), c.parts.end());
    EXPECT_EQ(parts, expected) << CString(c.text).str();
    // The count is the size of the whole list, earlier entries included: splitting a\b after
    // "kept" answers 3. Without a separator it answers 0, although the list still holds "kept".
    EXPECT_EQ(count, c.parts.empty() ? 0 : static_cast<int>(expected.size()));
  }
}

TEST_F(AbaqusDriverRun, AnInteractiveRunReportsItsStepsOnTheWindowAnAutomaticRunNothing) {
  InterFacePb window;
  // The run mode is left as the fixture has it, which makes this the interactive run; mode 1 below
  // is the automatic one.
  driver.CreateAbaFile(store, &window);
  std::vector<int> positions;
  for (const auto& step : window.m_vecSteps) positions.push_back(step.first);
  // Reading: materials, floors, walls, bars, slabs; writing: nodes to the job script.
  EXPECT_EQ(positions, (std::vector<int>{5, 10, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 85, 90}));
  EXPECT_EQ(window.m_vecSteps.front().second, CString(L"读取材料信息"));
  EXPECT_EQ(window.m_vecSteps.back().second, CString(L"输出命令文件"));

  InterFacePb unused;
  MailControl automatic;
  automatic.SetModelData(&model);
  automatic.m_nRunMode = 1;
  // The window is passed in all the same, so it is the run mode and not a null pointer that keeps
  // it silent.
  automatic.CreateAbaFile(store, &unused);
  EXPECT_TRUE(unused.m_vecSteps.empty());
  // Looked at after both runs: neither of them goes through the host's own progress display.
  EXPECT_TRUE(kvqhost::ProcessUICalls().empty());
}

TEST_F(AbaqusDriverRun, ReadingWithHostProgressShowsTheHostTextsAndTheElapsedTime) {
  DWORD now = 1000;
  // Each reading moves the clock on by 1500 ms, so the times shown count the readings. The
  // callback holds a reference to the local variable and must be taken out again before the test
  // ends.
  kvq::SetTickSource([&now] { return now += 1500; });
  driver.ReadInfoFromFea(store, 0);
  kvq::SetTickSource(nullptr);
  std::vector<std::wstring> logLines;
  std::vector<int> positions;
  std::vector<std::wstring> times;
  // The host records its calls in one list; they are sorted here by operation, each kind keeping
  // its order.
  for (const kvqhost::ProcessUICall& call : kvqhost::ProcessUICalls()) {
    if (call.operation == L"AddLogStr") logLines.push_back(call.text);
    if (call.operation == L"SetPos") positions.push_back(call.first);
    if (call.operation == L"SetTotalTime") times.push_back(call.text);
  }
  EXPECT_EQ(positions, (std::vector<int>{0, 5, 10, 12, 15, 20, 25, 50}));
  EXPECT_EQ(logLines.front(), L"读取计算数据：");
  EXPECT_EQ(logLines[1], L"   读取材料信息...");
  EXPECT_EQ(logLines.back(), L"   读取楼板的信息...");
  // Each step reads the clock once, 1.5 s after the last reading.
  EXPECT_EQ(times.front(), L" 0:00:01.50");
  // The starting reading counts as zero; the seventh after it gives 7 × 1.5 s = 10.5 s.
  EXPECT_EQ(times.back(), L" 0:00:10.50");
}

TEST_F(AbaqusDriverRun, SectionsWithoutMaterialGiveOneMessageNamingThemAll) {
  // The sections a bar step leaves are checked after it: here put in by hand before the run.
  for (const wchar_t* name : {L"B-1", L"B-2", L"C-1"}) model.m_mapSection[name].name = name;
  // Steel alone is enough for a section, so C-1 must not appear in the message.
  model.m_mapSection[L"C-1"].steelMaterial = L"Q345";
  driver.m_nRunMode = 1;
  driver.ReadInfoFromFea(store, 1);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"Material Err：以下截面既无混凝土材料也无钢材：B-1, B-2"});
}

TEST_F(AbaqusDriverRun, APartFileThatCannotBeOpenedIsSkippedAndLoggedAMissingMasterDeckStopsTheRun) {
  // Has to exist before the writing starts, to catch the error told during it.
  kvqtest::LogRecorder log;
  const fs::path folder = JobFolder("Linear Elastic");
  // Opening a file fails where a folder has its name. The call makes the job folder as well.
  fs::create_directories(folder / "demo_Sections.inp");  // a folder where the file should go
  driver.m_nRunMode = 1;
  driver.WriteInfoToAbaqus(0);
  EXPECT_TRUE(fs::exists(folder / "demo_Material.inp"));
  EXPECT_TRUE(fs::exists(folder / "demo.bat"));
  // Stops the test here if nothing was logged, since the next line reads the first entry.
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find(L"demo_Sections.inp"), std::wstring::npos);

  // Clears the files of the first run, so that any file found afterwards would come from the
  // second.
  fs::remove_all(folder);
  fs::create_directories(folder / "demo.inp");
  driver.WriteInfoToAbaqus(0);
  // The folder named demo.inp is still there, but only files are listed, so the empty set means
  // that not even the parts were written.
  EXPECT_EQ(FileNames(folder), std::set<std::string>{});
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 1u);
  EXPECT_NE(kvqhost::FilesNotWritten()[0].file.find(L"demo.inp"), std::wstring::npos);
}

TEST_F(AbaqusDriverRun, AnExportMissingAFileItNeedsAnswersFalseAndItsLogEndsSayingSo) {
  const fs::path folder = JobFolder("Linear Elastic");
  driver.m_nRunMode = 1;
  // The material file has to stay last: the check after the loop looks at the folder as its run
  // left it.
  for (const char* blocked : {"demo.inp", "demo.bat", "demo_Material.inp"}) {
    SCOPED_TRACE(blocked);
    // Removes the folder that blocked the previous file along with that run's output, so one file
    // at a time is blocked.
    fs::remove_all(folder);
    fs::create_directories(folder / blocked);  // a folder where the file should go
    EXPECT_FALSE(driver.CreateAbaFile(store, nullptr));
    const std::string log = ReadAll(folder / "log.txt");
    // Takes the last line with its line end. The search starts three characters before the end,
    // which passes over the final CR LF and finds the one before it; adding 2 steps past that one.
    const std::string tail = log.substr(log.rfind("\r\n", log.size() - 3) + 2);
    EXPECT_EQ(kvq::AnsiToWide(tail), L"*****************导出中止：有文件未能写出*****************\r\n");
    // An aborted run closes with the message above in place of the end line.
    EXPECT_EQ(log.find("End Transform Time"), std::string::npos);
  }
  // A material file that cannot be written does not keep the others from being written.
  EXPECT_TRUE(fs::exists(folder / "demo_Loads+OutPut.inp"));

  // Nothing blocks a file any more, so the same driver can now succeed: an earlier failure does
  // not stick to it.
  fs::remove_all(folder);
  ClockReads({At(10, 0, 0), At(10, 0, 5)});
  EXPECT_TRUE(driver.CreateAbaFile(store, nullptr));
  EXPECT_NE(ReadAll(folder / "log.txt").find("Total Transform Time 00:00:05"), std::string::npos);
}

TEST_F(AbaqusDriverRun, TheLogSummaryReadsInEnglishWhenEnglishIsChosen) {
  // A single time serves every reading, so start and end are the same.
  ClockReads({At(10, 0, 0)});
  model.m_nStrengthKind = 0;
  model.m_fDeadFactor = 1.0f;
  model.m_fLiveFactor = 0.5f;
  model.m_bOutputNodeVelocity = 1;
  driver.m_nRunMode = 1;
  // The language holds for the whole process. It must be set before the export, which writes the
  // log, and set back right after it so that later tests read Chinese texts again.
  kvq::res::SetUiLanguage(kvq::res::kLanguageEnglish);
  driver.CreateAbaFile(store, nullptr);
  kvq::res::SetUiLanguage(kvq::res::kLanguageChinese);
  const std::string log = ReadAll(JobFolder("Linear Elastic") / "log.txt");
  // Only the presence of these lines is checked, not their order. Accelerations read "no" because
  // only the velocities were switched on.
  for (const char* line : {"Material strength: design values\r\n", "Initial combination: 1.00 dead + 0.50 live\r\n",
                           "Node velocities written: yes\r\n", "Node accelerations written: no\r\n"})
    EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace
