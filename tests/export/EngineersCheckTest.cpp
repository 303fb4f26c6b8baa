// The engineer's check of the seven exports: on each project, one run of the host program makes the
// calculation data (gendata) and every program's files; each program's files, read back with the
// project's own readers, carry each load case's vertical load and the mass that fea.dat of the same
// run carries (loads within 0.5 %, masses within 1 %), or what they lack is what the export's report
// file says it left out, per load case in kN and for the mass in t, within the same tolerance.
//
// Two states of each project: "applied", with the unit weights of concrete and steel set to 0, so
// that the dead case holds the loads the engineer applied and nothing a program computes from its
// materials; and "built", as the project is, for the programs whose files carry the self weight as
// loads and the masses as numbers. STAAD, SAP2000, ETABS and MIDAS compute the self weight and the
// masses themselves from the files' materials: their dead case is judged in the applied state only.
#include "Corehost.h"
#include "ExportedTotals.h"
#include "FeaDatTotals.h"
#include "TempFolder.h"
#include "building/RcDesignLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace engineerscheck {

namespace {

constexpr double kLoadTolerance = 0.005;
constexpr double kMassTolerance = 0.01;
// fea.dat's load cases.
constexpr int kFeaDead = 1;
constexpr int kFeaLive = 2;

enum class State { kApplied, kBuilt };

// Where a project's document comes from: a bundled example or a test fixture.
struct ProjectSource {
  const char* name;
  const char* folder;  // under the repository
};
const ProjectSource kProjects[] = {
    {"frame-2storey", "examples/frame-2storey"},
    {"frame-shear-wall", "examples/frame-shear-wall"},
    {"stair-frame", "tests/fixtures/export/stair-frame"},
};

// The dialogs' answers of one run of every export: SAP2000 the model of type 0, ETABS the forced
// rigid-floor model, MIDAS the file as it stands, ABAQUS the linear elastic deck (three modes, end
// hinges ignored); each dialog closed after its file.
constexpr char kAnswers[] =
    "dialog 1044 select:1089=0 button:1\ndialog 1044 cancel\n"
    "dialog 1011 check:1090=1 hover:1145 ok\ndialog 1011 cancel\n"
    "param GEN1 rest\ndialog 1028 ok\ndialog 1028 cancel\n"
    "dialog 30001 text:308=3 ok\ndialog 1027 check:1033=1 check:1031=1 ok\ndialog 1027 cancel\n";

// One run of a project in one state: its folder, what the host program printed and fea.dat's totals.
struct ProjectRun {
  kvqtest::TempFolder folder;
  std::string name;
  std::string output;
  int status = -1;
  kvqtest::FeaDatTotals fea;
};

void WriteDocument(const ProjectSource& source, State state, const fs::path& to) {
  const std::string document = std::string(source.name) + ".building.json";
  nlohmann::json model = nlohmann::json::parse(kvqtest::ReadBytes(fs::path(KVQ_SOURCE_DIR) / source.folder / document));
  // Analysis parameters 801 and 803: the unit weights of concrete and of steel.
  if (state == State::kApplied)
    for (const char* unitWeight : {"801", "803"}) model["parameters"][unitWeight] = {{"float", 0.0}};
  kvqtest::WriteBytes(to / document, model.dump(1));
}

// The ABAQUS export asks the design library's go-ahead and the design results' mass summary.
void PrepareAbaqusInputs(const fs::path& project) {
  std::ofstream(kvqhost::RcDesignFile(project), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  fs::create_directories(project / "设计结果");
  kvqtest::WriteBytes(project / "设计结果" / "wmass.out", "Total mass\r\n");
}

// Each project and state is run once for all the cases that read it.
const ProjectRun& RunOf(const ProjectSource& source, State state) {
  static std::map<std::pair<std::string, State>, std::unique_ptr<ProjectRun>> runs;
  auto& run = runs[{source.name, state}];
  if (run) return *run;
  run = std::make_unique<ProjectRun>();
  run->name = source.name;
  const fs::path project = run->folder.path();
  WriteDocument(source, state, project);
  PrepareAbaqusInputs(project);
  kvqtest::WriteBytes(project / "answers.txt", kAnswers);
  run->status = kvqtest::RunCorehost({"--script", (project / "answers.txt").string(), project.string(), "gendata",
                                      "staad", "opensees", "perform3d", "sap2000", "etabs", "midas", "paradlg",
                                      "abaqus"},
                                     run->output);
  if (fs::exists(project / "fea.dat")) run->fea = kvqtest::ReadFeaDatTotals(kvqtest::ReadBytes(project / "fea.dat"));
  return *run;
}

struct Program {
  const char* name;
  ProgramTotals (*read)(const fs::path& project, const std::string& name);
  bool selfWeightAsLoads;  // the files carry the self weight as loads and the masses as numbers
};

const Program kPrograms[] = {
    {"OpenSees",
     [](const fs::path& p, const std::string& n) { return OpenSeesTotals(p / "OpenSEES文件" / (n + ".tcl")); }, true},
    {"PERFORM3D", [](const fs::path& p, const std::string&) { return Perform3DTotals(p / "PERFORM-3D文件"); }, true},
    {"STAAD", [](const fs::path& p, const std::string& n) { return StaadTotals(p / "STAAD文件" / (n + ".std")); },
     false},
    {"SAP2000",
     [](const fs::path& p, const std::string& n) { return Sap2000Totals(p / "SAP2000文件" / (n + "-JB.s2k")); },
     false},
    {"ETABS", [](const fs::path& p, const std::string&) { return EtabsTotals(p / "Etabs文件" / "强制刚性楼板模型.e2k"); },
     false},
    {"MIDAS", [](const fs::path& p, const std::string& n) { return MidasTotals(p / "GEN文件" / (n + ".mgt")); }, false},
    {"ABAQUS",
     [](const fs::path& p, const std::string& n) {
       return AbaqusTotals(p / "AbaqusInpFiles" / "Linear Elastic" / (n + "_Loads+OutPut.inp"));
     },
     false},
};

// What is compared: a load case in a state, or the mass.
enum class Quantity { kDeadApplied, kLive, kDeadBuilt, kMass };

const char* QuantityName(Quantity q) {
  switch (q) {
    case Quantity::kDeadApplied: return "DeadApplied";
    case Quantity::kLive: return "Live";
    case Quantity::kDeadBuilt: return "DeadBuilt";
    case Quantity::kMass: return "Mass";
  }
  return "";
}

// Exports that do not balance yet, with what they carried when this list was made (program, project,
// quantity, the measured figures). A case listed here is skipped with its figure; once it balances
// the test asks for its line to be removed.
struct KnownGap {
  const char* program;
  const char* project;
  Quantity quantity;
  const char* measured;
};
// Every program balances on every project now; a gap found later is listed here with its figures.
const std::vector<KnownGap> kKnownGaps = {};

const KnownGap* FindKnownGap(const std::string& program, const std::string& project, Quantity quantity) {
  for (const KnownGap& gap : kKnownGaps)
    if (program == gap.program && project == gap.project && quantity == gap.quantity) return &gap;
  return nullptr;
}

struct CheckCase {
  const Program* program;
  const ProjectSource* project;
  Quantity quantity;
};

std::vector<CheckCase> AllCheckCases() {
  std::vector<CheckCase> cases;
  for (const Program& program : kPrograms)
    for (const ProjectSource& project : kProjects)
      for (Quantity quantity : {Quantity::kDeadApplied, Quantity::kLive, Quantity::kDeadBuilt, Quantity::kMass})
        if (program.selfWeightAsLoads || quantity == Quantity::kDeadApplied || quantity == Quantity::kLive)
          cases.push_back({&program, &project, quantity});
  return cases;
}

class EngineersCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(EngineersCheck, TheExportedFilesCarryWhatFeaDatCarries) {
  const CheckCase& c = GetParam();
  const State state = c.quantity == Quantity::kDeadApplied ? State::kApplied : State::kBuilt;
  const ProjectRun& run = RunOf(*c.project, state);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.fea.unread.empty()) << run.fea.unread.front();
  const ProgramTotals exported = c.program->read(run.folder.path(), run.name);

  double expected = 0.0, got = 0.0, told = 0.0, tolerance = kLoadTolerance;
  bool carried = false;
  if (c.quantity == Quantity::kMass) {
    expected = run.fea.mass;
    carried = exported.mass.has_value();
    got = exported.mass.value_or(0.0);
    told = exported.told.count("mass") ? exported.told.at("mass") : 0.0;
    tolerance = kMassTolerance;
  } else {
    const int feaCase = c.quantity == Quantity::kLive ? kFeaLive : kFeaDead;
    const char* word = c.quantity == Quantity::kLive ? "live" : "dead";
    expected = run.fea.vertical.count(feaCase) ? -run.fea.vertical.at(feaCase) : 0.0;
    carried = exported.downward.count(word) != 0;
    got = carried ? exported.downward.at(word) : 0.0;
    told = exported.told.count(word) ? exported.told.at(word) : 0.0;
  }
  const double difference = got + told - expected;
  const bool balances = exported.failure.empty() && carried && std::fabs(difference) <= tolerance * std::fabs(expected);
  const char* unit = c.quantity == Quantity::kMass ? " t" : " kN";
  std::ostringstream figures;
  figures << c.program->name << " on " << run.name << ", " << QuantityName(c.quantity) << ": fea.dat " << expected
          << unit << ", the files " << (carried ? std::to_string(got) + unit : std::string("nothing"));
  if (told != 0.0) figures << ", told as left out " << told << unit;
  if (carried && expected != 0.0) figures << " (" << difference / expected * 100.0 << " %)";
  const std::string details = figures.str() + "\n" + exported.failure + exported.notes;
  if (const KnownGap* gap = FindKnownGap(c.program->name, run.name, c.quantity)) {
    if (balances) FAIL() << details << "it balances now: remove its line from the known gaps";
    GTEST_SKIP() << "known gap (listed at " << gap->measured << "): " << details;
  }
  EXPECT_TRUE(exported.failure.empty()) << details;
  EXPECT_TRUE(carried) << details;
  EXPECT_NEAR(got + told, expected, tolerance * std::fabs(expected)) << details;
  EXPECT_GT(std::fabs(expected), 0.0) << details;
}

// The yardstick on the stair fixture, by hand (tests/fixtures/export/stair-frame/README.md): with
// the unit weights 0, the room of 36 m² and the stair slabs' 33.66 m² of plan (two storeys of
// 17.04 m², less the first flight's bottom flat on the base) carry dead 2 × 72 + 6 × 33.66 and live
// 2 × 72 + 3.5 × 33.66 kN.
TEST(EngineersCheckYardstick, TheStairFixturesFeaDatCarriesTheLoadsComputedByHand) {
  const ProjectRun& run = RunOf(kProjects[2], State::kApplied);
  ASSERT_EQ(run.status, 0) << run.output;
  ASSERT_TRUE(run.fea.vertical.count(kFeaDead) && run.fea.vertical.count(kFeaLive));
  EXPECT_NEAR(-run.fea.vertical.at(kFeaDead), 144.0 + 6.0 * 33.66, 0.01);
  EXPECT_NEAR(-run.fea.vertical.at(kFeaLive), 144.0 + 3.5 * 33.66, 0.01);
}

INSTANTIATE_TEST_SUITE_P(AllPrograms, EngineersCheck, ::testing::ValuesIn(AllCheckCases()), [](const auto& info) {
  std::string name = std::string(info.param.program->name) + "_" + info.param.project->name + "_" +
                     QuantityName(info.param.quantity);
  std::erase(name, '-');
  return name;
});

}  // namespace

}  // namespace engineerscheck
