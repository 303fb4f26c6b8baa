// The columns of a floor: a top node at the joint, a bottom node on the floor below (or a support
// at the base), the grid line between them and the column on it with its section, material,
// definitions and loads.
#include "generation/loading/FloorMembers.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/JointNodes.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/MemberDefinitions.h"
#include "generation/loading/NodeDefinitions.h"
#include "generation/loading/PipelineGeometry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cstdlib>
#include <vector>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int32_t kColumnType10Section = 10;
constexpr int kDeadCase = 1;

// The column's capital weight as a downward self-weight load on its top node.
void AddCapitalWeight(CPDataSS& store, int32_t node, float weight) {
  CPLoadJD load;
  load.components[2] = -weight;
  load.origin = kvq::model::kLoadSelfWeight;
  const int32_t id = store.loads.AddLoad(kDeadCase, load);
  if (id == 0) return;
  store.FindNode(node)->loads.push_back({kDeadCase, &store.loads.nodalLoads.at(id)});
}

// Whether a column of the floor above meets this column at its joint.
bool ContinuesAbove(int floor, int32_t joint, int32_t floorAbove) {
  if (floorAbove == 0) return false;
  const int32_t jointAbove = StructModelRelationExport::JDMap(floor, joint, floorAbove);
  return jointAbove != 0 && StructModelRelationExport::JColumn(floorAbove, jointAbove) != 0;
}

// A top node of the column's own, tied to the floor's node in every component but the vertical.
int32_t SeparateTopNode(CPDataSS& store, StructureLoading& run, int32_t floorNode) {
  CPJD copy = *store.FindNode(floorNode);
  int* counter = run.nodeCounters.At(copy.floor);
  if (counter == nullptr) return floorNode;
  const int32_t id = kvq::model::ChooseFloorId(copy.floor, -1, *counter,
                                               [&store](int32_t candidate) { return store.nodes.contains(candidate); });
  if (id == kUnsetId) return floorNode;
  copy.id = id;
  copy.numberOnFloor = 0;
  copy.loads.clear();
  store.nodes[id] = copy;
  store.nodeConstraints[id] = {floorNode, 0, 1, 1, 0, 1, 1, 1};
  return id;
}

// The bottom node: on the floor below the host gives, else this floor (spatial) or the floor
// loaded before; a support at the base when the support test holds and no floor is below.
int32_t BottomNode(CPProcSS& pipeline, StructureLoading& run, int32_t column, bool& support) {
  const FloorLoading& floor = run.current;
  const kvqhost::HostColumn& record = Get()->columns[static_cast<std::size_t>(column - 1)];
  const kvqhost::HostJoint& joint = Get()->joints[static_cast<std::size_t>(record.joint - 1)];
  const int32_t below = floor.columnFloorsBelow[static_cast<std::size_t>(column - 1)];
  JointNodeRequest request;
  request.floor = below != 0 ? below : (floor.spatial ? floor.floor : floor.prevFloor);
  request.x = static_cast<float>(joint.x);
  request.y = static_cast<float>(joint.y);
  const float towerBottom = static_cast<float>(floor.jointTowers[static_cast<std::size_t>(record.joint - 1)].bottom);
  // An offset within the tolerance is dropped unless a node stands at it; one of 0 needs no search.
  int offset = record.bottom;
  int32_t existing = 0;
  if (offset != 0 && std::abs(offset) < run.settings.memberElevationTolerance &&
      !pipeline.data->nodeIndex.Find({request.x, request.y, static_cast<float>(offset) + towerBottom}, existing))
    offset = 0;
  request.z = static_cast<float>(offset) + towerBottom;
  support = IsSupportJoint(run, record.joint);
  request.support = support;
  if (support && below == 0) request.floor = 0;
  const int32_t node = MakeJointNode(pipeline, run, request);
  if (support && node != kUnsetId) pipeline.data->FindNode(node)->kind = kSupportNode;
  return node;
}

// Step 11 of a column: what the stored column takes from the host model and its definitions (read
// once, for the top node, and handed on here).
void FinishColumn(CPProcSS& pipeline, StructureLoading& run, CPCL& column, const SpecialDefine::SColumn& definition) {
  AssignElementMaterial(pipeline, column);
  CollectMemberLoads(pipeline, column);
  pipeline.ApplySpecialDefs(column, definition);
  AssignConstructionStep(pipeline, column, run.current.hostFloorId);
  MarkFloorLevelColumn(pipeline, column);
  ColumnStrengtheningStiffness(pipeline, column);
  column.SectionCentreXY(column.endOffsetI[0], column.endOffsetI[1]);
  column.ReadSpecialProperties();
  CheckMemberSection(column);
}

// The floor above on which each column continues, asked of the host only when a column needs it.
class FloorsAbove {
 public:
  explicit FloorsAbove(int floor) : floor_(floor) {}
  int32_t Of(int32_t column) {
    if (!read_) {
      StructModelRelationExport::GJUpFlr(kColumnKind, floor_, floors_);
      read_ = true;
    }
    const auto index = static_cast<std::size_t>(column - 1);
    return index < floors_.size() ? floors_[index] : 0;
  }

 private:
  int floor_;
  bool read_ = false;
  std::vector<int32_t> floors_;
};

void LoadColumn(CPProcSS& pipeline, StructureLoading& run, int32_t number, FloorsAbove& floorsAbove) {
  CPDataSS& store = *pipeline.data;
  FloorLoading& floor = run.current;
  const ModelRelationData* host = Get();
  const kvqhost::HostColumn& record = host->columns[static_cast<std::size_t>(number - 1)];
  const kvqhost::HostJoint& joint = host->joints[static_cast<std::size_t>(record.joint - 1)];
  const JointTower& tower = floor.jointTowers[static_cast<std::size_t>(record.joint - 1)];

  JointNodeRequest top{floor.floor,
                       record.joint,
                       joint.id,
                       static_cast<float>(joint.x),
                       static_cast<float>(joint.y),
                       JointTopElevation(run, record.joint)};
  int32_t topNode = MakeJointNode(pipeline, run, top);
  if (topNode == kUnsetId) return;
  if (!floor.cranes.empty()) floor.craneJointNodes[record.joint] = topNode;
  if (auto weight = floor.capitalWeights.find(number); weight != floor.capitalWeights.end())
    AddCapitalWeight(store, topNode, weight->second);
  ApplyJointDefinition(pipeline, run, record.joint, 0, 0, topNode);
  SpecialDefine::SColumn definition;
  GetSColumnEntries(record.id, definition);
  if (definition.windColumn != 0 && !ContinuesAbove(floor.floor, record.joint, floorsAbove.Of(number)))
    topNode = SeparateTopNode(store, run, topNode);

  bool support = false;
  int32_t bottomNode = BottomNode(pipeline, run, number, support);
  if (bottomNode == kUnsetId) return;
  ApplyJointDefinition(pipeline, run, record.joint, 1, support ? 1 : 0, bottomNode);
  floor.columnJointIds.push_back(joint.id);
  if (topNode == bottomNode) {
    // A column whose ends fall within the node tolerance: named, since its loads go with it.
    LogError(LoadResString(kStrColumnWithoutHeight).GetString(), floor.floor, record.id);
    return;
  }

  CPWG line;
  line.nodeI = topNode;
  line.nodeJ = bottomNode;
  line.floor = floor.floor;
  if (floor.spatial && run.settings.floorByElevationOnSpatialFloors) line.floor = store.FindNode(topNode)->floor;
  const int32_t lineId = AddCountedGridLine(pipeline, run, line);
  if (lineId == kUnsetId) return;

  CPCL column;
  column.id = lineId;
  column.floor = floor.floor;
  column.tower = tower.tower;
  column.numberOnFloor = number;
  column.hostEntityId = record.id;
  column.gridLine = &store.gridLines.at(lineId);
  column.section = RegisteredSection(store, kColumnKind, record.sect);
  column.upFloorCount = floor.upFloorCounts[static_cast<std::size_t>(record.joint - 1)];
  double dx = 0.0, dy = 0.0;
  kvqGetColumnOffset(number, &dx, &dy);
  column.offset2 = static_cast<float>(dy);
  column.offset3 = static_cast<float>(dx);
  column.angle = static_cast<float>(record.angle);
  const int sectionIndex = record.sect - 1;
  column.sectionType10 = sectionIndex >= 0 && sectionIndex < host->columnSectionCount &&
                         host->columnSections[sectionIndex].type == kColumnType10Section;
  CPCL& stored = *store.columns.Find(store.AddColumn(column));
  FinishColumn(pipeline, run, stored, definition);
  if (floor.spatial) floor.columnsByBottomNode[bottomNode] = lineId;
}

}  // namespace

void LoadColumns(CPProcSS& pipeline, StructureLoading& run) {
  const int count = static_cast<int>(Get()->columns.size());
  FloorsAbove floorsAbove(run.current.floor);
  for (int32_t number = 1; number <= count; ++number) LoadColumn(pipeline, run, number, floorsAbove);
  // The joints' ids in order, once, for the searches of the floor's braces.
  std::vector<int32_t>& ids = run.current.columnJointIds;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

}  // namespace kvq::gen
