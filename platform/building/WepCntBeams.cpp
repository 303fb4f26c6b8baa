// The continuous beams of a floor: chains of beam segments along one axis, what carries them at
// their nodes, their spans and cantilevers (the rules are stated in docs/building-model.md).
#include "building/WepModel.h"

#include <algorithm>
#include <tuple>

namespace {

constexpr int kSteelShapeKind = 26;
constexpr int kUnsetMaterial = 0;

// The height of a segment's section at its joint i (atJointI) or at its joint j.
double SectionHeightAt(const wepBeamSeg& segment, bool atJointI) {
  if (segment.section == nullptr) return 0;
  return atJointI ? segment.section->H() : segment.section->H2();
}

}  // namespace

int wepCntBeam::PositionOf(const wepBeamSeg* segment) const {
  auto it = std::find(segments.begin(), segments.end(), segment);
  return it == segments.end() ? -1 : static_cast<int>(it - segments.begin());
}

bool wepCntBeam::IsCantiLever() const {
  return std::count_if(nodes.begin(), nodes.end(), [](const wepBeamSup& node) { return node.IsSupported(); }) == 1;
}

bool wepCntBeam::IsExcluded() const {
  return std::all_of(segments.begin(), segments.end(), [](const wepBeamSeg* s) { return s->IsNotClassified(); });
}

int wepBeamSpan::MaterialOf(const kvqhost::HostSection* section) {
  if (section == nullptr) return kConcrete;
  if (section->material == kSteel || section->type == kSteelShapeKind) return kSteel;
  if (section->material == kUnsetMaterial || section->material == kConcrete) return kConcrete;
  return section->material;
}

bool wepBeamSpan::IsNonFrame() const { return beam != nullptr && beam->IsNonFrame(); }

double wepBeamSpan::Length() const {
  double length = 0;
  for (int k = first; beam != nullptr && k <= last; ++k) length += beam->segments[k]->grid->LengthGrid();
  return length;
}

int wepBeamSpan::DispatchParamToGrid(double t, int, int& segment, double& gridT) const {
  if (!beam || first > last) return 0;
  double at = std::clamp(t, 0.0, 1.0) * Length(), before = 0;
  for (int k = first; k <= last; ++k) {
    double length = beam->segments[k]->grid->LengthGrid();
    if (at <= before + length || k == last) {
      double local = length > 0 ? std::clamp((at - before) / length, 0.0, 1.0) : 0;
      segment = beam->segments[k]->index;
      gridT = beam->against[k] ? 1 - local : local;
      return 1;
    }
    before += length;
  }
  return 0;
}

wepBeamSup wepModelFloor::SupportAt(std::int32_t joint) const {
  return wepBeamSup{joint, joints_[joint - 1].columnId != 0, !wallsAtJoint_.Of(joint).empty()};
}

// Strings the beam segments into continuous beams: a segment is followed by the first unused
// segment (in beam order) on the same axis that meets it at a joint on another grid line; a
// segment without an axis is a continuous beam of its own. Chains are walked from an end, a joint
// where no other beam of the axis goes on; the segments of a closed ring of one axis have no end
// and each becomes a continuous beam of its own.
void wepModelFloor::ChainBeams() {
  std::vector<bool> used(beams_.size(), false);
  // Each beam under the axis and the joints of its grid line, in (axis, joint, beam) order: the
  // beams meeting at a joint along an axis are one run of it, in beam order.
  struct AxisJointBeam {
    std::int32_t axis;
    std::int32_t joint;
    int beam;
    bool operator<(const AxisJointBeam& other) const {
      return std::tie(axis, joint, beam) < std::tie(other.axis, other.joint, other.beam);
    }
  };
  std::vector<AxisJointBeam> atJoint;
  atJoint.reserve(2 * beams_.size());
  for (std::size_t k = 0; k < beams_.size(); ++k) {
    const wepGridSeg& g = *beams_[k].grid;
    if (g.axis == 0) continue;
    atJoint.push_back({g.axis, g.jointI, static_cast<int>(k)});
    if (g.jointJ != g.jointI) atJoint.push_back({g.axis, g.jointJ, static_cast<int>(k)});
  }
  std::sort(atJoint.begin(), atJoint.end());
  // The beams of from's axis at the joint that lie on another grid line than from: the first
  // unused one (next) or whether there is any (hasOnward).
  auto firstOnward = [&](const wepBeamSeg& from, std::int32_t joint, bool unusedOnly) {
    if (from.grid->axis == 0) return -1;
    const AxisJointBeam key{from.grid->axis, joint, 0};
    auto it = std::lower_bound(atJoint.begin(), atJoint.end(), key, [](const AxisJointBeam& a, const AxisJointBeam& b) {
      return std::tie(a.axis, a.joint) < std::tie(b.axis, b.joint);
    });
    for (; it != atJoint.end() && it->axis == key.axis && it->joint == joint; ++it)
      if (beams_[it->beam].grid != from.grid && !(unusedOnly && used[it->beam])) return it->beam;
    return -1;
  };
  auto next = [&](const wepBeamSeg& from, std::int32_t joint) { return firstOnward(from, joint, true); };
  auto hasOnward = [&](const wepBeamSeg& from, std::int32_t joint) { return firstOnward(from, joint, false) >= 0; };
  // Where each chain's segments and nodes begin in the floor's lists, and how many segments it has.
  struct Extent {
    std::size_t segments, nodes, count;
  };
  // A chain has one segment at least: the lists are made at most at their final sizes at once.
  std::vector<Extent> extents;
  extents.reserve(beams_.size());
  chainSegments_.reserve(beams_.size());
  chainAgainst_.reserve(beams_.size());
  chainNodes_.reserve(2 * beams_.size());  // a chain has one node more than segments
  auto open = [&](std::int32_t joint) {
    extents.push_back({chainSegments_.size(), chainNodes_.size(), 0});
    chainNodes_.push_back(SupportAt(joint));
  };
  auto extend = [&](std::size_t k, bool against, std::int32_t joint) {
    used[k] = true;
    chainSegments_.push_back(&beams_[k]);
    chainAgainst_.push_back(against ? 1 : 0);
    chainNodes_.push_back(SupportAt(joint));
    ++extents.back().count;
  };
  auto addChain = [&](std::size_t start, std::int32_t joint) {
    open(joint);
    for (int k = static_cast<int>(start); k >= 0; k = next(beams_[k], joint)) {
      const bool against = beams_[k].grid->jointJ == joint && beams_[k].grid->jointI != joint;
      joint = against ? beams_[k].grid->jointI : beams_[k].grid->jointJ;
      extend(static_cast<std::size_t>(k), against, joint);
    }
  };
  for (std::size_t start = 0; start < beams_.size(); ++start) {
    if (used[start]) continue;
    const wepGridSeg& g = *beams_[start].grid;
    if (!hasOnward(beams_[start], g.jointI))
      addChain(start, g.jointI);
    else if (!hasOnward(beams_[start], g.jointJ))
      addChain(start, g.jointJ);
  }
  for (std::size_t k = 0; k < beams_.size(); ++k) {
    if (used[k]) continue;
    open(beams_[k].grid->jointI);
    extend(k, false, beams_[k].grid->jointJ);
  }
  chainNodes_.shrink_to_fit();
  hostBeams_.reserve(extents.size());
  for (const Extent& e : extents) {
    wepCntBeam& chain = hostBeams_.emplace_back();
    chain.segments = {chainSegments_.data() + e.segments, e.count};
    chain.against = {chainAgainst_.data() + e.segments, e.count};
    chain.nodes = {chainNodes_.data() + e.nodes, e.count + 1};
  }
}

std::span<wepBeamSup> wepModelFloor::NodesOf(const wepCntBeam& chain) {
  return {chainNodes_.data() + (chain.nodes.data() - chainNodes_.data()), chain.nodes.size()};
}

// A continuous beam is a frame beam when a column or a wall carries it at one of its nodes, and
// secondary when none does but it shares a node with another continuous beam. Besides columns and
// walls, another beam carries it at an end node that lies inside that other continuous beam, and a
// secondary beam at every node it shares with a frame beam. Spans end at the carried nodes; an end
// span free at its outer end and carried at the other is a cantilever.
void wepModelFloor::FindSupportsAndSpans() {
  const std::size_t count = hostBeams_.size();
  std::vector<bool> frame(count, false);
  std::int32_t lastJoint = 0;
  for (std::size_t c = 0; c < count; ++c)
    for (const wepBeamSup& node : hostBeams_[c].nodes) {
      frame[c] = frame[c] || node.column || node.wall;
      lastJoint = std::max(lastJoint, node.joint);
    }
  // The continuous beams with a node at each joint, and those with an inner node there.
  const auto chainsAtJoints = [&](bool innerOnly) {
    return kvqhost::GroupedNumbers::Build(static_cast<std::size_t>(lastJoint), [&](auto emit) {
      for (std::size_t c = 0; c < count; ++c) {
        const std::span<const wepBeamSup> nodes = hostBeams_[c].nodes;
        for (std::size_t k = 0; k < nodes.size(); ++k)
          if (!innerOnly || (k > 0 && k + 1 < nodes.size())) emit(nodes[k].joint, static_cast<std::int32_t>(c));
      }
    });
  };
  const kvqhost::GroupedNumbers chainsAt = chainsAtJoints(false), insideOf = chainsAtJoints(true);
  auto otherAt = [&](const kvqhost::GroupedNumbers& table, std::int32_t joint, std::size_t c, bool frameOnly) {
    const auto chains = table.Of(joint);
    return std::any_of(chains.begin(), chains.end(), [&](std::int32_t other) {
      return static_cast<std::size_t>(other) != c && (!frameOnly || frame[static_cast<std::size_t>(other)]);
    });
  };
  // What carries each chain at its nodes, and how many supports and spans all chains have: the
  // floor's lists of them are made at their final size, for the segments point into them.
  std::size_t supportCount = 0, spanCount = 0;
  for (std::size_t c = 0; c < count; ++c) {
    wepCntBeam& chain = hostBeams_[c];
    const std::span<wepBeamSup> nodes = NodesOf(chain);
    const bool secondary = !frame[c] && std::any_of(nodes.begin(), nodes.end(), [&](const wepBeamSup& node) {
      return otherAt(chainsAt, node.joint, c, false);
    });
    chain.flag = secondary ? wepCntBeam::kSecondary : 0;
    ++spanCount;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      const bool end = k == 0 || k + 1 == nodes.size();
      nodes[k].beam = !nodes[k].column && !nodes[k].wall &&
                      ((end && otherAt(insideOf, nodes[k].joint, c, false)) ||
                       (secondary && otherAt(chainsAt, nodes[k].joint, c, true)));
      if (nodes[k].column || nodes[k].wall) ++supportCount;
      if (!end && nodes[k].IsSupported()) ++spanCount;
    }
  }
  chainSupports_.reserve(supportCount);
  chainSpans_.reserve(spanCount);
  std::vector<int> cuts;  // the nodes that end spans, kept from chain to chain
  for (std::size_t c = 0; c < count; ++c) {
    wepCntBeam& chain = hostBeams_[c];
    const std::span<const wepBeamSup> nodes = chain.nodes;
    const std::size_t firstSupport = chainSupports_.size(), firstSpan = chainSpans_.size();
    for (const wepBeamSup& node : nodes)
      if (node.column || node.wall) chainSupports_.push_back(node);
    chain.supports = {chainSupports_.data() + firstSupport, chainSupports_.size() - firstSupport};
    cuts.assign(1, 0);
    for (std::size_t k = 1; k + 1 < nodes.size(); ++k)
      if (nodes[k].IsSupported()) cuts.push_back(static_cast<int>(k));
    cuts.push_back(chain.NumSeg());
    for (std::size_t s = 0; s + 1 < cuts.size(); ++s) {
      wepBeamSpan span;
      span.beam = &chain;
      span.first = cuts[s];
      span.last = cuts[s + 1] - 1;
      span.startSupport = nodes[cuts[s]];
      span.endSupport = nodes[cuts[s + 1]];
      const bool freeStart = s == 0 && !span.startSupport.IsSupported() && span.endSupport.IsSupported();
      const bool freeEnd = s + 2 == cuts.size() && !span.endSupport.IsSupported() && span.startSupport.IsSupported();
      span.cantilever = freeStart || freeEnd;
      const wepBeamSeg& head = *chain.segments[span.first];
      const wepBeamSeg& tail = *chain.segments[span.last];
      span.material = head.material;
      span.heightStart = SectionHeightAt(head, !chain.against[span.first]);
      span.heightEnd = SectionHeightAt(tail, chain.against[span.last]);
      chainSpans_.push_back(span);
    }
    chain.spans = {chainSpans_.data() + firstSpan, chainSpans_.size() - firstSpan};
    for (const wepBeamSpan& span : chain.spans)
      for (int k = span.first; k <= span.last; ++k) {
        auto* segment = const_cast<wepBeamSeg*>(chain.segments[k]);
        segment->hostBeam = &chain;
        segment->span = &span;
      }
  }
}
