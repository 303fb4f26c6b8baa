#pragma once
// Tests of the calculation-information steps: a project folder that is the current directory, a
// building model installed as the open project (its parameters and floors), an analysis data store
// that is the current one, filled by hand or by the input stage, and a pipeline over it.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "output/feadat/FeaWriter.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace calcinfotest {

class CalcInfoTest : public ::testing::Test {
 public:
  CalcInfoTest();
  ~CalcInfoTest() override;

  // Installs the model (a project named "demo") as the open project.
  void Install(kvqhost::BuildingModel model);
  // Sets design-control keys of the project, as "key=value" lines.
  void SetKeys(const std::vector<std::wstring>& lines);

  // A node: floor from the id, tower 1.
  CPJD& AddNode(int32_t id, float x, float y, float z);
  CPWG& AddLine(int32_t id, int32_t nodeI, int32_t nodeJ);
  // A beam on a grid line of its own id, with one element of the same id.
  CPBE& AddBeam(int32_t id, int32_t nodeI, int32_t nodeJ);
  // A column from its upper end down.
  CPCL& AddColumn(int32_t id, int32_t top, int32_t bottom);
  // A slab of a kind and rigid-floor group bounded by grid lines.
  CPSB& AddSlab(int32_t id, int32_t kind, int32_t group, const std::vector<int32_t>& boundary);
  // A uniform vertical line load (kN/m, negative downwards) of a case on a beam's element.
  void LoadElement(int32_t element, int32_t loadCase, float value);
  void LoadBeam(CPBE& beam, int32_t loadCase, float value);

  // What a section writer of the calculation data file writes for the store, as the file holds it.
  // The writer works on the pipeline's store and hand-over tables, numbering into the pipeline's.
  std::string Written(void (kvq::output::FeaWriter::*section)());

  // Starts over on an empty store, the current one and the pipeline's.
  void Fresh();
  CPDataSS& Store() { return *store_; }

  kvqtest::TempFolder project{true};
  CPProcSS pipeline{nullptr};

 private:
  std::unique_ptr<CPDataSS> store_;
};

}  // namespace calcinfotest
