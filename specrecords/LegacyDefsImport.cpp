// The current special definitions built from the legacy ones, floor by floor: each member's
// current record is read first, so that fields the legacy form does not know keep their values,
// then the legacy codes and grades are set over it and the record is written back. Members
// without a legacy property are left as they are. The legacy tower file is copied first.
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "specrecords/AnalysisParameters.h"
#include "specrecords/DefinitionStorage.h"
#include "specrecords/GradeCodes.h"
#include "specrecords/LegacyCodes.h"
#include "specrecords/LegacyExchange.h"
#include "specrecords/LegacyTowerFile.h"
#include "specrecords/StoredEntries.h"

#include <cmath>
#include <cstdlib>

using namespace kvq::specdef;
using namespace kvq::specdef::legacy;

namespace {

constexpr int kSignedCouplingStiffness = 647;  // non-zero: stiffness factors keep their sign

int Int(double value) { return StoredInt(value); }
float Magnitude(double value) { return std::fabs(StoredFloat(value)); }

// The legacy grades over the record's: "HNTDJN" as the concrete grade and "GANGHN" as the steel
// grade's code (negative for a negative value), each when stored above 0.001.
// Walls take the concrete grade only.
template <class Record>
void ApplyLegacyGrades(std::int32_t id, Record& record, bool withSteel = true) {
  double value = 0.0;
  if (ReadGradeProperty(id, kConcreteGradeName, value)) record.concreteGrade = static_cast<float>(value);
  if (withSteel && ReadGradeProperty(id, kSteelGradeName, value)) {
    const int code = SteelGradeCodeFromValue(std::fabs(value));
    record.steelGrade = value < 0 ? -code : code;
  }
}

void ImportBeams(const ModelRelationData& floor) {
  for (const kvqhost::HostBeam& host : floor.beams) {
    if (const std::optional<std::vector<double>> legacy = ReadArray(host.id, BeamName(), 6)) {
      const std::vector<double>& e = *legacy;
      SpecialDefine::SBeam beam;
      GetSBeam(host.id, beam);
      ApplyBeamEntryCode(Int(e[0]), beam);
      beam.seismicGrade = SeismicGradeIndexCode(Int(e[1]));
      ApplyBeamMarksCode(Int(e[2]), beam);
      const bool signedFactor = IntParameter(kSignedCouplingStiffness) != 0 || beam.couplingBeam == 1;
      beam.stiffnessFactor = signedFactor ? StoredFloat(e[3]) : Magnitude(e[3]);
      beam.torsionReduction = Magnitude(e[4]);
      beam.redistributionFactor = Magnitude(e[5]);
      ApplyLegacyGrades(host.id, beam);
      PutSBeam(host.id, beam);
    }
    if (const std::optional<std::vector<double>> legacy = ReadArray(host.id, CompositeBeamName(), 5)) {
      const std::vector<double>& e = *legacy;
      SpecialDefine::SCombBeam composite;
      GetSCombBeam(host.id, composite);
      composite.be = TruncatedInt(e[0]);
      composite.hc1 = TruncatedInt(e[1]);
      composite.hc2 = TruncatedInt(e[2]);
      composite.tb = TruncatedInt(e[3]);
      composite.bb = TruncatedInt(e[4]);
      PutSCombBeam(host.id, composite);
    }
  }
}

void ImportColumns(const ModelRelationData& floor) {
  for (const kvqhost::HostColumn& host : floor.columns) {
    const std::optional<std::vector<double>> legacy = ReadArray(host.id, ColumnName());
    if (!legacy) continue;
    const std::size_t stored = legacy->size();
    std::vector<double> e = *legacy;
    e.resize(std::max<std::size_t>(stored, 5), 0.0);
    SpecialDefine::SColumn column;
    GetSColumn(host.id, column);
    int top = 0, bottom = 0;
    ApplyBarEndCode(Int(e[0]), top, bottom);
    column.topEndRestraint = top;
    column.bottomEndRestraint = bottom;
    ApplyColumnTypeCode(Int(e[1]), column);
    column.seismicGrade = SeismicGradeIndexCode(Int(e[2]));
    column.shearFactorX = Magnitude(e[3]);
    column.shearFactorY = Magnitude(e[4]);
    if (stored > 5) column.horizontalTransfer = std::abs(Int(e[5])) / 100 % 10;
    ApplyLegacyGrades(host.id, column);
    PutSColumn(host.id, column);
  }
}

void ImportBraces(const ModelRelationData& floor) {
  for (const kvqhost::HostBrace& host : floor.braces) {
    const std::optional<std::vector<double>> legacy = ReadArray(host.id, BraceName());
    if (!legacy) continue;
    const std::size_t stored = legacy->size();
    std::vector<double> e = *legacy;
    e.resize(std::max<std::size_t>(stored, 4), 0.0);
    SpecialDefine::SBrace brace;
    GetSBrace(host.id, brace);
    int top = 0, bottom = 0;
    ApplyBarEndCode(Int(e[0]), top, bottom);
    brace.topEndRestraint = top;
    brace.bottomEndRestraint = bottom;
    const int layout = std::abs(Int(e[1]));
    if (layout == 1 || layout == 2) brace.braceLayout = layout;
    brace.seismicGrade = SeismicGradeIndexCode(Int(e[2]));
    if (stored >= 4) brace.horizontalTransfer = std::abs(Int(e[3]));
    ApplyLegacyGrades(host.id, brace);
    PutSBrace(host.id, brace);
  }
}

void ImportWalls(const ModelRelationData& floor) {
  for (const kvqhost::HostWall& host : floor.walls) {
    const std::optional<std::vector<double>> legacy = ReadArray(host.id, WallName(), 6);
    if (!legacy) continue;
    const std::vector<double>& e = *legacy;
    SpecialDefine::SWall wall;
    GetSWall(host.id, wall);
    if (const std::optional<int> kind = WallKindOf(TruncatedInt(e[0]))) wall.wallKind = *kind;
    wall.seismicGrade = SeismicGradeIndexCode(Int(e[1]));
    wall.verticalRebarRatio = StoredFloat(e[2]);
    wall.exposedWallLoad = Magnitude(e[4]);
    wall.openingBeamStiffness = StoredFloat(e[5]);
    ApplyLegacyGrades(host.id, wall, false);
    PutSWall(host.id, wall);
  }
}

// The rigid code first, then the elastic one, which wins when a room has both.
void ImportRooms(const ModelRelationData& floor) {
  for (int room = 1; room <= floor.roomCount; ++room) {
    std::int32_t id = 0;
    kvqGetRoomId(room, &id);
    for (const wchar_t* name : {kRigidSlabName, kElasticSlabName}) {
      const std::optional<int> code = ReadInt(id, name);
      if (!code || *code == 0) continue;
      SpecialDefine::SSlab slab;
      GetSSlab(id, slab);
      if (const std::optional<int> kind = SlabKindCodeOf(*code)) slab.slabKindCode = *kind;
      PutSSlab(id, slab);
    }
  }
}

void ImportJoints(const ModelRelationData& floor) {
  for (const kvqhost::HostJoint& joint : floor.joints) {
    const std::optional<std::vector<double>> legacy = ReadArray(joint.id, kNodeName, 1);
    if (!legacy) continue;
    SpecialDefine::SNode node;
    GetSNode(joint.id, node);
    node.legacyMass = StoredFloat((*legacy)[0]);
    PutSNode(joint.id, node);
  }
}

}  // namespace

void ImportLegacyDefs() {
  CopyLegacyTowerFile();
  ForEachStandardFloor([](const ModelRelationData& floor) {
    ImportBeams(floor);
    ImportColumns(floor);
    ImportBraces(floor);
    ImportWalls(floor);
    ImportRooms(floor);
    ImportJoints(floor);
  });
}
