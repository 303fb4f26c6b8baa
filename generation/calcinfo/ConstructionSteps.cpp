// Construction steps of members and nodes for the construction-stage analysis. A member keeps the
// step the construction order gave it, else takes its floor's step; a meshed slab is built with the
// latest of the members it rests on (a skin slab follows its supports alone); a node is built with
// the members that meet at it.
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <vector>

using kvq::gen::FloorStageParameter;

namespace {

template <class Table>
void TakeFloorSteps(Table& members) {
  for (auto& [id, member] : members)
    if (member.constructionStage == 0) member.constructionStage = FloorStageParameter(member.floor);
}

// The latest step of the members a meshed slab rests on: beams and walls on its boundary, and for a
// skin slab also columns and braces, whose tower (not a wall's) a skin slab without one takes.
void FollowSupports(const CPDataSS& store, CPSB& slab) {
  const bool skin = slab.skinFlag != 0;
  if (skin) slab.constructionStage = 0;
  int32_t latest = 0;
  const auto support = [&](const CPGJ& member, bool givesTower) {
    latest = std::max(latest, member.constructionStage);
    if (givesTower && skin && slab.tower == 0) slab.tower = member.tower;
  };
  for (const int32_t line : slab.boundary) {
    if (const CPBE* beam = store.beams.Find(line)) {
      support(*beam, true);
    } else if (const CPWA* wall = store.walls.Find(line)) {
      support(*wall, false);
    } else if (!skin) {
      continue;
    } else if (const CPCL* column = store.columns.Find(line)) {
      support(*column, true);
    } else if (const CPBR* brace = store.braces.Find(line)) {
      support(*brace, true);
    }
  }
  if (latest != 0) slab.constructionStage = latest;
  if (skin && slab.constructionStage == 0) slab.constructionStage = FloorStageParameter(slab.floor);
}

// A plate's nodes are built with its earliest plate: each takes the smallest non-zero step. nodes
// is room the caller keeps from plate to plate.
void TakeEarliestStep(CPDataSS& store, const CPPlate& plate, std::vector<int32_t>& nodes) {
  plate.MeshNodeIds(nodes);
  for (const int32_t id : nodes)
    if (CPJD* node = store.FindNode(id))
      node->constructionStage = node->constructionStage == 0
                                    ? plate.constructionStage
                                    : std::min(node->constructionStage, plate.constructionStage);
}

// A bar's end nodes are built with its latest bar.
void TakeLatestStep(CPDataSS& store, int32_t id, int32_t step) {
  if (CPJD* node = store.FindNode(id)) node->constructionStage = std::max(node->constructionStage, step);
}

template <class Table>
void BarEndSteps(CPDataSS& store, const Table& bars) {
  for (const auto& [id, bar] : bars) {
    if (bar.constructionStage == 0) continue;
    TakeLatestStep(store, bar.NodeI(), bar.constructionStage);
    TakeLatestStep(store, bar.NodeJ(), bar.constructionStage);
  }
}

}  // namespace

void CPProcSS::FillConstructionSteps() {
  CPDataSS& store = *data;
  TakeFloorSteps(store.beams);
  TakeFloorSteps(store.columns);
  TakeFloorSteps(store.braces);
  TakeFloorSteps(store.walls);
  TakeFloorSteps(store.slabs);

  for (auto& [id, slab] : store.slabs)
    if (slab.mesh) FollowSupports(store, slab);

  std::vector<int32_t> plateNodes;
  for (const auto& [id, slab] : store.slabs)
    if (slab.constructionStage != 0) TakeEarliestStep(store, slab, plateNodes);
  for (const auto& [id, beam] : store.beams) {
    if (beam.constructionStage == 0) continue;
    for (const CPBeamEle* segment : beam.segments) {
      if (segment == nullptr) continue;
      TakeLatestStep(store, segment->nodeI, beam.constructionStage);
      TakeLatestStep(store, segment->nodeJ, beam.constructionStage);
    }
  }
  BarEndSteps(store, store.columns);
  BarEndSteps(store, store.braces);
  for (const auto& [id, wall] : store.walls)
    if (wall.constructionStage != 0) TakeEarliestStep(store, wall, plateNodes);
}
