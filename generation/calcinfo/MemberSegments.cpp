// Member element segments: every beam and column (and brace, when the export interfaces ask for
// brace division) becomes the chain of straight element segments that the data file writes as frame
// elements. Beams are cut at their division nodes, at the ends of their haunches and along arcs; a
// column's line loads go onto its segments here, a beam's in the offsets step after this one.
#include "building/Parameters.h"
#include "generation/calcinfo/BeamEndHaunches.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/SplitLineLoad.h"
#include "model/AnalysisIds.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CalcGeometry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

using kvq::gen::BeamHaunches;
using kvq::gen::FloorRunningNumbers;
using kvq::model::CaseLoad;
using kvq::model::SpatialDistance;

namespace {

constexpr int kMemberMeshSizeParameter = 605;  // m
constexpr int kSlabMeshSizeParameter = 637;    // m
constexpr float kLongestUndividedArc = 500.0f;
constexpr float kSweepPerArcPiece = 60.0f;  // degrees
// Inner column nodes closer than the mesh size over this to a neighbour are left out of the chain.
constexpr float kCloseColumnNodeDivisor = 2.5f;
constexpr int32_t kUpperTemperatureCase = 8;
constexpr int32_t kLowerTemperatureCase = 9;

float MeshSizeMm(int parameter) { return kvqGetPvel(parameter)->Float() * 1000.0f; }

bool IsTemperatureCase(int32_t loadCase) {
  return loadCase == kUpperTemperatureCase || loadCase == kLowerTemperatureCase;
}

// The end code and release of the member's own ends; inner ends of a chain stay rigid.
template <class Segment>
void TakeMemberEnds(Segment& segment, const CPBar& bar) {
  if (segment.nodeI == bar.NodeI()) {
    segment.endCodeI = bar.endCodeI;
    segment.endReleaseI = bar.endReleaseI;
  }
  if (segment.nodeJ == bar.NodeJ()) {
    segment.endCodeJ = bar.endCodeJ;
    segment.endReleaseJ = bar.endReleaseJ;
  }
}

class SegmentBuilder {
 public:
  explicit SegmentBuilder(CPProcSS& pipeline)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        nodeNumbers_(store_.nodes, store_.floorCount),
        segmentNumbers_(store_.gridLines, store_.floorCount) {}

  void Run() {
    const float snapDistance =
        0.5f * std::min(MeshSizeMm(kMemberMeshSizeParameter), MeshSizeMm(kSlabMeshSizeParameter));
    std::set<int32_t> movedNodes;
    for (auto& [id, beam] : store_.beams) BuildBeam(beam, snapDistance, movedNodes);
    if (!movedNodes.empty()) MoveSlabMeshPoints(movedNodes);
    for (auto& [id, column] : store_.columns)
      BuildBar(
          column, column.segments, [this](const CPBarEle& e) { return store_.AddColumnEle(e); },
          [this](int32_t id) { return store_.columnElements.Find(id); }, true);
    if (pipeline_.options.division.braces == 0) return;
    for (auto& [id, brace] : store_.braces)
      BuildBar(
          brace, brace.segments, [this](const CPBarEle& e) { return store_.AddBraceEle(e); },
          [this](int32_t id) { return store_.braceElements.Find(id); }, false);
  }

 private:
  void BuildBeam(CPBE& beam, float snapDistance, std::set<int32_t>& movedNodes) {
    const BeamHaunches haunches =
        kvq::gen::PlaceBeamHaunchNodes(pipeline_, haunchProperties_, beam, snapDistance, nodeNumbers_, movedNodes);
    beam.segments.clear();
    const auto listed = pipeline_.memberDivisionNodes.find(beam.id);
    const bool hasList = !beam.shellWall && listed != pipeline_.memberDivisionNodes.end();
    const bool straight = beam.ArcCentreNode() == 0;
    if (beam.extraFlag != 0 || (!hasList && straight && !haunches.DeepensAnEnd())) {
      CPBeamEle segment = BeamSegment(beam, beam.id, beam.NodeI(), beam.NodeJ());
      beam.segments.push_back(store_.beamElements.Find(store_.AddBeamEle(segment)));
      return;
    }
    std::vector<int32_t> inner;
    if (hasList)
      inner = SortedFromNodeI(beam, listed->second);
    else if (!straight && beam.Length(0) > kLongestUndividedArc)
      inner = ArcChain(beam);
    HandTemperaturesOn(beam, inner);
    const std::vector<int32_t> chain = Framed(beam, inner);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      CPBeamEle segment = BeamSegment(beam, SegmentId(beam, chain.size() - 1), chain[k], chain[k + 1]);
      kvq::gen::SetSegmentHaunch(pipeline_, beam, haunches, segment);
      beam.segments.push_back(store_.beamElements.Find(store_.AddBeamEle(segment)));
    }
  }

  CPBeamEle BeamSegment(CPBE& beam, int32_t id, int32_t nodeI, int32_t nodeJ) const {
    CPBeamEle segment;
    segment.id = id;
    segment.nodeI = nodeI;
    segment.nodeJ = nodeJ;
    segment.member = &beam;
    TakeMemberEnds(segment, beam);
    return segment;
  }

  // A column or a brace: one segment under its own id with its loads, or the chain of its division
  // nodes with its loads split onto the pieces.
  template <class Add, class Find>
  void BuildBar(CPBar& bar, std::vector<CPBarEle*>& segments, Add&& add, Find&& find, bool dropCloseNodes) {
    segments.clear();
    const auto listed = pipeline_.memberDivisionNodes.find(bar.id);
    std::vector<int32_t> inner;
    if (listed != pipeline_.memberDivisionNodes.end()) {
      inner = SortedFromNodeI(bar, listed->second);
      HandTemperaturesOn(bar, inner);
    }
    std::vector<int32_t> chain = Framed(bar, inner);
    if (dropCloseNodes) DropCloseInnerNodes(chain);
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      CPBarEle segment;
      segment.id = SegmentId(bar, chain.size() - 1);
      segment.nodeI = chain[k];
      segment.nodeJ = chain[k + 1];
      segment.member = &bar;
      TakeMemberEnds(segment, bar);
      if (chain.size() == 2) segment.lineLoads = bar.lineLoads;
      segments.push_back(find(add(segment)));
    }
    if (chain.size() > 2) SplitLoadsOntoSegments(bar, chain, segments);
  }

  void SplitLoadsOntoSegments(const CPBar& bar, const std::vector<int32_t>& chain,
                              const std::vector<CPBarEle*>& segments) {
    std::vector<std::pair<int, CPLoadLn>> pieces;
    for (const CaseLoad<CPLoadLn>& entry : bar.lineLoads) {
      if (entry.load == nullptr) continue;
      if (SplitLineLoad(pipeline_, *entry.load, 0, chain, pieces)) ReportLoadMovedToMemberEnd(bar);
      for (auto& [piece, load] : pieces) {
        if (piece < 0 || static_cast<std::size_t>(piece) >= segments.size() || segments[piece] == nullptr) continue;
        const int32_t id = store_.loads.AddLoad(entry.loadCase, load);
        if (id != 0) segments[piece]->lineLoads.push_back({entry.loadCase, &store_.loads.lineLoads.at(id)});
      }
    }
  }

  // The member's own id for a member of one segment, else the next number of its floor.
  int32_t SegmentId(const CPBar& bar, std::size_t segmentCount) {
    if (segmentCount == 1) return bar.id;
    const int floor = bar.id / kIdsPerFloor;
    int* counter = segmentNumbers_.At(floor);
    if (counter == nullptr) return kUnsetId;
    return kvq::model::NextFloorId(floor, *counter).value_or(kUnsetId);
  }

  std::vector<int32_t> SortedFromNodeI(const CPBar& bar, std::vector<int> nodes) const {
    const Point3f start = store_.GetNodeCoord(bar.NodeI());
    std::stable_sort(nodes.begin(), nodes.end(), [&](int a, int b) {
      return SpatialDistance(store_.GetNodeCoord(a), start) < SpatialDistance(store_.GetNodeCoord(b), start);
    });
    return {nodes.begin(), nodes.end()};
  }

  static std::vector<int32_t> Framed(const CPBar& bar, const std::vector<int32_t>& inner) {
    std::vector<int32_t> chain;
    chain.reserve(inner.size() + 2);
    chain.push_back(bar.NodeI());
    chain.insert(chain.end(), inner.begin(), inner.end());
    chain.push_back(bar.NodeJ());
    return chain;
  }

  // The model nodes of the wall meshes, ascending and each once, read on the first call.
  const std::vector<int32_t>& WallMeshNodes() {
    if (!wallMeshNodes_) {
      std::vector<int32_t>& nodes = wallMeshNodes_.emplace();
      for (const auto& [id, wall] : store_.walls)
        if (wall.mesh)
          for (const kvq::model::MeshPoint& point : wall.mesh->points)
            if (point.nodeId > 0) nodes.push_back(point.nodeId);
      std::sort(nodes.begin(), nodes.end());
      nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    }
    return *wallMeshNodes_;
  }

  // Inner nodes closer to a neighbour than the mesh size / 2.5 go, one at a time, until none is. A
  // node of a wall's mesh stays however close: the wall beside the member would hang on it.
  void DropCloseInnerNodes(std::vector<int32_t>& chain) {
    const float closest = MeshSizeMm(kMemberMeshSizeParameter) / kCloseColumnNodeDivisor;
    const std::vector<int32_t>& kept = WallMeshNodes();
    auto gap = [this, &chain](std::size_t a, std::size_t b) {
      return SpatialDistance(store_.GetNodeCoord(chain[a]), store_.GetNodeCoord(chain[b]));
    };
    for (bool dropped = true; dropped;) {
      dropped = false;
      for (std::size_t k = 1; k + 1 < chain.size(); ++k) {
        if (!std::binary_search(kept.begin(), kept.end(), chain[k]) &&
            (gap(k, k - 1) < closest || gap(k, k + 1) < closest)) {
          chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(k));
          dropped = true;
          break;
        }
      }
    }
  }

  // The nodes along an arc beam: pieces of at most 60 degrees, and of at most the mesh size when
  // one is given, turned about the centre from the end where the sweep is positive; listed from
  // node i. The angle rule holds in either sense of the arc and without a mesh size.
  std::vector<int32_t> ArcChain(const CPBE& beam) {
    const Point3f centre = store_.GetNodeCoord(beam.ArcCentreNode());
    const Point3f pi = store_.GetNodeCoord(beam.NodeI()), pj = store_.GetNodeCoord(beam.NodeJ());
    const float sweep = VectorAngleDeg2d(pi.x - centre.x, pi.y - centre.y, pj.x - centre.x, pj.y - centre.y);
    const float length = beam.Length(0);
    const int turns = std::max(1, static_cast<int>(std::fabs(sweep) / kSweepPerArcPiece));
    const float meshSize = MeshSizeMm(kMemberMeshSizeParameter);
    float step = length / static_cast<float>(turns);
    if (meshSize > 0.0f) step = std::min(step, meshSize);
    const int byStep = step > 0.0f ? static_cast<int>(length / step + 1.0f) : 1;
    const int pieces = std::max(byStep, static_cast<int>(std::ceil(std::fabs(sweep) / kSweepPerArcPiece)));
    const bool fromI = sweep >= 0.0f;
    const int32_t startNode = fromI ? beam.NodeI() : beam.NodeJ();
    const CPJD* start = store_.FindNode(startNode);
    int* counter = start ? nodeNumbers_.At(start->floor) : nullptr;
    if (start == nullptr || counter == nullptr) return {};
    const double meanRadius =
        0.5 * (std::hypot(pi.x - centre.x, pi.y - centre.y) + std::hypot(pj.x - centre.x, pj.y - centre.y));
    if (meanRadius <= 0.0) return {};
    const double angle = (length / pieces) / meanRadius;
    const Point3f from = store_.GetNodeCoord(startNode);
    const double sx = from.x + beam.endOffsetI[0] - centre.x, sy = from.y + beam.endOffsetI[1] - centre.y;

    CPJD node = *start;
    node.kind = kFreeNode;
    node.loads.clear();
    std::vector<int32_t> chain;
    for (int k = 1; k < pieces; ++k) {
      const double c = std::cos(angle * k), s = std::sin(angle * k);
      node.x = static_cast<float>(centre.x + sx * c - sy * s);
      node.y = static_cast<float>(centre.y + sx * s + sy * c);
      node.z = from.z;
      const int32_t id = store_.FindOrAddNode(node, *counter, -1);
      if (id > 0 && id != beam.NodeI() && id != beam.NodeJ() &&
          std::find(chain.begin(), chain.end(), id) == chain.end())
        chain.push_back(id);
    }
    if (!fromI) std::reverse(chain.begin(), chain.end());
    return chain;
  }

  // The uniform temperatures of the member's ends (node j's where larger in magnitude) go to every
  // chain node that has none of its own.
  void HandTemperaturesOn(const CPBar& bar, const std::vector<int32_t>& inner) {
    if (inner.empty()) return;
    std::vector<CaseLoad<CPLoadJD>> gathered;
    auto gather = [&gathered](const CPJD* node, bool replaceLarger) {
      if (node == nullptr) return;
      for (const CaseLoad<CPLoadJD>& entry : node->loads) {
        if (!IsTemperatureCase(entry.loadCase) || entry.load == nullptr) continue;
        auto same = std::find_if(gathered.begin(), gathered.end(),
                                 [&entry](const CaseLoad<CPLoadJD>& g) { return g.loadCase == entry.loadCase; });
        if (same == gathered.end())
          gathered.push_back(entry);
        else if (replaceLarger && std::fabs(entry.load->components[0]) > std::fabs(same->load->components[0]))
          *same = entry;
      }
    };
    gather(store_.FindNode(bar.NodeI()), false);
    gather(store_.FindNode(bar.NodeJ()), true);
    if (gathered.empty()) return;
    for (int32_t id : inner) {
      CPJD* node = store_.FindNode(id);
      if (node == nullptr || std::any_of(node->loads.begin(), node->loads.end(),
                                         [](const auto& entry) { return IsTemperatureCase(entry.loadCase); }))
        continue;
      node->loads.insert(node->loads.end(), gathered.begin(), gathered.end());
    }
  }

  // Mesh points of slabs that stand for nodes the haunches moved follow their nodes.
  void MoveSlabMeshPoints(const std::set<int32_t>& moved) {
    for (auto& [id, slab] : store_.slabs) {
      if (!slab.mesh) continue;
      std::vector<int32_t> corners;
      slab.BoundaryNodeLoop(corners);
      const Point3f origin = corners.empty() ? Point3f{} : store_.GetNodeCoord(corners.front());
      kvq::model::Axis3f x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, normal{0.0f, 0.0f, 1.0f};
      float deviation = 0.0f;
      slab.LocalAxes(x, y, normal, deviation);
      const bool alignedWithGlobalX = std::fabs(normal[2]) > 0.9992f && std::fabs(x[0]) > 0.9992f;
      for (kvq::model::MeshPoint& point : slab.mesh->points) {
        if (moved.count(point.nodeId) == 0) continue;
        const Point3f p = store_.GetNodeCoord(point.nodeId);
        if (slab.globalPoints != 0) {
          point.x = p.x, point.y = p.y, point.z = p.z;
        } else if (alignedWithGlobalX) {
          point.x = p.x, point.y = p.y;
        } else {
          const float dx = p.x - origin.x, dy = p.y - origin.y, dz = p.z - origin.z;
          point.x = dx * x[0] + dy * x[1] + dz * x[2];
          point.y = dx * y[0] + dy * y[1] + dz * y[2];
        }
      }
    }
  }

  CPProcSS& pipeline_;
  CPDataSS& store_;
  FloorRunningNumbers nodeNumbers_;
  FloorRunningNumbers segmentNumbers_;
  kvq::gen::BeamHaunchProperties haunchProperties_;
  std::optional<std::vector<int32_t>> wallMeshNodes_;
};

}  // namespace

void CPProcSS::GenBeamHaunch() {
  AddMemberDivisionNodes();
  SegmentBuilder(*this).Run();
}
