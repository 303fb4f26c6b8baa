#include "model/archive/SolidRecord.h"

#include "model/solid/SupSolid.h"

#include <utility>

namespace kvq::model::pmd {

namespace {

constexpr uint32_t kBrickBytes = 8 * 4;
constexpr uint32_t kFaceBytes = 4 * 4;
constexpr uint32_t kNodeSetBytes = 8;  // key and count

void PutSolidPoint(CArchive& ar, const Point3f& point) { ar << point.x << point.y << point.z; }
void GetSolidPoint(ArchiveReader& in, Point3f& point) { in.ar >> point.x >> point.y >> point.z; }

void PutFaces(CArchive& ar, const CPSupSolid& solid) {
  PutCount(ar, solid.faces.size());
  for (const auto& [key, group] : solid.faces) {
    ar << key;
    PutCount(ar, group.size());
    for (const SolidFace& face : group) Put(ar, face);
  }
}

// Files from before face keys were stored give the groups the keys 0, 1, 2, ... in the order read.
void GetFaces(ArchiveReader& in, CPSupSolid& solid) {
  const bool keyed = in.After(kBeforeSolidFaceKeys);
  const int32_t groups = in.Count(keyed ? 8 : 4);  // each group: its key when stored, and its count
  for (int32_t g = 0; g < groups; ++g) {
    const int32_t key = keyed ? in.Int() : g;
    std::vector<SolidFace> group(static_cast<std::size_t>(in.Count(kFaceBytes)));
    for (SolidFace& face : group) Get(in, face);
    solid.faces.emplace(key, std::move(group));
  }
}

void PutNodeSet(CArchive& ar, const std::set<int32_t>& nodes) {
  PutCount(ar, nodes.size());
  for (int32_t value : nodes) ar << value;
}

void GetNodeSet(ArchiveReader& in, std::set<int32_t>& nodes) {
  std::vector<int32_t> values;
  GetInts(in, values);
  nodes = std::set<int32_t>(values.begin(), values.end());
}

}  // namespace

void WriteSolid(CArchive& ar, const CPSupSolid& solid) {
  for (const Point3f* point : {&solid.startPoint, &solid.endPoint, &solid.bodyStart, &solid.bodyEnd})
    PutSolidPoint(ar, *point);
  PutCount(ar, solid.bricks.size());
  for (const SolidBrick& brick : solid.bricks) Put(ar, brick);
  PutFaces(ar, solid);
  PutTable(ar, solid.nodeSets, PutNodeSet);
  ar << solid.solidAux;
}

std::shared_ptr<CPSupSolid> ReadSolid(ArchiveReader& in) {
  auto solid = std::make_shared<CPSupSolid>();
  for (Point3f* point : {&solid->startPoint, &solid->endPoint, &solid->bodyStart, &solid->bodyEnd})
    GetSolidPoint(in, *point);
  solid->bricks.resize(static_cast<std::size_t>(in.Count(kBrickBytes)));
  for (SolidBrick& brick : solid->bricks) Get(in, brick);
  GetFaces(in, *solid);
  GetTable(in, kNodeSetBytes, [&](int32_t key) { GetNodeSet(in, solid->nodeSets[key]); });
  if (in.After(kBeforeMeshExtras)) in.ar >> solid->solidAux;
  return solid;
}

}  // namespace kvq::model::pmd
