// Records of the root object, the node and the grid line.
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/archive/Records.h"

namespace kvq::model::pmd {

void WriteObject(CArchive& ar, const CPObj& object) {
  ar.PutAll(object.id, object.floor, object.tower, object.numberOnFloor, object.hostEntityId);
}

void ReadObject(ArchiveReader& in, CPObj& object) {
  in.ar >> object.id >> object.floor >> object.tower >> object.numberOnFloor >> object.hostEntityId;
}

void WriteNode(CArchive& ar, const CPJD& node) {
  WriteObject(ar, node);
  ar.PutAll(node.x, node.y, node.z, node.floorLevelMark, node.kind, node.deadTotal, node.liveTotal, node.nodeValue,
            node.rigidFloor, node.masterCode, node.replacementNode);
  Put(ar, node.restraints);
  ar.PutAll(node.constructionStage, node.liveMassTotal);
  PutCaseLoads(ar, node.loads);
}

void ReadNode(ArchiveReader& in, CPJD& node) {
  ReadObject(in, node);
  in.ar >> node.x >> node.y >> node.z >> node.floorLevelMark >> node.kind >> node.deadTotal >> node.liveTotal >>
      node.nodeValue >> node.rigidFloor >> node.masterCode >> node.replacementNode;
  Get(in, node.restraints);
  if (in.After(kBeforeStages)) in.ar >> node.constructionStage;
  if (in.After(kBefore3dMeshes)) in.ar >> node.liveMassTotal;
  GetCaseLoads(in, node.loads, in.store.loads, &CPLoadData::NodalLoadAt);
}

void WriteGridLine(CArchive& ar, const CPWG& line) {
  WriteObject(ar, line);
  ar.PutAll(line.nodeI, line.nodeJ, line.arcCentre, line.pairedLine);
}

void ReadGridLine(ArchiveReader& in, CPWG& line) {
  ReadObject(in, line);
  in.ar >> line.nodeI >> line.nodeJ >> line.arcCentre >> line.pairedLine;
}

}  // namespace kvq::model::pmd
