#pragma once
// A test of the calculation data file: a project folder that is the current directory, a run's
// product made by hand (a store, the steps' hand-over tables and the run's options), and a writer
// over it whose sections write into a file of their own.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "services/SSStdioFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvqtest {

// text with each "\n" as CR LF: how the expected lines of a file are written down.
std::string Crlf(const std::string& text);

// Two floors of 3 m on standard floor 10, then a spatial floor (standard floor -20) of 4 m at 6 m.
kvqhost::BuildingModel TwoFloorsUnderASpatialOne();

class FeaTest : public ::testing::Test {
 protected:
  // A project named "demo" with the building model given (none: an empty one).
  explicit FeaTest(kvqhost::BuildingModel model = {});
  // Every calculation data file the test wrote refers only to what it defines.
  void TearDown() override;

  // What writer writes for the store, as the file holds it.
  std::string Section(void (kvq::output::FeaWriter::*section)());
  // A node of the store: floor from the id, tower 1, kind 2 (free).
  CPJD& AddNode(int id, float x = 0.0f, float y = 0.0f, float z = 0.0f);
  // A grid line of the store between two nodes.
  CPWG& AddLine(int id, int nodeI, int nodeJ);
  // A vertical line load of the store: its case, distribution code, (position, value) points,
  // origin and source room.
  CPLoadLn* AddLineLoad(int loadCase, int distribution, std::vector<std::array<float, 2>> points, int origin = 0,
                        int room = 0);

  TempFolder project{true};
  CPDataSS store;
  kvq::gen::RunHandoff handoff;
  kvq::gen::RunOptions options;
  kvq::gen::RunResult run = kvq::gen::RunResult::Lent(store, handoff, options);
  kvq::gen::FeaNumbering numbering;
  kvq::output::FeaWriter writer{run, numbering};
};

}  // namespace kvqtest
