// The base stiffness section of the calculation data file, and the two files that hand the base
// nodes over to the foundation design: "vorntobase.dat" (the base corners of the walls and the base
// nodes of the columns) and "vorntobase2.dat" (the base nodes of the wall meshes with their
// coordinates). Both files are rewritten with every calculation or stiffness data file.
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "output/feadat/FeaWriter.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "output/feadat/FeaRecords.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SideFiles.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <set>
#include <string>
#include <vector>

using kvq::specdef::IntParameter;

namespace {

// The floors whose storeys take part in the superstructure stiffness: from every floor with no
// floor below it, that floor and the floors above it within analysis parameter 116 levels.
std::set<int> StiffnessFloors() {
  kvq::output::UpperFloorCollector collector;
  collector.maxDepth = IntParameter(116);
  const ModelRelationData* host = Get();
  const int naturalFloors = host && host->naturalCount ? *host->naturalCount : 0;
  for (int floor = 1; floor <= naturalFloors && collector.maxDepth > 0; ++floor) {
    std::vector<std::int32_t> below;
    StructModelRelationExport::RelDwFlr(floor, below);
    if (!below.empty()) continue;
    collector.floors.insert(floor);
    std::vector<std::int32_t> above;
    StructModelRelationExport::RelUpFlr(floor, above);
    for (std::int32_t next : above) collector.CollectUpperFloors(next, 1);
  }
  return collector.floors;
}

void WriteBaseStiffLine(CSSStdioFile& file) {
  std::string line = "*BASE_STIFF R=0,0,1,1,1,0";
  line += IntParameter(618) != 0 ? " RUN=1" : " RUN=0";
  const std::set<int> floors = StiffnessFloors();
  for (int floor : floors) line += (floor == *floors.begin() ? " AE=S" : ",S") + std::to_string(floor);
  kvq::output::RecordWriter(file).Keyword(line);
}

bool IsBaseNode(const CPJD* node) {
  return node && (node->kind == kSupportNode || node->kind == kWallBottomSupportNode);
}

// The wall records of the base corners: the corner id, or 0 for a corner that is no base node, and
// both corners' stored plan coordinates.
void WriteWallBaseNodes(const CPDataSS& store, kvq::output::RecordWriter& out) {
  bool headWritten = false;
  for (const auto& [wallId, wall] : store.walls) {
    const int32_t cornerI = wall.corners[kvq::model::kBottomI];
    const int32_t cornerJ = wall.corners[kvq::model::kBottomJ];
    const CPJD* nodeI = store.FindNode(cornerI);
    const CPJD* nodeJ = store.FindNode(cornerJ);
    const bool baseI = IsBaseNode(nodeI);
    const bool baseJ = IsBaseNode(nodeJ);
    if (!baseI && !baseJ) continue;
    if (!headWritten) out.Keyword("*WALLBASENODE");
    headWritten = true;
    out.Line<"FLR=%d\tNO=%d\tBCOR=%d,%d\tC1=%g,%g\tC2=%g,%g">(
        wall.floor, wall.numberOnFloor, baseI ? cornerI : 0, baseJ ? cornerJ : 0, nodeI ? nodeI->x : 0.0f,
        nodeI ? nodeI->y : 0.0f, nodeJ ? nodeJ->x : 0.0f, nodeJ ? nodeJ->y : 0.0f);
  }
}

void WriteColumnBaseNodes(const CPDataSS& store, kvq::output::RecordWriter& out) {
  bool headWritten = false;
  for (const auto& [columnId, column] : store.columns) {
    const int32_t node = column.NodeJ();
    if (!IsBaseNode(store.FindNode(node))) continue;
    if (!headWritten) out.Keyword("*COLUMNBASENODE");
    headWritten = true;
    const Point3f at = store.GetNodeCoord(node);
    out.Line<"FLR=%d\tNO=%d\tBNODE=%d\tC=%g,%g">(column.floor, column.numberOnFloor, node, at.x, at.y);
  }
}

// Returns whether the file was written.
bool WriteBaseNodesFile(const CPDataSS& store, bool qt3d) {
  const std::wstring name = kvq::output::SideFilePath(L"vorntobase.dat", qt3d);
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, false)) return false;
  file.WriteString(kvq::output::kFeaBrandLine);
  file.WriteString(L"");
  file.WriteString(L"*TOTAL");
  file.WriteString(L"VERSION=20110929");
  kvq::output::RecordWriter out(file);
  WriteWallBaseNodes(store, out);
  WriteColumnBaseNodes(store, out);
  return kvq::output::CommitSideFile(file, name);
}

void WriteWallMeshBaseNodesFile(const CPDataSS& store, bool qt3d) {
  std::set<int32_t> baseNodes;
  for (const auto& [wallId, wall] : store.walls) {
    if (!wall.mesh) continue;
    for (const kvq::model::MeshPoint& point : wall.mesh->points)
      if (point.nodeId != 0 && IsBaseNode(store.FindNode(point.nodeId))) baseNodes.insert(point.nodeId);
  }
  const std::wstring name = kvq::output::SideFilePath(L"vorntobase2.dat", qt3d);
  CSSStdioFile file;
  if (!kvq::output::OpenSideFile(file, name, false)) return;
  kvq::output::RecordWriter out(file);
  out.Line<"%d">(static_cast<int>(baseNodes.size()));
  for (int32_t id : baseNodes) {
    const Point3f at = store.GetNodeCoord(id);
    out.Line<"%g,%g,%g">(at.x, at.y, at.z);
  }
  kvq::output::CommitSideFile(file, name);
}

}  // namespace

void kvq::output::FeaWriter::WriteBaseHandover() {
  WriteBaseStiffLine(*outFile);
  if (WriteBaseNodesFile(*data, options.qt3d)) WriteWallMeshBaseNodesFile(*data, options.qt3d);
}
