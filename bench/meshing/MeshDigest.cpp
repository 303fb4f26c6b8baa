#include "MeshDigest.h"

#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <bit>
#include <cinttypes>
#include <cstdio>

namespace kvqbench {

namespace {

// FNV-1a over 32-bit words; floats enter by their bits, so -0 and +0 differ.
class Fnv {
 public:
  void Add(int32_t value) { Add(static_cast<uint32_t>(value)); }
  void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }
  void Add(uint32_t value) {
    for (int n = 0; n < 4; ++n) {
      hash_ ^= (value >> (8 * n)) & 0xFFu;
      hash_ *= 0x100000001B3ull;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

void AddMesh(Fnv& fnv, int32_t owner, const CPSup& mesh) {
  fnv.Add(owner);
  fnv.Add(static_cast<int32_t>(mesh.points.size()));
  for (const kvq::model::MeshPoint& p : mesh.points) {
    fnv.Add(p.nodeId);
    fnv.Add(p.pointValue);
    fnv.Add(p.x);
    fnv.Add(p.y);
    fnv.Add(p.z);
    fnv.Add(p.springStiffness);
  }
  fnv.Add(static_cast<int32_t>(mesh.faces.size()));
  for (const kvq::model::MeshFace& f : mesh.faces) {
    fnv.Add(static_cast<int32_t>(f.pointCount));
    for (int16_t point : f.points) fnv.Add(static_cast<int32_t>(point));
    fnv.Add(static_cast<int32_t>(f.faceValue));
  }
  for (int32_t corner : mesh.openingCorners) fnv.Add(corner);
  for (int32_t value : mesh.springDirection) fnv.Add(value);
}

}  // namespace

std::string MeshDigest::Text() const {
  char text[160];
  std::snprintf(text, sizeof text, "nodes %zu %016" PRIx64 "  meshes %zu %016" PRIx64 "  lines %016" PRIx64, nodeCount,
                nodes, meshCount, meshes, lines);
  return text;
}

MeshDigest DigestOf(const CPDataSS& store, const std::map<int, std::vector<int>>& gridLineNodes) {
  MeshDigest digest;
  Fnv nodes, meshes, lines;
  for (const auto& [id, node] : store.nodes) {
    nodes.Add(id);
    nodes.Add(node.x);
    nodes.Add(node.y);
    nodes.Add(node.z);
    nodes.Add(node.kind);
    nodes.Add(node.floor);
    nodes.Add(node.numberOnFloor);
    ++digest.nodeCount;
  }
  for (const auto& [id, wall] : store.walls)
    if (wall.mesh) {
      AddMesh(meshes, id, *wall.mesh);
      ++digest.meshCount;
    }
  for (const auto& [id, beam] : store.beams)
    if (beam.shellWall && beam.shellWall->mesh) {
      AddMesh(meshes, -id, *beam.shellWall->mesh);
      ++digest.meshCount;
    }
  for (const auto& [line, ids] : gridLineNodes) {
    lines.Add(line);
    for (int id : ids) lines.Add(id);
  }
  for (const auto& [wall, pairs] : store.wallLinks) {
    lines.Add(wall);
    for (const auto& [a, b] : pairs) {
      lines.Add(a);
      lines.Add(b);
    }
  }
  digest.nodes = nodes.Value();
  digest.meshes = meshes.Value();
  digest.lines = lines.Value();
  return digest;
}

}  // namespace kvqbench
