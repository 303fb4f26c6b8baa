#include "model/solid/SupSolid.h"

#include "model/Node.h"
#include "model/solid/SolidAxis.h"

#include <algorithm>
#include <cmath>

using namespace kvq::model;

const std::vector<SolidFace>* CPSupSolid::FaceGroup(int32_t key) const {
  auto at = faces.find(key);
  return at == faces.end() ? nullptr : &at->second;
}

std::vector<SolidFace>& CPSupSolid::FaceGroupToFill(int32_t key) {
  auto at = faces.find(key);
  if (at == faces.end()) at = faces.emplace(key, std::vector<SolidFace>{});
  return at->second;
}

int32_t MeshFaceNodeCount(const CPSupSolid& solid, int32_t element) {
  if (element < 1 || static_cast<std::size_t>(element) > solid.bricks.size()) return 0;
  const SolidBrick& brick = solid.bricks[element - 1];
  return brick[6] != 0 && brick[7] != 0 ? 4 : 3;
}

namespace {

const CPJD* NodeOf(const NodeTable& nodes, int32_t id) {
  auto at = nodes.find(id);
  return at == nodes.end() ? nullptr : &at->second;
}

std::vector<int32_t> BrickNodesAscending(const CPSupSolid& solid) {
  std::set<int32_t> ids;
  for (const SolidBrick& brick : solid.bricks)
    for (int32_t id : brick)
      if (id != 0) ids.insert(id);
  return {ids.begin(), ids.end()};
}

// Orders the chain's nodes by their foot on the line from the origin to 10000 times direction.
void OrderAlong(SolidNodeChain& chain, const NodeTable& nodes, const std::array<float, 3>& direction) {
  SolidAxis line({0, 0, 0}, {direction[0] * 10000.0f, direction[1] * 10000.0f, direction[2] * 10000.0f});
  auto foot = [&](int32_t id) {
    const CPJD* node = NodeOf(nodes, id);
    return node ? line.Foot(node->Position()) : 0.0;
  };
  std::stable_sort(chain.nodes.begin(), chain.nodes.end(), [&](int32_t a, int32_t b) { return foot(a) < foot(b); });
}

}  // namespace

void BuildSlabSolidNodeChains(CPSupSolid& solid, const NodeTable& nodes, const std::array<float, 3>& first,
                              const std::array<float, 3>& second, const std::array<float, 3>& direction) {
  if (const std::vector<SolidFace>* top = solid.FaceGroup(kSolidStartFace)) {
    std::size_t firstNew = solid.nodeChains.size();
    std::set<int32_t> held;
    for (const SolidFace& face : *top)
      for (int32_t id : face)
        if (id != 0 && held.insert(id).second) solid.nodeChains.push_back({{id}, {}, {}});
    const std::vector<int32_t> brickNodes = BrickNodesAscending(solid);
    for (std::size_t c = firstNew; c < solid.nodeChains.size(); ++c) {
      const CPJD* head = NodeOf(nodes, solid.nodeChains[c].nodes.front());
      if (head == nullptr) continue;
      for (int32_t id : brickNodes) {
        if (held.count(id) != 0) continue;
        const CPJD* node = NodeOf(nodes, id);
        if (node && std::fabs(node->x - head->x) < 5 && std::fabs(node->y - head->y) < 5) {
          solid.nodeChains[c].nodes.push_back(id);
          held.insert(id);
        }
      }
    }
  }
  for (SolidNodeChain& chain : solid.nodeChains) {
    OrderAlong(chain, nodes, direction);
    chain.firstAttribute = first;
    chain.secondAttribute = second;
  }
}

void BuildWallSolidNodeChains(CPSupSolid& solid, int32_t arcCentreNode, const NodeTable& nodes,
                              const std::array<float, 3>& chainDirection, const std::array<float, 3>& attribute,
                              const std::array<float, 3>& sortDirection) {
  const CPJD* centre = arcCentreNode != 0 ? NodeOf(nodes, arcCentreNode) : nullptr;
  if (solid.nodeChains.empty()) {
    // The wall split leaves the body points at 0; the solid's own ends then give the axis.
    bool bodySet = solid.bodyStart.x != solid.bodyEnd.x || solid.bodyStart.y != solid.bodyEnd.y;
    Point3f a = bodySet ? solid.bodyStart : solid.startPoint, b = bodySet ? solid.bodyEnd : solid.endPoint;
    SolidAxis axis = centre ? SolidAxis(a, b, centre->x, centre->y) : SolidAxis(a, b, true);
    std::set<int32_t> met;
    auto [from, to] = solid.faces.equal_range(3);
    for (auto group = from; group != to; ++group)
      for (const SolidFace& face : group->second)
        for (int32_t id : face) {
          if (id == 0 || !met.insert(id).second) continue;
          const CPJD* node = NodeOf(nodes, id);
          double t = node ? axis.Foot(node->Position()) : 0.0;
          if (node && t > -0.001 && t < 1.001) solid.nodeChains.push_back({{id}, {}, {}});
        }
    std::map<int64_t, std::vector<int32_t>> levels;
    for (int32_t id : BrickNodesAscending(solid))
      if (const CPJD* node = NodeOf(nodes, id)) levels[static_cast<int64_t>(std::floor(node->z + 0.001))].push_back(id);
    std::set<int32_t> taken;
    for (SolidNodeChain& chain : solid.nodeChains) {
      const CPJD* head = NodeOf(nodes, chain.nodes.front());
      taken.insert(chain.nodes.front());
      double px = head->x, py = head->y, qx, qy;
      if (centre) {
        qx = centre->x;
        qy = centre->y;
      } else {
        qx = px + 1000.0 * sortDirection[0];
        qy = py + 1000.0 * sortDirection[1];
      }
      double dx = qx - px, dy = qy - py, length = std::hypot(dx, dy);
      for (int32_t id : levels[static_cast<int64_t>(std::floor(head->z + 0.001))]) {
        if (taken.count(id) != 0) continue;
        const CPJD* node = NodeOf(nodes, id);
        double distance = length > 0 ? std::fabs((node->x - px) * dy - (node->y - py) * dx) / length
                                     : std::hypot(node->x - px, node->y - py);
        if (distance < 1) {
          chain.nodes.push_back(id);
          taken.insert(id);
        }
      }
    }
  }
  std::erase_if(solid.nodeChains, [](const SolidNodeChain& chain) { return chain.nodes.size() < 2; });
  for (SolidNodeChain& chain : solid.nodeChains) {
    OrderAlong(chain, nodes, sortDirection);
    chain.firstAttribute = chainDirection;
    if (centre) {
      const CPJD* first = NodeOf(nodes, chain.nodes.front());
      const CPJD* last = NodeOf(nodes, chain.nodes.back());
      if (first && last) {
        // The chord turned by a right angle in plan, normalised.
        float x = -(last->y - first->y), y = last->x - first->x, z = last->z - first->z;
        float length = std::sqrt(x * x + y * y + z * z);
        if (length > 0) chain.firstAttribute = {x / length, y / length, z / length};
      }
    }
    chain.secondAttribute = attribute;
  }
}

void CollectElementsBeyondSegment(const CPSupSolid& solid, const NodeTable& nodes, std::set<int32_t>& elements) {
  if (solid.solidAux == 0) return;
  SolidAxis segment(solid.bodyStart, solid.bodyEnd);
  double length = std::trunc(segment.Length());
  for (std::size_t e = 0; e < solid.bricks.size(); ++e) {
    int32_t count = MeshFaceNodeCount(solid, static_cast<int32_t>(e + 1));
    for (int32_t k = 0; k < count; ++k) {
      const CPJD* node = solid.bricks[e][k] != 0 ? NodeOf(nodes, solid.bricks[e][k]) : nullptr;
      if (node == nullptr) continue;
      double t = segment.Foot(node->Position());
      if (length * t < -5 || (t - 1) * length > 5) {
        elements.insert(static_cast<int32_t>(e + 1));
        break;
      }
      if (length * t > 5 && (t - 1) * length < -5) break;
    }
  }
}

void CollectFaceNodesOfKey(const CPSupSolid& solid, int32_t key, std::set<int32_t>& nodes) {
  auto [from, to] = solid.faces.equal_range(key);
  for (auto group = from; group != to; ++group)
    for (const SolidFace& face : group->second)
      for (int32_t id : face)
        if (id != 0) nodes.insert(id);
}

void CopyThreePoints(const float point[3], const float second[3], const float third[3], float out[9]) {
  for (int k = 0; k < 3; ++k) {
    out[k] = point[k];
    out[3 + k] = second[k];
    out[6 + k] = third[k];
  }
}
