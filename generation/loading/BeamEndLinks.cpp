// Beam ends that the elevation matching aligned with another beam by 51 mm or more stay at their own
// height and are tied by a rigid vertical link to the node at the height they were aligned to.
#include "generation/loading/FloorMembers.h"

#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/JointNodes.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/DataStore.h"

#include <cstdlib>

namespace kvq::gen {

namespace {

constexpr int32_t kLinkShift = 51;     // mm
constexpr int32_t kLinkSection = 300;  // mm, square
constexpr int32_t kRigidBar = 2;       // the bar is written as a rigid link

void LinkEnd(CPProcSS& pipeline, StructureLoading& run, const CPBE& beam, int32_t endNode, int32_t shift) {
  CPDataSS& store = *pipeline.data;
  if (std::abs(shift) < kLinkShift) return;
  const CPJD* end = store.FindNode(endNode);
  if (end == nullptr) return;
  int32_t other = 0;
  if (!store.nodeIndex.Find({end->x, end->y, end->z - static_cast<float>(shift)}, other) || other == endNode) return;
  CPWG line;
  line.nodeI = endNode;
  line.nodeJ = other;
  line.floor = end->floor;
  const int32_t lineId = AddCountedGridLine(pipeline, run, line);
  if (lineId == kUnsetId) return;
  CPBR link;
  link.id = lineId;
  link.floor = end->floor;
  link.tower = beam.tower;
  link.numberOnFloor = -1;
  link.gridLine = &store.gridLines.at(lineId);
  const int32_t section = store.FindOrAddSect(CPSect::kBrace, kLinkSection, kLinkSection);
  if (section != 0) link.section = &store.sections.at(section);
  link.extraFlag = kRigidBar;
  CPBR& stored = *store.braces.Find(store.AddBrace(link));
  AssignElementMaterial(pipeline, stored);
}

}  // namespace

void LinkShiftedBeamEnds(CPProcSS& pipeline, StructureLoading& run) {
  const FloorLoading& floor = run.current;
  for (const auto& [number, shift] : floor.beamEndShifts) {
    const auto index = static_cast<std::size_t>(number - 1);
    const int32_t lineId = index < floor.beamGridLines.size() ? floor.beamGridLines[index] : 0;
    const CPBE* beam = lineId != 0 ? pipeline.data->beams.Find(lineId) : nullptr;
    const CPWG* line = lineId != 0 ? pipeline.data->FindGridLine(lineId) : nullptr;
    if (beam == nullptr || line == nullptr) continue;
    LinkEnd(pipeline, run, *beam, line->nodeI, shift.endI);
    LinkEnd(pipeline, run, *beam, line->nodeJ, shift.endJ);
  }
}

}  // namespace kvq::gen
