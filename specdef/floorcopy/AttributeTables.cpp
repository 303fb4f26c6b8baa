#include "specdef/floorcopy/AttributeTables.h"

#include "resources/strings/FloorCopyStringIds.h"

#include <algorithm>
#include <memory>

using namespace SpecialDefine;

namespace kvq::specdef {

namespace {

// Copies shared by the bar members (columns, beams, braces), each the same fields of the record.
template <class S>
void SeismicGrades(const S& from, S& to, CopyIds) {
  to.seismicGrade = from.seismicGrade;
  to.detailingSeismicGrade = from.detailingSeismicGrade;
}
template <class S>
void MaterialGrades(const S& from, S& to, CopyIds) {
  to.concreteGrade = from.concreteGrade;
  to.steelGrade = from.steelGrade;
}
template <class S>
void Importance(const S& from, S& to, CopyIds) {
  to.importanceFactor = from.importanceFactor;
}
template <class S>
void CivilDefence(const S& from, S& to, CopyIds) {
  to.civilDefence = from.civilDefence;
}
template <class S>
void PerformanceType(const S& from, S& to, CopyIds) {
  to.performanceType = from.performanceType;
}
template <class S>
void PerformanceLevel(const S& from, S& to, CopyIds) {
  to.performanceLevel = from.performanceLevel;
}
template <class S>
void PlasticDissipative(const S& from, S& to, CopyIds) {
  to.plasticDissipative = from.plasticDissipative;
}
template <class S>
void WidthThickness(const S& from, S& to, CopyIds) {
  to.widthThicknessClass = from.widthThicknessClass;
}
template <class S>
void Ductility(const S& from, S& to, CopyIds) {
  to.ductilityClass = from.ductilityClass;
}
template <class S>
void BetaE(const S& from, S& to, CopyIds) {
  to.betaE = from.betaE;
}
template <class S>
void SpaceType(const S& from, S& to, CopyIds) {
  to.spaceStructureKind = from.spaceStructureKind;
  to.trussMemberRole = from.trussMemberRole;
}
template <class S>
void SolidElement(const S& from, S& to, CopyIds) {
  to.solidElement = from.solidElement;
}
template <class S>
void VerticalSeismic(const S& from, S& to, CopyIds) {
  to.verticalSeismic = from.verticalSeismic;
}
template <class S>
void TopBottomRestraint(const S& from, S& to, CopyIds) {
  to.topEndRestraint = from.topEndRestraint;
  to.bottomEndRestraint = from.bottomEndRestraint;
}
// The section stiffness: the target gets a copy of the source's, when the source has one.
template <class S>
void BarStiffness(const S& from, S& to, CopyIds) {
  if (from.barRig) to.barRig = std::make_shared<SBarRig>(*from.barRig);
}
// The end stiffness is stored apart: the source's (empty when it has none) replaces the target's.
template <class S>
void EndRelease(const S&, S&, CopyIds ids) {
  SEndRig record{};
  GetSEndRig(ids.source, record);
  PutSEndRig(ids.target, record);
}
template <class Part, int (*Read)(std::int32_t, Part&), void (*Write)(std::int32_t, const Part&), class S>
void StoredPart(const S&, S&, CopyIds ids) {
  Part record{};
  Read(ids.source, record);
  Write(ids.target, record);
}

// The rows the three bar members share, after the rows of their own.
template <class S>
void AddBarRows(std::vector<AttributeRow<S>>& rows) {
  rows.insert(rows.end(), {
                              {kStrCopySeismicGrade, SeismicGrades<S>},
                              {kStrCopyMaterialGrade, MaterialGrades<S>},
                              {kStrCopyImportance, Importance<S>},
                              {kStrCopyCivilDefence, CivilDefence<S>},
                              {kStrCopyPerformanceType, PerformanceType<S>},
                              {kStrCopyPerformanceLevel, PerformanceLevel<S>},
                              {kStrCopyPlasticDissipative, PlasticDissipative<S>},
                              {kStrCopyWidthThickness, WidthThickness<S>},
                              {kStrCopyDuctility, Ductility<S>},
                              {kStrCopyBetaE, BetaE<S>},
                              {kStrCopySpaceType, SpaceType<S>},
                              {kStrCopyEndRelease, EndRelease<S>},
                              {kStrCopyVerticalSeismic, VerticalSeismic<S>},
                              {kStrCopyBarStiffness, BarStiffness<S>},
                          });
}

template <class S>
std::vector<AttributeRow<S>> WithBarRows(std::vector<AttributeRow<S>> own) {
  AddBarRows(own);
  return own;
}

}  // namespace

const std::vector<AttributeRow<SColumn>>& ColumnAttributes() {
  static const auto rows = WithBarRows<SColumn>({
      {kStrCopyCornerColumn, [](const SColumn& f, SColumn& t, CopyIds) { t.cornerColumn = f.cornerColumn; }},
      {kStrCopyTransferColumn, [](const SColumn& f, SColumn& t, CopyIds) { t.transferColumn = f.transferColumn; }},
      {kStrCopyShearFactor,
       [](const SColumn& f, SColumn& t, CopyIds) {
         t.shearFactorX = f.shearFactorX;
         t.shearFactorY = f.shearFactorY;
       }},
      {kStrCopyAxialRatioDelta,
       [](const SColumn& f, SColumn& t, CopyIds) { t.axialRatioLimitDelta = f.axialRatioLimitDelta; }},
      {kStrCopyEndRestraint, TopBottomRestraint<SColumn>},
      {kStrCopySolidElement, SolidElement<SColumn>},
  });
  return rows;
}

const std::vector<AttributeRow<SBeam>>& BeamAttributes() {
  static const auto rows = WithBarRows<SBeam>({
      {kStrCopyNoRedistribution, [](const SBeam& f, SBeam& t, CopyIds) { t.noRedistribution = f.noRedistribution; }},
      {kStrCopyCouplingBeam, [](const SBeam& f, SBeam& t, CopyIds) { t.couplingBeam = f.couplingBeam; }},
      {kStrCopyCouplingSlits, [](const SBeam& f, SBeam& t, CopyIds) { t.couplingSlits = f.couplingSlits; }},
      {kStrCopyCouplingRebar, [](const SBeam& f, SBeam& t, CopyIds) { t.couplingRebarForm = f.couplingRebarForm; }},
      {kStrCopyStiffnessFactor,
       [](const SBeam& f, SBeam& t, CopyIds) {
         t.stiffnessFactor = f.stiffnessFactor;
         t.geometryStiffnessFactor = f.geometryStiffnessFactor;
       }},
      {kStrCopyTorsionReduction, [](const SBeam& f, SBeam& t, CopyIds) { t.torsionReduction = f.torsionReduction; }},
      {kStrCopyRedistributionFactor,
       [](const SBeam& f, SBeam& t, CopyIds) { t.redistributionFactor = f.redistributionFactor; }},
      {kStrCopyEndRestraint,
       [](const SBeam& f, SBeam& t, CopyIds) {
         t.leftEndRestraint = f.leftEndRestraint;
         t.rightEndRestraint = f.rightEndRestraint;
       }},
      {kStrCopyCompositeBeam, StoredPart<SCombBeam, GetSCombBeam, PutSCombBeam, SBeam>},
      {kStrCopySolidElement, SolidElement<SBeam>},
      {kStrCopyCraneBeam, [](const SBeam& f, SBeam& t, CopyIds) { t.craneBeam = f.craneBeam; }},
  });
  return rows;
}

const std::vector<AttributeRow<SBrace>>& BraceAttributes() {
  static const auto rows = WithBarRows<SBrace>({
      {kStrCopyLink, StoredPart<SNLProp, GetSNLProp, PutSNLProp, SBrace>},
      {kStrCopyTransferColumn,
       [](const SBrace& f, SBrace& t, CopyIds) { t.frameSupportColumn = f.frameSupportColumn; }},
      {kStrCopyEndRestraint, TopBottomRestraint<SBrace>},
      // A force mode is copied only by the attribute that names it.
      {kStrCopyTensionOnly,
       [](const SBrace& f, SBrace& t, CopyIds) {
         if (f.forceMode == 1) t.forceMode = 1;
       }},
      {kStrCopyCompressionOnly,
       [](const SBrace& f, SBrace& t, CopyIds) {
         if (f.forceMode == 2) t.forceMode = 2;
       }},
      {kStrCopyNodeWeight, [](const SBrace& f, SBrace& t, CopyIds) { t.nodeWeightRatio = f.nodeWeightRatio; }},
  });
  return rows;
}

const std::vector<AttributeRow<SWall>>& WallAttributes() {
  static const std::vector<AttributeRow<SWall>> rows{
      {kStrCopyOpeningBeamStiffness,
       [](const SWall& f, SWall& t, CopyIds) { t.openingBeamStiffness = f.openingBeamStiffness; }},
      {kStrCopyVerticalRebarRatio,
       [](const SWall& f, SWall& t, CopyIds) { t.verticalRebarRatio = f.verticalRebarRatio; }},
      {kStrCopyCouplingSlits, [](const SWall& f, SWall& t, CopyIds) { t.openingBeamSlits = f.openingBeamSlits; }},
      {kStrCopyCouplingRebar,
       [](const SWall& f, SWall& t, CopyIds) { t.openingBeamRebarForm = f.openingBeamRebarForm; }},
      {kStrCopyShortPier,
       [](const SWall& f, SWall& t, CopyIds) {
         t.shortPierMarks = f.shortPierMarks;
         t.shortPierLeft = f.shortPierLeft;
         t.shortPierRight = f.shortPierRight;
       }},
      {kStrCopySeismicGrade, SeismicGrades<SWall>},
      {kStrCopyMaterialGrade, MaterialGrades<SWall>},
      {kStrCopySteelPlateStiffness,
       [](const SWall& f, SWall& t, CopyIds) { t.steelPlateStiffness = f.steelPlateStiffness; }},
      {kStrCopyOutOfPlaneStiffness,
       [](const SWall& f, SWall& t, CopyIds) { t.outOfPlaneStiffness = f.outOfPlaneStiffness; }},
      {kStrCopyAxialStiffness,
       [](const SWall& f, SWall& t, CopyIds) { t.axialStiffnessReduction = f.axialStiffnessReduction; }},
      {kStrCopyDualLimb,
       [](const SWall& f, SWall& t, CopyIds) {
         t.dualLimbLeft = f.dualLimbLeft;
         t.dualLimbRight = f.dualLimbRight;
       }},
      {kStrCopyImportance,
       [](const SWall& f, SWall& t, CopyIds) {
         t.importanceBeam = f.importanceBeam;
         t.importanceLeft = f.importanceLeft;
         t.importanceRight = f.importanceRight;
       }},
      {kStrCopyCivilDefence, CivilDefence<SWall>},
      {kStrCopyPerformanceType,
       [](const SWall& f, SWall& t, CopyIds) {
         t.performanceTypeBeam = f.performanceTypeBeam;
         t.performanceTypeLeft = f.performanceTypeLeft;
         t.performanceTypeRight = f.performanceTypeRight;
       }},
      {kStrCopyPerformanceLevel,
       [](const SWall& f, SWall& t, CopyIds) {
         t.performanceLevelBeam = f.performanceLevelBeam;
         t.performanceLevelLeft = f.performanceLevelLeft;
         t.performanceLevelRight = f.performanceLevelRight;
       }},
      {kStrCopySolidElement, SolidElement<SWall>},
      {kStrCopyVerticalSeismic, VerticalSeismic<SWall>},
      {kStrCopyBucklingRestrainedPlate,
       [](const SWall& f, SWall& t, CopyIds) { t.bucklingRestrainedPlate = f.bucklingRestrainedPlate; }},
  };
  return rows;
}

const std::vector<AttributeRow<SSlab>>& SlabAttributes() {
  static const std::vector<AttributeRow<SSlab>> rows{
      // The kind digit keeps the sign of the source (a default stays a default); the rigid-block
      // number belongs to the source floor and is dropped.
      {kStrCopySlabModel, [](const SSlab& f, SSlab& t, CopyIds) { t.slabKindCode = f.slabKindCode % 10; }},
      {kStrCopyCivilDefence, CivilDefence<SSlab>},
      {kStrCopyLocalFrame,
       [](const SSlab& f, SSlab& t, CopyIds) { std::copy_n(f.values.begin(), 6, t.values.begin()); }},
  };
  return rows;
}

}  // namespace kvq::specdef
