// The ABAQUS export of the bundled examples after a transfer run: the deck checker finds every
// node-set member defined, and meshio (Debian python3-meshio) reads the node file as written.
#include "AbaqusDeckCheck.h"
#include "CommandRun.h"
#include "LogRecorder.h"
#include "SvgCheck.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/driver/MailControl.h"
#include "generation/Generation.h"
#include "generation/RunProduct.h"
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

bool HaveMeshio() {
  return kvqtest::ToolInstalled("/usr/bin/python3") &&
         std::system("/usr/bin/python3 -c 'import meshio' >/dev/null 2>&1") == 0;
}

TEST(AbaqusExampleDecks, EveryNodeSetMemberIsDefinedAndMeshioReadsTheNodes) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project(true);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, project.path()), error)) << error;
    const std::shared_ptr<const kvq::gen::RunResult> run = GenerateAnalysisModel(kvq::gen::RunOptions::Transfer());
    ASSERT_GT(run->Store().floorCount, 0);
    // The design library gives its go-ahead for the bars.
    std::ofstream(kvqhost::RcDesignFile(project.path()), std::ios::binary)
        << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
    kvqtest::LogRecorder log;
    kvq::abaqus::DataModel model;
    model.m_dLengthUnit = model.m_dForceUnit = model.m_dMassUnit = 1;
    // The design results' mass summary the material cards read (ABAQUS before 6.12).
    model.m_strProjectFolder = kvq::FromFsPath(project.path()).c_str();
    std::filesystem::create_directories(project.path() / "设计结果");
    kvqtest::WriteBytes(project.path() / "设计结果" / "wmass.out", "Total mass\r\n");
    kvq::abaqus::MailControl control;
    control.SetModelData(&model);
    control.m_nRunMode = 1;
    control.CreateAbaFile(run->Store(), nullptr);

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

    const fs::path folder = project.path() / "AbaqusInpFiles" / "Linear Elastic";
    const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck(folder / (std::string(example) + ".inp"));
    EXPECT_TRUE(deck.findings.empty()) << deck.findings.front();
    EXPECT_EQ(deck.nodes.size(), model.m_mapNode.size());
    // The element sets name no element but the bars, whose cards are not written yet.
    for (const int id : deck.undefinedSetElements) EXPECT_TRUE(model.m_mapBarElem.contains(id)) << id;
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

    if (!HaveMeshio()) continue;
    const fs::path nodes = folder / (std::string(example) + "_Nodes.inp");
    const kvqtest::CommandRun read = kvqtest::RunCommandLine(
        "/usr/bin/python3 -c \"import meshio,sys; m=meshio.read(sys.argv[1], file_format='abaqus'); "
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
  }
}

}  // namespace
