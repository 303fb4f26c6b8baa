// A wall's loads on the written deck in both beam-load modes: the nodal loads (*Cload) and the
// distributed loads of the bar sets (*Dload, times the length of their elements) of each step add
// up to the wall's loads times their factors, each load counted once.
#include "AbaqusDeckCheck.h"
#include "DeckCardText.h"
#include "LoadedStoreFixture.h"
#include "LogRecorder.h"
#include "WallMeshFixture.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPMat.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {
// Its own namespace: the test files of a folder are compiled in batches.
namespace wallloads {

using namespace kvq::abaqus;

// The vertical totals (kN) of the static step's loads and of the live loads that close it.
struct StepTotals {
  double deadStep = 0;
  double liveLoads = 0;
};

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  return fields;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The length (deck units) of every element of the set.
double SetLength(const kvqtest::AbaqusDeck& deck, const std::string& set) {
  double length = 0;
  for (const int id : deck.elementSets.at(Upper(set))) {
    const std::vector<int>& nodes = deck.elements.at(id);
    const auto& a = deck.nodes.at(nodes.front());
    const auto& b = deck.nodes.at(nodes.back());
    length += std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
  }
  return length;
}

// Sums the Z forces of the *Cload lines and the "pz" loads of the *Dload lines (over their sets'
// lengths) by the step comment they follow: "**… x DL**" opens the static step's loads, "**… x LL**"
// the live ones.
StepTotals VerticalTotals(const std::string& deckText, const kvqtest::AbaqusDeck& deck) {
  StepTotals totals;
  double* step = nullptr;
  std::string block;
  std::istringstream lines(deckText);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("**", 0) == 0) {
      if (line.find(" x DL**") != std::string::npos) step = &totals.deadStep;
      if (line.find(" x LL**") != std::string::npos) step = &totals.liveLoads;
      continue;
    }
    if (line.rfind('*', 0) == 0) {
      block = Upper(Fields(line)[0]);
      continue;
    }
    const std::vector<std::string> fields = Fields(line);
    if (step == nullptr || fields.size() != 3) continue;
    if (block == "*CLOAD" && std::stoi(fields[1]) == 3) *step += std::stod(fields[2]);
    if (block == "*DLOAD" && Upper(fields[1]) == "PZ") *step += std::stod(fields[2]) * SetLength(deck, fields[0]);
  }
  return totals;
}

// The plain wall, its boundary grid lines running A-B, B-C, C-D, D-E, E-F, F-A. The mesh lists
// B before A, as a mesher may, so the bottom edge's nodes come B, A, C.
// Loads (kN, kN/m, downward negative) on its top line: dead 20 kN/m uniform, 30 kN at 1 m and a
// self-weight of 5 kN/m; live 10 kN/m uniform and 8 kN at 3 m. Factors 1.2 (dead) and 1.4 (live).
class AbaqusWallLoadBalance : public kvqtest::PlanarWallTest {
 protected:
  void SetUp() override {
    PlanarWallTest::SetUp();
    const int loop[] = {A, B, C, D, E, F};
    for (int k = 0; k < 6; ++k) {
      CPWG line;
      line.id = k + 1;
      line.nodeI = loop[k];
      line.nodeJ = loop[(k + 1) % 6];
      loaded.Store().gridLines[line.id] = line;
      wall.boundary.push_back(line.id);
    }
    kvqtest::SetWallMesh(wall, {{B, 2000, 0}, {A, 0, 0}, {C, 4000, 0}, {D, 4000, 3000}, {E, 2000, 3000}, {F, 0, 3000}},
                         {{2, 1, 5, 6}, {1, 3, 4, 5}});
    kvq::model::LineLoadList& loads = wall.lineLoads[4];
    loaded.AddUniformLoad(loads, 1, -20, kvq::model::kLoadFromHost);
    loaded.AddLineLoad(loads, 1, kvq::model::kConcentratedForce, {{1, -30}});
    loaded.AddUniformLoad(loads, 1, -5, kvq::model::kLoadSelfWeight);
    loaded.AddUniformLoad(loads, 2, -10, kvq::model::kLoadFromHost);
    loaded.AddLineLoad(loads, 2, kvq::model::kConcentratedForce, {{3, -8}});
    loaded.Store().walls.Put(wall.id, wall);
  }

  // Converts the wall in the mode (with the steps the bars step runs after it when beam loads stay
  // on the elements) and writes the nodes, bar elements and loads in kN and m.
  std::string WriteDeck(int beamLoadMode) {
    model = DataModel();
    model.m_nBeamLoadMode = beamLoadMode;
    model.m_fDeadFactor = 1.2f;
    model.m_fLiveFactor = 1.4f;
    model.m_nNextElemId = 501;
    FeaInfoReader reader;
    reader.ReadWalls(model, loaded.Store());
    if (beamLoadMode == 1) {
      reader.SumElementLineLoads(model);
      reader.AssignOrientationNodes(model);
    }
    AbaqusInpWriter writer = kvqtest::WriterInUnits(0.001, 0.001);
    const std::string text = kvqtest::WrittenPart([&](kvq::TextStream& out) {
      writer.WriteNodes(out, model);
      writer.WriteBeamElements(out, model);
      writer.WriteStaticStep(out, model);
      writer.WriteLiveLoadAndOutputs(out, model);
    });
    kvqtest::WriteBytes("deck.inp", text);
    return text;
  }

  DataModel model;
};

TEST_F(AbaqusWallLoadBalance, NodalModeWritesEveryWallLoadAtTheEndsOnce) {
  const std::string text = WriteDeck(0);
  const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck("deck.inp");
  ASSERT_TRUE(deck.findings.empty()) << deck.findings.front();
  const StepTotals totals = VerticalTotals(text, deck);
  // Dead (80 + 30 + 20) × 1.2 = 156; live (40 + 8) × 1.4 = 67.2.
  EXPECT_NEAR(totals.deadStep, -156.0, 1e-3);
  EXPECT_NEAR(totals.liveLoads, -67.2, 1e-3);
}

TEST_F(AbaqusWallLoadBalance, TheLoadBeamSpansTheWholeBottomAndCarriesTheDistributedLoadsOnce) {
  const std::string text = WriteDeck(1);
  const kvqtest::AbaqusDeck deck = kvqtest::CheckAbaqusDeck("deck.inp");
  ASSERT_TRUE(deck.findings.empty()) << deck.findings.front();
  // One load beam from A to C, 4 m, whatever order the mesh lists the bottom nodes in.
  ASSERT_EQ(model.m_mapBarElem.size(), 1u);
  EXPECT_EQ(deck.elements.at(501), (std::vector<int>{A, C}));
  // The static step: the beam's -(20 × 1.2 + 10 × 1.4) = -38 kN/m over 4 m = -152, and at the ends
  // the point load and the self-weight, (30 + 20) × 1.2 = 60. The live loads: the 8 kN point load
  // × 1.4 = 11.2 only, the uniform live load being on the beam. Together 223.2, as in nodal mode.
  EXPECT_NE(text.find(",pz,-38.0000"), std::string::npos) << text;
  const StepTotals totals = VerticalTotals(text, deck);
  EXPECT_NEAR(totals.deadStep, -212.0, 1e-3);
  EXPECT_NEAR(totals.liveLoads, -11.2, 1e-3);
}

// A moment on the wall's top line has no nodal form here: it is left out with a log line naming the
// wall and its case, and the force totals stay as they were.
TEST_F(AbaqusWallLoadBalance, AMomentOnTheWallIsLeftOutWithALogLine) {
  loaded.AddLineLoad(wall.lineLoads[4], 1, kvq::model::kConcentratedMoment, {{2, 15}});
  loaded.Store().walls.Put(wall.id, wall);
  kvqtest::LogRecorder log;
  const std::string text = WriteDeck(0);
  CString expected;
  expected.Format(LoadResString(kStrAbaqusWallMomentLoadLeftOut).GetString(), wall.id, 1);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(expected.GetString()), std::wstring::npos);
  const StepTotals totals = VerticalTotals(text, kvqtest::CheckAbaqusDeck("deck.inp"));
  EXPECT_NEAR(totals.deadStep, -156.0, 1e-3);
}

}  // namespace wallloads
}  // namespace
