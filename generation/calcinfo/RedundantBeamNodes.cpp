// The search for redundant nodes between beams: candidates from the beams, exclusions by what else
// meets at the node, and the host's beam spans, which decide where the loads go.
#include "generation/calcinfo/RedundantBeamNodes.h"

#include "building/WepModel.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/FloorIdSet.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <vector>

namespace kvq::gen {
namespace {

using BeamsByHost = std::map<std::pair<int32_t, int32_t>, int32_t>;  // (floor, host member id) → beam

// Node → the beams that end there, for the one-element host beams off the slab edges whose end is
// tied to no other node.
std::map<int32_t, std::vector<int32_t>> CandidateNodes(const CPDataSS& store) {
  kvq::model::FloorIdSet slabLines;
  for (const auto& [id, slab] : store.slabs)
    for (const int32_t line : slab.boundary) slabLines.Insert(line);
  std::map<int32_t, std::vector<int32_t>> candidates;
  for (const auto& [id, beam] : store.beams) {
    if (beam.numberOnFloor <= 0 || beam.segments.size() != 1) continue;
    if (slabLines.Contains(id)) continue;  // a beam has the id of its grid line
    for (const int32_t end : {beam.NodeI(), beam.NodeJ()}) {
      const CPJD* node = store.FindNode(end);
      if (node != nullptr && node->replacementNode == 0) candidates[end].push_back(id);
    }
  }
  std::erase_if(candidates, [](const auto& entry) { return entry.second.size() != 2; });
  return candidates;
}

// Drops the nodes where a column, brace or wall stands, that a rigid link ties another node to, or
// that a constraint names as its partner.
template <class Table>
void DropExcludedNodes(const CPDataSS& store, Table& table) {
  const auto drop = [&table](int32_t node) { table.erase(node); };
  for (const auto& [id, column] : store.columns) drop(column.NodeI()), drop(column.NodeJ());
  for (const auto& [id, brace] : store.braces) drop(brace.NodeI()), drop(brace.NodeJ());
  std::vector<int32_t> wallNodes;
  for (const auto& [id, wall] : store.walls) {
    wall.MeshNodeIds(wallNodes);
    for (const int32_t node : wallNodes) drop(node);
  }
  for (const auto& [id, node] : store.nodes)
    if (node.replacementNode != 0) drop(node.replacementNode);
  for (const auto& [id, constraint] : store.nodeConstraints) drop(constraint[0]);
}

// The end node of beam whose number on its floor is joint (node j wins when both are).
int32_t EndAtJoint(const CPDataSS& store, const CPBE& beam, int32_t joint) {
  int32_t found = 0;
  for (const int32_t end : {beam.NodeI(), beam.NodeJ()}) {
    const CPJD* node = store.FindNode(end);
    if (node != nullptr && node->numberOnFloor == joint) found = end;
  }
  return found;
}

// The analysis beam of the host segment at position k of a continuous beam, on floor.
const CPBE* BeamOfSegment(const CPDataSS& store, const BeamsByHost& beamsByHost, int32_t floor,
                          const wepCntBeam& hostBeam, int k) {
  const wepBeamSeg* segment = hostBeam.SegAt(k);
  if (segment == nullptr) return nullptr;
  const auto found = beamsByHost.find({floor, segment->record.id});
  return found == beamsByHost.end() ? nullptr : store.beams.Find(found->second);
}

// The span's end nodes for the node between beams b1 and b2; (0, 0) when the two beams do not lie
// in one host span or an end cannot be found.
std::pair<int32_t, int32_t> SpanEnds(const CPDataSS& store, const BeamsByHost& beamsByHost, const CPBE& b1,
                                     const CPBE& b2) {
  if (b1.floor != b2.floor) return {0, 0};
  wepModelFloor* hostFloor = wepProjectInfo::Instance().FloorAt(b1.floor - 1);
  if (hostFloor == nullptr) return {0, 0};
  hostFloor->Prepare(4096);
  const wepBeamSeg* first = hostFloor->BeamSegAt(b1.numberOnFloor - 1);
  const wepBeamSeg* second = hostFloor->BeamSegAt(b2.numberOnFloor - 1);
  const wepBeamSpan* span = first ? hostFloor->FindBeamSpanBySeg(first) : nullptr;
  if (span == nullptr || second == nullptr || span != hostFloor->FindBeamSpanBySeg(second) || !span->beam)
    return {0, 0};
  const CPBE* head = BeamOfSegment(store, beamsByHost, b1.floor, *span->beam, span->IndexSegStart());
  const CPBE* tail = BeamOfSegment(store, beamsByHost, b1.floor, *span->beam, span->IndexSegEnd());
  if (head == nullptr || tail == nullptr) return {0, 0};
  const int32_t a = EndAtJoint(store, *head, span->StartSupport().Joint());
  const int32_t z = EndAtJoint(store, *tail, span->EndSupport().Joint());
  if (a == 0 || z == 0) return {0, 0};
  return {a, z};
}

}  // namespace

std::map<int32_t, std::pair<int32_t, int32_t>> FindRedundantBeamNodes(const CPDataSS& store) {
  std::map<int32_t, std::pair<int32_t, int32_t>> redundant;
  std::map<int32_t, std::vector<int32_t>> candidates = CandidateNodes(store);
  if (candidates.empty()) return redundant;  // the usual case: the exclusions need not be walked
  DropExcludedNodes(store, candidates);
  if (candidates.empty()) return redundant;
  BeamsByHost beamsByHost;
  for (const auto& [id, beam] : store.beams) beamsByHost[{beam.floor, beam.hostEntityId}] = id;

  for (const auto& [node, beams] : candidates) {
    const CPBE* b1 = store.beams.Find(beams[0]);
    const CPBE* b2 = store.beams.Find(beams[1]);
    if (b1 == nullptr || b2 == nullptr) continue;
    const auto ends = SpanEnds(store, beamsByHost, *b1, *b2);
    if (ends.first != 0) redundant[node] = ends;
  }
  return redundant;
}

}  // namespace kvq::gen
