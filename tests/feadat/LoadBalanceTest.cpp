// The balance of the loads by case: on both bundled examples, the vertical loads that fea.dat
// carries in each load case add up to those the generated model holds on the carriers the file
// writes (nodes, bar elements, walls and the surface loads of slab parts).
#include "FeaMeshCheck.h"
#include "FeaRecordFields.h"
#include "FeaTestSupport.h"

#include "core/Utf8.h"
#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"
#include "model/Node.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "win/CodePage.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {

using CaseTotals = std::map<int, double>;

// The sections inside the block of a load case.
const std::set<std::string> kBlockKeywords = {"*FRAMELOAD", "*ELEMTEMPR", "*THERGRAD", "*WALLLOAD", "*WBLOAD",
                                              "*NODELOAD",  "*NODETEMPR", "*NODEDISP", "*PLATELOAD"};

using kvqtest::Field;
using kvqtest::Numbers;

// The spatial length of a bar element of the store, m; 0 for an unknown id.
double ElementLength(const CPDataSS& store, int id) {
  if (const CPBeamEle* element = store.beamElements.Find(id)) return element->Length(0) * 0.001;
  if (const CPBarEle* element = store.columnElements.Find(id)) return element->LengthByMode(0) * 0.001;
  if (const CPBR* brace = store.braces.Find(id)) return brace->Length(0) * 0.001;
  return 0.0;
}

using Point = std::array<double, 3>;

// The area (m²) of an element over its corner points (m), from the cross products of its triangles.
double ElementArea(const std::vector<Point>& corners) {
  Point sum{};
  for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
    const Point& o = corners[0];
    const Point a{corners[k][0] - o[0], corners[k][1] - o[1], corners[k][2] - o[2]};
    const Point b{corners[k + 1][0] - o[0], corners[k + 1][1] - o[1], corners[k + 1][2] - o[2]};
    sum[0] += a[1] * b[2] - a[2] * b[1];
    sum[1] += a[2] * b[0] - a[0] * b[2];
    sum[2] += a[0] * b[1] - a[1] * b[0];
  }
  return std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]) / 2.0;
}

// The surface loads of the slab parts by load case: each element's mean pressure over its area,
// along the record's direction taken from the part's local system to the global one.
class PartPlateLoads {
 public:
  // Reads one line indented inside a part block.
  void Read(const std::string& line, CaseTotals& totals) {
    const std::string text = line.substr(1);
    if (text.rfind("*", 0) == 0) {
      keyword_ = text.substr(0, text.find(' '));
      if (keyword_ == "*USE-STLD") loadCase_ = std::atoi(text.c_str() + 15);
      if (keyword_ == "*OCS") {
        const std::vector<double> x = Numbers(Field(text, "LX")), y = Numbers(Field(text, "LY"));
        if (x.size() == 3 && y.size() == 3) axesZ_ = {x[2], y[2], x[0] * y[1] - x[1] * y[0]};
      }
      return;
    }
    const int number = std::atoi(text.c_str());
    if (keyword_ == "*NODE") {
      const std::vector<double> c = Numbers(Field(" " + text.substr(text.find('\t') + 1), "C"));
      if (c.size() == 3) nodes_[number] = {c[0], c[1], c[2]};
    } else if (keyword_ == "*PLANAR") {
      std::vector<Point> corners;
      for (double n : Numbers(Field(text, "N"))) corners.push_back(nodes_[static_cast<int>(n)]);
      areas_[number] = ElementArea(corners);
    } else if (keyword_ == "*PLATELOAD" && loadCase_ != 0) {
      const std::vector<double> f = Numbers(Field(text, "F"));
      const std::vector<double> d = Numbers(Field(text, "D"));
      if (f.empty() || d.size() != 3) return;
      double mean = 0.0;
      for (double v : f) mean += v / static_cast<double>(f.size());
      totals[loadCase_] += mean * areas_[number] * (d[0] * axesZ_[0] + d[1] * axesZ_[1] + d[2] * axesZ_[2]);
    }
  }
  void EndPart() { *this = PartPlateLoads(); }

 private:
  std::string keyword_;
  int loadCase_ = 0;
  Point axesZ_{0.0, 0.0, 1.0};  // the global z components of the local axes
  std::map<int, Point> nodes_;
  std::map<int, double> areas_;
};

// The plan length (m, along the arc of an arc wall) of the wall a wall part of fea.dat stands for,
// by part number: its header "n\tT=WALL … REF=wall_floor_number" (T=ARCWALL for an arc wall) names
// the wall of the store.
class WallPartLengths {
 public:
  void Read(const std::string& line, const CPDataSS& store) {
    const auto tab = line.find('\t');
    if (line.empty() || line[0] == '\t' || line[0] == '*' || tab == std::string::npos) return;
    const std::string fields = " " + line.substr(tab + 1);
    const std::string kind = Field(fields, "T");
    if (kind != "WALL" && kind != "ARCWALL") return;
    if (const CPWA* wall = store.walls.Find(std::atoi(Field(fields, "REF").c_str())))
      lengths_[std::atoi(line.c_str())] = wall->PlanLength() * 0.001;
  }
  double Of(int part) const {
    const auto found = lengths_.find(part);
    return found != lengths_.end() ? found->second : 0.0;
  }

 private:
  std::map<int, double> lengths_;
};

// The vertical loads of fea.dat by load case: nodal Fz, the vertical member loads, the wall loads
// (a uniform FU over the wall's plan length, or a force F) and the surface loads of the slab parts.
// The loads on wall beams over openings (*WBLOAD) restate, per metre of the band, loads the wall
// already carries (its band's share of its own weight, the loads along its top): not added again.
CaseTotals FileTotals(const std::string& bytes, const CPDataSS& store) {
  CaseTotals totals;
  std::stringstream in(bytes);
  int loadCase = 0;
  std::string keyword;
  bool inPart = false;
  PartPlateLoads parts;
  WallPartLengths walls;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (keyword == "*PART" && loadCase == 0) walls.Read(line, store);
    if (line.rfind("*PART ", 0) == 0 && line.find('_') != std::string::npos) inPart = true;
    if (line == "*ENDPART") {
      inPart = false;
      parts.EndPart();
    }
    if (inPart && !line.empty() && line[0] == '\t') {
      parts.Read(line, totals);
      continue;
    }
    if (line.rfind("*USE-STLD LCID=", 0) == 0) {
      loadCase = std::atoi(line.c_str() + 15);
      totals[loadCase];
      continue;
    }
    if (!line.empty() && line[0] == '*') {
      keyword = line.substr(0, line.find(' '));
      if (!kBlockKeywords.count(keyword)) loadCase = 0;
      continue;
    }
    if (loadCase == 0 || line.empty()) continue;
    const std::vector<double> f = Numbers(Field(line, "F"));
    if (keyword == "*NODELOAD" && f.size() == 6) totals[loadCase] += f[2];
    if (keyword == "*WALLLOAD" && Field(line, "DIR") == "GZ") {
      const std::vector<double> uniform = Numbers(Field(line, "FU"));
      if (!uniform.empty()) totals[loadCase] += uniform[0] * walls.Of(std::atoi(line.c_str()));
      if (f.size() == 1) totals[loadCase] += f[0];
    }
    if (keyword != "*FRAMELOAD" || Field(line, "DIR") != "GZ") continue;
    const std::string type = Field(line, "T");
    if (type == "CONLOAD" && f.size() >= 2) totals[loadCase] += f[1];
    if (type != "UNILOAD") continue;
    const double length = ElementLength(store, std::atoi(line.c_str()));
    const auto metres = [length](double p) { return p < 0 ? -p * length : p; };
    for (std::size_t k = 2; k + 1 < f.size(); k += 2)
      totals[loadCase] += std::fabs(metres(f[k]) - metres(f[k - 2])) * (f[k + 1] + f[k - 1]) / 2.0;
  }
  return totals;
}

// The pressures that slab parts carry themselves in the examples, times the slab's area: the own
// dead and live loads of slabs without a host room, and every part's water pressure.
void AddSlabPartLoads(const CPDataSS& store, CaseTotals& totals) {
  const auto add = [&totals](int loadCase, double value) {
    if (auto at = totals.find(loadCase); at != totals.end()) at->second += value;
  };
  for (const auto& [id, slab] : store.slabs) {
    if (!slab.mesh || slab.IsSpecSlabValueSet()) continue;
    double area = 0.0;
    for (std::size_t f = 0; f < slab.mesh->faces.size(); ++f)
      area += MeshFaceArea(*slab.mesh, static_cast<int>(f + 1)) * 1e-6;
    const bool ownLoads = slab.globalPoints == 0 && slab.floor != 0 && (slab.slabKind == 2 || slab.slabKind == 3) &&
                          slab.numberOnFloor <= 0 && slab.skinFlag == 0;
    // Pressures push down: their vertical force is negative, as the nodal loads' Fz.
    if (ownLoads) {
      add(1, -slab.deadPressure * area);
      add(2, -slab.livePressure * area);
    }
    if (slab.loads)
      for (const auto& [loadCase, load] : *slab.loads)
        if (loadCase == 13 && load) add(13, -load->values[0] * area);
  }
}

// The same totals from the store: line loads along the plan (self-weight along the element),
// nodal loads under the magnitude of their case, and the slab parts' own pressures.
CaseTotals StoreTotals(const CPDataSS& store, const CaseTotals& cases) {
  CaseTotals totals;
  for (const auto& [loadCase, total] : cases) totals[loadCase];
  const auto add = [&totals](int loadCase, double value) {
    if (auto at = totals.find(loadCase); at != totals.end()) at->second += value;
  };
  const auto addLines = [&](const kvq::model::LineLoadList& loads, double plan, double spatial) {
    for (const auto& [loadCase, load] : loads)
      if (load && load->direction == 2)
        add(loadCase,
            load->Resultant(static_cast<float>(load->origin == kvq::model::kLoadSelfWeight ? spatial : plan)));
  };
  for (const auto& [id, element] : store.beamElements)
    addLines(element.lineLoads, element.Length(1) * 0.001, element.Length(0) * 0.001);
  for (const auto& [id, element] : store.columnElements)
    addLines(element.lineLoads, element.LengthByMode(0) * 0.001, element.LengthByMode(0) * 0.001);
  for (const auto& [id, brace] : store.braces)
    addLines(brace.lineLoads, brace.Length(0) * 0.001, brace.Length(0) * 0.001);
  for (const auto& [id, node] : store.nodes)
    for (const auto& [loadCase, load] : node.loads)
      if (load) add(std::abs(loadCase), load->components[2]);
  for (const auto& [id, wall] : store.walls) {
    if (wall.mesh == nullptr) continue;  // a wall without a part is not written
    for (const auto& [lineId, loads] : wall.lineLoads)
      if (const CPWG* line = store.FindGridLine(lineId)) addLines(loads, line->Length(1) * 0.001, line->Length(1) * 0.001);
  }
  AddSlabPartLoads(store, totals);
  return totals;
}

class LoadBalanceTest : public kvqtest::FeaTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LoadBalanceTest, EveryCaseCarriesTheVerticalLoadsOfTheModel) {
  const std::string name = GetParam();
  const fs::path example = fs::path(KVQ_SOURCE_DIR) / "examples" / name;
  fs::copy_file(example / (name + ".building.json"), project / (name + ".building.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  const CPDataSS& store = GetAnalysisData();
  CurrentAnalysisData = &GetAnalysisData();
  const CaseTotals file = FileTotals(kvqtest::ReadBytes(project / "fea.dat"), store);
  const CaseTotals model = StoreTotals(store, file);
  CurrentAnalysisData = nullptr;
  ASSERT_TRUE(file.count(1) && file.count(2));
  double carried = 0.0;
  for (const auto& [loadCase, total] : model) {
    EXPECT_NEAR(file.at(loadCase), total, 1e-3 * std::max(1.0, std::fabs(total))) << name << " case " << loadCase;
    carried += std::fabs(total);
  }
  EXPECT_GT(carried, 0.0) << name;
}

// The downward totals of the fixture buildings of tests/fixtures/building/lost-input, by case,
// worked out by hand (kN; concrete of 25 kN/m³, columns 500 × 500 × 3.6 m, beams 250 × 600), and
// the weight of the masses of a storey's nodes (kN, ten times the masses in t).
struct HandTotals {
  const char* fixture;
  std::map<int, double> downward;
  std::map<int, double> storeyWeight;  // floor → weight of its nodes' masses
};

// The weight of the masses fea.dat gives the nodes of each floor (kN): ten times the x mass (t) of
// each record of the node section, by its floor L. The rigid-floor masters and the mass centres
// (kinds 2 to 4), which sum up the masses of others, are left out.
std::map<int, double> StoreyWeights(const std::string& bytes) {
  std::map<int, double> weights;
  std::stringstream in(bytes);
  bool nodes = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') nodes = line == "*NODE";
    if (!nodes || line.empty() || line[0] == '*' || line[0] == '\t') continue;
    const int kind = std::atoi(Field(line, "T").c_str());
    const std::vector<double> mass = Numbers(Field(line, "M"));
    if (!mass.empty() && (kind < 2 || kind > 4)) weights[std::atoi(Field(line, "L").c_str())] += 10.0 * mass[0];
  }
  return weights;
}

// lost-loads: one 6 × 6 m bay, four columns and beams, an elastic 120 mm slab that carries its
// room's loads itself (parameter 118) and cuts the beams into elements of 2 m by its mesh, a 10 kN point load drawn 0.5
// m past the end of beam 1301, and a room whose outline (a triangle of 18 m²) does not cover its 36 m² slab. Dead:
// columns 4 × 22.5, beams 4 × 6 × 3.75, the slab's self-weight over its whole area 0.12 × 25 × 36 = 108, the room's 1.5
// kN/m² over its load area, which is the area its edges enclose (36 m², the polygon the floor-load transfer works on, not
// the outline drawn smaller): 54, the point load 10. Live: 2 kN/m² over 36 m². The storey's masses weigh the columns
// 90 (lumped on their tops: their feet are supports), the beams 90, the slab and its room 108 + 54 (which the floor-load
// transfer hands the beams in the model, though the file writes them on the shell), the point load 10 and half the live
// load 36 (live-load mass factor 0.5). arc-beam: a quarter circle of 6 m radius between two columns, without a mesh
// size: columns 2 × 22.5, the beam 3.75 kN/m over its arc of 3π m.
// door-at-corner: the bay's columns, beams on two opposite sides (2 × 6 × 3.75), and on the other
// two sides 200 mm walls meeting at a corner, the first with a door of 1500 × 2400 against that
// corner; its wall-beam band above the door is refined under a mesh size of 1 m. The walls weigh
// 0.2 × 25 = 5 kN/m² over 6 × 3.6 m between their joints, less the door's 1.5 × 2.4 m: 5 × (21.6 -
// 3.6) = 90 and 5 × 21.6 = 108. The storey's masses weigh it all, 90 + 45 + 90 + 108, lumped on the
// corners (no live load).
// two-windows: the bay of lost-loads with beams on all four sides and a square room (120 mm, elastic,
// 1.5 dead and 2 live kN/m², on the shells), over a 200 mm wall under the beam of its first side with
// two windows of 1200 × 1500 at 1000 and 3800 mm, cut into two panels at 3000 mm; on the wall's top
// 10 kN/m and 20 kN at 1.5 m (dead). Dead: columns 90, beams 4 × 6 × 3.75 = 90, the slab 0.12 × 25 ×
// 36 = 108 and its room 54, the wall 5 × (6 × 3.6 - 2 × 1.2 × 1.5) = 90, its loads 60 + 20. Live 72.
// The storey's masses weigh it all and half the live load. two-windows-stacked: three such storeys,
// windows over windows: the panels of a storey stand on those below, meeting them at the cuts.
// windows-shifting: three storeys of two-windows whose windows move: at 1000 and 3800 on the first
// (cut at 3000), 600 and 3400 on the second (cut at 2600), one window at 2400 on the third, so that
// the edges of the panels one above another differ. Dead: per storey columns, beams, slab, room and
// the wall's top loads 90 + 90 + 108 + 54 + 80, the walls 90, 90 and 5 × (21.6 - 1.8) = 99. Live 3 × 72.
// offset-windows: the wall of two-windows (one storey) moved 100 mm to the side by its offset; the
// joints on it move onto its offset line, and with them the beam over it, the slab's edge and the
// column tops; the column bases follow under their tops onto the wall's bottom corners. Dead: 512 of
// two-windows less the strip of slab and the ends of the side beams the move takes off, 0.12 × 25 ×
// 6 × 0.1 = 1.8 and 2 × 0.1 × 3.75 = 0.75: 509.45; live 72 (the room keeps its 36 m²). The storey's
// masses take the slab by its room, so they lose only the beams' 0.75: 512 + 36 - 0.75 = 547.25.
// triangle-windows: a 200 mm wall 6 m long whose top falls from 3.6 m over its start to its bottom at
// its end, windows of 600 × 600 at 600 and 2400 (sill 600), cut at 1800, between two columns; the
// column under the wall's high end is cut at every node of the wall's side, however close. Dead:
// columns 45, the wall 5 × (6 × 3.6 / 2 - 2 × 0.36). The storey's masses weigh it all: the end panel's
// share at the wall's low end, which stands on the base, goes to the panel's other top corner.
// arc-windows: the arc beam's quarter circle of 6 m radius between two columns over a 200 mm arc
// wall with windows of 1200 × 1500 at 1500 and 6000 along the arc, cut at 4350: columns 45, the
// beam 3.75 × 3π, the wall 5 × (3.6 × 3π - 2 × 1.8).
const HandTotals kHandTotals[] = {
    {"lost-loads", {{1, 90.0 + 90.0 + 108.0 + 54.0 + 10.0}, {2, 72.0}}, {{1, 90.0 + 90.0 + 108.0 + 54.0 + 10.0 + 36.0}}},
    {"arc-beam", {{1, 45.0 + 3.75 * 3.0 * 3.14159265358979}}, {}},
    {"door-at-corner", {{1, 90.0 + 45.0 + 90.0 + 108.0}}, {{1, 90.0 + 45.0 + 90.0 + 108.0}}},
    {"two-windows",
     {{1, 90.0 + 90.0 + 108.0 + 54.0 + 90.0 + 80.0}, {2, 72.0}},
     {{1, 90.0 + 90.0 + 108.0 + 54.0 + 90.0 + 80.0 + 36.0}}},
    {"two-windows-stacked", {{1, 3 * (90.0 + 90.0 + 108.0 + 54.0 + 90.0 + 80.0)}, {2, 3 * 72.0}}, {}},
    {"windows-shifting", {{1, 3 * (90.0 + 90.0 + 108.0 + 54.0 + 80.0) + 90.0 + 90.0 + 99.0}, {2, 3 * 72.0}}, {}},
    {"offset-windows", {{1, 512.0 - 1.8 - 0.75}, {2, 72.0}}, {{1, 512.0 + 36.0 - 0.75}}},
    {"triangle-windows", {{1, 45.0 + 5.0 * (6.0 * 3.6 / 2.0 - 2.0 * 0.36)}}, {{1, 45.0 + 5.0 * (10.8 - 0.72)}}},
    {"arc-windows", {{1, 45.0 + 3.75 * 3.0 * 3.14159265358979 + 5.0 * (3.6 * 3.0 * 3.14159265358979 - 3.6)}}, {}},
};

class FixtureBalanceTest : public kvqtest::FeaTest, public ::testing::WithParamInterface<HandTotals> {};

TEST_P(FixtureBalanceTest, EveryCaseCarriesTheLoadsGivenAndTheMeshesConform) {
  const HandTotals& hand = GetParam();
  const std::string name = hand.fixture;
  fs::copy_file(fs::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" / name / (name + ".building.json"),
                project / (name + ".building.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  const std::string bytes = kvqtest::ReadBytes(project / "fea.dat");
  const CPDataSS& store = GetAnalysisData();
  CurrentAnalysisData = &GetAnalysisData();
  const CaseTotals file = FileTotals(bytes, store);
  CurrentAnalysisData = nullptr;
  for (const auto& [loadCase, total] : hand.downward) {
    ASSERT_TRUE(file.count(loadCase)) << name << " case " << loadCase;
    EXPECT_NEAR(-file.at(loadCase), total, 1e-3 * total) << name << " case " << loadCase;
  }
  const std::map<int, double> weights = StoreyWeights(bytes);
  for (const auto& [floor, weight] : hand.storeyWeight) {
    ASSERT_TRUE(weights.count(floor)) << name << " floor " << floor;
    EXPECT_NEAR(weights.at(floor), weight, 1e-3 * weight) << name << " floor " << floor;
  }
  EXPECT_EQ(kvqtest::MeshProblems(bytes), std::vector<std::string>{}) << name;
  EXPECT_EQ(kvqtest::UncutBars(bytes), std::vector<std::string>{}) << name;
}

INSTANTIATE_TEST_SUITE_P(LostInput, FixtureBalanceTest, ::testing::ValuesIn(kHandTotals), [](const auto& info) {
  std::string name = info.param.fixture;
  std::erase(name, '-');
  return name;
});

INSTANTIATE_TEST_SUITE_P(Examples, LoadBalanceTest, ::testing::Values("frame-2storey", "frame-shear-wall"),
                         [](const auto& info) {
                           return std::string(info.param) == "frame-2storey" ? "Frame" : "ShearWall";
                         });

}  // namespace

namespace {

// The rigid-slab fixture: two storeys of standard floor 1, rooms of 6 × 3 m (4.5 kN/m² dead with
// the slab's 120 mm at 25 kN/m³, 2.0 live) and 9 × 3 m (4.5 dead with 100 mm, 3.5 live) on beams of
// 250 × 500 and columns of 500 × 500, 3.6 m high; live-load mass factor 0.5.
constexpr double kRoomDeadPerStorey = 18 * 4.5 + 27 * 4.5;
constexpr double kRoomLivePerStorey = 18 * 2.0 + 27 * 3.5;
constexpr double kBeamsPerStorey = 0.25 * 0.5 * 25 * (6 + 9 + 6 + 9 + 3 + 3 + 3);
constexpr double kColumnsPerStorey = 0.5 * 0.5 * 25 * 3.6 * 6;
constexpr double kLiveMassFactor = 0.5;

nlohmann::json RigidSlabDocument() {
  return nlohmann::json::parse(
      kvqtest::ReadBytes(kvqtest::FixtureFile("feadat/rigid-slabs/rigid-slabs.building.json")));
}

struct GeneratedTotals {
  CaseTotals file;                      // vertical loads of fea.dat by case, kN
  std::map<int, double> storeyGravity;  // floor → dead + live mass of its rigid-floor masters, kN
};

// Generates the building in the current folder and reads back what fea.dat and the masses carry.
GeneratedTotals Generate(const nlohmann::json& document) {
  kvqtest::WriteBytes("rigid-slabs.building.json", document.dump(1));
  std::string error;
  EXPECT_TRUE(kvqhost::OpenBuildingModel(fs::current_path(), error)) << error;
  OnCmdGenData();
  GeneratedTotals totals;
  const CPDataSS& store = GetAnalysisData();
  totals.file = FileTotals(kvqtest::ReadBytes("fea.dat"), store);
  for (const auto& [id, node] : store.nodes)
    if (node.rigidFloor < 0) totals.storeyGravity[node.floor] += node.deadTotal + node.liveMassTotal;
  return totals;
}

class RigidSlabBalanceTest : public kvqtest::FeaTest {};

TEST_F(RigidSlabBalanceTest, TheRoomsLoadsReachTheModelAndItsMasses) {
  nlohmann::json document = RigidSlabDocument();
  const GeneratedTotals loaded = Generate(document);
  EXPECT_TRUE(fs::exists("drevo.sav"));
  // Every case carries the building's hand total (fea.dat gives downward loads negative).
  const double dead = 2 * (kRoomDeadPerStorey + kBeamsPerStorey + kColumnsPerStorey);
  const double live = 2 * kRoomLivePerStorey;
  ASSERT_TRUE(loaded.file.count(1) && loaded.file.count(2));
  EXPECT_NEAR(std::fabs(loaded.file.at(1)), dead, 1e-3 * dead);
  EXPECT_NEAR(std::fabs(loaded.file.at(2)), live, 1e-3 * live);

  // The same building with rooms that weigh and carry nothing: each storey's gravity falls by the
  // rooms' dead load and their live load times the mass factor.
  GeneratedTotals bare;
  {
    kvqtest::TempFolder other(true);
    for (auto& room : document["standardFloors"][0]["rooms"]) room["dead"] = 0.0, room["live"] = 0.0;
    document["slabSelfWeight"] = 0;
    bare = Generate(document);
    EXPECT_FALSE(fs::exists("drevo.sav"));
  }
  const double expected = kRoomDeadPerStorey + kLiveMassFactor * kRoomLivePerStorey;
  int storeys = 0;
  for (const auto& [floor, gravity] : loaded.storeyGravity) {
    if (floor == 0) continue;
    ++storeys;
    EXPECT_NEAR(gravity - bare.storeyGravity[floor], expected, 1e-2 * expected) << "floor " << floor;
  }
  EXPECT_EQ(storeys, 2);
}

}  // namespace

namespace {

// The two-storey example with a slab point load of 50 kN (live) and a slab line load of 10 kN/m
// over 4 m (dead) on its room: the floor-load transfer hands both to the beams, on both storeys.
class SlabPointLineLoadTest : public kvqtest::FeaTest {
 protected:
  // Generates the project in the named folder and reads the vertical loads of its fea.dat by case.
  CaseTotals Generate(const fs::path& folder, const std::string& name) {
    fs::copy_file(folder / (name + ".building.json"), project / (name + ".building.json"),
                  fs::copy_options::overwrite_existing);
    std::string error;
    EXPECT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
    OnCmdGenData();
    const std::string bytes = kvqtest::ReadBytes(project / "fea.dat");
    EXPECT_FALSE(bytes.empty()) << name;
    const CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &GetAnalysisData();
    CaseTotals totals = FileTotals(bytes, store);
    CurrentAnalysisData = nullptr;
    return totals;
  }
};

TEST_F(SlabPointLineLoadTest, TheTotalsGrowByTheSlabsPointAndLineLoadsAndTheSummaryCountsThem) {
  const CaseTotals without = Generate(fs::path(KVQ_SOURCE_DIR) / "examples" / "frame-2storey", "frame-2storey");
  for (const char* leftOver : {"fea.dat", "frame-2storey.building.json"}) fs::remove(project / leftOver);
  const std::string name = "slab-point-line-loads";
  const CaseTotals with = Generate(fs::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" / name, name);
  ASSERT_TRUE(without.count(1) && without.count(2) && with.count(1) && with.count(2));
  // Two storeys of standard floor 1: 2 × 10 kN/m × 4 m dead, 2 × 50 kN live (fea.dat: downward negative).
  EXPECT_NEAR(without.at(1) - with.at(1), 2 * 40.0, 1e-3);
  EXPECT_NEAR(without.at(2) - with.at(2), 2 * 50.0, 1e-3);
  const std::wstring report = kvq::Utf16LEToWide(kvqtest::ReadBytes(project / "设计结果" / "check.out"));
  EXPECT_NE(report.find(L"楼面荷载导算：工况1 板上集中荷载与线荷载合计 80.000 kN"), std::wstring::npos)
      << kvq::WideToUtf8(report);
  EXPECT_NE(report.find(L"楼面荷载导算：工况2 板上集中荷载与线荷载合计 100.000 kN"), std::wstring::npos)
      << kvq::WideToUtf8(report);
}

}  // namespace

namespace {

// The shear-wall example without the beam stiffness parameters 610, 611, 631 and 663: its beams
// keep their own bending stiffness (factor 1.0) and the check report names each parameter taken.
class AbsentStiffnessParameterTest : public kvqtest::FeaTest {};

TEST_F(AbsentStiffnessParameterTest, BeamsKeepTheirBendingStiffnessAndAWarningNamesTheParameters) {
  const std::string name = "beam-stiffness-absent";
  fs::copy_file(fs::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" / name / (name + ".building.json"),
                project / (name + ".building.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  const std::string bytes = kvqtest::ReadBytes(project / "fea.dat");
  ASSERT_FALSE(bytes.empty());
  int frames = 0;
  std::stringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    const std::size_t at = line.find("RF=");
    if (line.rfind("\t\tCS=", 0) != 0 || at == std::string::npos) continue;
    ++frames;
    const std::vector<double> factors = Numbers(line.substr(at + 3, line.find(' ', at) - at - 3));
    ASSERT_GE(factors.size(), 3u) << line;
    EXPECT_GT(factors[1], 0.0) << line;
    EXPECT_GT(factors[2], 0.0) << line;
  }
  EXPECT_GT(frames, 0);
  const std::wstring report = kvq::Utf16LEToWide(kvqtest::ReadBytes(project / "设计结果" / "check.out"));
  for (const wchar_t* parameter : {L"611", L"663"})
    EXPECT_NE(report.find(std::wstring(L"[WARN] 分析参数") + parameter + L"未给出"), std::wstring::npos)
        << kvq::WideToUtf8(report);
  EXPECT_EQ(report.find(L"按0取值"), std::wstring::npos);
}

}  // namespace
