// The job script of an ABAQUS export and the set-up of an installed ABAQUS: the command lines per
// analysis kind and run mode, the post-processing files copied beside the job, the job-name rule,
// and the edits of ABAQUS's site file.
#include "AbaqusJobFixture.h"
#include "export/abaqus/deck/SiteFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace abaqustest;

using AbaqusJobScript = AbaqusJobTest;

// Runs the export once per row and compares the batch file byte for byte. The rows share one
// project, so the loop clears what a row leaves behind: the registry before the run and the copied
// post-processing script after it.
TEST_F(AbaqusJobScript, TheScriptPerKindRunModeAndInstallation) {
  struct Case {
    int kind;
    int runMode;
    bool installed;
    // Empty for kind 5, whose files go straight into the project root; the loop tests the first
    // character to choose between the two places.
    const char* folder;
    const char* script;
  };
  // Run mode 0 ends the script with "Pause" and no line break. The "cae noGUI" line needs both
  // mode 0 and an installation, so {0, 0, false} keeps the Pause but loses that line. Kind 3 has
  // two jobs, the second continuing from the first through oldjob=demo.
  const Case cases[] = {
      {0, 1, true, "Linear Elastic", "call abaqus job=demo int cpus=4\r\n"},
      {0, 0, true, "Linear Elastic",
       "call abaqus job=demo int cpus=4\r\ncall abaqus cae noGUI=doubleAba_KVQ.pyc\r\nPause"},
      {0, 0, false, "Linear Elastic", "call abaqus job=demo int cpus=4\r\nPause"},
      {3, 1, true, "Explicit Elastoplasticity",
       "call abaqus job=demo double int cpus=4\r\ncall abaqus job=demo_xpl oldjob=demo double int cpus=4\r\n"},
      {3, 0, true, "Explicit Elastoplasticity",
       "call abaqus job=demo double int cpus=4\r\ncall abaqus job=demo_xpl oldjob=demo double int cpus=4\r\n"
       "call abaqus cae noGUI=doubleAba_KVQ.pyc\r\nPause"},
      {3, 0, false, "Explicit Elastoplasticity",
       "call abaqus job=demo double int cpus=4\r\ncall abaqus job=demo_xpl oldjob=demo double int cpus=4\r\nPause"},
      {5, 1, false, "", "call abaqus job=demo double int cpus=4\r\n"},
      {5, 0, true, "", "call abaqus job=demo double int cpus=4\r\ncall abaqus cae noGUI=doubleAba_KVQ.pyc\r\nPause"},
      {5, 0, false, "", "call abaqus job=demo double int cpus=4\r\nPause"},
  };
  // The post-processing files are there for every row, installed or not, so a row without a copy
  // shows that the export held it back, not that the source was lacking.
  InstallProductFiles({{"Python278/doubleAba_KVQ.pyc", "post"},
                       {"Python278/sub/singleAba_KVQ.pyc", "one"},
                       {"Python262/MAT.CSV", "table"},
                       {"Python262/.svn/MAT.CSV.svn-base", "no"}});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " mode " << c.runMode << (c.installed ? " installed" : ""));
    // Drops the installation of the row before; otherwise a row with installed = false would still
    // find ABAQUS.
    kvq::SetRegistryFile({});
    if (c.installed) InstallAbaqus("6.14-1", "usub_lib_dir='x'\r\n");
    model.m_nAnalysisKind = c.kind;
    driver.m_nRunMode = c.runMode;
    driver.WriteInfoToAbaqus(0);
    const fs::path folder = *c.folder != '\0' ? JobFolder(c.folder) : root;
    EXPECT_EQ(ReadAll(folder / "demo.bat"), c.script);
    const bool copied = c.runMode == 0 && c.installed;
    EXPECT_EQ(fs::exists(folder / "doubleAba_KVQ.pyc"), copied);
    // Rows of one kind write to the same folder. Without this, the copy made by {0, 0, true} would
    // still be there for {0, 0, false} and fail its check. Removing a file that does not exist is
    // no error.
    fs::remove(folder / "doubleAba_KVQ.pyc");
  }
  // The hand-over's interactive run copies the solver's table once (the ".svn" copy is skipped).
  EXPECT_EQ(ReadAll(root / "MAT.CSV"), "table");
  EXPECT_FALSE(fs::exists(root / "MAT.CSV.svn-base"));
}

// The single-tower script lies only in a subfolder of Python278, so finding it takes a search
// below that folder. Run mode and kind are left at the fixture's values; the expected Pause and
// the "Linear Elastic" folder rest on mode 0 and kind 0.
TEST_F(AbaqusJobScript, OneTowerWithDirectIntegrationTakesTheSingleTowerScriptFoundBelowTheFolder) {
  InstallAbaqus("6.14-1", "");
  InstallProductFiles({{"Python278/sub/singleAba_KVQ.pyc", "one"}});
  model.m_mapTowerFloors[1] = {1, 2};
  model.m_nDynamicSolver = 1;
  driver.WriteInfoToAbaqus(0);
  EXPECT_EQ(ReadAll(JobFolder("Linear Elastic") / "demo.bat"),
            "call abaqus job=demo int cpus=4\r\ncall abaqus cae noGUI=singleAba_KVQ.pyc\r\nPause");
  EXPECT_EQ(ReadAll(JobFolder("Linear Elastic") / "singleAba_KVQ.pyc"), "one");
}

TEST_F(AbaqusJobScript, AProjectNamedWithChineseCharactersGivesTheJobNameY) {
  UseProjectName("演示工程");
  driver.m_nRunMode = 1;
  driver.WriteInfoToAbaqus(0);
  const fs::path folder = JobFolder("Linear Elastic");
  EXPECT_EQ(ReadAll(folder / "Y.bat"), "call abaqus job=Y int cpus=4\r\n");
  // The replaced name reaches every file named after the job, while inputdate.ite keeps its fixed
  // name.
  for (const char* name : {"Y.inp", "Y_Nodes.inp", "Y_postprocess.inp", "inputdate.ite"})
    EXPECT_TRUE(fs::exists(folder / name)) << name;
  // The deck includes its parts by file name, so this line has to change together with the names
  // on disk, or the job would not find its nodes.
  EXPECT_NE(ReadAll(folder / "Y.inp").find("*Include,inp=Y_Nodes.inp\r\n"), std::string::npos);
  EXPECT_EQ(model.m_strResultFile, CString(L"Y.odb"));
  // The result of the implicit-then-explicit kind is that of its explicit job.
  model.m_nAnalysisKind = 3;
  driver.WriteInfoToAbaqus(0);
  EXPECT_EQ(model.m_strResultFile, CString(L"Y_xpl.odb"));
}

// A name holding what a deck's keyword line drops or splits (blanks, commas) or what a batch line
// runs (&, %, parentheses) is no job name: the job is Y, and the command line says why.
TEST_F(AbaqusJobScript, ANameTheDeckOrTheScriptCannotCarryGivesTheJobNameYAndIsTold) {
  driver.m_nRunMode = 1;
  for (const char* name : {"x & calc", "my frame", "a,b", "p%PATH%", "f(2)"}) {
    SCOPED_TRACE(name);
    // Every name in the list gives the same Y.bat, so files left by the name before would satisfy
    // the checks even if this run wrote nothing.
    fs::remove_all(root / "AbaqusInpFiles");
    UseProjectName(name);
    kvqhost::ClearCommandLine();
    driver.WriteInfoToAbaqus(0);
    const fs::path folder = JobFolder("Linear Elastic");
    EXPECT_EQ(ReadAll(folder / "Y.bat"), "call abaqus job=Y int cpus=4\r\n");
    EXPECT_NE(ReadAll(folder / "Y.inp").find("*Include,inp=Y_Nodes.inp\r\n"), std::string::npos);
    EXPECT_EQ(FileNames(folder).count(std::string(name) + ".bat"), 0u);
    const std::vector<std::wstring> lines = kvqhost::CommandLineLines();
    // One line has to hold both the refused name and the replacement. None of the names contains a
    // capital Y, so the second search cannot be met by the name itself.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::wstring& line) {
      return line.find(kvq::Utf8ToWide(name)) != std::wstring::npos && line.find(L"Y") != std::wstring::npos;
    }));
  }
  // Letters, digits, "_", "-" and "." stay the job's name.
  UseProjectName("frame-2storey_v1.2");
  driver.WriteInfoToAbaqus(0);
  EXPECT_EQ(ReadAll(JobFolder("Linear Elastic") / "frame-2storey_v1.2.bat"),
            "call abaqus job=frame-2storey_v1.2 int cpus=4\r\n");
}

// The project folder's own name is taken as it is: a backslash in it is no separator here, and a
// line break in it stays inside the master deck's comment line.
TEST_F(AbaqusJobScript, TheProjectFolderKeepsABackslashAndALineBreakMakesNoDeckLine) {
  // Written unchanged into the deck, this name would start a new line with *INCLUDE, which ABAQUS
  // reads as a keyword. The folder needs a file system that allows a line break and a backslash in
  // a name.
  const fs::path project = root / "a\\b\n*INCLUDE, INPUT=evil.inp";
  fs::create_directories(project);
  kvqhost::SetProjectLocation(project, L"demo");
  driver.m_nRunMode = 1;
  ASSERT_TRUE(driver.WriteInfoToAbaqus(0));
  const fs::path folder = project / "AbaqusInpFiles" / "Linear Elastic";
  EXPECT_EQ(ReadAll(folder / "demo.bat"), "call abaqus job=demo int cpus=4\r\n");
  // A folder "a" would mean that the backslash had been taken as a separator and the path split
  // into "a" and "b".
  EXPECT_FALSE(fs::exists(root / "a"));
  const std::string deck = ReadAll(folder / "demo.inp");
  std::istringstream lines(deck);
  for (std::string line; std::getline(lines, line);) {
    if (line.find("evil.inp") != std::string::npos) {
      // rfind with position 0 matches only at the start of the line, so the text must stand behind
      // "**", ABAQUS's mark for a comment.
      EXPECT_EQ(line.rfind("**File ", 0), 0u) << line;
    }
  }
  std::string shown = (folder / "demo.inp").string();
  // The deck shows the line break as "?", so the expected path gets the same change; the backslash
  // stays.
  shown[shown.find('\n')] = '?';
  EXPECT_NE(deck.find("**File " + shown + " saved by KVQ Writer.\r\n"), std::string::npos) << deck;
}

// A job folder that a link leads outside the project is refused: nothing is written or made there,
// and the host is told.
TEST_F(AbaqusJobScript, AnExportFolderLinkedOutsideTheProjectIsRefused) {
  const fs::path project = root / "project";
  fs::create_directories(project);
  fs::create_directories(root / "elsewhere");
  kvqtest::WriteBytes(root / "elsewhere" / "keep.txt", "k");
  fs::create_directory_symlink(root / "elsewhere", project / "AbaqusInpFiles");
  kvqhost::SetProjectLocation(project, L"demo");
  driver.m_nRunMode = 1;
  EXPECT_FALSE(driver.WriteInfoToAbaqus(0));
  EXPECT_EQ(kvqtest::FilesUnder(root / "elsewhere"), std::vector<std::string>{"keep.txt"});
  // Stops the test on an empty list, since the next line reads its first entry.
  ASSERT_FALSE(kvqhost::FilesNotWritten().empty());
  EXPECT_NE(kvqhost::FilesNotWritten()[0].file.find(L"AbaqusInpFiles"), std::wstring::npos);
}

TEST_F(AbaqusJobScript, WithoutAbaqusTheScriptIsStillWrittenAfterTheMessage) {
  model.m_nAnalysisKind = 2;
  driver.m_nRunMode = 1;
  driver.WriteInfoToAbaqus(0);
  EXPECT_EQ(ReadAll(JobFolder("Implicit Elastoplasticity") / "demo.bat"), "call abaqus job=demo double int cpus=4\r\n");
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"未找到Abaqus安装路径！"});
}

// The site file of a fake installation: the subroutine folder's line and the history limit.
class AbaqusSiteFile : public AbaqusJobTest {
 protected:
  void SetUp() override {
    AbaqusJobTest::SetUp();
    appData = InstallProductFiles({});
    // The literal puts two backslashes between folders in the file, where the value is a quoted
    // Python string. The last folder is the version without its dot and dash: 6.14-1 gives
    // win64_abq6141.
    wanted = "usub_lib_dir='" + appData.string() + "\\\\ABAQUS\\\\win64_abq6141'";
  }
  fs::path appData;
  std::string wanted;
};

TEST_F(AbaqusSiteFile, TheLineIsSetReplacedOrAddedAndTheFileRewrittenWhole) {
  // Starts with its own line break because it is appended to whatever the file ends with. A file
  // that already ends in a break therefore gets an empty line before it.
  const std::string limit = "\r\nmax_history_requests=0";
  struct Case {
    const char* label;
    std::string before;
    std::string after;
  };
  // Replacing the line keeps its neighbours and their line breaks, even a bare "\n". The longer
  // and the shorter old line show that no rest of the old text stays behind. A history limit
  // already present keeps its value, 5 here, and of two subroutine lines the last is the one
  // changed.
  const Case cases[] = {
      {"already set", "import os\r\n  " + wanted + "  \r\n", "import os\r\n  " + wanted + "  \r\n" + limit},
      {"a longer old line",
       "a=1\r\nusub_lib_dir='C:\\\\a\\\\much\\\\longer\\\\folder\\\\of\\\\user\\\\subroutines'\r\nb=2\r\n",
       "a=1\r\n" + wanted + "\r\nb=2\r\n" + limit},
      {"a shorter old line", "usub_lib_dir='x'\nb=2", wanted + "\nb=2" + limit},
      {"no such line", "a=1\r\n", "a=1\r\n\r\n" + wanted + limit},
      {"the limit present", "max_history_requests=5\r\n", "max_history_requests=5\r\n\r\n" + wanted},
      {"the last of two lines", "usub_lib_dir='a'\r\nusub_lib_dir='b'\r\n",
       "usub_lib_dir='a'\r\n" + wanted + "\r\n" + limit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path site = InstallAbaqus("6.14-1", c.before);
    // The site file has the same path in every row, so an old backup is removed to make the one
    // checked below come from this run.
    fs::remove(site.string() + ".bak");
    EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
    EXPECT_EQ(ReadAll(site), c.after);
    EXPECT_EQ(ReadAll(site.string() + ".bak"), c.before);
    // A second run finds everything in place and changes nothing.
    EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
    EXPECT_EQ(ReadAll(site), c.after);
  }
  EXPECT_EQ(driver.m_writer.m_strAbaqusVersion, CString(L"6.14-1"));
}

// Takes the places away one after the other, so each call has to fall back to the next: the SMA
// folder, then a search of the whole SIMULIA folder, then failure with 0. The single message at
// the end also shows that the two fallbacks that succeeded raised none.
TEST_F(AbaqusSiteFile, TheSiteFileOfTheSmaFolderOrFoundBelowTheInstallationIsUsed) {
  const fs::path first = InstallAbaqus("6.14-1", "");
  fs::remove(first);
  const fs::path sma = root / "SIMULIA" / "6.14-1" / "SMA" / "site" / "abaqus_v6.env";
  fs::create_directories(sma.parent_path());
  kvqtest::WriteBytes(sma, "x=1");
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
  EXPECT_EQ(ReadAll(sma), "x=1\r\n" + wanted + "\r\nmax_history_requests=0");

  fs::remove(sma);
  const fs::path deep = root / "SIMULIA" / "other" / "abaqus_v6.env";
  fs::create_directories(deep.parent_path());
  kvqtest::WriteBytes(deep, wanted);
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
  EXPECT_EQ(ReadAll(deep), wanted + "\r\nmax_history_requests=0");

  fs::remove(deep);
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 0);
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"未找到abaqus_v6.env"});
}

// The version is checked before the file is touched: there is not even a backup.
TEST_F(AbaqusSiteFile, AnUnsupportedVersionIsRefusedAndTheFileLeftAlone) {
  const fs::path site = InstallAbaqus("6.13-2", "usub_lib_dir='x'\r\n");
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 0);
  EXPECT_EQ(ReadAll(site), "usub_lib_dir='x'\r\n");
  EXPECT_FALSE(fs::exists(site.string() + ".bak"));
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"现有程序的UMAT、VUMAT可能不适用于Abaqus6.13-2!"});
}

TEST_F(AbaqusSiteFile, WithoutTheProductsFilesTheInstallationFolderFromTheRegistryIsTheBase) {
  kvqhost::SetAppDataFolder(kvq::FromFsPath(root / "nowhere"));
  const fs::path site = InstallAbaqus("6.12-1", "");
  std::string registry = ReadAll(root / "registry.ini");
  registry += "[HKEY_LOCAL_MACHINE\\SOFTWARE\\KVQSoft]\r\n@=D:\\KVQ\\bin\\kvq.exe\r\n";
  // The product's entry is added after InstallAbaqus, which supplies the registry file that is
  // read and extended here. The set-up drops kvq.exe from the value, takes D:\KVQ\bin as the base
  // and doubles the backslashes when writing.
  kvqtest::WriteBytes(root / "registry.ini", registry);
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
  EXPECT_EQ(ReadAll(site), "\r\nusub_lib_dir='D:\\\\KVQ\\\\bin\\\\ABAQUS\\\\win64_abq6121'\r\nmax_history_requests=0");
  // The missing product folder brings a message but does not stop the set-up, which returned 1
  // above.
  EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"未找到KVQSoft配置文件，请确认是否正确安装！"});

  // Neither: nothing is done.
  kvq::SetRegistryFile({});
  InstallAbaqus("6.12-1", "");
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 0);
}

TEST_F(AbaqusSiteFile, AUtf16SiteFileStaysUtf16) {
  // The lengths are given because the text holds zero bytes, at which a plain C string would end.
  // "\0001" is a zero byte followed by the digit 1, as an octal escape takes at most three digits.
  // Mark and text make the 12 bytes compared below.
  const std::string before = std::string("\xFF\xFE", 2) + std::string("a\0=\0001\0\r\0\n\0", 10);
  const fs::path site = InstallAbaqus("6.14-1", before);
  EXPECT_EQ(driver.m_writer.SetupAbaqusEnv(), 1);
  const std::string after = ReadAll(site);
  ASSERT_EQ(after.substr(0, 12), before);
  // Skips the two-byte mark before decoding; the added lines must be in the file's own encoding to
  // come out readable here.
  EXPECT_EQ(kvq::Utf16LEToWide(after.substr(2)),
            L"a=1\r\n\r\n" + kvq::AnsiToWide(wanted) + L"\r\nmax_history_requests=0");
}

}  // namespace
