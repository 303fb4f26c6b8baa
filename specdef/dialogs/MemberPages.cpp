// The rows of the beam, column, brace and wall pages of the member panel, in display order.
#include "specdef/dialogs/MemberPages.h"

#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/SpecSetters.h"
#include "specdef/dialogs/MemberPageRows.h"

#include <cstdlib>

using namespace kvq::specdef;
using namespace SpecialDefine;

// A yes/no flag: 1 for yes, noCode for no.
#define KVQ_FLAG_ROW(S, field, name, description, noCode)                                           \
  {                                                                                                 \
    name, description, YesNoOptions, [](const S& r) { return YesNoValue(std::abs(r.field) == 1); }, \
        [](S& r, const COleVariant& v) { r.field = ChoseYes(v) ? 1 : (noCode); }                    \
  }
// A yes/no row whose change is a switch with side effects: made only when the state chosen is not
// the one the record reads.
#define KVQ_SWITCH_ROW(S, reads, flip, name, description)                                                           \
  {                                                                                                                 \
    name, description, YesNoOptions, [](const S& r) { return YesNoValue(reads); }, [](S& r, const COleVariant& v) { \
      if (ChoseYes(v) != (reads)) flip;                                                                             \
    }                                                                                                               \
  }
// A factor: its magnitude shown, the value entered stored.
#define KVQ_FLOAT_ROW(S, field, name, description)                                  \
  {                                                                                 \
    name, description, nullptr, [](const S& r) { return MagnitudeValue(r.field); }, \
        [](S& r, const COleVariant& v) { r.field = FloatOf(v); }                    \
  }

namespace {

CString SlitsOptions() { return L"0,1,2,3"; }
CString RebarFormOptions() {
  return OptionList({kStrPageOrdinaryRebar, kStrCrossedRebar, kStrDiagonalStrut, kStrDiagonalRebar});
}
CString BeamEndOptions() { return OptionList({kStrPageFixedEnd, kStrPageHingedEnd, kStrPageSlidingEnd}); }
CString BarEndOptions() { return OptionList({kStrPageFixedEnd, kStrPageHingedEnd}); }
CString TransferOptions() {
  return OptionList({kStrPageNoTransferBeam, kStrPageWallTransferBeam, kStrPageOtherTransferBeam});
}
CString ForceModeOptions() { return OptionList({kStrPageGeneralMember, kStrPageTensionOnly, kStrPageCompressionOnly}); }
constexpr std::int32_t kStatedNoTransfer = 3;

// The name of a coupling-beam reinforcement form (1 to 3; empty for another), as the labels give it.
CString RebarFormName(std::int32_t form) {
  SBeam named;
  named.couplingRebarForm = form;
  CString text;
  named.CouplingRebarFormText(text);
  return text;
}
// The reinforcement form of a coupling beam as the page names it.
COleVariant RebarFormValue(std::int32_t form) {
  const CString text = RebarFormName(form);
  return COleVariant(text.IsEmpty() ? LoadResString(kStrPageOrdinaryRebar) : text);
}
// The form chosen: 1 to 3, 0 for the ordinary reinforcement.
std::int32_t RebarFormChosen(const COleVariant& value) {
  for (std::int32_t form = 1; form <= 3; ++form)
    if (value.AsText() == RebarFormName(form)) return form;
  return 0;
}
COleVariant BeamEndValue(std::int32_t code) {
  const std::int32_t magnitude = std::abs(code);
  return COleVariant(LoadResString(magnitude % 10 == 1 ? kStrPageHingedEnd
                                   : magnitude == 2    ? kStrPageSlidingEnd
                                                       : kStrPageFixedEnd));
}
std::int32_t BeamEndCode(const COleVariant& value) {
  if (ChoseText(value, kStrPageHingedEnd)) return kHingedBeamEnd;
  if (ChoseText(value, kStrPageSlidingEnd)) return kSlidingBeamEnd;
  return kFixedBeamEnd;
}
COleVariant BarEndValue(std::int32_t code) {
  return COleVariant(LoadResString(std::abs(code) == 1 ? kStrPageHingedEnd : kStrPageFixedEnd));
}
std::int32_t BarEndCode(const COleVariant& value) {
  return ChoseText(value, kStrPageHingedEnd) ? kHingedEnd : kFixedEnd;
}

COleVariant TransferValue(std::int32_t type) {
  const std::int32_t magnitude = std::abs(type);
  return COleVariant(LoadResString(magnitude == 1   ? kStrPageWallTransferBeam
                                   : magnitude == 2 ? kStrPageOtherTransferBeam
                                                    : kStrPageNoTransferBeam));
}
void ApplyTransfer(SBeam& beam, const COleVariant& value) {
  const std::int32_t type = ChoseText(value, kStrPageWallTransferBeam)    ? 1
                            : ChoseText(value, kStrPageOtherTransferBeam) ? 2
                                                                          : 0;
  if (type == 0)
    beam.transferBeam = kStatedNoTransfer;
  else if (std::abs(beam.transferBeam) != type)
    SetTransferBeamType(beam, type);
}

COleVariant ForceModeValue(std::int32_t mode) {
  const std::int32_t magnitude = std::abs(mode);
  return COleVariant(LoadResString(magnitude == 1   ? kStrPageTensionOnly
                                   : magnitude == 2 ? kStrPageCompressionOnly
                                                    : kStrPageGeneralMember));
}
std::int32_t ForceModeCode(const COleVariant& value) {
  return ChoseText(value, kStrPageTensionOnly) ? 1 : ChoseText(value, kStrPageCompressionOnly) ? 2 : 0;
}

// The buckling-restrained plate chosen: on only for a wall with a steel grade.
void ApplyBucklingPlate(SWall& wall, bool yes) {
  wall.bucklingRestrainedPlate = 0;
  if (yes) ToggleBucklingRestrainedPlate(wall);
}

template <class S>
std::vector<PageRowRule<S>> WithCommonRows(std::vector<PageRowRule<S>> rows) {
  for (PageRowRule<S>& row : CommonRows<S>()) rows.push_back(row);
  return rows;
}

const std::vector<PageRowRule<SBeam>>& BeamRows() {
  static const std::vector<PageRowRule<SBeam>> rows = WithCommonRows<SBeam>({
      KVQ_SWITCH_ROW(SBeam, std::abs(r.noRedistribution) == 1, ToggleNonRedistributed(r), kStrPageNoRedistributionRow,
                     kStrPageNoRedistributionDescription),
      {kStrPageTransferBeamRow, kStrPageTransferBeamDescription, TransferOptions,
       [](const SBeam& r) { return TransferValue(r.transferBeam); }, ApplyTransfer},
      KVQ_SWITCH_ROW(SBeam, std::abs(r.couplingBeam) == 1, r.ToggleLinkBeam(), kStrPageCouplingBeamRow,
                     kStrPageCouplingBeamDescription),
      {kStrPageCouplingSlitsRow, kStrPageCouplingSlitsDescription, SlitsOptions,
       [](const SBeam& r) { return COleVariant(std::abs(r.couplingSlits)); },
       [](SBeam& r, const COleVariant& v) { r.couplingSlits = IntOf(v); }},
      {kStrPageCouplingRebarRow, kStrPageCouplingRebarDescription, RebarFormOptions,
       [](const SBeam& r) { return RebarFormValue(r.couplingRebarForm); },
       [](SBeam& r, const COleVariant& v) {
         const std::int32_t form = RebarFormChosen(v);
         if (form == 0)
           r.couplingRebarForm = 0;
         else if (r.couplingRebarForm != form)
           SetBeamLinkRebar(r, form);
       }},
      KVQ_FLAG_ROW(SBeam, portalFrameBeam, kStrPagePortalBeamRow, kStrPagePortalBeamDescription, 0),
      KVQ_FLAG_ROW(SBeam, dissipativeBeam, kStrPageDissipativeBeamRow, kStrPageDissipativeBeamDescription, 0),
      KVQ_FLAG_ROW(SBeam, craneBeam, kStrPageCraneBeamRow, kStrPageCraneBeamDescription, 2),
      {kStrPageLeftEndRow, kStrPageBeamEndDescription, BeamEndOptions,
       [](const SBeam& r) { return BeamEndValue(r.leftEndRestraint); },
       [](SBeam& r, const COleVariant& v) { r.leftEndRestraint = BeamEndCode(v); }},
      {kStrPageRightEndRow, kStrPageBeamEndDescription, BeamEndOptions,
       [](const SBeam& r) { return BeamEndValue(r.rightEndRestraint); },
       [](SBeam& r, const COleVariant& v) { r.rightEndRestraint = BeamEndCode(v); }},
      KVQ_FLOAT_ROW(SBeam, stiffnessFactor, kStrStiffnessFactorRow, kStrPageStiffnessFactorDescription),
      KVQ_FLOAT_ROW(SBeam, torsionReduction, kStrTorsionReductionRow, kStrPageTorsionReductionDescription),
      KVQ_FLOAT_ROW(SBeam, redistributionFactor, kStrRedistributionFactorRow, kStrPageRedistributionDescription),
      KVQ_FLOAT_ROW(SBeam, importanceFactor, kStrPageImportanceRow, kStrPageBeamImportanceDescription),
      KVQ_FLAG_ROW(SBeam, civilDefence, kStrPageCivilDefenceRow, kStrPageBeamCivilDefenceDescription, 2),
      KVQ_FLAG_ROW(SBeam, verticalSeismic, kStrPageVerticalSeismicRow, kStrPageVerticalSeismicDescription, 0),
  });
  return rows;
}

const std::vector<PageRowRule<SColumn>>& ColumnRows() {
  static const std::vector<PageRowRule<SColumn>> rows = WithCommonRows<SColumn>({
      KVQ_FLAG_ROW(SColumn, cornerColumn, kStrPageCornerColumnRow, kStrPageCornerColumnDescription, 2),
      KVQ_FLAG_ROW(SColumn, transferColumn, kStrPageTransferColumnRow, kStrPageTransferColumnDescription, 0),
      KVQ_FLAG_ROW(SColumn, portalFrameColumn, kStrPagePortalColumnRow, kStrPagePortalColumnDescription, 0),
      KVQ_FLAG_ROW(SColumn, siloSupport, kStrPageSiloSupportRow, kStrPageSiloSupportDescription, 0),
      {kStrPageTopEndRow, kStrPageColumnEndDescription, BarEndOptions,
       [](const SColumn& r) { return BarEndValue(r.topEndRestraint); },
       [](SColumn& r, const COleVariant& v) { r.topEndRestraint = BarEndCode(v); }},
      {kStrPageBottomEndRow, kStrPageColumnEndDescription, BarEndOptions,
       [](const SColumn& r) { return BarEndValue(r.bottomEndRestraint); },
       [](SColumn& r, const COleVariant& v) { r.bottomEndRestraint = BarEndCode(v); }},
      KVQ_FLOAT_ROW(SColumn, shearFactorX, kStrPageShearFactorXRow, kStrPageShearFactorXDescription),
      KVQ_FLOAT_ROW(SColumn, shearFactorY, kStrPageShearFactorYRow, kStrPageShearFactorYDescription),
      KVQ_FLAG_ROW(SColumn, horizontalTransfer, kStrPageHorizontalTransferRow, kStrPageColumnTransferDescription, 0),
      KVQ_FLOAT_ROW(SColumn, axialRatioLimitDelta, kStrAxialRatioDeltaRow, kStrPageAxialRatioDeltaDescription),
      KVQ_FLOAT_ROW(SColumn, importanceFactor, kStrPageImportanceRow, kStrPageColumnImportanceDescription),
      KVQ_FLAG_ROW(SColumn, civilDefence, kStrPageCivilDefenceRow, kStrPageColumnCivilDefenceDescription, 2),
      KVQ_FLAG_ROW(SColumn, verticalSeismic, kStrPageVerticalSeismicRow, kStrPageVerticalSeismicDescription, 0),
  });
  return rows;
}

const std::vector<PageRowRule<SBrace>>& BraceRows() {
  static const std::vector<PageRowRule<SBrace>> rows = WithCommonRows<SBrace>({
      KVQ_FLAG_ROW(SBrace, horizontalTransfer, kStrPageHorizontalTransferRow, kStrPageBraceTransferDescription, 0),
      KVQ_FLAG_ROW(SBrace, cornerColumn, kStrPageCornerColumnRow, kStrPageBraceCornerDescription, 0),
      KVQ_FLAG_ROW(SBrace, frameSupportColumn, kStrPageFrameSupportRow, kStrPageFrameSupportDescription, 0),
      {kStrPageTopEndRow, kStrPageBraceEndDescription, BarEndOptions,
       [](const SBrace& r) { return BarEndValue(r.topEndRestraint); },
       [](SBrace& r, const COleVariant& v) { r.topEndRestraint = BarEndCode(v); }},
      {kStrPageBottomEndRow, kStrPageBraceEndDescription, BarEndOptions,
       [](const SBrace& r) { return BarEndValue(r.bottomEndRestraint); },
       [](SBrace& r, const COleVariant& v) { r.bottomEndRestraint = BarEndCode(v); }},
      KVQ_FLOAT_ROW(SBrace, importanceFactor, kStrPageImportanceRow, kStrPageBraceImportanceDescription),
      KVQ_FLAG_ROW(SBrace, civilDefence, kStrPageCivilDefenceRow, kStrPageBraceCivilDefenceDescription, 2),
      KVQ_FLAG_ROW(SBrace, verticalSeismic, kStrPageVerticalSeismicRow, kStrPageVerticalSeismicDescription, 0),
      {kStrPageForceModeRow, kStrPageForceModeDescription, ForceModeOptions,
       [](const SBrace& r) { return ForceModeValue(r.forceMode); },
       [](SBrace& r, const COleVariant& v) { r.forceMode = ForceModeCode(v); }},
  });
  return rows;
}

bool HasOpeningBeam(const SWall& wall) { return wall.hasOpeningBeam != 0; }

const std::vector<PageRowRule<SWall>>& WallRows() {
  static const std::vector<PageRowRule<SWall>> rows = WithCommonRows<SWall>({
      KVQ_SWITCH_ROW(SWall, std::abs(r.wallKind) == 1, r.ToggleTypeBits(), kStrPageBasementWallRow,
                     kStrPageBasementWallDescription),
      KVQ_SWITCH_ROW(SWall, std::abs(r.wallKind) == 2, ToggleAirRaidWall(r), kStrPageExposedWallRow,
                     kStrPageExposedWallDescription),
      KVQ_FLOAT_ROW(SWall, exposedWallLoad, kStrPageExposedWallLoadRow, kStrPageExposedWallLoadDescription),
      {kStrPageCouplingSlitsRow, kStrPageCouplingSlitsDescription, SlitsOptions,
       [](const SWall& r) { return COleVariant(std::abs(r.openingBeamSlits)); },
       [](SWall& r, const COleVariant& v) { r.openingBeamSlits = IntOf(v); }, HasOpeningBeam},
      {kStrPageCouplingRebarRow, kStrPageCouplingRebarDescription, RebarFormOptions,
       [](const SWall& r) { return RebarFormValue(r.openingBeamRebarForm); },
       [](SWall& r, const COleVariant& v) {
         const std::int32_t form = RebarFormChosen(v);
         if (form == 0)
           r.openingBeamRebarForm = 0;
         else if (r.openingBeamRebarForm != form)
           SetWallLinkRebar(r, form);
       },
       HasOpeningBeam},
      {kStrPageOpeningBeamStiffnessRow, kStrPageOpeningBeamStiffnessDescription, nullptr,
       [](const SWall& r) { return MagnitudeValue(r.openingBeamStiffness); },
       [](SWall& r, const COleVariant& v) { r.openingBeamStiffness = FloatOf(v); }, HasOpeningBeam},
      KVQ_FLOAT_ROW(SWall, verticalRebarRatio, kStrPageVerticalRebarRatioRow, kStrPageVerticalRebarRatioDescription),
      KVQ_FLOAT_ROW(SWall, steelPlateStiffness, kStrPageSteelPlateStiffnessRow, kStrPageSteelPlateStiffnessDescription),
      KVQ_FLOAT_ROW(SWall, outOfPlaneStiffness, kStrPageOutOfPlaneStiffnessRow, kStrPageOutOfPlaneStiffnessDescription),
      KVQ_FLOAT_ROW(SWall, axialStiffnessReduction, kStrPageAxialStiffnessRow, kStrPageAxialStiffnessDescription),
      KVQ_FLOAT_ROW(SWall, importanceLeft, kStrPageImportanceLeftRow, kStrPageImportanceLeftDescription),
      KVQ_FLOAT_ROW(SWall, importanceRight, kStrPageImportanceRightRow, kStrPageImportanceRightDescription),
      KVQ_FLOAT_ROW(SWall, importanceBeam, kStrPageImportanceBeamRow, kStrPageImportanceBeamDescription),
      KVQ_FLAG_ROW(SWall, civilDefence, kStrPageCivilDefenceRow, kStrPageWallCivilDefenceDescription, 2),
      KVQ_FLAG_ROW(SWall, verticalSeismic, kStrPageVerticalSeismicRow, kStrPageVerticalSeismicDescription, 0),
      KVQ_SWITCH_ROW(SWall, std::abs(r.bucklingRestrainedPlate) == 1, ApplyBucklingPlate(r, ChoseYes(v)),
                     kStrPageBucklingPlateRow, kStrPageBucklingPlateDescription),
  });
  return rows;
}

}  // namespace

#undef KVQ_FLAG_ROW
#undef KVQ_SWITCH_ROW
#undef KVQ_FLOAT_ROW

void BuildBeamPage(const SBeam& beam, MemberPage& page) { BuildPage(BeamRows(), beam, page); }
void BuildColumnPage(const SColumn& column, MemberPage& page) { BuildPage(ColumnRows(), column, page); }
void BuildBracePage(const SBrace& brace, MemberPage& page) { BuildPage(BraceRows(), brace, page); }
void BuildWallPage(const SWall& wall, MemberPage& page) { BuildPage(WallRows(), wall, page); }

bool WriteBackBeamRow(SBeam& beam, const CString& name, const COleVariant& value) {
  return WriteBack(BeamRows(), beam, name, value);
}
bool WriteBackColumnRow(SColumn& column, const CString& name, const COleVariant& value) {
  return WriteBack(ColumnRows(), column, name, value);
}
bool WriteBackBraceRow(SBrace& brace, const CString& name, const COleVariant& value) {
  return WriteBack(BraceRows(), brace, name, value);
}
bool WriteBackWallRow(SWall& wall, const CString& name, const COleVariant& value) {
  return WriteBack(WallRows(), wall, name, value);
}
