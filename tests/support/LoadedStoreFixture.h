#pragma once
// A small analysis store with loads, for comparing the totals an exported file shows with those of
// the store it came from: two 3 m beam elements along X at 3 m and a 3 m column under their first
// end; a floor slab of 6 m × 4 m; a rigid-floor master node. Loads, elements, wall tops and slabs
// are added by the test.
#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <array>
#include <memory>
#include <vector>

namespace kvqtest {

constexpr int kFloor1 = 1000000;

class LoadedStore {
 public:
  LoadedStore() : store_(std::make_unique<CPDataSS>()) {
    CurrentAnalysisData = store_.get();
    store_->floorCount = 1;
    AddNode(1, 0, 0, 0);
    AddNode(kFloor1 + 1, 0, 0, 3000);
    AddNode(kFloor1 + 2, 3000, 0, 3000);
    AddNode(kFloor1 + 3, 6000, 0, 3000);
    AddNode(kFloor1 + 4, 6000, 4000, 3000);
    AddNode(kFloor1 + 5, 0, 4000, 3000);
    AddNode(kFloor1 + 9, 3000, 2000, 3000);
    store_->nodes.at(kFloor1 + 9).rigidFloor = -1;
  }
  ~LoadedStore() { CurrentAnalysisData = nullptr; }

  CPDataSS& Store() { return *store_; }

  void AddNode(int id, float x, float y, float z) {
    CPJD node;
    node.id = id;
    node.floor = id / kFloor1;
    node.x = x;
    node.y = y;
    node.z = z;
    store_->nodes[id] = node;
  }

  void AddNodalLoad(int node, int loadKind, float fz, int origin) {
    CPLoadJD load;
    load.origin = origin;
    load.components = {0, 0, fz, 0, 0, 0};
    const int id = store_->loads.AddLoad(loadKind, load);
    store_->nodes.at(node).loads.push_back({loadKind, &store_->loads.NodalLoadAt(id)});
  }

  // A uniform load over the whole length (from position 0 to the full length), vertical unless a
  // direction is given.
  void AddUniformLoad(kvq::model::LineLoadList& list, int loadKind, float value, int origin, int direction = 2) {
    AddLineLoad(list, loadKind, kvq::model::kDistributedForce, {{0, value}, {-1, value}}, origin, direction);
  }

  // A line load given by its (position, value) points.
  void AddLineLoad(kvq::model::LineLoadList& list, int loadKind, int distribution,
                   const std::vector<std::array<float, 2>>& points, int origin = 2, int direction = 2) {
    CPLoadLn load;
    load.origin = origin;
    load.distribution = distribution;
    load.direction = direction;
    load.pointCount = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size() && k < std::size(load.points); ++k) {
      load.points[k][CPLoadLn::kPosition] = points[k][0];
      load.points[k][CPLoadLn::kValue] = points[k][1];
    }
    const int id = store_->loads.AddLoad(loadKind, load);
    list.push_back({loadKind, &store_->loads.LineLoadAt(id)});
  }

  CPBeamEle& AddBeamElement(int id, int nodeI, int nodeJ) {
    CPBeamEle element = Between<CPBeamEle>(id, nodeI, nodeJ);
    store_->AddBeamEle(element);
    return *store_->beamElements.Find(id);
  }

  CPBarEle& AddColumnElement(int id, int nodeI, int nodeJ) {
    CPBarEle element = Between<CPBarEle>(id, nodeI, nodeJ);
    store_->AddColumnEle(element);
    return *store_->columnElements.Find(id);
  }

  // A wall whose top grid line runs between two nodes, with a uniform load on that line.
  void AddWallTopLoad(int id, int nodeI, int nodeJ, int loadKind, float value, int origin) {
    CPWG line;
    line.id = id;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    store_->gridLines[id] = line;
    if (store_->walls.Find(id) == nullptr) {
      CPWA wall;
      wall.id = id;
      store_->AddWall(wall);
    }
    AddUniformLoad(store_->walls.Find(id)->lineLoads[id], loadKind, value, origin);
  }

  void AddSlab(int id, const std::vector<int>& corners, float dead, float live) {
    CPSB slab;
    slab.id = id;
    slab.floor = 1;
    for (std::size_t at = 0; at < corners.size(); ++at) {
      CPWG line;
      line.id = id * 10 + static_cast<int>(at);
      line.nodeI = corners[at];
      line.nodeJ = corners[(at + 1) % corners.size()];
      store_->gridLines[line.id] = line;
      slab.boundary.push_back(line.id);
    }
    slab.deadPressure = dead;
    slab.livePressure = live;
    store_->AddSlab(slab);
  }

 private:
  template <class Element>
  static Element Between(int id, int nodeI, int nodeJ) {
    Element element;
    element.id = id;
    element.nodeI = nodeI;
    element.nodeJ = nodeJ;
    return element;
  }

  std::unique_ptr<CPDataSS> store_;
};

}  // namespace kvqtest
