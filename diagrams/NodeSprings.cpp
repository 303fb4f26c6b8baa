// The soil springs of the basement walls' nodes, gathered for the support symbols.
#include "diagrams/NodeSprings.h"

#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <cmath>

namespace kvq::diagrams {

namespace {

constexpr float kLeast = 0.001f;

bool SameLine(const NodeSpring& a, const NodeSpring& b) {
  const auto same = [](float u, float v) { return std::fabs(std::fabs(u) - std::fabs(v)) <= kLeast; };
  return same(a.dx, b.dx) && same(a.dy, b.dy) && same(a.dz, b.dz);
}

// The solid split keeps per node {stiffness, dx, dy, dz}.
void AddSolidSprings(const CPSupSolid& solid, NodeSpringMap& springs) {
  for (const auto& [node, spring] : solid.workMap)
    if (spring[0] >= kLeast) AddNodeSpring(springs, node, {spring[1], spring[2], spring[3], spring[0]});
}

void AddMeshSprings(const CPSup& mesh, NodeSpringMap& springs) {
  const auto& d = mesh.springDirection;
  const float dx = static_cast<float>(d[0]), dy = static_cast<float>(d[1]), dz = static_cast<float>(d[2]);
  for (const kvq::model::MeshPoint& point : mesh.points) {
    const float stiffness = static_cast<float>(point.springStiffness);
    if (point.nodeId != 0 && stiffness >= kLeast) AddNodeSpring(springs, point.nodeId, {dx, dy, dz, stiffness});
  }
}

}  // namespace

void AddNodeSpring(NodeSpringMap& springs, int32_t node, const NodeSpring& spring) {
  std::vector<NodeSpring>& entries = springs[node];
  for (NodeSpring& entry : entries) {
    if (!SameLine(entry, spring)) continue;
    entry.stiffness += spring.stiffness;
    return;
  }
  entries.push_back(spring);
}

NodeSpringMap CollectWallNodeSprings(const CPDataSS& store) {
  NodeSpringMap springs;
  for (const auto& [id, wall] : store.walls) {
    if (wall.solid)
      AddSolidSprings(*wall.solid, springs);
    else if (wall.mesh && wall.mesh->HasSpringDirection())
      AddMeshSprings(*wall.mesh, springs);
  }
  return springs;
}

}  // namespace kvq::diagrams
