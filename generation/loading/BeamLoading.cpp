// The beams of a floor: end nodes at the grid's joints (raised by the elevation matching where it
// moved them), an arc centre for a level arc beam, the beam on the host grid line with its section,
// material, definitions and loads. A second host beam on the same grid line gives only its loads.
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
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"

#include <algorithm>
#include <cmath>
#include "building/MemberKinds.h"

namespace kvq::gen {

namespace {

constexpr int32_t kBeamType10Section = 10;
constexpr float kLevelArc = 50.0f;  // mm: an arc beam whose ends differ by more gets no centre node
// Temperature cases a second beam on a grid line does not hand to the stored beam.
constexpr int32_t kUniformTemperatureCases[] = {8, 9, 40};

struct BeamEnd {
  int32_t joint = 0;
  int32_t node = kUnsetId;
  float z = 0.0f;
};

BeamEnd MakeBeamEnd(CPProcSS& pipeline, StructureLoading& run, int32_t joint, int32_t height, int32_t shift,
                    int32_t hostOffset, JointUse use) {
  FloorLoading& floor = run.current;
  const kvqhost::HostJoint& record = Get()->joints[static_cast<std::size_t>(joint - 1)];
  BeamEnd end;
  end.joint = joint;
  end.z = static_cast<float>(height + floor.jointTowers[static_cast<std::size_t>(joint - 1)].top + shift);
  JointNodeRequest request{floor.floor, joint, record.id, static_cast<float>(record.x), static_cast<float>(record.y),
                           end.z};
  request.use = use;
  end.node = MakeJointNode(pipeline, run, request);
  if (end.node == kUnsetId) return end;
  NoteCraneJoint(floor, joint, end.node, hostOffset);
  ApplyJointDefinition(pipeline, run, joint, 0, 0, end.node);
  return end;
}

// The centre node of a level arc beam: at the centre joint of the grid's arc axis, halfway up.
int32_t ArcCentre(CPProcSS& pipeline, StructureLoading& run, const kvqhost::HostGrid& grid, const BeamEnd& i,
                  const BeamEnd& j, JointUse use) {
  const ModelRelationData* host = Get();
  if (grid.axis < 1 || static_cast<std::size_t>(grid.axis) > host->axes.size()) return 0;
  const kvqhost::HostAxis& axis = host->axes[static_cast<std::size_t>(grid.axis - 1)];
  if (!axis.IsArc() || std::fabs(i.z - j.z) > kLevelArc) return 0;
  const int32_t centre = -axis.first;
  const kvqhost::HostJoint& record = host->joints[static_cast<std::size_t>(centre - 1)];
  JointNodeRequest request{
      run.current.floor, centre, record.id, static_cast<float>(record.x), static_cast<float>(record.y),
      (i.z + j.z) / 2.0f};
  request.use = use;
  const int32_t node = MakeJointNode(pipeline, run, request);
  return node == kUnsetId ? 0 : node;
}

bool IsType10(int32_t section) {
  const ModelRelationData* host = Get();
  return section >= 1 && section <= host->beamSectionCount && host->beamSections[section - 1].type == kBeamType10Section;
}

// The loads of a second host beam on a stored beam's grid line go to the stored beam, except its
// uniform temperatures.
void HandLoadsToStoredBeam(CPProcSS& pipeline, CPBE& beam, CPBE& stored) {
  CollectMemberLoads(pipeline, beam);
  for (const auto& entry : beam.lineLoads)
    if (std::find(std::begin(kUniformTemperatureCases), std::end(kUniformTemperatureCases), entry.loadCase) ==
        std::end(kUniformTemperatureCases))
      stored.lineLoads.push_back(entry);
}

// Loads that came from the floor's stair rooms are dropped (the stairs are modelled themselves).
void DropStairRoomLoads(const FloorLoading& floor, CPBE& beam) {
  if (floor.stairRooms.empty()) return;
  std::erase_if(beam.lineLoads, [&floor](const auto& entry) {
    return entry.load != nullptr && floor.stairRooms.contains(entry.load->sourceRoom % kIdsPerFloor);
  });
}

void LoadBeam(CPProcSS& pipeline, StructureLoading& run, int32_t number) {
  CPDataSS& store = *pipeline.data;
  FloorLoading& floor = run.current;
  const ModelRelationData* host = Get();
  const kvqhost::HostBeam& record = host->beams[static_cast<std::size_t>(number - 1)];
  const kvqhost::HostGrid& grid = host->grids[static_cast<std::size_t>(record.grid - 1)];

  CPBE beam;
  beam.numberOnFloor = number;
  const bool floorLevel = MarkFloorLevelBeam(pipeline, beam) != 0;
  // The rule's mark goes to the stored beam below, once it is this beam's own.
  const bool floorLevelMark = beam.floorLevelFlag != 0;
  beam.floorLevelFlag = 0;
  const JointUse use = floorLevel || floor.spatial ? JointUse::kFirstUse : JointUse::kTemperatureOnly;
  // The end heights as the elevation matching left them; a shift puts an aligned end back at its
  // own height (LinkShiftedBeamEnds ties it to the aligned one).
  int heights[2] = {0, 0};
  kvqGetGJHHAll(kBeamKind, number, &heights[0], &heights[1]);
  BeamEndShift shift;
  if (auto found = floor.beamEndShifts.find(number); found != floor.beamEndShifts.end()) shift = found->second;
  const BeamEnd i = MakeBeamEnd(pipeline, run, grid.jointI, heights[0], shift.endI, record.dzI, use);
  const BeamEnd j = MakeBeamEnd(pipeline, run, grid.jointJ, heights[1], shift.endJ, record.dzJ, use);
  if (i.node == kUnsetId || j.node == kUnsetId || i.node == j.node) return;

  CPWG line;
  line.nodeI = i.node;
  line.nodeJ = j.node;
  line.arcCentre = ArcCentre(pipeline, run, grid, i, j, use);
  line.floor = floor.floor;
  if (floor.spatial && run.settings.floorByElevationOnSpatialFloors)
    line.floor = std::max(store.FindNode(i.node)->floor, store.FindNode(j.node)->floor);
  line.numberOnFloor = record.grid;
  line.hostEntityId = grid.id;
  const int32_t lineId = store.AddGridLine(line, *run.gridCounters.At(floor.floor));
  if (lineId == kUnsetId) return;

  beam.id = lineId;
  beam.floor = floor.floor;
  beam.tower = floor.jointTowers[static_cast<std::size_t>(grid.jointI - 1)].tower;
  beam.hostEntityId = record.id;
  beam.gridLine = &store.gridLines.at(lineId);
  beam.section = RegisteredSection(store, kBeamKind, record.sect);
  beam.offset3 = static_cast<float>(record.offset);
  beam.angle = static_cast<float>(record.rotation);
  const int32_t columnI = StructModelRelationExport::JColumn(floor.floor, grid.jointI);
  beam.sectionType10 = IsType10(record.sect) ||
                       (columnI != 0 && columnI == StructModelRelationExport::JColumn(floor.floor, grid.jointJ));
  beam.hostLength = static_cast<float>(floor.beamTransferLengths[static_cast<std::size_t>(number - 1)] * 0.001);
  store.AddBeam(beam);
  CPBE& stored = *store.beams.Find(lineId);
  if (stored.hostEntityId == record.id) {
    pipeline.ApplySpecialDefs(stored);
    AssignElementMaterial(pipeline, stored);
    CollectMemberLoads(pipeline, stored);
    AssignConstructionStep(pipeline, stored, floor.hostFloorId);
    if (floorLevelMark) stored.floorLevelFlag = 1;
  } else {
    HandLoadsToStoredBeam(pipeline, beam, stored);
  }
  BeamStrengtheningStiffness(pipeline, stored);
  floor.beamGridLines[static_cast<std::size_t>(number - 1)] = lineId;
  StorePlanEndPoints(stored);
  if (stored.hostEntityId == record.id) {
    stored.ReadSpecialProperties();
    CheckMemberSection(stored);
  }
  DropStairRoomLoads(floor, stored);
}

}  // namespace

void LoadBeams(CPProcSS& pipeline, StructureLoading& run) {
  const int count = static_cast<int>(Get()->beams.size());
  for (int32_t number = 1; number <= count; ++number) LoadBeam(pipeline, run, number);
}

void StorePlanEndPoints(CPBE& beam) {
  float cx = 0.0f, cy = 0.0f;
  beam.PlanEndPoints(beam.endOffsetI[0], beam.endOffsetI[1], beam.endOffsetJ[0], beam.endOffsetJ[1], cx, cy);
}

}  // namespace kvq::gen
