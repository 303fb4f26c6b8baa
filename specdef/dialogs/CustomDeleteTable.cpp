#include "specdef/dialogs/CustomDeleteTable.h"

#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "resources/StringTable.h"
#include "resources/strings/CustomDeleteStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/MemberResets.h"
#include "specdef/picks/RecordIo.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

using namespace SpecialDefine;

namespace kvq::specdef {

namespace {

// A property of a family: the reset of its fields, or the per-entity property stored apart that
// it removes.
template <class S>
struct DeleteRow {
  unsigned int text = 0;
  void (*reset)(S&) = nullptr;
  const wchar_t* apart = nullptr;
};
template <class S>
using DeleteRows = std::vector<DeleteRow<S>>;

// The properties of one member kind within a family, and their delete on the current floor.
struct DeletePart {
  std::vector<unsigned int> properties;
  std::function<void(const std::set<CString>& chosen)> run;
};

struct DeleteFamily {
  unsigned int text = 0;
  std::vector<DeletePart> parts;
};

// The record a new member holds: the value every reset gives back.
template <class S>
const S& Fresh() {
  static const S record;
  return record;
}

template <class S>
bool Chosen(const std::set<CString>& chosen, const DeleteRow<S>& row) {
  return chosen.contains(LoadResString(row.text));
}

template <class S>
void DeleteChosenRows(const std::vector<std::int32_t>& members, const DeleteRows<S>& rows,
                      const std::set<CString>& chosen) {
  DeleteRows<S> picked;
  std::copy_if(rows.begin(), rows.end(), std::back_inserter(picked),
               [&chosen](const DeleteRow<S>& row) { return Chosen(chosen, row); });
  for (std::int32_t id : members) {
    S record;
    RecordIo<S>::Read(id, record);
    const S stored = record;
    for (const DeleteRow<S>& row : picked)
      if (row.reset) row.reset(record);
    // Only a record the delete changed goes back, so a member keeps what it holds (or its lack of
    // a record) where nothing chosen was set.
    if (!(record == stored)) RecordIo<S>::Write(id, record);
    for (const DeleteRow<S>& row : picked)
      if (row.apart) kvqDelLayerProperty(id, row.apart);
  }
}

template <class S>
DeletePart Part(std::vector<std::int32_t> (*members)(), DeleteRows<S> rows) {
  DeletePart part;
  for (const DeleteRow<S>& row : rows) part.properties.push_back(row.text);
  part.run = [members, rows = std::move(rows)](const std::set<CString>& chosen) {
    DeleteChosenRows(members(), rows, chosen);
  };
  return part;
}

template <class S>
DeleteRows<S> Joined(std::initializer_list<DeleteRows<S>> blocks) {
  DeleteRows<S> rows;
  for (const DeleteRows<S>& block : blocks) rows.insert(rows.end(), block.begin(), block.end());
  return rows;
}

// The host ids of the current floor's members of each kind, in the host's order.
std::vector<std::int32_t> IdsOf(const auto& records) {
  std::vector<std::int32_t> ids;
  for (const auto& record : records) ids.push_back(record.id);
  return ids;
}
std::vector<std::int32_t> Beams() { return IdsOf(Relations().beams); }
std::vector<std::int32_t> Columns() { return IdsOf(Relations().columns); }
std::vector<std::int32_t> Braces() { return IdsOf(Relations().braces); }
std::vector<std::int32_t> Walls() { return IdsOf(Relations().walls); }
std::vector<std::int32_t> Joints() { return IdsOf(Relations().joints); }
// Rooms, then mid slabs.
std::vector<std::int32_t> Slabs() {
  const ModelRelationData& floor = Relations();
  std::vector<std::int32_t> ids;
  for (int slab = 1; slab <= floor.slabCount; ++slab) {
    std::int32_t id = 0;
    floor.SlabHostId(slab, id);
    ids.push_back(id);
  }
  return ids;
}

// Resets several member kinds share, each of the same fields of the record.
template <class S>
void ResetSeismicGrades(S& r) {
  r.seismicGrade = Fresh<S>().seismicGrade;
  r.detailingSeismicGrade = Fresh<S>().detailingSeismicGrade;
}
// The concrete and steel grades; a filled tube keeps its inner grade.
template <class S>
void ResetMaterialGrades(S& r) {
  r.concreteGrade = Fresh<S>().concreteGrade;
  r.steelGrade = Fresh<S>().steelGrade;
}
template <class S>
void ResetTopBottomRestraint(S& r) {
  r.topEndRestraint = Fresh<S>().topEndRestraint;
  r.bottomEndRestraint = Fresh<S>().bottomEndRestraint;
}
template <class S>
void ResetPerformanceType(S& r) {
  r.performanceType = Fresh<S>().performanceType;
}
template <class S>
void ResetPlasticDissipative(S& r) {
  r.plasticDissipative = Fresh<S>().plasticDissipative;
}
template <class S>
void ResetWidthThickness(S& r) {
  r.widthThicknessClass = Fresh<S>().widthThicknessClass;
}
template <class S>
void ResetDuctility(S& r) {
  r.ductilityClass = Fresh<S>().ductilityClass;
}
template <class S>
void ResetBetaE(S& r) {
  r.betaE = Fresh<S>().betaE;
}
template <class S>
void ResetSpaceType(S& r) {
  r.spaceStructureKind = Fresh<S>().spaceStructureKind;
  r.trussMemberRole = Fresh<S>().trussMemberRole;
}
template <class S>
void ResetSolidElement(S& r) {
  r.solidElement = Fresh<S>().solidElement;
}
template <class S>
void ResetVerticalSeismic(S& r) {
  r.verticalSeismic = Fresh<S>().verticalSeismic;
}

// The end restraint and the two stiffness records a bar member keeps apart.
template <class S>
DeleteRows<S> EndRows(void (*restraint)(S&)) {
  return {{kStrDelEndRestraint, restraint},
          {kStrDelEndRelease, nullptr, L"SpEndRig"},
          {kStrDelBarStiffness, nullptr, L"SpBarRig"}};
}
template <class S>
DeleteRows<S> GradeRows() {
  return {{kStrDelSeismicGrade, ResetSeismicGrades<S>}, {kStrDelMaterialGrade, ResetMaterialGrades<S>}};
}
// From the importance factor to the space-structure attributes.
template <class S>
DeleteRows<S> DesignRows() {
  return {{kStrDelImportance, ResetImportanceFactor<S>},
          {kStrDelPerformanceType, ResetPerformanceType<S>},
          {kStrDelPerformanceLevel, ResetPerformanceLevel<S>},
          {kStrDelPlasticDissipative, ResetPlasticDissipative<S>},
          {kStrDelWidthThickness, ResetWidthThickness<S>},
          {kStrDelDuctility, ResetDuctility<S>},
          {kStrDelBetaE, ResetBetaE<S>},
          {kStrDelCivilDefence, ResetCivilDefence<S>},
          {kStrDelSpaceType, ResetSpaceType<S>}};
}

DeleteRows<SBeam> BeamRows() {
  static const SBeam& d = Fresh<SBeam>();
  const DeleteRows<SBeam> own{
      {kStrDelNoRedistribution, [](SBeam& r) { r.noRedistribution = d.noRedistribution; }},
      {kStrDelTransferBeam, [](SBeam& r) { r.transferBeam = d.transferBeam; }},
      {kStrDelCouplingBeam, [](SBeam& r) { r.couplingBeam = d.couplingBeam; }},
      {kStrDelCouplingSlits, [](SBeam& r) { r.couplingSlits = d.couplingSlits; }},
      {kStrDelCouplingRebar, [](SBeam& r) { r.couplingRebarForm = d.couplingRebarForm; }},
      {kStrDelStiffnessFactor, [](SBeam& r) { r.stiffnessFactor = d.stiffnessFactor; }},
      {kStrDelTorsionReduction, [](SBeam& r) { r.torsionReduction = d.torsionReduction; }},
      {kStrDelRedistributionFactor, [](SBeam& r) { r.redistributionFactor = d.redistributionFactor; }},
  };
  const DeleteRows<SBeam> marks{
      // The portal-frame and dissipative marks share a stored value; each leaves the other.
      {kStrDelPortalBeam, [](SBeam& r) { r.portalFrameBeam = d.portalFrameBeam; }},
      {kStrDelDissipativeBeam, [](SBeam& r) { r.dissipativeBeam = d.dissipativeBeam; }},
      {kStrDelCraneBeam, [](SBeam& r) { r.craneBeam = d.craneBeam; }},
  };
  const auto restraint = [](SBeam& r) {
    r.leftEndRestraint = d.leftEndRestraint;
    r.rightEndRestraint = d.rightEndRestraint;
  };
  return Joined<SBeam>({own,
                        EndRows<SBeam>(restraint),
                        marks,
                        GradeRows<SBeam>(),
                        {{kStrDelCompositeBeam, nullptr, L"SpCombBeam"}},
                        DesignRows<SBeam>()});
}

DeleteRows<SColumn> ColumnRows() {
  static const SColumn& d = Fresh<SColumn>();
  const DeleteRows<SColumn> own{
      // The corner, transfer and portal-frame marks share a stored value; each leaves the others.
      {kStrDelCornerColumn, [](SColumn& r) { r.cornerColumn = d.cornerColumn; }},
      {kStrDelTransferColumn, [](SColumn& r) { r.transferColumn = d.transferColumn; }},
      {kStrDelPortalColumn, [](SColumn& r) { r.portalFrameColumn = d.portalFrameColumn; }},
      {kStrDelWindColumn, [](SColumn& r) { r.windColumn = d.windColumn; }},
      {kStrDelShearFactor,
       [](SColumn& r) {
         r.shearFactorX = d.shearFactorX;
         r.shearFactorY = d.shearFactorY;
       }},
      {kStrDelHorizontalTransfer, [](SColumn& r) { r.horizontalTransfer = d.horizontalTransfer; }},
      {kStrDelAxialRatioDelta, [](SColumn& r) { r.axialRatioLimitDelta = d.axialRatioLimitDelta; }},
  };
  return Joined<SColumn>(
      {own, EndRows<SColumn>(ResetTopBottomRestraint<SColumn>), GradeRows<SColumn>(), DesignRows<SColumn>()});
}

DeleteRows<SBrace> BraceRows() {
  static const SBrace& d = Fresh<SBrace>();
  const DeleteRows<SBrace> own{
      {kStrDelTransferColumn, [](SBrace& r) { r.frameSupportColumn = d.frameSupportColumn; }},
      {kStrDelHorizontalTransfer, [](SBrace& r) { r.horizontalTransfer = d.horizontalTransfer; }},
      {kStrDelDamper, nullptr, L"SpNLProp"},
  };
  const DeleteRows<SBrace> forces{
      // Each force mode is reset only by the property that names it.
      {kStrDelTensionOnly,
       [](SBrace& r) {
         if (r.forceMode == 1) r.forceMode = d.forceMode;
       }},
      {kStrDelCompressionOnly,
       [](SBrace& r) {
         if (r.forceMode == 2) r.forceMode = d.forceMode;
       }},
      {kStrDelNodeWeight, [](SBrace& r) { r.nodeWeightRatio = d.nodeWeightRatio; }},
  };
  return Joined<SBrace>(
      {own, EndRows<SBrace>(ResetTopBottomRestraint<SBrace>), GradeRows<SBrace>(), DesignRows<SBrace>(), forces});
}

DeleteRows<SWall> WallRows() {
  static const SWall& d = Fresh<SWall>();
  const DeleteRows<SWall> own{
      {kStrDelWallKind, [](SWall& r) { r.wallKind = d.wallKind; }},
      {kStrDelExposedWallLoad, [](SWall& r) { r.exposedWallLoad = d.exposedWallLoad; }},
      {kStrDelOpeningBeamStiffness, [](SWall& r) { r.openingBeamStiffness = d.openingBeamStiffness; }},
      {kStrDelVerticalRebarRatio, [](SWall& r) { r.verticalRebarRatio = d.verticalRebarRatio; }},
      {kStrDelCouplingSlits, [](SWall& r) { r.openingBeamSlits = d.openingBeamSlits; }},
      {kStrDelCouplingRebar, [](SWall& r) { r.openingBeamRebarForm = d.openingBeamRebarForm; }},
      {kStrDelShortPier,
       [](SWall& r) {
         r.shortPierLeft = d.shortPierLeft;
         r.shortPierRight = d.shortPierRight;
       }},
  };
  const DeleteRows<SWall> stiffness{
      {kStrDelSteelPlateStiffness, [](SWall& r) { r.steelPlateStiffness = d.steelPlateStiffness; }},
      {kStrDelOutOfPlaneStiffness, [](SWall& r) { r.outOfPlaneStiffness = d.outOfPlaneStiffness; }},
      {kStrDelAxialStiffness, [](SWall& r) { r.axialStiffnessReduction = d.axialStiffnessReduction; }},
      {kStrDelDualLimb,
       [](SWall& r) {
         r.dualLimbLeft = d.dualLimbLeft;
         r.dualLimbRight = d.dualLimbRight;
       }},
      {kStrDelImportance, ResetImportanceFactor},
      {kStrDelPerformanceType,
       [](SWall& r) {
         r.performanceTypeBeam = d.performanceTypeBeam;
         r.performanceTypeLeft = d.performanceTypeLeft;
         r.performanceTypeRight = d.performanceTypeRight;
       }},
      {kStrDelPerformanceLevel, ResetPerformanceLevel},
      {kStrDelCivilDefence, ResetCivilDefence<SWall>},
      {kStrDelBucklingRestrainedPlate, [](SWall& r) { r.bucklingRestrainedPlate = d.bucklingRestrainedPlate; }},
  };
  return Joined<SWall>({own, GradeRows<SWall>(), stiffness});
}

DeleteRows<SSlab> SlabRows() {
  static const SSlab& d = Fresh<SSlab>();
  return {
      {kStrDelSlabModel, [](SSlab& r) { r.slabKindCode = d.slabKindCode; }},
      // The six values of the local frame; the foundation value after them stays.
      {kStrDelLocalFrame, [](SSlab& r) { std::copy_n(d.values.begin(), 6, r.values.begin()); }},
      {kStrDelCivilDefence, ResetCivilDefence<SSlab>},
  };
}

DeleteRows<SNode> NodeRows() {
  static const SNode& d = Fresh<SNode>();
  return {
      // The single mass of older models and the masses per direction.
      {kStrDelAddedMass,
       [](SNode& r) {
         r.legacyMass = d.legacyMass;
         r.mass = d.mass;
       }},
      {kStrDelLocalFrame,
       [](SNode& r) {
         r.localFrame = d.localFrame;
         r.axisX = d.axisX;
         r.axisY = d.axisY;
       }},
      {kStrDelNodeConstraint,
       [](SNode& r) {
         r.constraintPartner = d.constraintPartner;
         r.dofFlags = d.dofFlags;
         r.dofValues = d.dofValues;
         r.link = d.link;
       }},
      {kStrDelSupportDisplacement, [](SNode& r) { r.supportDisplacement = d.supportDisplacement; }},
  };
}

const std::vector<DeleteFamily>& Families() {
  static const std::vector<DeleteFamily> families{
      {kStrDelBeams, {Part(Beams, BeamRows())}},
      {kStrDelColumns, {Part(Columns, ColumnRows())}},
      {kStrDelBraces, {Part(Braces, BraceRows())}},
      {kStrDelWalls, {Part(Walls, WallRows())}},
      {kStrDelSlabs, {Part(Slabs, SlabRows())}},
      {kStrDelNodes, {Part(Joints, NodeRows())}},
      {kStrDelSolidElements,
       {Part<SBeam>(Beams, {{kStrDelSolidBeam, ResetSolidElement<SBeam>}}),
        Part<SColumn>(Columns, {{kStrDelSolidColumn, ResetSolidElement<SColumn>}}),
        Part<SWall>(Walls, {{kStrDelSolidWall, ResetSolidElement<SWall>}})}},
      {kStrDelVerticalSeismic,
       {Part<SBeam>(Beams, {{kStrDelVerticalBeam, ResetVerticalSeismic<SBeam>}}),
        Part<SColumn>(Columns, {{kStrDelVerticalColumn, ResetVerticalSeismic<SColumn>}}),
        Part<SBrace>(Braces, {{kStrDelVerticalBrace, ResetVerticalSeismic<SBrace>}}),
        Part<SWall>(Walls, {{kStrDelVerticalWall, ResetVerticalSeismic<SWall>}})}},
  };
  return families;
}

// A part runs when one of its properties is chosen, or when the family is chosen alone.
bool Runs(const DeletePart& part, const std::set<CString>& chosen) {
  return chosen.empty() || std::any_of(part.properties.begin(), part.properties.end(),
                                       [&chosen](unsigned int text) { return chosen.contains(LoadResString(text)); });
}

void DeleteFamilyOnFloor(const CString& family, const std::set<CString>& chosen) {
  for (const DeleteFamily& candidate : Families()) {
    if (LoadResString(candidate.text) != family) continue;
    for (const DeletePart& part : candidate.parts)
      if (Runs(part, chosen)) part.run(chosen);
  }
}

}  // namespace

std::vector<TreeFamily> CustomDeleteFamilies() {
  std::vector<TreeFamily> tree;
  for (const DeleteFamily& family : Families()) {
    TreeFamily& entry = tree.emplace_back(TreeFamily{family.text, {}});
    for (const DeletePart& part : family.parts)
      entry.properties.insert(entry.properties.end(), part.properties.begin(), part.properties.end());
  }
  return tree;
}

void DeleteChosenDefinitions(const std::vector<int>& floors, const DeleteChoice& choice) {
  if (floors.empty() || choice.empty()) return;
  ForEachStdFloorOf(floors, [&choice] {
    for (const auto& [family, chosen] : choice) DeleteFamilyOnFloor(family, chosen);
  });
}

}  // namespace kvq::specdef
