#pragma once
// Tests of the tower and plane-frame sub-models: a pipeline whose data-file writer records what
// each sub-model looks like when it is written, and where; it can be told to fail in one folder.
#include "CalcInfoFixture.h"

#include "model/BarElement.h"

#include <filesystem>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace calcinfotest {

constexpr int kSubModelRunParameter = 618;

// What the writer saw of one sub-model.
struct WrittenSubModel {
  const CPDataSS* store = nullptr;
  bool current = false;  // the store was the module's current one
  int runParameter = -1;
  int direction = 0;
  std::set<int32_t> beams, columns, braces, nodes;
  std::size_t craneLoads = 0;
  std::size_t numberedBefore = 0;  // nodes the writers' numbering held when the file was begun
};

class SubModelRecorder : public CPProcSS {
 public:
  using CPProcSS::CPProcSS;
  void WriteFea() override {
    const std::string folder = std::filesystem::current_path().filename().string();
    WrittenSubModel& seen = written[folder];
    seen.store = data;
    seen.current = CurrentAnalysisData == data;
    seen.runParameter = kvqGetPvel(kSubModelRunParameter)->Int();
    seen.direction = data->subModelKind;
    for (const auto& [id, beam] : data->beams) seen.beams.insert(id);
    for (const auto& [id, column] : data->columns) seen.columns.insert(id);
    for (const auto& [id, brace] : data->braces) seen.braces.insert(id);
    for (const auto& [id, node] : data->nodes) seen.nodes.insert(id);
    seen.craneLoads = data->loads.craneLoads.size();
    seen.numberedBefore = numbering.NodeNumberMap.size();
    for (const auto& [id, node] : data->nodes) numbering.NodeNumberMap[id] = id;
    if (folder == failIn) throw std::runtime_error("the data file could not be written");
  }
  std::map<std::string, WrittenSubModel> written;  // by part folder
  std::string failIn;
};

class SubModelTest : public CalcInfoTest {
 public:
  SubModelTest() {
    recorder.data = &Store();
    kvqSetPvel(kSubModelRunParameter, 1);
  }
  // A column from top down to bottom with one element of its own id.
  CPCL& ColumnWithElement(int32_t id, int32_t top, int32_t bottom, int32_t tower) {
    CPCL& column = AddColumn(id, top, bottom);
    column.tower = tower;
    CPBarEle element;
    element.id = id;
    element.nodeI = top;
    element.nodeJ = bottom;
    element.member = &column;
    Store().AddColumnEle(element);
    column.segments = {Store().columnElements.Find(id)};
    return column;
  }
  // What stays as it was in the main store.
  std::tuple<std::size_t, std::size_t, std::size_t, std::size_t> MainCounts() {
    return {Store().nodes.size(), Store().beams.Size(), Store().columns.Size(), Store().gridLines.size()};
  }
  void ExpectEverythingGivenBack() {
    EXPECT_EQ(kvqGetPvel(kSubModelRunParameter)->Int(), 1);
    EXPECT_EQ(std::filesystem::current_path(), project.path());
    EXPECT_EQ(CurrentAnalysisData, &Store());
    EXPECT_EQ(recorder.data, &Store());
    EXPECT_TRUE(recorder.numbering.NodeNumberMap.empty());
    for (const auto& [folder, seen] : recorder.written) EXPECT_EQ(seen.numberedBefore, 0u) << folder;
  }

  SubModelRecorder recorder{nullptr};
};

}  // namespace calcinfotest
