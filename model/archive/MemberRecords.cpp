// Records of the member base, the plate base and the plate mesh.
#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Plate.h"
#include "model/archive/Records.h"
#include "model/archive/SolidRecord.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kvq::model::pmd {

void WriteMember(CArchive& ar, const CPGJ& member) {
  WriteObject(ar, member);
  ar.PutAll(member.material ? member.material->id : 0, member.floorLevelFlag, member.constructionStage,
            static_cast<int32_t>(member.solid ? 1 : 0));
  if (member.solid) WriteSolid(ar, *member.solid);
}

void ReadMember(ArchiveReader& in, CPGJ& member) {
  ReadObject(in, member);
  const int32_t materialId = in.Int();
  member.material = materialId != 0 ? &EntryWithId(in.store.materials, materialId) : nullptr;
  in.ar >> member.floorLevelFlag;
  if (in.After(kBeforeStages)) in.ar >> member.constructionStage;
  if (in.After(kBeforeSolids) && in.Int() != 0) member.solid = ReadSolid(in);
}

void WritePlate(CArchive& ar, const CPPlate& plate) {
  WriteMember(ar, plate);
  PutInts(ar, plate.boundary);
  ar.PutAll(plate.thickness, plate.factor, plate.plateValue, static_cast<int32_t>(plate.mesh ? 1 : 0));
  if (plate.mesh) WriteMesh(ar, *plate.mesh);
}

void ReadPlate(ArchiveReader& in, CPPlate& plate) {
  ReadMember(in, plate);
  GetInts(in, plate.boundary);
  in.ar >> plate.thickness;
  if (in.After(kBefore3dMeshes)) in.ar >> plate.factor;
  in.ar >> plate.plateValue;
  if (in.Int() != 0) {
    plate.mesh = std::make_shared<CPSup>();
    ReadMesh(in, *plate.mesh);
  }
}

namespace {

constexpr uint32_t kMeshPointBytes = 16;  // node id, x, y, point value
constexpr uint32_t kMeshFaceBytes = 10;   // point count and four point numbers
constexpr uint32_t kFaceLoadBytes = 8;    // load case and panel-load id

void WriteFaceLoads(CArchive& ar, const MeshFace& face) {
  const FaceLoadList empty;
  const FaceLoadList& loads = face.loads ? *face.loads : empty;
  PutCount(ar, loads.size());
  for (const FaceLoad& load : loads) ar.PutAll(load.loadCase, load.load ? load.load->id : 0);
}

void ReadFaceLoads(ArchiveReader& in, MeshFace& face) {
  const int32_t count = in.Count(kFaceLoadBytes);
  if (count == 0) return;
  if (!face.loads) face.loads = std::make_shared<FaceLoadList>();
  face.loads->reserve(face.loads->size() + static_cast<std::size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const int32_t loadCase = in.Int();
    face.loads->push_back({loadCase, &in.store.loads.PanelLoadAt(in.Int())});
  }
}

}  // namespace

void WriteMesh(CArchive& ar, const CPSup& mesh) {
  PutCount(ar, mesh.points.size());
  for (const MeshPoint& point : mesh.points)
    ar.PutAll(point.nodeId, point.x, point.y, point.pointValue, point.z, point.springStiffness);
  PutCount(ar, mesh.faces.size());
  for (const MeshFace& face : mesh.faces) {
    ar << face.pointCount;
    Put(ar, face.points);
    ar << face.faceValue;
    WriteFaceLoads(ar, face);
  }
  Put(ar, mesh.openingCorners);
  Put(ar, mesh.springDirection);
}

void ReadMesh(ArchiveReader& in, CPSup& mesh) {
  mesh.points.resize(static_cast<std::size_t>(in.Count(kMeshPointBytes)));
  for (MeshPoint& point : mesh.points) {
    in.ar >> point.nodeId >> point.x >> point.y >> point.pointValue;
    if (in.After(kBefore3dMeshes)) in.ar >> point.z;
    if (in.After(kBeforeMeshExtras)) in.ar >> point.springStiffness;
  }
  mesh.faces.resize(static_cast<std::size_t>(in.Count(kMeshFaceBytes)));
  for (MeshFace& face : mesh.faces) {
    in.ar >> face.pointCount;
    Get(in, face.points);
    if (in.After(kBefore3dMeshes)) {
      in.ar >> face.faceValue;
      ReadFaceLoads(in, face);
    }
  }
  if (in.After(kBefore3dMeshes)) Get(in, mesh.openingCorners);
  if (in.After(kBeforeMeshExtras)) Get(in, mesh.springDirection);
}

}  // namespace kvq::model::pmd
