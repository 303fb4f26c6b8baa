/*
 * Turns the loads of meshed slabs with a special slab value into pressure records on their plate
 * elements. The constructor gathers what each slab carries whatever the load case, and Write
 * reduces that to one uniform pressure per case, joins it with the spread line and point loads and
 * emits a record per element. The element numbers come from numbering.SlabElementMap, which
 * WriteFeaPlanar fills, so the object has to be built after that section is written.
 */
#include "output/feadat/PlanarSlabLoads.h"

#include "generation/SlabLoads.h"
#include "output/feadat/FeaWriter.h"
#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "output/feadat/ShellParts.h"

#include <cmath>

namespace kvq::output {

namespace {

constexpr double kSmallLoad = 0.001;
constexpr int kDeadCase = 1;
constexpr int kLiveCase = 2;
constexpr int kAirDefenceCase = 7;
constexpr int kWaterCase = 13;

}  // namespace

// One slab's gathered loads. Both pointers are borrowed, from the data store and from the
// numbering map, so those entries must stay in place as long as this object is used.
struct PlanarSlabLoads::Slab {
  const CPSB* slab = nullptr;
  const std::vector<int>* elements = nullptr;
  bool hasRoom = false;
  kvq::model::RoomLoadSet room;  // 0 without a room
  // The slab's own pressures added to its room's loads: a mid slab's restate its record's loads,
  // which room already holds, and are not added again.
  float extraDead = 0.0f;
  float extraLive = 0.0f;
  double areaFactor = 1.0;
  double selfWeight = 0.0;  // per area of the mesh; 0 when the host does not count it
  std::map<int, std::vector<float>> spread;
  SlabLoadOrientation orientation;

  // The sum of the slab's own loads of a case, each times the factor.
  double OwnLoads(int loadCase, double factor) const {
    double sum = 0.0;
    if (slab->loads)
      for (const auto& [c, load] : *slab->loads)
        if (c == loadCase && load) sum += factor * load->values[0];
    return sum;
  }

  // The pressure that loads every element of the slab in a case.
  double Uniform(int loadCase) const {
    switch (loadCase) {
      // The area factor scales the pressures but not the self weight: 5 from the room, 1 extra, a
      // factor of 1.1 and a self weight of 2 give 6 * 1.1 + 2 = 8.6.
      case kDeadCase: return (room.dead + extraDead) * areaFactor + selfWeight;
      case kLiveCase: return (room.live + extraLive) * areaFactor;
      case kAirDefenceCase: return room.airDefence * areaFactor;
      default: break;
    }
    // Water takes the slab's own loads even when it has a room; in the remaining cases a slab with
    // a room takes only the room's custom loads, and one without takes its own, unscaled.
    if (loadCase == kWaterCase && slab->loads) return OwnLoads(loadCase, areaFactor);
    if (!hasRoom) return OwnLoads(loadCase, 1.0);
    double sum = 0.0;
    for (const auto& [c, value] : room.custom)
      if (c == loadCase) sum += value;
    return sum;
  }
};

PlanarSlabLoads::PlanarSlabLoads(kvq::output::FeaWriter& pipeline) {
  const CPDataSS& store = *pipeline.data;
  const kvq::model::AnalysisHostAccess& host = kvq::model::AnalysisHost();
  const bool countSelfWeight = host.SlabSelfWeightSwitch() != 0;
  for (const auto& [id, slab] : store.slabs) {
    const auto elements = pipeline.numbering.SlabElementMap.find(id);
    if (!slab.mesh || !slab.IsSpecSlabValueSet() || elements == pipeline.numbering.SlabElementMap.end()) continue;
    Slab entry;
    entry.slab = &slab;
    entry.elements = &elements->second;
    kvq::model::Axis3f x{}, y{}, n{};
    float deviation = 0.0f;
    slab.LocalAxes(x, y, n, deviation);
    CollectSlabLineAndPointLoads(store, slab, entry.spread);
    const int room = slab.numberOnFloor;
    entry.hasRoom = room > 0;
    // A room number above the floor's count marks a mid slab, whose extras stay 0; a slab without
    // a room passes the test and keeps its own pressures.
    if (room <= host.RoomCount(slab.floor)) {
      entry.extraDead = slab.deadPressure;
      entry.extraLive = slab.livePressure;
    }
    if (entry.hasRoom) {
      entry.room = SlabRoomLoads(slab);
      entry.areaFactor = RoomAreaFactor(slab);
    }
    if (countSelfWeight) entry.selfWeight = CalcSlabSelfWeight(store, slab);
    entry.orientation = SlabLoadOrientationOf(x, y, n);
    slabs_.push_back(std::move(entry));
  }
}

// Defined here because destroying the vector needs the complete Slab type, which the header only
// declares.
PlanarSlabLoads::~PlanarSlabLoads() = default;

void PlanarSlabLoads::Write(RecordWriter& out, int loadCase, const std::function<void()>& keyword) const {
  for (const Slab& entry : slabs_) {
    double uniform = entry.Uniform(loadCase);
    const auto spread = entry.spread.find(loadCase);
    const bool hasSpread = spread != entry.spread.end();
    // Spread loads keep a slab in even when its uniform pressure is negligible.
    if (std::fabs(uniform) < kSmallLoad && !hasSpread) continue;
    if (entry.orientation.negateUniform) uniform = -uniform;
    keyword();
    const std::vector<kvq::model::MeshFace>& faces = entry.slab->mesh->faces;
    // Face e pairs with element number e because WriteFeaPlanar numbers the faces in mesh order.
    for (std::size_t e = 0; e < faces.size() && e < entry.elements->size(); ++e) {
      const double value = entry.orientation.ElementValue(uniform, hasSpread ? &spread->second : nullptr, e);
      if (std::fabs(value) < kSmallLoad) continue;
      WritePlanarPressureLine(out, (*entry.elements)[e], faces[e].pointCount, value, entry.orientation.direction,
                              entry.slab->constructionStage);
    }
  }
}

}  // namespace kvq::output
