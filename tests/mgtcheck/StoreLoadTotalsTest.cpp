// The store side of the load totals: the loads a store hands the exporter, through its filters,
// total as the file written from the same loads does.
#include "MgtFixtures.h"
#include "MgtLoadTotals.h"
#include "MgtReader.h"
#include "StoreLoadTotals.h"

#include "model/BarElement.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/GridLine.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kvqtest::mgt {
namespace {

constexpr int kFloor1 = 1000000;

// Two 3 m beam elements along X at 3 m and a 3 m column under their first end; a floor slab of
// 6 m × 4 m; a rigid-floor master node.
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
    CPLoadLn load;
    load.origin = origin;
    load.distribution = kvq::model::kDistributedForce;
    load.direction = direction;
    load.pointCount = 2;
    load.points[0][CPLoadLn::kPosition] = 0;
    load.points[0][CPLoadLn::kValue] = value;
    load.points[1][CPLoadLn::kPosition] = -1;
    load.points[1][CPLoadLn::kValue] = value;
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

// The case: a −10 kN/m load on two 3 m beams and −5 kN on their shared node.
void AddSixtyFiveUnderDead(LoadedStore& fixture) {
  for (const int id : {kFloor1 + 1, kFloor1 + 2}) {
    fixture.AddUniformLoad(fixture.AddBeamElement(id, id, id + 1).lineLoads, 1, -10, kvq::model::kLoadFromHost);
  }
  fixture.AddNodalLoad(kFloor1 + 2, 1, -5, kvq::model::kLoadFromHost);
}

TEST(StoreLoadTotals, SameLoadsInStoreAndFileTotalTheSame) {
  LoadedStore fixture;
  AddSixtyFiveUnderDead(fixture);
  std::vector<std::string> notTotalled;
  const auto store = StoreLoadTotals(fixture.Store(), {}, notTotalled);
  EXPECT_TRUE(notTotalled.empty());
  std::vector<MgtFinding> findings;
  const auto file = MgtLoadTotals(ReadMgt(MgtBytes(kSixtyFiveUnderDeadMgt)), findings);
  EXPECT_TRUE(findings.empty());
  ASSERT_TRUE(store.contains("DEAD"));
  EXPECT_NEAR(store.at("DEAD").fz, -65.0, 1e-4 * 65);
  EXPECT_NEAR(store.at("DEAD").fz, file.at("DEAD").fz, 1e-4 * std::abs(file.at("DEAD").fz));
}

TEST(StoreLoadTotals, ExporterFiltersDecideWhichLoadsCount) {
  struct Case {
    const char* what;
    StoreExportSettings settings;
    const char* deadCase;
    double dead, live;
  };
  // Beside the −65 kN: self weight (−2 kN/m, −1 kN) never counts; a −3 kN/m slab share on the
  // first beam (−9 kN) and a −1 kN/m one on the 4 m wall top (−4 kN) count unless slabs carry their
  // own pressures (mode 1: 2 and 0.5 kN/m² over 24 m², −48 and −12 kN); the wall top's own
  // −6 kN/m (−24 kN) and a live −4 kN/m on the column (−12 kN) always count; the rigid-floor
  // master's −100 kN never counts.
  const Case cases[] = {
      {"floor loads on members", {}, "DEAD", -65.0 - 9.0 - 4.0 - 24.0, -12.0},
      {"floor loads on plates", {false, false, 1}, "DEAD", -65.0 - 48.0 - 24.0, -12.0 - 12.0},
      {"construction stages", {true, false, 0}, "CSDead", -65.0 - 9.0 - 4.0 - 24.0, -12.0},
  };
  for (const Case& item : cases) {
    LoadedStore fixture;
    AddSixtyFiveUnderDead(fixture);
    CPBeamEle& first = *fixture.Store().beamElements.Find(kFloor1 + 1);
    fixture.AddUniformLoad(first.lineLoads, 1, -2, kvq::model::kLoadSelfWeight);
    fixture.AddUniformLoad(first.lineLoads, 1, -3, kvq::model::kLoadSlabOnSolidNodes);
    fixture.AddNodalLoad(kFloor1 + 2, 1, -1, kvq::model::kLoadSelfWeight);
    fixture.AddNodalLoad(kFloor1 + 9, 1, -100, kvq::model::kLoadFromHost);
    fixture.AddUniformLoad(fixture.AddColumnElement(kFloor1 + 11, 1, kFloor1 + 1).lineLoads, 2, -4,
                           kvq::model::kLoadFromHost);
    fixture.AddWallTopLoad(kFloor1 + 31, kFloor1 + 3, kFloor1 + 4, 1, -6, kvq::model::kLoadFromHost);
    fixture.AddWallTopLoad(kFloor1 + 31, kFloor1 + 3, kFloor1 + 4, 1, -1, kvq::model::kLoadSlabOnSolidNodes);
    fixture.AddSlab(kFloor1 + 21, {kFloor1 + 1, kFloor1 + 3, kFloor1 + 4, kFloor1 + 5}, 2, 0.5);
    std::vector<std::string> notTotalled;
    const auto totals = StoreLoadTotals(fixture.Store(), item.settings, notTotalled);
    EXPECT_TRUE(notTotalled.empty()) << item.what;
    ASSERT_TRUE(totals.contains(item.deadCase)) << item.what;
    EXPECT_NEAR(totals.at(item.deadCase).fz, item.dead, 1e-4) << item.what;
    EXPECT_NEAR(totals.at("LIVE").fz, item.live, 1e-4) << item.what;
  }
}

TEST(StoreLoadTotals, MemberLoadsInMemberAxesAreNamedNotTotalled) {
  LoadedStore fixture;
  CPBeamEle& element = fixture.AddBeamElement(kFloor1 + 1, kFloor1 + 1, kFloor1 + 2);
  fixture.AddUniformLoad(element.lineLoads, 101, 2, kvq::model::kLoadFromHost, 3);
  std::vector<std::string> notTotalled;
  const auto totals = StoreLoadTotals(fixture.Store(), {}, notTotalled);
  EXPECT_EQ(notTotalled, std::vector<std::string>{"a load in member axes on beam element 1000001"});
  EXPECT_FALSE(totals.contains("WIND+X"));
}

}  // namespace
}  // namespace kvqtest::mgt
