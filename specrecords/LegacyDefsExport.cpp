// The legacy special definitions written from the current records, floor by floor: every beam,
// column, brace, wall, room and joint of each standard floor gets its legacy property, with the
// entries the legacy form knows overwritten and the others kept as they were.
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "specrecords/DefinitionStorage.h"
#include "specrecords/GradeCodes.h"
#include "specrecords/LegacyCodes.h"
#include "specrecords/LegacyExchange.h"
#include "specrecords/StoredEntries.h"

#include <cstdlib>
#include <string_view>

using namespace kvq::specdef;
using namespace kvq::specdef::legacy;

namespace {

const kvqhost::HostJoint* JointNumbered(const ModelRelationData& floor, std::int32_t number) {
  return number >= 1 && static_cast<std::size_t>(number) <= floor.joints.size() ? &floor.joints[number - 1] : nullptr;
}

void ExportBeams(const ModelRelationData& floor) {
  for (std::size_t k = 0; k < floor.beams.size(); ++k) {
    const std::int32_t id = floor.beams[k].id;
    SpecialDefine::SBeam beam;
    GetSBeam(id, beam);
    std::vector<double> entries = ArrayToUpdate(id, BeamName(), 6);
    entries[0] = BeamEntryCode(beam, StoredInt(entries[0]));
    entries[1] = SeismicGradeIndexCode(beam.seismicGrade);
    entries[2] = BeamMarksCode(beam);
    entries[3] = beam.stiffnessFactor;
    entries[4] = beam.torsionReduction;
    entries[5] = beam.redistributionFactor;
    WriteArray(id, BeamName(), entries);

    SpecialDefine::SCombBeam composite;
    if (!GetSCombBeam(id, composite)) continue;
    std::vector<double> legacy = ArrayToUpdate(id, CompositeBeamName(), 10);
    const std::int32_t sizes[] = {composite.be, composite.hc1, composite.hc2, composite.tb, composite.bb};
    for (int e = 0; e < 5; ++e) legacy[e] = std::abs(sizes[e]);
    legacy[5] = 0.0;
    const int number = static_cast<int>(k) + 1;
    const kvqhost::HostJoint* first = JointNumbered(floor, floor.BeamJointI(number));
    const kvqhost::HostJoint* second = JointNumbered(floor, floor.BeamJointJ(number));
    legacy[6] = first ? first->x : 0.0;
    legacy[7] = first ? first->y : 0.0;
    legacy[8] = second ? second->x : 0.0;
    legacy[9] = second ? second->y : 0.0;
    WriteArray(id, CompositeBeamName(), legacy);
  }
}

void ExportColumns(const ModelRelationData& floor) {
  for (const kvqhost::HostColumn& host : floor.columns) {
    SpecialDefine::SColumn column;
    GetSColumn(host.id, column);
    std::vector<double> entries = ArrayToUpdate(host.id, ColumnName(), 5);
    entries[0] = BarEndCode(column.topEndRestraint, column.bottomEndRestraint, StoredInt(entries[0]));
    entries[1] = ColumnTypeCode(column);
    entries[2] = SeismicGradeIndexCode(column.seismicGrade);
    entries[3] = column.shearFactorX;
    entries[4] = column.shearFactorY;
    WriteArray(host.id, ColumnName(), entries);
  }
}

void ExportBraces(const ModelRelationData& floor) {
  for (const kvqhost::HostBrace& host : floor.braces) {
    SpecialDefine::SBrace brace;
    GetSBrace(host.id, brace);
    std::vector<double> entries = ArrayToUpdate(host.id, BraceName(), 5);
    entries[0] = BarEndCode(brace.topEndRestraint, brace.bottomEndRestraint, StoredInt(entries[0]));
    const int layout = std::abs(brace.braceLayout);
    if (layout == 1 || layout == 2) entries[1] = layout;
    entries[2] = SeismicGradeIndexCode(brace.seismicGrade);
    WriteArray(host.id, BraceName(), entries);
  }
}

void ExportWalls(const ModelRelationData& floor) {
  for (const kvqhost::HostWall& host : floor.walls) {
    SpecialDefine::SWall wall;
    GetSWall(host.id, wall);
    std::vector<double> entries = ArrayToUpdate(host.id, WallName(), 6);
    entries[0] = WallCode(wall.wallKind);
    entries[1] = SeismicGradeIndexCode(wall.seismicGrade);
    entries[2] = wall.verticalRebarRatio;
    entries[3] = 0.0;
    entries[4] = wall.exposedWallLoad;
    entries[5] = wall.openingBeamStiffness;
    WriteArray(host.id, WallName(), entries);
  }
}

// The room's code goes under the name its kind says; a code left under the other name would
// override it when the legacy definitions are read back, so that one is removed.
void ExportRooms(const ModelRelationData& floor) {
  for (int room = 1; room <= floor.roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    SpecialDefine::SSlab slab;
    GetSSlab(id, slab);
    const std::optional<int> rigid = ReadInt(id, kRigidSlabName);
    const std::optional<int> elastic = ReadInt(id, kElasticSlabName);
    const int previous = rigid ? *rigid : elastic.value_or(0);
    const int code = SlabCode(slab.slabKindCode, previous);
    const wchar_t* name = SlabCodeName(code);
    kvqAddLayerPropertyInt(id, name, code, 1);
    const wchar_t* other = std::abs(code) % 10 == 1 ? kElasticSlabName : kRigidSlabName;
    if (ReadInt(id, other)) kvqDelLayerProperty(id, other);
  }
}

void ExportJoints(const ModelRelationData& floor) {
  for (const kvqhost::HostJoint& joint : floor.joints) {
    SpecialDefine::SNode node;
    GetSNode(joint.id, node);
    std::vector<double> entries = ArrayToUpdate(joint.id, kNodeName, 2);
    entries[0] = node.legacyMass;
    entries[1] = 0.0;
    WriteArray(joint.id, kNodeName, entries);
  }
}

}  // namespace

int ExportLegacyDefs() {
  return ForEachStandardFloor([](const ModelRelationData& floor) {
    ExportBeams(floor);
    ExportColumns(floor);
    ExportBraces(floor);
    ExportWalls(floor);
    ExportRooms(floor);
    ExportJoints(floor);
  });
}
