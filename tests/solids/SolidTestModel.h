#pragma once
// A small model for the solid-element tests: a project folder (for the design-control keys), a
// current store with nodes, grid lines and sections, the analysis-host fake, a log recorder, and the
// host's building model for the members that look up their host segments.
#include "../datastore/ModelTestSupport.h"

#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/WepModel.h"
#include "geometry/GeShape.h"
#include "model/CPLoad.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/solid/SupSolid.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace solidtest {

class SolidModel {
 public:
  ~SolidModel() {
    std::string error;
    if (hostInstalled_) kvqhost::CloseBuildingModel(error);
    wepProjectInfo::Instance().ClearData();
  }

  CPJD& AddNode(int32_t id, float x, float y, float z, int32_t numberOnFloor = 0) {
    CPJD& node = Store().nodes[id];
    node.id = id;
    node.floor = 1;
    node.numberOnFloor = numberOnFloor;
    node.SetPosition({x, y, z});
    return node;
  }
  CPWG* AddLine(int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = Store().gridLines[id];
    line.id = id;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    return &line;
  }
  // A column of floor 1 whose grid line (id lineId) runs from node i (its top) to node j.
  template <class Column>
  void PlaceColumn(Column& column, int32_t id, int32_t lineId, int32_t nodeI, int32_t nodeJ) {
    column.id = id;
    column.floor = 1;
    column.gridLine = AddLine(lineId, nodeI, nodeJ);
  }
  // A section record of the given shape kind and values, held by the store.
  CPSect* AddSection(int32_t id, int shapeKind, std::array<int, 4> values) {
    CPSect& record = Store().sections[id];
    record = CPSect(CPSect::kBeam, 1);
    record.id = id;
    auto sect = std::make_shared<geSect>();
    sect->SetShapeValue(shapeKind, values[0], values[1], values[2], values[3]);
    record.override = sect;
    return &record;
  }
  // A nodal or line load stored in the container.
  CPLoadLn* AddLineLoad(int32_t id, int distribution, int direction, std::initializer_list<std::array<float, 2>> points,
                        int coordFlag = 0) {
    CPLoadLn& load = Store().loads.lineLoads[id];
    load.id = id;
    load.distribution = distribution;
    load.direction = direction;
    load.coordFlag = coordFlag;
    load.pointCount = 0;
    for (const auto& p : points) {
      load.points[load.pointCount][0] = p[0];
      load.points[load.pointCount][1] = p[1];
      ++load.pointCount;
    }
    return &load;
  }
  // Writes the solid-element size key into the project's design-control file.
  void SetElementSize(const std::wstring& value) {
    kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n实体元尺寸=" + value + L"\r\n"));
  }
  // Installs the host building model and builds the host's object view of it.
  void InstallHost(kvqhost::BuildingModel model) {
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    wepProjectInfo::Instance().LoadProjectInfo();
    hostInstalled_ = true;
  }
  CPDataSS& Store() { return current.store; }

  // Sum of the nodal loads of every node under a case, component by component.
  std::array<double, 6> LoadTotal(int32_t loadCase) {
    std::array<double, 6> sum{};
    for (const auto& [id, node] : Store().nodes)
      for (const auto& pair : node.loads)
        if (pair.loadCase == loadCase)
          for (int k = 0; k < 6; ++k) sum[k] += pair.load->components[k];
    return sum;
  }

  kvqtest::TempFolder project{true};
  modeltest::CurrentStore current;
  modeltest::FakeHost host;
  modeltest::LogRecorder log;

 private:
  bool hostInstalled_ = false;
};

// One floor of the host model, 3000 high, with the given joints (plan mm).
inline kvqhost::BuildingModel OneFloor(std::initializer_list<std::array<double, 2>> joints) {
  kvqhost::BuildingModel model;
  model.naturalFloors.push_back({1, 3000, 0.0, 1, 1, 1});
  kvqhost::StandardFloor floor;
  floor.height = 3000;
  int32_t id = 1001;
  for (const auto& j : joints) {
    kvqhost::HostJoint joint;
    joint.x = j[0];
    joint.y = j[1];
    joint.id = id++;
    floor.joints.push_back(joint);
    floor.jointInfo.push_back({});
  }
  model.standardFloors.push_back(std::move(floor));
  return model;
}

}  // namespace solidtest
