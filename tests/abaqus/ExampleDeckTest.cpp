// The ABAQUS export of the bundled examples after a transfer run: the deck checker finds every
// node-set member defined, and meshio (Debian python3-meshio) reads the node file and the wall
// shells as written; the shear-wall example's deck with the beam loads on the elements passes the
// checker too.
#include "AbaqusDeckCheck.h"
#include "CalculixRun.h"
#include "CommandRun.h"
#include "DeckChecker.h"
#include "LogRecorder.h"
#include "Python.h"
#include "SvgCheck.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "building/RcDesignLibrary.h"
#include "core/Utf8.h"
#include "export/abaqus/driver/MailControl.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/SlabAreaLoads.h"
#include "export/abaqus/model/SlabSteps.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "model/Bar.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using abaqustest::CheckDeck;

bool HaveMeshio() {
  return kvqtest::Python3HasModule("meshio");
}

// meshio on the nodes and the wall shells (the S4R and S3R blocks whose set is no slab's) of a deck:
// the count of quad and of triangle cells, then each wall set's cells, "name=count" a line each.
kvqtest::CommandRun MeshioWallShells(const fs::path& nodes, const fs::path& elements) {
  const std::string script =
      "import meshio,re,sys\n"
      "text=open(sys.argv[1],encoding='gbk').read()+open(sys.argv[2],encoding='gbk').read()\n"
      "keep=[];skip=True\n"
      "for line in text.splitlines():\n"
      "  if line.startswith('*') and not line.startswith('**'):\n"
      "    u=line.upper().replace(' ','')\n"
      "    skip=not (u.startswith('*NODE') or (re.match(r'\\*ELEMENT,TYPE=S[34]R,',u) and 'ELSET=SLAB' not in u))\n"
      "  if not skip: keep.append(line)\n"
      "open('shells.inp','w').write('\\n'.join(keep)+'\\n')\n"
      "m=meshio.read('shells.inp',file_format='abaqus')\n"
      "count=lambda kind: sum(len(c.data) for c in m.cells if c.type==kind)\n"
      "print('quad=%d triangle=%d'%(count('quad'),count('triangle')))\n"
      "for k,v in sorted(m.cell_sets.items()): print('%s=%d'%(k,sum(len(b) for b in v)))\n";
  kvqtest::WriteBytes("wall_shells.py", script);
  return kvqtest::RunCommandLine(kvqtest::Python3() + " wall_shells.py '" + nodes.string() + "' '" + elements.string() +
                                 "' 2>&1");
}

// The vertical dead and live loads of the analysis model (kN, downward negative): the bar segments'
// and walls' force line loads and the nodes' own loads. A bar load along its member's axes counts
// with the vertical part of that axis.
struct GravityTotals {
  double dead = 0, live = 0;
};

GravityTotals StoreGravityTotals(const CPDataSS& store) {
  GravityTotals totals;
  const auto add = [&totals](int loadCase, double value) {
    if (loadCase == 1) totals.dead += value;
    if (loadCase == 2) totals.live += value;
  };
  const auto addBar = [&](const kvq::model::LineLoadList& loads, const CPBar* member, int nodeI, int nodeJ) {
    const Point3f a = store.GetNodeCoord(nodeI), b = store.GetNodeCoord(nodeJ);
    const float length = std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) * 0.001f;
    kvq::model::Axis3f axes[3] = {};
    if (member != nullptr) member->GetLocalAxes(axes[0], axes[1], axes[2]);
    for (const auto& [loadCase, load] : loads) {
      if (load == nullptr || (load->distribution != 1 && load->distribution != 3)) continue;
      if (load->coordFlag == 1 && load->direction >= 1 && load->direction <= 3)
        add(loadCase, load->Resultant(length) * axes[load->direction - 1][2]);
      else if (load->coordFlag == 0 && load->direction == 2)
        add(loadCase, load->Resultant(length));
    }
  };
  for (const auto& [key, segment] : store.beamElements)
    addBar(segment.lineLoads, segment.member, segment.nodeI, segment.nodeJ);
  for (const auto& [key, segment] : store.columnElements)
    addBar(segment.lineLoads, segment.member, segment.nodeI, segment.nodeJ);
  for (const auto& [key, segment] : store.braceElements)
    addBar(segment.lineLoads, segment.member, segment.nodeI, segment.nodeJ);
  for (const auto& [id, wall] : store.walls)
    for (const auto& [line, loads] : wall.lineLoads)
      for (const auto& [loadCase, load] : loads)
        if (load != nullptr && (load->distribution == 1 || load->distribution == 3))
          add(loadCase, load->Resultant(wall.PlanLength() * 0.001f));
  for (const auto& [id, node] : store.nodes)
    for (const auto& [loadCase, load] : node.loads)
      if (load != nullptr) add(loadCase, load->components[2]);
  return totals;
}

double VerticalTotal(const kvq::abaqus::DataModel::NodeTable<kvq::abaqus::DmNodeLoad>& table) {
  double total = 0;
  for (const auto& [node, load] : table) total += load.components[2];
  return total * 0.001;  // N to kN
}

// Opens the example in the project folder and runs the transfer generation on it; null (reported)
// when the example cannot be opened.
std::shared_ptr<const kvq::gen::RunResult> GenerateExample(const char* example, const fs::path& project) {
  std::string error;
  if (!kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, project), error)) {
    ADD_FAILURE() << error;
    return nullptr;
  }
  return GenerateAnalysisModel(kvq::gen::RunOptions::Transfer());
}

// Writes the ABAQUS deck of the run's store into the project with the model (whose options the
// caller sets), in the profile CalculiX takes: units 1, end hinges ignored (no connectors) unless
// asked for, three modes. A linear deck lies in "AbaqusInpFiles/Linear Elastic".
void ExportDeck(const CPDataSS& store, const fs::path& project, kvq::abaqus::DataModel& model,
                bool ignoreHinges = true) {
  // The design library gives its go-ahead for the bars.
  std::ofstream(kvqhost::RcDesignFile(project), std::ios::binary)
      << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
  model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 1;
  model.m_bIgnoreEndHinge = ignoreHinges ? 1 : 0;
  kvqSetPvel(308, 3);
  // The design results' mass summary the material cards read (ABAQUS before 6.12).
  model.m_strProjectFolder = kvq::FromFsPath(project).c_str();
  std::filesystem::create_directories(project / "设计结果");
  kvqtest::WriteBytes(project / "设计结果" / "wmass.out", "Total mass\r\n");
  kvq::abaqus::MailControl control;
  control.SetModelData(&model);
  control.m_nRunMode = 1;
  control.CreateAbaFile(store, nullptr);
}

TEST(AbaqusExampleDecks, EveryNodeSetMemberIsDefinedAndMeshioReadsTheNodes) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project(true);
    const std::shared_ptr<const kvq::gen::RunResult> run = GenerateExample(example, project.path());
    ASSERT_NE(run, nullptr);
    ASSERT_GT(run->Store().floorCount, 0);
    kvqtest::LogRecorder log;
    kvq::abaqus::DataModel model;
    ExportDeck(run->Store(), project.path(), model);

    // Every segment is an element, a connector, a link or an omission the log names (here: columns
    // without height, beams of a small section).
    const CPDataSS& store = run->Store();
    std::set<int> made;
    for (const auto& entry : model.m_mapElemMember) made.insert(entry.second);
    for (const kvq::abaqus::DmNodeLink& link : model.m_vecNodeLink) made.insert(link.number);
    std::size_t segments = 0;
    const auto account = [&](int key, bool flat) {
      ++segments;
      if (!made.contains(key)) {
        EXPECT_TRUE(flat) << "segment " << key << " is neither an element nor a link";
      }
    };
    for (const auto& [key, segment] : store.beamElements) account(key, false);
    for (const auto& [key, segment] : store.columnElements)
      account(key, std::fabs(store.GetNodeCoord(segment.nodeI).z - store.GetNodeCoord(segment.nodeJ).z) < 10);
    for (const auto& [key, segment] : store.braceElements) account(key, false);
    EXPECT_GT(segments, 0u);
    EXPECT_FALSE(model.m_mapBarElem.empty());
    // The only warnings: walls whose shells no wall beam or wall column claims, one per set.
    std::set<CString> unclaimed;
    for (const auto& [id, shell] : model.m_mapWallShellElem) {
      CString name;
      name.Format(L"W%d+%s+%d", shell.wallId, shell.material.GetString(), shell.thickness);
      if (model.m_mapWallShellGroup.count(name) != 0) unclaimed.insert(name);
    }
    EXPECT_EQ(log.warnings.size(), unclaimed.size());
    for (const std::wstring& warning : log.warnings)
      EXPECT_TRUE(std::any_of(unclaimed.begin(), unclaimed.end(),
                              [&](const CString& set) { return warning.find(set.GetString()) != std::wstring::npos; }));

    // The bar, wall and node loads reach the nodes whole, and so do the area loads the slabs keep
    // on their own elements: the totals of the dead and live tables equal the analysis model's.
    GravityTotals gravity = StoreGravityTotals(store);
    for (const auto& [id, slab] : store.slabs) {
      std::vector<Point3f> points;
      slab.MeshPointCoords(points);
      const std::array<double, 2> kept = kvq::abaqus::SlabForceTotals(kvq::abaqus::SlabElementForces(store, slab, points));
      gravity.dead -= kept[0];
      gravity.live -= kept[1];
    }
    EXPECT_LT(gravity.dead, 0);
    EXPECT_NEAR(VerticalTotal(model.m_mapNodeLoadDead), gravity.dead, 1e-5 * std::fabs(gravity.dead));
    EXPECT_NEAR(VerticalTotal(model.m_mapNodeLoadLive), gravity.live, 1e-5 * std::fabs(gravity.live));
    // Once at the nodes, the bars' load entries are let go: the deck's writers never read them.
    for (const auto& [id, bar] : model.m_mapBarElem) EXPECT_TRUE(bar.loads.empty()) << "bar " << id;
    // With the slabs as shells, their weight comes off the dead loads of group 0 as far as those
    // hold load; the rest stays with the floors, and no node is left pushed upward.
    {
      kvq::abaqus::DataModel shells = model;
      shells.m_nRigidFloorMode = 2;
      kvq::abaqus::FeaInfoReader reader;
      reader.ComputeSlabLoadShares(shells, store);
      double weight = 0;
      for (const auto& [slab, kN] : reader.m_mapSlabSelfWeight) weight += kN;
      kvq::abaqus::TakeSlabWeightOffNodeLoads(reader, shells, store);
      double rest = 0;
      for (const auto& [floor, n] : shells.m_mapFloorSlabWeight) rest += n * 0.001;
      EXPECT_GT(weight, 0);
      EXPECT_NEAR(VerticalTotal(shells.m_mapNodeLoad3), VerticalTotal(model.m_mapNodeLoad3) + weight - rest,
                  1e-4 * weight);
      for (const auto& [node, load] : shells.m_mapNodeLoad3) EXPECT_LE(load.components[2], 1e-3) << node;
    }

    const fs::path folder = project.path() / "AbaqusInpFiles" / "Linear Elastic";
    const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(folder / (std::string(example) + ".inp"));
    EXPECT_TRUE(deck.findings.empty()) << deck.findings.front();
    EXPECT_EQ(deck.nodes.size(), model.m_mapNode.size());
    // The element sets name only elements the deck defines, and the reviewers' deck checker finds
    // nothing wrong.
    for (const int id : deck.undefinedSetElements) ADD_FAILURE() << "element set member " << id << " not defined";
    const kvqtest::CommandRun check = CheckDeck(folder / (std::string(example) + ".inp"));
    EXPECT_EQ(check.status, 0) << check.output;

    // Every wall shell (and plate layer) is written once, in a set; the shear-wall example has them.
    EXPECT_EQ(model.m_mapWallShellElem.empty(), std::string(example) == "frame-2storey");
    for (const auto& [id, shell] : model.m_mapWallShellElem) {
      ASSERT_TRUE(deck.elements.contains(id)) << "wall shell " << id << " not written";
      EXPECT_EQ(deck.elements.at(id), shell.nodes);
    }
    ASSERT_FALSE(model.m_mapNode.empty());
    // Every floor of the model has its node set, and AllFloors holds them all.
    std::size_t floorNodes = 0;
    for (const auto& [id, node] : model.m_mapNode) floorNodes += node.floorNode != 0 ? 1 : 0;
    EXPECT_EQ(deck.nodeSets.at("ALLFLOORS").size(), floorNodes);
    EXPECT_GT(floorNodes, 0u);

    // CalculiX solves a copy: it finishes without an error. The shear-wall example is outside what it
    // reads (an I section, a node link as a connector).
    if (std::string(example) == "frame-2storey") {
      ASSERT_TRUE(kvqtest::ToolInstalled("ccx"))
          << "CalculiX is needed: apt-get install calculix-ccx (scripts/install-deps.sh installs it)";
      const fs::path ccxFolder = project.path() / "ccx";
      fs::copy(folder, ccxFolder);
      kvqtest::RewriteForCalculix(ccxFolder, example);
      const kvqtest::CommandRun solved = kvqtest::RunCalculix(ccxFolder, example);
      EXPECT_NE(solved.output.find("Job finished"), std::string::npos) << solved.output;
      EXPECT_EQ(solved.output.find("*ERROR"), std::string::npos) << solved.output;
      // With rigid floors (kinematic couplings) CalculiX cannot take the frequency step, which the
      // copy then leaves out; otherwise every mode asked for has a positive eigenvalue.
      const bool rigidFloors =
          kvqtest::ReadBytes(ccxFolder / (std::string(example) + "_Boundary+Constraint.inp")).find("*Kinematic") !=
          std::string::npos;
      const std::vector<double> eigenvalues =
          kvqtest::CalculixEigenvalues(kvqtest::ReadBytes(ccxFolder / (std::string(example) + ".dat")));
      EXPECT_EQ(static_cast<int>(eigenvalues.size()), rigidFloors ? 0 : kvqGetPvel(308)->Int());
      for (const double value : eigenvalues) EXPECT_GT(value, 0);
    }

    if (!HaveMeshio()) continue;
    const fs::path nodes = folder / (std::string(example) + "_Nodes.inp");
    const kvqtest::CommandRun read = kvqtest::RunCommandLine(
        kvqtest::Python3() + " -c \"import meshio,sys; m=meshio.read(sys.argv[1], file_format='abaqus'); "
        "print(len(m.points)); print(' '.join(sorted(k for k in m.point_sets if k.startswith('Floor'))))\" '" +
        nodes.string() + "' 2>&1");
    ASSERT_EQ(read.status, 0) << read.output;
    std::istringstream lines(read.output);
    std::string count, sets;
    std::getline(lines, count);
    std::getline(lines, sets);
    EXPECT_EQ(count, std::to_string(model.m_mapNode.size()));
    std::string expected;
    for (const auto& [name, ids] : deck.nodeSets)
      if (name.rfind("FLOOR", 0) == 0) expected += (expected.empty() ? "" : " ") + ("Floor" + name.substr(5));
    EXPECT_EQ(sets, expected);

    // meshio reads the wall shells with the nodes: the quads and triangles of every wall set, as
    // many as the export model's sets hold (other corner counts are not written).
    if (model.m_mapWallShellGroup.empty()) continue;
    const kvqtest::CommandRun shells = MeshioWallShells(nodes, folder / (std::string(example) + "_Elements.inp"));
    ASSERT_EQ(shells.status, 0) << shells.output;
    std::map<std::string, std::size_t> written;
    std::size_t quads = 0, triangles = 0;
    for (const auto* groups : {&model.m_mapWallShellGroup, &model.m_mapWallSteelShellGroup})
      for (const auto& [name, members] : *groups)
        for (const kvq::abaqus::DmShellElem& shell : members) {
          const std::size_t corners = shell.nodes.size();
          if (corners != 3 && corners != 4) continue;
          ++written[kvq::WideToUtf8(name.GetString())];
          ++(corners == 4 ? quads : triangles);
        }
    std::string listed = "quad=" + std::to_string(quads) + " triangle=" + std::to_string(triangles) + "\n";
    for (const auto& [name, count] : written) listed += name + "=" + std::to_string(count) + "\n";
    EXPECT_EQ(shells.output, listed);
    EXPECT_GT(quads + triangles, 0u);
  }
}

// The dialog's default conversion, which the automatic command makes too: analysis kind 3, B32
// elements with the short ones two-node (below 500 mm), reinforcement as equivalent steel, end
// hinges kept, construction sequence. The equivalent-steel twin of a short two-node element has no
// middle node either, so it is written in a two-node set: no element names node 0, and the deck
// checker passes on the implicit deck and on the explicit deck that imports it.
TEST(AbaqusExampleDecks, TheShearWallExampleOfTheDialogsDefaultKindPassesTheChecker) {
  kvqtest::TempFolder project(true);
  const std::shared_ptr<const kvq::gen::RunResult> run = GenerateExample("frame-shear-wall", project.path());
  ASSERT_NE(run, nullptr);
  kvq::abaqus::DataModel model;
  model.m_nAnalysisKind = 3;
  model.m_nBeamElemType = 2;
  model.m_bShortBarB31 = 1;
  model.m_dB31LengthLimit = 500;
  model.m_bBarRebarAsSteel = 1;
  model.m_bConstructSeq = 1;
  ExportDeck(run->Store(), project.path(), model, false);

  // The case at stake is there: short two-node elements with their steel twins.
  std::size_t shortTwins = 0;
  for (const int id : model.m_vecMassScalingElem)
    shortTwins += model.m_mapBarElem.contains(id) && model.m_mapBarElem.at(id).equivalentSteel == 1 ? 1 : 0;
  EXPECT_GT(shortTwins, 0u);

  const fs::path folder = project.path() / "AbaqusInpFiles" / "Explicit Elastoplasticity";
  const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(folder / "frame-shear-wall.inp");
  for (const auto& [id, nodes] : deck.elements)
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), 0), 0) << "element " << id << " names node 0";
  const kvqtest::CommandRun implicit = CheckDeck(folder / "frame-shear-wall.inp");
  EXPECT_EQ(implicit.status, 0) << implicit.output;
  const kvqtest::CommandRun explicitDeck =
      CheckDeck(folder / "frame-shear-wall_xpl.inp", (folder / "frame-shear-wall.inp").string());
  EXPECT_EQ(explicitDeck.status, 0) << explicitDeck.output;
}

// With the beam loads kept on the elements, each meshed wall with loads gets a load beam, written as
// a B31 element in a "VBeam" set whose downward "pz" the static step carries, and the deck checker
// finds every element node, set member, section and material defined.
TEST(AbaqusExampleDecks, TheShearWallExampleWithLoadsOnTheElementsPassesTheChecker) {
  kvqtest::TempFolder project(true);
  const std::shared_ptr<const kvq::gen::RunResult> run = GenerateExample("frame-shear-wall", project.path());
  ASSERT_NE(run, nullptr);
  kvq::abaqus::DataModel model;
  model.m_nBeamLoadMode = 1;
  model.m_fDeadFactor = 1.2f;
  model.m_fLiveFactor = 1.4f;
  ExportDeck(run->Store(), project.path(), model);
  const fs::path folder = project.path() / "AbaqusInpFiles" / "Linear Elastic";
  const kvqtest::CommandRun check = CheckDeck(folder / "frame-shear-wall.inp");
  EXPECT_EQ(check.status, 0) << check.output;

  std::size_t loadBeams = 0;
  for (const auto& [id, bar] : model.m_mapBarElem) loadBeams += bar.section == L"VBeamSecForWallLoad" ? 1 : 0;
  EXPECT_GT(loadBeams, 0u);
  const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(folder / "frame-shear-wall.inp");
  std::size_t written = 0;
  for (const auto& [name, ids] : deck.elementSets)
    if (name.rfind("VBEAMSECFORWALLLOAD+", 0) == 0) written += ids.size();
  EXPECT_EQ(written, loadBeams);
  // Every set's line load acts downward, the load beams' among them.
  std::istringstream loads(kvqtest::ReadBytes(folder / "frame-shear-wall_Loads+OutPut.inp"));
  std::size_t loadBeamSets = 0;
  for (std::string line; std::getline(loads, line);) {
    const std::size_t pz = line.find(",pz,");
    if (pz == std::string::npos) continue;
    EXPECT_LT(std::stod(line.substr(pz + 4)), 0) << line;
    loadBeamSets += line.rfind("VBeamSecForWallLoad+", 0) == 0 ? 1 : 0;
  }
  EXPECT_GT(loadBeamSets, 0u);
}

}  // namespace
