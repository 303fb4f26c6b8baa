// The blocks of the OpenSees script, each written from a small model made by hand and read back as
// the file holds it; the launcher beside the script; and the reviewers' checker of scripts on the
// whole script of that model with faults planted in it.
#include "OpenSeesChecker.h"
#include "TempFolder.h"
#include "export/opensees/OpenSeesScript.h"
#include "host/CommandFunc.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace kvq::exporter;

using BlockWriter = void (*)(const OpenSeesModel&, ExportTextFile&);

std::string WithCrLf(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// What one block writer puts in the file.
std::string WrittenBlock(BlockWriter writer, const OpenSeesModel& model) {
  ExportTextFile file(std::filesystem::path("block.tcl"));
  writer(model, file);
  EXPECT_TRUE(file.Commit());
  return kvqtest::ReadBytes("block.tcl");
}

OpenSeesNode Node(int number, float x, float y, float z, std::array<float, 3> masses = {},
                  std::array<int, 6> restraints = {}) {
  return {number, x, y, z, masses[0], masses[1], masses[2], restraints};
}

// A column from support 1 up to node 2, a beam on to node 3, both tied to the floor's master 4,
// which also stands on a support holding UX and UY; node 5 is a pinned support.
OpenSeesModel TinyFrame() {
  OpenSeesModel model;
  model.nodes = {
      Node(1, 0, 0, 0, {}, {1, 1, 1, 1, 1, 1}),
      Node(2, 0, 0, 3000, {5, 0, 0}),
      Node(3, 6000, -12.5f, 3000, {0, 7, 0}),
      Node(4, 3000.7f, 0, 3000, {1.5e-5f, 1e-5f, 2500}, {1, 1, 0, 0, 0, 0}),
      Node(5, 6000, 0, 0, {}, {1, 1, 1, 0, 0, 0}),
  };
  model.diaphragms = {{4, {2, 3}}};
  model.fixedNodes = {1, 5, 4};
  model.massNodes = {2, 3, 4};
  model.deadLoads = {{2, {0, 0, -2500, 0, 0, 0.000009f}}, {3, {0.000009f, -0.000009f, -1234.5f, 1e-5f, 1.1e-5f, 1.5e6f}}};
  model.liveLoads = {{3, {12, 0, -0.5f, 0, 0, 0}}};
  model.elements = {
      {1, 1, 2, {0, -1, 0}, 240000, 30000, 3.2e9f, 7.2e9f, 1e9f, 12000},
      {2, 2, 3, {0, 0.7071068f, -0.7071068f}, 180000, 206000, 2.5e8f, 4.5e8f, 2e7f, 80000},
  };
  model.nextNodeNumber = 6;
  model.nextElementNumber = 3;
  return model;
}

TEST(OpenSeesScriptTest, EachBlockOfATinyFrameGivesItsHandCheckedLines) {
  const OpenSeesModel model = TinyFrame();
  struct Case {
    const char* block;
    BlockWriter writer;
    std::string lines;
  };
  const Case cases[] = {
      {"header", &WriteOpenSeesHeader,
       "wipe\nputs \"start\"\nmodel basic -ndm 3 -ndf 6\nfile mkdir Data\nlogFile Data/errorFile.txt\n"},
      // Millimetres to the tenth: 3000.7 and -12.5 as they are, whole millimetres without decimals.
      {"nodes", &WriteOpenSeesNodes,
       "puts \"nodes\"\n"
       "node 1 0 0 0\n"
       "node 2 0 0 3000\n"
       "node 3 6000 -12.5 3000\n"
       "node 4 3000.7 0 3000\n"
       "node 5 6000 0 0\n"},
      // A mass above 1e-5 as itself, 1e-5 and 0 as the stand-in, rotations always the stand-in.
      {"masses", &WriteOpenSeesMasses,
       "puts \"mass\"\n"
       "mass 2 5 1.000000e-009 1.000000e-009 1.000000e-009 1.000000e-009 1.000000e-009\n"
       "mass 3 1.000000e-009 7 1.000000e-009 1.000000e-009 1.000000e-009 1.000000e-009\n"
       "mass 4 1.5e-005 1.000000e-009 2500 1.000000e-009 1.000000e-009 1.000000e-009\n"},
      // Components below 1e-5 in size (the float nearest 1e-5 is below it) are written as zero.
      {"patterns", &WriteOpenSeesPatterns,
       "puts \"deadload\"\n"
       "pattern Plain 1 Linear {\n"
       "load 2 0.000E+000 0.000E+000 -2500 0.000E+000 0.000E+000 0.000E+000\n"
       "load 3 0.000E+000 0.000E+000 -1234.5 0.000E+000 1.1e-005 1.5e+006\n"
       "}\n"
       "puts \"liveload\"\n"
       "pattern Plain 2 Linear {\n"
       "load 3 12 0.000E+000 -0.5 0.000E+000 0.000E+000 0.000E+000\n"
       "}\n"},
      // One line a node: the master on a support holds both; then the supports by their restraints.
      {"fixities", &WriteOpenSeesFixities,
       "puts \"fix\"\n"
       "fix 4 1 1 1 1 1 0\n"
       "fix 1 1 1 1 1 1 1\n"
       "fix 5 1 1 1 0 0 0\n"},
      {"transformations", &WriteOpenSeesTransformations,
       "puts \"transformation\"\n"
       "geomTransf Linear 1  0.000 -1.000 0.000\n"
       "geomTransf Linear 2  0.000 0.707 -0.707\n"},
      // A, E, G, J, Iy, Iz and the transformation's tag.
      {"elements", &WriteOpenSeesElements,
       "puts \"element\"\n"
       "#element elasticBeamColumn $eleTag $iNode $jNode $A $E $G $J $Iy $Iz $transfTag <-mass $massDens> <-cMass>\n"
       "element elasticBeamColumn 1 1 2 240000.000 30000.000 12000.000 1000000000.000 3200000000.000 "
       "7200000000.000 1\n"
       "element elasticBeamColumn 2 2 3 180000.000 206000.000 80000.000 20000000.000 250000000.000 "
       "450000000.000 2\n"},
      // The supports in the order they were visited; the line ends like every other.
      {"recorder", &WriteOpenSeesRecorder, "recorder Node -file Data/RBase.txt -time -node 1 5 4 -dof 1 reaction\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(WrittenBlock(c.writer, model), WithCrLf(c.lines)) << c.block;

  const std::string diaphragms = WrittenBlock(&WriteOpenSeesDiaphragms, model);
  EXPECT_TRUE(diaphragms.starts_with("puts \"rigidDiaphragm\"\r\n#rigidDiaphragm $perpDirn")) << diaphragms;
  EXPECT_TRUE(diaphragms.ends_with("slave nodes\r\nrigidDiaphragm 3 4 2 3\r\n")) << diaphragms;
}

// Far from the origin a node keeps its tenth of a millimetre (4 significant digits moved a node at
// 123 m by up to 50 mm), and a node computed a hair off a tenth lies on it.
TEST(OpenSeesScriptTest, NodesFarFromTheOriginKeepTheirTenthOfAMillimetre) {
  OpenSeesModel model;
  model.nodes = {Node(1, 123456.7f, -98765.4f, 2999.99998f), Node(2, 1048575.5f, 0.04f, -0.06f)};
  EXPECT_EQ(WrittenBlock(&WriteOpenSeesNodes, model), WithCrLf("puts \"nodes\"\n"
                                                               "node 1 123456.7 -98765.4 3000\n"
                                                               "node 2 1048575.5 0 -0.1\n"));
}

TEST(OpenSeesScriptTest, BlocksWithNothingToDeclareAreLeftOut) {
  const OpenSeesModel empty;
  for (BlockWriter writer :
       {&WriteOpenSeesNodes, &WriteOpenSeesDiaphragms, &WriteOpenSeesMasses, &WriteOpenSeesPatterns,
        &WriteOpenSeesFixities, &WriteOpenSeesTransformations, &WriteOpenSeesElements, &WriteOpenSeesRecorder})
    EXPECT_EQ(WrittenBlock(writer, empty), "");
  EXPECT_FALSE(WrittenBlock(&WriteOpenSeesHeader, empty).empty());
  const std::string eigen = WrittenBlock(&WriteOpenSeesEigen, empty);
  EXPECT_TRUE(eigen.starts_with("puts \"eigen analysis\"\r\nset numModes 12\r\nset lambda [eigen  $numModes]\r\n"));
  EXPECT_TRUE(eigen.ends_with("puts $Periods \" $dTJ\"\r\nclose $Periods\r\n"));

  // Only live loads: pattern 2 alone. A supported node whose support holds nothing gets no fix
  // line but stays in the recorder.
  OpenSeesModel live;
  live.nodes = {Node(1, 0, 0, 0)};
  live.liveLoads = {{1, {0, 0, -1, 0, 0, 0}}};
  live.fixedNodes = {1};
  EXPECT_EQ(WrittenBlock(&WriteOpenSeesPatterns, live),
            WithCrLf("puts \"liveload\"\npattern Plain 2 Linear {\n"
                     "load 1 0.000E+000 0.000E+000 -1 0.000E+000 0.000E+000 0.000E+000\n}\n"));
  EXPECT_EQ(WrittenBlock(&WriteOpenSeesFixities, live), "");
  EXPECT_EQ(WrittenBlock(&WriteOpenSeesRecorder, live),
            WithCrLf("recorder Node -file Data/RBase.txt -time -node 1 -dof 1 reaction\n"));
}

TEST(OpenSeesScriptTest, TheLauncherTakesTheScriptsPathWithOnlyItsExtensionChanged) {
  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"/p/OpenSEES文件/demo.tcl", L"/p/OpenSEES文件/demo.bat"},
      {L"/p/x.tcl/demo.tcl", L"/p/x.tcl/demo.bat"},
      {L"C:\\a.tcl\\b.tcl.d\\demo.tcl", L"C:\\a.tcl\\b.tcl.d\\demo.bat"},
      {L"/p.q/demo", L"/p.q/demo.bat"},
      {L"demo.v2.tcl", L"demo.v2.bat"},
  };
  for (const auto& [script, launcher] : cases) EXPECT_EQ(OpenSeesLauncherPath(script), launcher);
}

TEST(OpenSeesScriptTest, TheLauncherIsItsFourLinesInTheCodePageWithCrLf) {
  std::filesystem::create_directory("x.tcl");
  ASSERT_TRUE(WriteOpenSeesLauncher(L"x.tcl/演示.tcl"));
  // 演示 in code page 936.
  EXPECT_EQ(kvqtest::ReadBytes("x.tcl/\xE6\xBC\x94\xE7\xA4\xBA.bat"),
            "echo off\r\nPATH %PATH%; D:\\OS\\Win64\\bin\r\nOpenSees.exe \xD1\xDD\xCA\xBE.tcl\r\npause\r\n");
  EXPECT_FALSE(std::filesystem::exists("x.bat"));

  // A launcher that cannot be put in place (a folder holds its name) is told as not written.
  std::filesystem::create_directory("locked.bat");
  EXPECT_FALSE(WriteOpenSeesLauncher(L"locked.tcl"));
  EXPECT_TRUE(std::filesystem::is_directory("locked.bat"));
}

// The script's name is one argument of the launcher's command line, whatever the project is called:
// quoted where cmd.exe would read a character as more than a name, "%" doubled so that no variable
// is read.
TEST(OpenSeesScriptTest, TheLaunchersScriptNameIsQuotedAsCmdReadsIt) {
  const std::pair<std::wstring, std::string> cases[] = {
      {L"demo.tcl", "OpenSees.exe demo.tcl"},
      {L"my frame.tcl", "OpenSees.exe \"my frame.tcl\""},
      {L"x & calc.tcl", "OpenSees.exe \"x & calc.tcl\""},
      {L"a|b>c<d^e(f),g;h=i.tcl", "OpenSees.exe \"a|b>c<d^e(f),g;h=i.tcl\""},
      {L"p%PATH%.tcl", "OpenSees.exe p%%PATH%%.tcl"},
      {L"100% x.tcl", "OpenSees.exe \"100%% x.tcl\""},
  };
  for (const auto& [script, line] : cases) {
    ASSERT_TRUE(WriteOpenSeesLauncher(script)) << line;
    const std::string text = kvqtest::ReadBytes(kvq::ToFsPath(OpenSeesLauncherPath(script)));
    EXPECT_EQ(text, "echo off\r\nPATH %PATH%; D:\\OS\\Win64\\bin\r\n" + line + "\r\npause\r\n");
  }
}

// A double quote or a line end cannot stand in a batch argument: no launcher, and the name is told.
TEST(OpenSeesScriptTest, ANameABatchFileCannotCarryWritesNoLauncher) {
  for (const std::wstring script : {L"a\"b.tcl", L"a\r\ncalc.tcl", L"a\ncalc.tcl"}) {
    kvqhost::ClearCommandLine();
    EXPECT_FALSE(WriteOpenSeesLauncher(script));
    EXPECT_FALSE(std::filesystem::exists(kvq::ToFsPath(OpenSeesLauncherPath(script))));
    ASSERT_FALSE(kvqhost::CommandLineLines().empty());
    EXPECT_NE(kvqhost::CommandLineLines().back().find(script), std::wstring::npos);
  }
}

// The whole script of a model, the blocks in the order the command writes them.
std::string WholeScript(const OpenSeesModel& model) {
  std::string text;
  for (BlockWriter writer :
       {&WriteOpenSeesHeader, &WriteOpenSeesNodes, &WriteOpenSeesDiaphragms, &WriteOpenSeesMasses,
        &WriteOpenSeesPatterns, &WriteOpenSeesFixities, &WriteOpenSeesTransformations, &WriteOpenSeesElements,
        &WriteOpenSeesEigen, &WriteOpenSeesRecorder})
    text += WrittenBlock(writer, model);
  return text;
}

TEST(OpenSeesCheckerTest, PassesTheTinyFramesScriptAndFindsEveryPlantedFault) {
  if (!exportfixture::HaveTclsh()) GTEST_SKIP() << "tclsh (Debian package tcl) is not installed";
  // The tiny frame with a brace to its pinned node 5, which imposes a rotation about X there.
  OpenSeesModel tiny = TinyFrame();
  tiny.elements.push_back({3, 5, 2, {0, 1, 0}, 180000, 206000, 2.5e8f, 4.5e8f, 2e7f, 80000});
  tiny.supportDisplacements = {{5, 4, 0.001}};
  const std::string script = WholeScript(tiny);
  EXPECT_NE(script.find("load 2 0.000E+000 0.000E+000 -2500 0.000E+000 0.000E+000 0.000E+000\r\n"
                        "load 3 0.000E+000 0.000E+000 -1234.5 0.000E+000 1.1e-005 1.5e+006\r\n"
                        "sp 5 4 0.001\r\n}\r\n"),
            std::string::npos)
      << script;
  kvqtest::WriteBytes("tiny.tcl", script);
  const exportfixture::OpenSeesCheck clean = exportfixture::RunOpenSeesChecker("tiny.tcl");
  EXPECT_EQ(clean.status, 0) << clean.output;
  // The sums of the load lines as written.
  EXPECT_EQ(clean.output,
            "pattern 1 0.000 0.000 -3734.500 0.000 0.000 1500000.000\n"
            "pattern 2 12.000 0.000 -0.500 0.000 0.000 0.000\n"
            "OK\n");
  EXPECT_EQ(kvqtest::ReadBytes("period.txt"), " 0.62831852\n 0.4442882862370954\n");

  struct Fault {
    const char* line;       // a line of the script
    const char* replacedBy;  // what stands there instead
    const char* found;       // what the checker says
  };
  const Fault faults[] = {
      {"node 3 6000 -12.5 3000", "node 3 6000 3000", "node 3: 3 arguments, 4 expected"},
      {"node 5 6000 0 0", "node 2 6000 0 0", "node 2: defined twice"},
      {"node 3 6000 -12.5 3000", "node 3 6000 -12.5 2000", "rigidDiaphragm 4: slave 3 is not in the master's plane"},
      {"rigidDiaphragm 3 4 2 3", "rigidDiaphragm 3 4 2 4", "rigidDiaphragm 4: the master is its own slave"},
      {"rigidDiaphragm 3 4 2 3", "rigidDiaphragm 1 4 2 3", "rigidDiaphragm 4: perpendicular to 1, not 3"},
      {"mass 3 1.000000e-009 7 1.000000e-009", "mass 3 7 1.000000e-009", "mass 3: 6 arguments, 7 expected"},
      {"load 2 0.000E+000", "load 9 0.000E+000", "load 9: node 9 is not defined"},
      {"fix 5 1 1 1 0 0 0", "fix 5 1 1 1 0 0 0\r\nfix 5 0 0 1 0 0 0", "fix 5: degree of freedom 3 fixed twice"},
      {"geomTransf Linear 2  0.000 0.707 -0.707", "geomTransf Linear 2  0.000 0.707",
       "geomTransf Linear: 4 arguments, 5 expected"},
      {"geomTransf Linear 1  0.000 -1.000 0.000", "geomTransf Linear 1  0.000 0.000 2.000",
       "element 1: vecxz of transformation 1 lies along the element"},
      {"element elasticBeamColumn 2 2 3", "element elasticBeamColumn 2 2 9", "element 2: node 9 is not defined"},
      {"element elasticBeamColumn 2 2 3", "element elasticBeamColumn 1 2 3", "element 1: defined twice"},
      {"250000000.000 450000000.000 2", "250000000.000 0.000 2", "element 2: Iz 0.000 is not positive"},
      {"250000000.000 450000000.000 2", "250000000.000 450000000.000 7", "element 2: transformation 7 is not defined"},
      {"-time -node 1 5 4 -dof", "-time -node 1 8 4 -dof", "recorder 8: node 8 is not defined"},
      // A node nothing holds makes the stiffness singular; an imposed displacement needs a pattern
      // and a degree of freedom no fix holds.
      {"element elasticBeamColumn 3 5 2", "#",
       "node 5 is in no element or diaphragm and not held in all six: a singular stiffness"},
      {"sp 5 4 0.001", "sp 5 1 0.001", "sp 5: degree of freedom 1 is also fixed"},
      {"sp 5 4 0.001", "sp 5 7 0.001", "sp 5: degree of freedom \"7\" is not 1 to 6"},
      {"puts \"fix\"", "sp 5 4 0.001\r\nputs \"fix\"", "sp 5: outside a pattern"},
      {"set numModes 12", "set numModes 12 {", "the script stops: missing close-brace"},
      {"puts $Periods \" $dTJ\"", "", "period.txt holds 1 lines, 2 expected"},
  };
  for (const Fault& fault : faults) {
    std::string planted = script;
    const std::size_t at = planted.find(fault.line);
    ASSERT_NE(at, std::string::npos) << fault.line;
    planted.replace(at, std::string(fault.line).size(), fault.replacedBy);
    kvqtest::WriteBytes("faulty.tcl", planted);
    const exportfixture::OpenSeesCheck check = exportfixture::RunOpenSeesChecker("faulty.tcl");
    EXPECT_EQ(check.status, 1) << fault.found;
    EXPECT_NE(check.output.find(std::string("error: ") + fault.found + "\n"), std::string::npos)
        << fault.found << "\n" << check.output;
    EXPECT_TRUE(check.output.ends_with("FAILED\n")) << check.output;
  }
}

// The rank test of the script's stiffness. The tiny frame with its master held out of plane, as the
// exporter holds masters, and its brace to node 5 is sound: 11 equations (node 5 RY and RZ; UZ,
// RX and RY of the slaves 2 and 3; the master's UX, UY and RZ). Each planted change leaves every
// node in an element or a diaphragm, so the node check passes it, yet the stiffness is singular.
TEST(OpenSeesStiffnessCheckTest, ASoundFrameHasFullRankAndEveryMechanismIsNamed) {
  const std::string missing = exportfixture::StiffnessCheckMissing();
  if (!missing.empty()) GTEST_SKIP() << missing;
  OpenSeesModel tiny = TinyFrame();
  tiny.nodes[3].restraints = {0, 0, 1, 1, 1, 0};
  tiny.elements.push_back({3, 5, 2, {0, 1, 0}, 180000, 206000, 2.5e8f, 4.5e8f, 2e7f, 80000});
  tiny.supportDisplacements = {{5, 4, 0.001}};
  const std::string script = WholeScript(tiny);
  kvqtest::WriteBytes("tiny.tcl", script);
  const kvqtest::CommandRun sound = exportfixture::RunOpenSeesStiffnessCheck("tiny.tcl");
  EXPECT_EQ(sound.status, 0) << sound.output;
  EXPECT_EQ(sound.output, "stiffness: 11 equations, rank 11\nOK\n");

  struct Mechanism {
    const char* what;
    std::vector<std::pair<const char*, const char*>> replaced;  // a line of the script, what stands there
    const char* found;
  };
  const Mechanism mechanisms[] = {
      {"the master free out of its plane, where no element holds it",
       {{"fix 4 0 0 1 1 1 0", "fix 4 0 0 0 0 0 0"}},
       "error: zero pivot at node 4 UZ\nerror: zero pivot at node 4 RX\nerror: zero pivot at node 4 RY\n"
       "stiffness: 14 equations, rank 11\n"},
      {"the column pinned at its base and the brace gone (node 5 held in all but RX, which sp holds): the floor sways",
       {{"fix 1 1 1 1 1 1 1", "fix 1 1 1 1 0 0 0"}, {"fix 5 1 1 1 0 0 0", "fix 5 1 1 1 0 1 1"},
        {"element elasticBeamColumn 3 5 2", "#"}},
       "error: zero pivot at node 4 UX\nerror: zero pivot at node 4 UY\nerror: zero pivot at node 4 RZ\n"
       "stiffness: 12 equations, rank 9\n"},
      {"a node tied to node 2 in its translations only",
       {{"fix 1 1 1 1 1 1 1", "node 6 0 0 6000\r\nequalDOF 2 6 1 2 3\r\nfix 1 1 1 1 1 1 1"}},
       "error: zero pivot at node 6 RX\nerror: zero pivot at node 6 RY\nerror: zero pivot at node 6 RZ\n"
       "stiffness: 14 equations, rank 11\n"},
  };
  for (const Mechanism& mechanism : mechanisms) {
    std::string planted = script;
    for (const auto& [line, replacedBy] : mechanism.replaced) {
      const std::size_t at = planted.find(line);
      ASSERT_NE(at, std::string::npos) << line;
      planted.replace(at, std::string(line).size(), replacedBy);
    }
    kvqtest::WriteBytes("singular.tcl", planted);
    EXPECT_EQ(exportfixture::RunOpenSeesChecker("singular.tcl").status, 0) << mechanism.what;
    const kvqtest::CommandRun check = exportfixture::RunOpenSeesStiffnessCheck("singular.tcl");
    EXPECT_EQ(check.status, 1) << mechanism.what;
    EXPECT_EQ(check.output, std::string(mechanism.found) + "FAILED\n") << mechanism.what;
  }
}

}  // namespace
