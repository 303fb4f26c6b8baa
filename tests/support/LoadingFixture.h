#pragma once
// Loading tests: a building model written as a document, installed as the open project, and the
// input stage run on a fresh data store that is the current one.
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "services/LogManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace loadingtest {

using nlohmann::json;

// A one-bay frame of `storeys` storeys of 3600 mm on one standard floor: joints 1001 to 1004 at
// (0, 0), (6000, 0), (0, 6000), (6000, 6000), all marked supports; grids 1101 (1-2), 1102 (3-4),
// 1103 (1-3), 1104 (2-4); columns 1201 to 1204 on the joints, beams 1301 to 1304 on the grids.
inline json FrameDocument(int storeys) {
  json floors = json::array();
  for (int n = 0; n < storeys; ++n) floors.push_back({{"std", 1}, {"height", 3600}, {"base", 3.6 * n}});
  json joints = json::array(), columns = json::array(), beams = json::array();
  const double xy[4][2] = {{0, 0}, {6000, 0}, {0, 6000}, {6000, 6000}};
  for (int j = 0; j < 4; ++j) {
    joints.push_back({{"id", 1001 + j}, {"x", xy[j][0]}, {"y", xy[j][1]}, {"support", true}});
    columns.push_back({{"id", 1201 + j}, {"sect", 1}, {"joint", j + 1}});
    beams.push_back({{"id", 1301 + j}, {"sect", 1}, {"grid", j + 1}});
  }
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors", floors},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3600},
             {"joints", joints},
             {"grids",
              {{{"id", 1101}, {"i", 1}, {"j", 2}},
               {{"id", 1102}, {"i", 3}, {"j", 4}},
               {{"id", 1103}, {"i", 1}, {"j", 3}},
               {{"id", 1104}, {"i", 2}, {"j", 4}}}},
             {"columns", columns},
             {"beams", beams}}}}};
}

// A per-entity property of the document: an array (type 27) or one number (type 5).
inline void AddArrayProperty(json& document, int entity, const char* name, const json& values) {
  document["properties"].push_back({{"entity", entity}, {"name", name}, {"type", 27}, {"values", values}});
}
inline void AddNumberProperty(json& document, int entity, const char* name, double value) {
  document["properties"].push_back({{"entity", entity}, {"name", name}, {"type", 5}, {"values", {value}}});
}

inline int32_t FloorId(int floor, int number) { return floor * 1000000 + number; }

// The column of host column `id` on natural floor `floor`.
inline const CPCL* ColumnOf(const CPDataSS& store, int floor, int32_t id) {
  for (const auto& [key, column] : store.columns)
    if (column.floor == floor && column.hostEntityId == id) return &column;
  return nullptr;
}

}  // namespace loadingtest

// Records the messages logged while it lives.
class LogRecorder : public KVQLogNS::LogHandleInterface {
 public:
  LogRecorder() { GetLogManager()->AddHandler(this); }
  ~LogRecorder() override { GetLogManager()->RemoveHandler(this); }
  void Write(const KVQLogNS::LogRecord& record) override { records.push_back(record); }
  // The texts logged at a level.
  std::vector<std::wstring> At(int level) const {
    std::vector<std::wstring> texts;
    for (const auto& record : records)
      if (record.level == level) texts.emplace_back(record.text.GetString());
    return texts;
  }
  std::vector<KVQLogNS::LogRecord> records;
};

class LoadingTest : public ::testing::Test {
 protected:
  // What a model document may not say but the host's tables may hold (two members in one place,
  // more storeys than a document may give) is added by `change` to the model read.
  using ModelChange = std::function<void(kvqhost::BuildingModel&)>;
  void Install(const nlohmann::json& document, CPDataSS& target, const ModelChange& change = {}) {
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    if (change) change(model);
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    CurrentAnalysisData = &target;
  }
  void Install(const nlohmann::json& document) { Install(document, store); }

  // The floors read into a fresh store (the fixture's own unless given), before the analysis.
  void Load(const nlohmann::json& document, CPDataSS& target, const ModelChange& change = {}) {
    Install(document, target, change);
    CPProcSS pipeline(&target);
    pipeline.ReadStructure();
  }
  void Load(const nlohmann::json& document, const ModelChange& change = {}) { Load(document, store, change); }
  // The whole input stage: the floors read and analysed.
  void LoadAndAnalyse(const nlohmann::json& document, CPDataSS& target) {
    Install(document, target);
    CPProcSS pipeline(&target);
    pipeline.LoadModel();
  }
  void LoadAndAnalyse(const nlohmann::json& document) { LoadAndAnalyse(document, store); }

  static const CPJD& NodeIn(const CPDataSS& of, int32_t id) {
    const CPJD* node = of.FindNode(id);
    EXPECT_NE(node, nullptr) << "node " << id;
    static const CPJD none;
    return node ? *node : none;
  }
  const CPJD& Node(int32_t id) const { return NodeIn(store, id); }

  CPDataSS store;
  kvqtest::TempFolder project{true};
};
