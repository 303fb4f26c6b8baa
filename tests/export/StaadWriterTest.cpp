// The STAAD command file's text: number runs, line breaking, the blocks of the model (supports,
// properties, materials, releases, slaves) and of the loads (cases, conversions to uniform loads,
// the spectrum loads and their masses).
#include "CommandLineSearch.h"
#include "StaadModelBuild.h"
#include "TempFolder.h"
#include "export/staad/StaadWriter.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using kvq::staad::ExportTextFile;
using kvq::staad::StaadLoad;
using kvq::staad::StaadLoadType;
using kvq::staad::StaadLoadValues;
using kvq::staad::StaadModel;
using kvq::staad::StaadWriter;

// What the writers put in a file, as text with "\n" line ends.
std::wstring Written(const std::function<void(ExportTextFile&)>& write) {
  {
    ExportTextFile file("out.std");
    write(file);
    EXPECT_TRUE(file.Commit());
  }
  const std::string bytes = kvqtest::ReadBytes("out.std");
  std::wstring text = kvq::CodePageToWideString(bytes, 936).value_or(L"");
  std::erase(text, L'\r');
  return text;
}

std::wstring Block(void (*block)(StaadWriter&, StaadModel&, ExportTextFile&), StaadModel& model) {
  StaadWriter writer;
  return Written([&](ExportTextFile& file) { block(writer, model, file); });
}

TEST(StaadText, NumberRunsAndLineBreaks) {
  EXPECT_EQ(kvq::staad::NumberRuns({8, 1, 2, 3, 5, 7}), L"1 TO 3 5 7 8 ");
  EXPECT_EQ(kvq::staad::NumberRuns({}), L"");
  EXPECT_EQ(kvq::staad::StaadWrapLine(L""), L"");
  EXPECT_EQ(kvq::staad::StaadWrapLine(L"1 2"), L"1 2 ");
  // Thirty words of five: the 14th takes the count to 70 and starts a line, not counted in it, so
  // the second line holds 14 words and the 28th starts the third.
  std::wstring words;
  for (int k = 0; k < 30; ++k) words += L"1000 ";
  std::wstring wrapped;
  for (int k = 0; k < 30; ++k) wrapped += (k == 13 || k == 27 ? L"-\n1000 " : L"1000 ");
  EXPECT_EQ(kvq::staad::StaadWrapLine(words), wrapped + L" ");
  // The joint load of the file's width: the last value goes to a line of its own, and the line
  // after it begins with a blank.
  StaadLoad load{.kind = kvq::staad::StaadLoadKind::kJoint, .joint = 12, .values = {0, -10, 0, 0, 0, 0}};
  EXPECT_EQ(kvq::staad::FormatStaadLoadLine(load, kvq::staad::LoadLineForm::kJoint),
            L"12 FX 0.000000 FY -10.000000 FZ 0.000000 MX 0.000000 MY 0.000000 MZ -\n0.000000\n ");
  EXPECT_EQ(kvq::staad::FormatStaadLoadLine({}, kvq::staad::LoadLineForm::kJoint), L"");
  StaadLoad bar{.type = StaadLoadType::kUni, .direction = 4, .member = 3, .values = {-10, 0, 5, 0}};
  EXPECT_EQ(kvq::staad::FormatStaadLoadLine(bar, kvq::staad::LoadLineForm::kBar),
            L"3 UNI GY -10.000000 0.000000 5.000000 0.000000 \n");
}

TEST(StaadModelBlocks, FortyFixedSupportsWrapWithTheContinuationMark) {
  StaadModel model;
  for (int joint = 1001; joint <= 1040; ++joint) model.supports.push_back({.joint = joint, .restraints = {1, 1, 1, 1, 1, 1}});
  const std::wstring text = Block(kvq::staad::WriteStaadSupports, model);
  // 14 numbers of five characters make 70 > 69: each line holds 13.
  EXPECT_TRUE(text.starts_with(L"SUPPORTS\n1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 -\n1014 "));
  EXPECT_TRUE(text.ends_with(L"1040  FIXED\n"));
  // The break resets the count without the word it stands before: the second line holds 14.
  EXPECT_NE(text.find(L"-\n1014 1015 1016 1017 1018 1019 1020 1021 1022 1023 1024 1025 1026 1027 -\n1028 "), std::wstring::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), L'-'), 2);
}

TEST(StaadModelBlocks, SupportsSayWhatTheyLeaveFreeAndSpringsTheirStiffness) {
  StaadModel model;
  model.supports = {{.joint = 1, .restraints = {1, 1, 1, 1, 1, 1}},
                    {.joint = 2, .restraints = {1, 1, 0, 0, 0, 1}},  // planar: building UX, UY, RZ held
                    {.joint = 3, .displacements = {0, 0.01, 0, 0, 0, 0}},
                    {.joint = 4, .springs = {100, 200, 300, 400, 500, 600}},
                    {.joint = 5, .springs = {0, 0.01, 0.001, 0, 0, 0}},
                    {.joint = 6, .springs = {0, 50, 0, 0, 0, 0}},
                    {.kind = 1, .joint = 7},
                    {.kind = 1, .joint = 6, .springs = {0, 50, 0, 0, 0, 0}},
                    {.kind = 1, .joint = 6},
                    {.joint = 8}};  // holds nothing: no line
  const std::wstring text = Block(kvq::staad::WriteStaadSupports, model);
  EXPECT_EQ(text,
            L"SUPPORTS\n"
            L"1  FIXED\n"
            L"2 FIXED BUT FY MX MZ \n"  // free: the building's UZ, RY and RX, in STAAD's names
            L"3  ENFORCED\n"
            L"4 KFX 200.000000 KFY 300.000000 KFZ 100.000000 KMX 500.000000 KMY 600.000000 KMZ 400.000000 \n"
            L"5 FIXED BUT FY FZ MX MY MZ  \n"  // 0.01 in FX: neither free nor a spring
            L"6 FIXED BUT FY FZ MX MY MZ  KFX 50.000000 \n"
            L"6 FIXED BUT FY FZ MX MY MZ  KFX 50.000000 \n"
            L"7  FIXED BUT FX FZ MY\n");
}

TEST(StaadModelBlocks, AMemberListAboveItsPropertyAndAnUnusedSectionAsAnEmptyLine) {
  StaadModel model;
  for (int number : {4, 5, 6, 9}) model.members.push_back({.number = number, .section = 1});
  model.sections = {{.name = L"R", .id = 1, .shape = 1, .yd = 0.6f, .zd = 0.3f, .keyword = L"PRIS"},
                    {.name = L"unused", .id = 2, .shape = 1, .keyword = L"PRIS"},
                    {.name = L"L63X63X6", .id = 3, .keyword = L"TABLE"}};
  model.members.push_back({.number = 10, .section = 3});
  const std::wstring text = Block(kvq::staad::WriteStaadMemberProperties, model);
  EXPECT_EQ(text,
            L"MEMBER PROPERTY CHINESE\n"
            L"4 TO 6 9  -\n PRIS YD 0.600 ZD 0.300\n \n"
            L"\n"
            L"10  -\n TABLE RA L63X63X6\n\n");
}

// A tapered section that columns share with a beam and a brace: the build turned its end depths
// for the columns (1 2 3 given, 3 2 1 held); the beam and the brace keep the depths as given.
TEST(StaadModelBlocks, ATaperedSectionSharedWithColumnsGivesTheOtherMembersItsOwnEndOrder) {
  StaadModel model;
  model.sections = {{.name = L"taper", .id = 7, .shape = 22, .taper = {3, 2, 1, 4, 5, 6, 7}, .keyword = L"TAPERED"}};
  model.members = {{.number = 1, .section = 7, .kind = 0},
                   {.number = 2, .section = 7, .kind = 1},
                   {.number = 3, .section = 7, .kind = 2},
                   {.number = 4, .section = 7, .kind = 1}};
  EXPECT_EQ(Block(kvq::staad::WriteStaadMemberProperties, model),
            L"MEMBER PROPERTY CHINESE\n"
            L"1 3  -\n TAPERED 1.000 2.000 3.000 4.000 5.000 6.000 7.000 \n"
            L"2 4  -\n TAPERED 3.000 2.000 1.000 4.000 5.000 6.000 7.000 \n");
  EXPECT_EQ(model.sections[0].taper, (std::array<float, 7>{3, 2, 1, 4, 5, 6, 7}));
}

TEST(StaadModelBlocks, MaterialsReleasesAndSlavesAsTheStaadReferenceSpellsThem) {
  StaadModel model;
  model.materials.push_back({.name = L"C30", .id = 1, .elasticModulus = 3e7, .poisson = 0.2f});
  model.materials.push_back({.name = L"", .id = 2});  // no STAAD form: not written
  model.members = {{.number = 1, .startRelease = 2, .endRelease = 1}, {.number = 2, .endRelease = 2}};
  model.slaveJoints[9] = {1, 2, 3};
  const std::wstring materials = Block(kvq::staad::WriteStaadShellPropertiesAndMaterials, model);
  EXPECT_NE(materials.find(L"ISOTROPIC C30\nE 3.000000e+007\nPOISSON 0.200000\n"), std::wstring::npos);
  EXPECT_EQ(materials.find(L"POSSION"), std::wstring::npos);
  EXPECT_EQ(materials.find(L"ISOTROPIC", materials.find(L"ISOTROPIC") + 1), std::wstring::npos);  // one material
  // An axial release frees local FX.
  EXPECT_EQ(Block(kvq::staad::WriteStaadMemberSpecs, model),
            L"MEMBER RELEASE\n1 START FX\n1 END MY MZ\n2 END FX\n");
  EXPECT_EQ(Block(kvq::staad::WriteStaadSlaveJoints, model), L"SLAVE  FX FZ MY MASTER 9 JOINT 1 2 3 \n");
  // A material without a STAAD name is not defined, so nothing refers to it.
  model.members[0].material = 1;
  model.members[1].material = 2;
  EXPECT_EQ(Block(kvq::staad::WriteStaadConstants, model), L"CONSTANTS\nMATERIAL C30 MEMB 1 \n ");
}

// Writing leaves the model as it is: a second file of the same model is the same file.
TEST(StaadModelBlocks, OffsetsEndsOnlyAndATaperedColumnSectionWrittenTwiceAlike) {
  StaadModel model;
  model.joints = {{.number = 1}, {.number = 2, .y = 3}};
  model.members = {{.number = 1, .startJoint = 1, .endJoint = 2, .endOffset = {0.1f, 0.2f, 0.3f}},
                   {.number = 2, .startJoint = 1, .endJoint = 2, .section = 7, .kind = 1},
                   {.number = 3, .startJoint = 1, .endJoint = 2, .section = 7, .kind = 1}};
  model.sections = {{.id = 7, .shape = 22, .taper = {1, 2, 3, 4, 5, 6, 7}, .keyword = L"TAPERED"}};
  EXPECT_EQ(Block(kvq::staad::WriteStaadMemberSpecs, model), L"MEMBER OFFSET\n1 END 0.200000 0.300000 0.100000\n");
  const auto wholeFile = [&model] { return Written([&model](ExportTextFile& file) { kvq::staad::WriteStaadFile(model, file); }); };
  const std::wstring first = wholeFile();
  EXPECT_NE(first.find(L"TAPERED 1.000 2.000 3.000"), std::wstring::npos) << first;
  EXPECT_EQ(wholeFile(), first);
  EXPECT_EQ(model.sections[0].taper, (std::array<float, 7>{1, 2, 3, 4, 5, 6, 7}));
}

// A model with a dead trapezoid on member 1, a live joint load on joint 2, the self weight and the
// default spectrum. The loads are the export model's, which outlive the STAAD model.
StaadModel LoadedModel() {
  static const std::vector<kvq::exporter::ExportMemberLoad> trapezoid{staadtest::MemberLoadOf(0, 2, 4, {{1000, -10}, {3000, -20}})};
  static const std::vector<kvq::exporter::ExportNodalLoad> downward{{.caseCode = 1, .values = {0, 0, -5000, 0, 0, 0}}};
  StaadModel model;
  model.joints = {{.number = 1}, {.number = 2, .x = 10}};
  model.joints[1].loads = downward;
  model.members.push_back({.number = 1, .startJoint = 1, .endJoint = 2, .loads = trapezoid});
  model.selfWeight = true;
  model.spectra.push_back({.damping = 0.05f, .liveFactor = 0.5f});
  model.analysis.modeCount = 9;
  return model;
}

// An unset mode count asks for no modes: the line is left out and the engineer is told, naming the
// parameter and its value.
TEST(StaadLoadBlocks, AnUnsetModeCountWritesNoCutOffAndIsReported) {
  for (const int count : {0, -3}) {
    StaadModel model = LoadedModel();
    model.analysis.modeCount = count;
    kvqhost::ClearCommandLine();
    const std::wstring text = Written([&model](ExportTextFile& file) {
      StaadWriter writer;
      kvq::staad::WriteStaadLoadCases(writer, model, file);
    });
    EXPECT_TRUE(text.starts_with(L"LOAD 1 LOADTYPE Dead TITLE DeadLOAD\n")) << count;
    EXPECT_EQ(text.find(L"CUT OFF MODE SHAPE"), std::wstring::npos) << count;
    EXPECT_TRUE(exporttest::CommandLineHolds(L"振型数(参数308)为" + std::to_wstring(count))) << count;
  }
}

TEST(StaadLoadBlocks, DeadThenLiveCasesAndTheSpectrumNumbersAfterThem) {
  StaadModel model = LoadedModel();
  const std::wstring text = Written([&model](ExportTextFile& file) {
    StaadWriter writer;
    kvq::staad::WriteStaadLoadCases(writer, model, file);
    EXPECT_EQ(writer.loadCaseCount, 2u);
    kvq::staad::WriteStaadSpectrumLoads(writer, model, file);
    kvq::staad::WriteStaadAnalysis(writer, model, file);
  });
  EXPECT_TRUE(text.starts_with(L"CUT OFF MODE SHAPE 9\nLOAD 1 LOADTYPE Dead TITLE DeadLOAD\nMEMBER LOAD\n"
                               L"1 TRAP GY -10.000000 -20.000000 1.000000 3.000000 \nSELFWEIGHT Y -1\n"
                               L"LOAD 2 LOADTYPE Live TITLE LiveLOAD\nJOINT LOAD\n"));
  EXPECT_NE(text.find(L"LOAD 3 EX AUTO RESPONSE SPECTRUM\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"LOAD 5 EZ AUTO RESPONSE SPECTRUM\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"*{ LOADNO FACTOR : 1 1.0000 2 0.500000\n"), std::wstring::npos);
  // The masses: the dead trapezoid as its mean, made positive; the live joint load's FY × 0.5.
  EXPECT_NE(text.find(L"MEMBER LOAD\n1 UNI GX 15.000000 1.000000 3.000000 0.000000 \n1 UNI GZ 15.000000"), std::wstring::npos);
  EXPECT_NE(text.find(L"JOINT LOAD\n2 FX 2.500000\n 2 FZ 2.500000\n "), std::wstring::npos);
  EXPECT_NE(text.find(L"SELFWEIGHT X 1\nSELFWEIGHT Z 1\n"), std::wstring::npos);
  EXPECT_NE(text.find(L"SPECTRUM CQC X 1 ACC SCALE 9.800000 DAMP 0.050000\n0.00 0.0180;"), std::wstring::npos);
  EXPECT_TRUE(text.ends_with(L"PERFORM ANALYSIS PRINT ALL\nFINISH\n"));
  EXPECT_EQ(text.find(L"PDELTA"), std::wstring::npos);
}

TEST(StaadLoadBlocks, WithoutLiveLoadsTheMassesNameLoadOneOnly) {
  StaadModel model = LoadedModel();
  model.joints[1].loads = {};
  model.analysis.pDelta = 1;
  const std::wstring text = Written([&model](ExportTextFile& file) {
    StaadWriter writer;
    kvq::staad::WriteStaadSpectrumLoads(writer, model, file);
    kvq::staad::WriteStaadAnalysis(writer, model, file);
  });
  EXPECT_NE(text.find(L"*{ LOADNO FACTOR : 1 1.0000\n"), std::wstring::npos);
  EXPECT_EQ(text.find(L"LOAD 2"), std::wstring::npos);
  EXPECT_NE(text.find(L"LOAD 1 EX AUTO"), std::wstring::npos);  // no primary cases were written
  EXPECT_NE(text.find(L"PDELTA KG ANALYSIS SMALLDELTA\nPERFORM"), std::wstring::npos);
}

// On a curved member a trapezoid is written as its mean in the load case, and so taken by the
// masses; a point load whose chord (10 m) exceeds the arc's diameter (8 m) stays a point load in
// both, reported once although the load blocks read it three times.
TEST(StaadLoadBlocks, ACurvedMembersLoadsAreUniformInCasesAndMassesAndAKeptPointLoadReportedOnce) {
  static const std::vector<kvq::exporter::ExportMemberLoad> loads{
      staadtest::MemberLoadOf(0, 0, 4, {{2000, -30}}), staadtest::MemberLoadOf(0, 2, 4, {{1000, -10}, {3000, -20}})};
  StaadModel model;
  model.joints = {{.number = 1}, {.number = 2, .x = 10}};
  model.members.push_back({.number = 1, .startJoint = 1, .endJoint = 2, .radius = 4, .loads = loads});
  model.curvedMembers.push_back(model.members.front());
  model.selfWeight = true;
  model.spectra.push_back({.damping = 0.05f, .liveFactor = 0.5f});
  model.analysis.modeCount = 9;
  kvqhost::ClearCommandLine();
  const std::wstring text = Written([&model](ExportTextFile& file) {
    StaadWriter writer;
    kvq::staad::WriteStaadLoadCases(writer, model, file);
    kvq::staad::WriteStaadSpectrumLoads(writer, model, file);
  });
  EXPECT_NE(text.find(L"LOAD 1 LOADTYPE Dead TITLE DeadLOAD\nMEMBER LOAD\n1 CON GY -30.000000 2.000000 \n"
                      L"1 UNI GY -15.000000 1.000000 3.000000 0.000000 \nSELFWEIGHT Y -1\n"),
            std::wstring::npos)
      << text;
  EXPECT_NE(text.find(L"MEMBER LOAD\n1 CON GX 30.000000 2.000000 \n1 CON GZ 30.000000 2.000000 \n"
                      L"1 UNI GX 15.000000 1.000000 3.000000 0.000000 \n1 UNI GZ 15.000000 1.000000 3.000000 0.000000 \n"
                      L"SELFWEIGHT X 1\n"),
            std::wstring::npos)
      << text;
  int reports = 0;
  for (const std::wstring& line : kvqhost::CommandLineLines()) reports += line.find(L"弧形构件1") != std::wstring::npos ? 1 : 0;
  EXPECT_EQ(reports, 1);
}

// A displaced support adds the SINKING SUPPORT case after the others, with the displacements in
// STAAD's order (its X, Y, Z are the building's y, z, x).
TEST(StaadLoadBlocks, ADisplacedSupportAddsTheSinkingCaseLast) {
  StaadModel model;
  model.joints = {{.number = 3, .supported = 1, .displacements = {0, 0.01, 0, 0, 0, 0}}};
  kvq::staad::AddSupports(model);
  model.selfWeight = true;
  model.analysis.modeCount = 9;
  StaadWriter writer;
  const std::wstring text = Written([&](ExportTextFile& file) { kvq::staad::WriteStaadLoadCases(writer, model, file); });
  EXPECT_EQ(text, L"CUT OFF MODE SHAPE 9\nLOAD 1 LOADTYPE Dead TITLE DeadLOAD\nSELFWEIGHT Y -1\nLOAD 2 SINKING SUPPORT\n"
                  L"SUPPORT DISPLACEMENT LOAD\n3 FX 0.010000\n3 FY 0.000000\n3 FZ 0.000000\n3 MX 0.000000\n"
                  L"3 MY 0.000000\n3 MZ 0.000000\nPERFORM ANALYSES\nCHANGE\n");
  EXPECT_EQ(writer.loadCaseCount, 2u);
}

TEST(StaadLoadBlocks, AUserCurveOfSixPointsGivesTwoLinesOfThreePairsAndAnEmptyLine) {
  StaadModel model = LoadedModel();
  model.analysis.userSpectrum = 1;
  model.analysis.spectrumPeriods = {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f};
  model.analysis.spectrumValues = {0.5f, 1, 1, 0.75f, 0.5f, 0.25f};
  const std::wstring text = Block(kvq::staad::WriteStaadSpectrumLoads, model);
  const std::wstring curve =
      L"SPECTRUM CQC Z 1 ACC SCALE 9.800000 DAMP 0.050000\n"
      L"0.000000  0.500000; 0.100000  1.000000; 0.200000  1.000000; \n"
      L"0.300000  0.750000; 0.400000  0.500000; 0.500000  0.250000; \n\n";
  EXPECT_TRUE(text.ends_with(curve));
  EXPECT_NE(text.find(L"*{ POINT TIME : 0.000000 0.100000 0.200000 0.300000 0.400000 0.500000 \n"), std::wstring::npos);
}

TEST(StaadLoadBlocks, LoadsOfCurvedMembersBecomeUniformOverTheArc) {
  StaadModel model;
  // An arc of radius 10 whose chord is 10: 60 degrees, 10π/3 long.
  model.joints = {{.number = 1}, {.number = 2, .x = 10}};
  model.curvedMembers.push_back({.number = 1, .startJoint = 1, .endJoint = 2, .radius = 10});
  StaadLoad trap{.type = StaadLoadType::kTrap, .values = {10, 20, 1, 3}};
  kvq::staad::ConvertToUniformLoad(trap, model);
  EXPECT_EQ(trap.type, StaadLoadType::kUni);
  EXPECT_EQ(trap.values, (StaadLoadValues{15, 1, 3, 0}));
  StaadLoad point{.type = StaadLoadType::kCon, .member = 1, .values = {100, 4}};
  kvq::staad::ConvertToUniformLoad(point, model);
  EXPECT_EQ(point.type, StaadLoadType::kUni);
  ASSERT_EQ(point.values.size(), 4u);
  EXPECT_NEAR(point.values[0], 100 / (10 * std::numbers::pi / 3), 1e-4);  // 9.549
  EXPECT_EQ(point.values[2], 10.0f);
  // A chord longer than the diameter, a member that is not curved: the point load stays.
  model.curvedMembers[0].radius = 4;
  StaadLoad across{.type = StaadLoadType::kCon, .member = 1, .values = {100, 4}};
  kvq::staad::ConvertToUniformLoad(across, model);
  EXPECT_EQ(across.type, StaadLoadType::kCon);
  EXPECT_EQ(across.values, (StaadLoadValues{100, 4}));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"弧形构件1"));
  StaadLoad straight{.type = StaadLoadType::kCon, .member = 2, .values = {100, 4}};
  kvq::staad::ConvertToUniformLoad(straight, model);
  EXPECT_EQ(straight.type, StaadLoadType::kCon);
}

}  // namespace
