// The elasto-plastic hand-over of analysis kind 5: the file list, the wave list, the parameter
// file and the solver tables beside the deck, and the call of the solver's library after the decks.
#include "AbaqusJobFixture.h"
#include "core/Journal.h"
#include "export/abaqus/driver/HandOverFiles.h"
#include "win/Modules.h"

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using abaqustest::AbaqusJobTest;
using abaqustest::ReadAll;

// Splits at CRLF pairs and drops what follows the last one: "a\r\n\r\nb" gives {"a", ""}. Empty
// lines are kept, so a blank entry still counts, and an unterminated last line shows up as one
// line too few.
std::vector<std::string> LinesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  return lines;
}

// Cuts off whatever the journal puts before the entry's name, so a call can be compared from
// position 0. Journal lines of earlier exports would be counted too, which is why the tests clear
// the journal first.
std::vector<std::wstring> HandOverCalls() {
  std::vector<std::wstring> calls;
  for (const std::wstring& line : kvq::core::JournalLines())
    if (line.find(L"WriteKVQEPData") != std::wstring::npos) calls.push_back(line.substr(line.find(L"WriteKVQEPData")));
  return calls;
}

// A null module handle asks for the path of the running program; the length returned leaves out
// the terminating zero, so the string ends at the last character of the path.
fs::path HostFolder() {
  std::vector<wchar_t> buffer(4096, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
  return kvq::ToFsPath(std::wstring(buffer.data(), length)).parent_path();
}

// The base set-up runs first, so kind 5 and run mode 1 stand whatever it puts into the model and
// the driver.
class AbaqusHandOver : public AbaqusJobTest {
 protected:
  void SetUp() override {
    AbaqusJobTest::SetUp();
    model.m_nAnalysisKind = 5;
    driver.m_nRunMode = 1;
  }
  std::string Folder() const { return kvq::ToFsPath(model.m_strProjectFolder.GetString()).string(); }
};

TEST_F(AbaqusHandOver, TheFileListNamesTheSolverFilesAndEndsWithThePeakAccelerations) {
  // The last line of the file list shows these with six decimals: 200 × 0.85 = 170.000000 and 200
  // × 0.65 = 130.000000.
  model.m_dDirPeakAccel = {200.0, 200.0 * 0.85, 200.0 * 0.65};
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  const std::string folder = Folder();
  EXPECT_EQ(ReadAll(root / "direct.txt"), folder + "/STRUCTURE.DAT\r\n" + folder + "/LOADS.DAT\r\n" + folder +
                                              kvq::WideToAnsi(L"/设计结果/wzq.out") + "\r\n" + folder +
                                              "/ACCG.DAT\r\n'NMK',200.000000,170.000000,130.000000,0.02\r\n");
  EXPECT_EQ(ReadAll(root / "PostEP" / "WaveNamesForPostEP.txt"),
            folder + "/PostEP/Implicit_Elastoplasticity/AccelerationX  600   0.020\r\n");
}

TEST_F(AbaqusHandOver, TheParameterFileHas32LinesWithoutMinorFloorsAndTheFloorsAtTheEndWithThem) {
  model.m_nRigidFloorMode = 3;
  model.m_dConstructRatio = 0.5;
  model.m_vecSlabRebarRatio = {0.25, 0.3};
  model.m_strWavePath = {L"x.txt", L"", L"z.txt"};
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  std::vector<std::string> lines = LinesOf(ReadAll(root / "demo.para"));
  // A hard stop, since the indexing below would read past the end of a shorter file.
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines[1], "3");
  EXPECT_EQ(lines[3], "5");
  EXPECT_EQ(lines[7], "0.500000");
  EXPECT_EQ(lines[12], "0");         // the minor floors' count
  EXPECT_EQ(lines[17], "2.000000");  // the slab ratios' count
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 26, lines.end()),
            (std::vector<std::string>{"1.000000", "1.000000", "1.000000", "x.txt", "", "z.txt"}));

  model.m_vecMinorFloor = {2, 5, 7};
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  lines = LinesOf(ReadAll(root / "demo.para"));
  ASSERT_EQ(lines.size(), 36u);
  EXPECT_EQ(lines[12], "3");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 32, lines.end()), (std::vector<std::string>{"3", "2", "5", "7"}));
}

// The solver tables of the hand-over's data file: the wall beams' corners, then the (here empty)
// non-conforming node ties and the slabs' node lists.
constexpr const char* kSolverTables = "WB1000001\r\n1,2,4,3\r\nNonConform Nodes Constraint\r\n0\r\nRoomSlabInf\r\n";

TEST_F(AbaqusHandOver, ASecondExportLeavesOneCopyOfTheSolverTables) {
  // Set 1000001 leads to wall beam 1005 and its corners 1, 2, 3, 4. The table is headed by the
  // set's number and lists the last two corners swapped: 1,2,4,3.
  model.m_mapSetNoWallBeam = {{1000001, 1005}};
  model.m_mapWallBeamCorner = {{1005, {1, 2, 3, 4}}};
  kvqtest::WriteBytes(root / "demo_EP.dat", "left from before\r\n");
  // The old content must be gone after the first run, and the second must replace the first one's
  // tables; appending would show in either comparison.
  for (int run = 0; run < 2; ++run) {
    ASSERT_TRUE(driver.WriteInfoToAbaqus(1));
    EXPECT_EQ(ReadAll(root / "demo_EP.dat"), kSolverTables) << run;
  }
}

TEST_F(AbaqusHandOver, TheSolverLibraryIsCalledOnceAfterTheDecksWithTheModel) {
  model.m_mapNode[1000001];
  model.m_mapNode[1000002];
  kvq::core::ClearJournal();
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  const std::vector<std::wstring> calls = HandOverCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].find(L"WriteKVQEPData kind=5 nodes="), 0u);

  // A library of our own in its place sees the decks and the hand-over files already written.
  static std::vector<bool> seen;
  // Static, because a lambda converts to a plain function pointer only without captures; being
  // static, the list has to be emptied by hand.
  seen.clear();
  static fs::path folder;
  folder = root;
  using Entry = void (*)(kvq::abaqus::DataModel*);
  const Entry entry = [](kvq::abaqus::DataModel* m) {
    seen = {m != nullptr && m->m_nAnalysisKind == 5, fs::exists(folder / "demo.bat"),
            fs::exists(folder / "demo_Elements.inp"), fs::exists(folder / "demo.para")};
  };
  kvq::RegisterInProcessLibrary(HostFolder() / "viltra.dll", {{"WriteKVQEPData", reinterpret_cast<FARPROC>(entry)}});
  // The first export left these files behind; unless they are removed, finding them inside the
  // call would not prove that this run wrote them before it.
  for (const char* name : {"demo.bat", "demo_Elements.inp", "demo.para"}) fs::remove(root / name);
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  EXPECT_EQ(seen, (std::vector<bool>{true, true, true, true}));

  // A library without the entry: nothing is called and nothing is said.
  kvq::RegisterInProcessLibrary(HostFolder() / "viltra.dll", {});
  // Drops the call journalled by the first export, which would otherwise be found below.
  kvq::core::ClearJournal();
  EXPECT_TRUE(driver.CreateAbaFile(store, nullptr));
  EXPECT_TRUE(HandOverCalls().empty());
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(AbaqusHandOver, OtherKindsWriteNoHandOverFilesAndCallNoLibrary) {
  model.m_nAnalysisKind = 2;
  kvq::core::ClearJournal();
  ASSERT_TRUE(driver.CreateAbaFile(store, nullptr));
  for (const char* name : {"direct.txt", "demo.para", "demo_EP.dat"}) EXPECT_FALSE(fs::exists(root / name)) << name;
  EXPECT_TRUE(HandOverCalls().empty());
}

TEST_F(AbaqusHandOver, AChineseProjectNameGivesYPartFilesWhileTheHandOverFilesKeepTheProjectPath) {
  UseProjectName("演示工程");
  model.m_mapSetNoWallBeam = {{1000001, 1005}};
  model.m_mapWallBeamCorner = {{1005, {1, 2, 3, 4}}};
  ASSERT_TRUE(driver.WriteInfoToAbaqus(1));
  for (const char* name : {"Y.inp", "Y_Nodes.inp", "Y.bat", "direct.txt", "演示工程.para", "演示工程_EP.dat"})
    EXPECT_TRUE(fs::exists(root / name)) << name;
  // The substitute name Y is for the deck's part files alone.
  EXPECT_FALSE(fs::exists(root / "Y_EP.dat"));
  EXPECT_FALSE(fs::exists(root / "Y.para"));
  EXPECT_EQ(ReadAll(root / "演示工程_EP.dat"), kSolverTables);
}

TEST_F(AbaqusHandOver, WithoutTheFileListNoFurtherHandOverFileIsWritten) {
  // A folder of this name keeps the file list from being opened for writing. The deck still comes
  // out, but the steps after the list are skipped.
  fs::create_directories(root / "direct.txt");
  driver.WriteInfoToAbaqus(1);
  EXPECT_TRUE(fs::exists(root / "demo.bat"));
  EXPECT_FALSE(fs::exists(root / "demo.para"));
  EXPECT_FALSE(fs::exists(root / "PostEP"));
}

}  // namespace
