// The balance of the loads by case: on both bundled examples, the vertical loads that fea.dat
// carries in each load case add up to those the generated model holds on the carriers the file
// writes (nodes and bar elements).
#include "FeaTestSupport.h"

#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPLoad.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using CaseTotals = std::map<int, double>;

// The sections inside the block of a load case.
const std::set<std::string> kBlockKeywords = {"*FRAMELOAD", "*ELEMTEMPR", "*THERGRAD", "*WALLLOAD", "*WBLOAD",
                                              "*NODELOAD",  "*NODETEMPR", "*NODEDISP", "*PLATELOAD"};

std::vector<double> Numbers(const std::string& list) {
  std::vector<double> values;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) values.push_back(std::strtod(item.c_str(), nullptr));
  return values;
}

// The text of key=... in a record, up to the next blank.
std::string Field(const std::string& line, const std::string& key) {
  const auto at = line.find(" " + key + "=");
  if (at == std::string::npos) return "";
  const auto begin = at + key.size() + 2;
  return line.substr(begin, line.find(' ', begin) - begin);
}

// The spatial length of a bar element of the store, m; 0 for an unknown id.
double ElementLength(const CPDataSS& store, int id) {
  if (const CPBeamEle* element = store.beamElements.Find(id)) return element->Length(0) * 0.001;
  if (const CPBarEle* element = store.columnElements.Find(id)) return element->LengthByMode(0) * 0.001;
  if (const CPBR* brace = store.braces.Find(id)) return brace->Length(0) * 0.001;
  return 0.0;
}

// The vertical loads of fea.dat by load case: nodal Fz and the vertical member loads.
CaseTotals FileTotals(const std::string& bytes, const CPDataSS& store) {
  CaseTotals totals;
  std::stringstream in(bytes);
  int loadCase = 0;
  std::string keyword;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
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

// The same totals from the store: line loads along the plan (self-weight along the element),
// nodal loads under the magnitude of their case.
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

INSTANTIATE_TEST_SUITE_P(Examples, LoadBalanceTest, ::testing::Values("frame-2storey", "frame-shear-wall"),
                         [](const auto& info) {
                           return std::string(info.param) == "frame-2storey" ? "Frame" : "ShearWall";
                         });

}  // namespace
