// The rows of the beam, column, brace and wall pages of the member panel, in display order.
#include "specdef/dialogs/MemberPages.h"

#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/SpecSetters.h"
#include "specdef/dialogs/MemberPageRows.h"

#include <cstdlib>

using namespace kvq::specdef;
using namespace SpecialDefine;

// A yes/no flag: 1 for yes, noCode for no.
#define KVQ_FLAG_ROW(S, field, name, description, noCode)                                  \
  {name, description, kYesNoOptions, [](const S& r) { return YesNoValue(std::abs(r.field) == 1); }, \
   [](S& r, const COleVariant& v) { r.field = ChoseYes(v) ? 1 : (noCode); }}
// A yes/no row whose change is a switch with side effects: made only when the state chosen is not
// the one the record reads.
#define KVQ_SWITCH_ROW(S, reads, flip, name, description)                       \
  {name, description, kYesNoOptions, [](const S& r) { return YesNoValue(reads); }, \
   [](S& r, const COleVariant& v) {                                             \
     if (ChoseYes(v) != (reads)) flip;                                           \
   }}
// A factor: its magnitude shown, the value entered stored.
#define KVQ_FLOAT_ROW(S, field, name, description)                              \
  {name, description, L"", [](const S& r) { return MagnitudeValue(r.field); }, \
   [](S& r, const COleVariant& v) { r.field = FloatOf(v); }}

namespace {

constexpr wchar_t kSlitsOptions[] = L"0,1,2,3";
constexpr wchar_t kSlitsDescription[] =
    L"设置连梁分缝数。分缝连梁抗弯刚度及受力大大减少，可有效避免连梁超筋或大大减少连梁配筋。";
constexpr wchar_t kRebarFormOptions[] = L"普通配筋,交叉配筋,对角暗撑,对角斜筋";
constexpr wchar_t kRebarFormDescription[] = L"设置连梁的特殊配筋形式。";
constexpr wchar_t kOrdinaryRebar[] = L"普通配筋";
constexpr wchar_t kHinged[] = L"铰接";
constexpr wchar_t kFixed[] = L"固接";
constexpr wchar_t kSliding[] = L"滑动";
constexpr wchar_t kWallTransfer[] = L"托墙转换梁";
constexpr wchar_t kOtherTransfer[] = L"非托墙转换梁";
constexpr wchar_t kNoTransfer[] = L"非转换梁";
constexpr wchar_t kTensionOnly[] = L"单拉杆";
constexpr wchar_t kCompressionOnly[] = L"单压杆";
constexpr wchar_t kGeneralMember[] = L"一般构件";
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
  return COleVariant(text.IsEmpty() ? CString(kOrdinaryRebar) : text);
}
// The form chosen: 1 to 3, 0 for the ordinary reinforcement.
std::int32_t RebarFormChosen(const COleVariant& value) {
  for (std::int32_t form = 1; form <= 3; ++form)
    if (value.AsText() == RebarFormName(form)) return form;
  return 0;
}
COleVariant BeamEndValue(std::int32_t code) {
  const std::int32_t magnitude = std::abs(code);
  return COleVariant(magnitude % 10 == 1 ? kHinged : magnitude == 2 ? kSliding : kFixed);
}
std::int32_t BeamEndCode(const COleVariant& value) {
  if (value.AsText() == kHinged) return kHingedBeamEnd;
  if (value.AsText() == kSliding) return kSlidingBeamEnd;
  return kFixedBeamEnd;
}
COleVariant BarEndValue(std::int32_t code) { return COleVariant(std::abs(code) == 1 ? kHinged : kFixed); }
std::int32_t BarEndCode(const COleVariant& value) { return value.AsText() == kHinged ? kHingedEnd : kFixedEnd; }

COleVariant TransferValue(std::int32_t type) {
  const std::int32_t magnitude = std::abs(type);
  return COleVariant(magnitude == 1 ? kWallTransfer : magnitude == 2 ? kOtherTransfer : kNoTransfer);
}
void ApplyTransfer(SBeam& beam, const COleVariant& value) {
  const std::int32_t type = value.AsText() == kWallTransfer ? 1 : value.AsText() == kOtherTransfer ? 2 : 0;
  if (type == 0)
    beam.transferBeam = kStatedNoTransfer;
  else if (std::abs(beam.transferBeam) != type)
    SetTransferBeamType(beam, type);
}

COleVariant ForceModeValue(std::int32_t mode) {
  const std::int32_t magnitude = std::abs(mode);
  return COleVariant(magnitude == 1 ? kTensionOnly : magnitude == 2 ? kCompressionOnly : kGeneralMember);
}
std::int32_t ForceModeCode(const COleVariant& value) {
  return value.AsText() == kTensionOnly ? 1 : value.AsText() == kCompressionOnly ? 2 : 0;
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
      KVQ_SWITCH_ROW(SBeam, std::abs(r.noRedistribution) == 1, ToggleNonRedistributed(r), L"不调幅梁",
                     L"梁是否不进行弯矩调幅(非框架梁或悬挑梁)。"),
      {L"转换梁",
       L"托墙转换梁将自动按壳元计算，非托墙转换梁则按梁单元计算。程序自动执行规范对转换梁要求的一系列调整。",
       L"非转换梁,托墙转换梁,非托墙转换梁", [](const SBeam& r) { return TransferValue(r.transferBeam); },
       ApplyTransfer},
      KVQ_SWITCH_ROW(SBeam, std::abs(r.couplingBeam) == 1, r.ToggleLinkBeam(), L"连梁",
                     L"梁是否剪力墙连梁(符合“连梁按壳元计算控制跨高比”的连梁将按壳元计算。)"),
      {L"连梁分缝", kSlitsDescription, kSlitsOptions,
       [](const SBeam& r) { return COleVariant(std::abs(r.couplingSlits)); },
       [](SBeam& r, const COleVariant& v) { r.couplingSlits = IntOf(v); }},
      {L"连梁配筋", kRebarFormDescription, kRebarFormOptions,
       [](const SBeam& r) { return RebarFormValue(r.couplingRebarForm); },
       [](SBeam& r, const COleVariant& v) {
         const std::int32_t form = RebarFormChosen(v);
         if (form == 0)
           r.couplingRebarForm = 0;
         else if (r.couplingRebarForm != form)
           SetBeamLinkRebar(r, form);
       }},
      KVQ_FLAG_ROW(SBeam, portalFrameBeam, L"门式刚梁", L"梁是否门式刚梁。门式刚架梁按照轻钢规程进行验算。", 0),
      KVQ_FLAG_ROW(SBeam, dissipativeBeam, L"耗能梁", L"梁是否耗能梁。", 0),
      KVQ_FLAG_ROW(SBeam, craneBeam, L"吊车梁", L"梁是否吊车梁。", 2),
      {L"左端约束", L"指定梁端约束类型。", L"固接,铰接,滑动",
       [](const SBeam& r) { return BeamEndValue(r.leftEndRestraint); },
       [](SBeam& r, const COleVariant& v) { r.leftEndRestraint = BeamEndCode(v); }},
      {L"右端约束", L"指定梁端约束类型。", L"固接,铰接,滑动",
       [](const SBeam& r) { return BeamEndValue(r.rightEndRestraint); },
       [](SBeam& r, const COleVariant& v) { r.rightEndRestraint = BeamEndCode(v); }},
      KVQ_FLOAT_ROW(SBeam, stiffnessFactor, L"刚度系数", L"指定中梁刚度放大系数或连梁刚度折减系数。"),
      KVQ_FLOAT_ROW(SBeam, torsionReduction, L"扭矩折减系数", L"指定梁扭矩折减系数。"),
      KVQ_FLOAT_ROW(SBeam, redistributionFactor, L"调幅系数", L"指定调幅梁调幅系数。"),
      KVQ_FLOAT_ROW(SBeam, importanceFactor, L"构件重要性系数",
                    L"指定梁的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLAG_ROW(SBeam, civilDefence, L"人防", L"是否人防梁", 2),
      KVQ_FLAG_ROW(SBeam, verticalSeismic, L"竖向地震", L"是否计算竖向地震", 0),
  });
  return rows;
}

const std::vector<PageRowRule<SColumn>>& ColumnRows() {
  static const std::vector<PageRowRule<SColumn>> rows = WithCommonRows<SColumn>({
      KVQ_FLAG_ROW(SColumn, cornerColumn, L"角柱", L"柱是否角柱。", 2),
      KVQ_FLAG_ROW(SColumn, transferColumn, L"转换柱", L"柱是否转换柱。", 0),
      KVQ_FLAG_ROW(SColumn, portalFrameColumn, L"门式刚柱", L"柱是否门式刚柱。门式刚架柱将按照轻钢规程验算。", 0),
      KVQ_FLAG_ROW(SColumn, siloSupport, L"贮仓支柱", L"柱是否贮仓支柱。", 0),
      {L"上端约束", L"指定柱端约束类型。", L"固接,铰接", [](const SColumn& r) { return BarEndValue(r.topEndRestraint); },
       [](SColumn& r, const COleVariant& v) { r.topEndRestraint = BarEndCode(v); }},
      {L"下端约束", L"指定柱端约束类型。", L"固接,铰接",
       [](const SColumn& r) { return BarEndValue(r.bottomEndRestraint); },
       [](SColumn& r, const COleVariant& v) { r.bottomEndRestraint = BarEndCode(v); }},
      KVQ_FLOAT_ROW(SColumn, shearFactorX, L"x向剪力系数", L"指定柱x向地震剪力系数（广东规程）。"),
      KVQ_FLOAT_ROW(SColumn, shearFactorY, L"y向剪力系数", L"指定柱y向地震剪力系数（广东规程）。"),
      KVQ_FLAG_ROW(SColumn, horizontalTransfer, L"水平转换",
                   L"柱是否水平转换柱。水平转换构件将自动调整水平地震作用计算内力。", 0),
      KVQ_FLOAT_ROW(SColumn, axialRatioLimitDelta, L"轴压比限值增减量", L"指定柱的轴压比限值增减量。"),
      KVQ_FLOAT_ROW(SColumn, importanceFactor, L"构件重要性系数",
                    L"指定柱的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLAG_ROW(SColumn, civilDefence, L"人防", L"是否人防柱", 2),
      KVQ_FLAG_ROW(SColumn, verticalSeismic, L"竖向地震", L"是否计算竖向地震", 0),
  });
  return rows;
}

const std::vector<PageRowRule<SBrace>>& BraceRows() {
  static const std::vector<PageRowRule<SBrace>> rows = WithCommonRows<SBrace>({
      KVQ_FLAG_ROW(SBrace, horizontalTransfer, L"水平转换",
                   L"斜杆是否水平转换构件。水平转换构件将自动调整水平地震作用计算内力。", 0),
      KVQ_FLAG_ROW(SBrace, cornerColumn, L"角柱", L"斜杆是否角柱。", 0),
      KVQ_FLAG_ROW(SBrace, frameSupportColumn, L"框支柱", L"斜杆是否框支柱。", 0),
      {L"上端约束", L"指定斜杆端约束类型。", L"固接,铰接",
       [](const SBrace& r) { return BarEndValue(r.topEndRestraint); },
       [](SBrace& r, const COleVariant& v) { r.topEndRestraint = BarEndCode(v); }},
      {L"下端约束", L"指定斜杆端约束类型。", L"固接,铰接",
       [](const SBrace& r) { return BarEndValue(r.bottomEndRestraint); },
       [](SBrace& r, const COleVariant& v) { r.bottomEndRestraint = BarEndCode(v); }},
      KVQ_FLOAT_ROW(SBrace, importanceFactor, L"构件重要性系数",
                    L"指定支撑的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLAG_ROW(SBrace, civilDefence, L"人防", L"是否人防构件", 2),
      KVQ_FLAG_ROW(SBrace, verticalSeismic, L"竖向地震", L"是否计算竖向地震", 0),
      {L"受力模式", L"指定杆件的受力模式", L"一般构件,单拉杆,单压杆",
       [](const SBrace& r) { return ForceModeValue(r.forceMode); },
       [](SBrace& r, const COleVariant& v) { r.forceMode = ForceModeCode(v); }},
  });
  return rows;
}

bool HasOpeningBeam(const SWall& wall) { return wall.hasOpeningBeam != 0; }

const std::vector<PageRowRule<SWall>>& WallRows() {
  static const std::vector<PageRowRule<SWall>> rows = WithCommonRows<SWall>({
      KVQ_SWITCH_ROW(SWall, std::abs(r.wallKind) == 1, r.ToggleTypeBits(), L"地下室外墙", L"墙是否地下室外墙。"),
      KVQ_SWITCH_ROW(SWall, std::abs(r.wallKind) == 2, ToggleAirRaidWall(r), L"临空墙", L"墙是否临空墙。"),
      KVQ_FLOAT_ROW(SWall, exposedWallLoad, L"临空墙荷载(kN)", L"指定临空墙的等效静荷载。"),
      {L"连梁分缝", kSlitsDescription, kSlitsOptions,
       [](const SWall& r) { return COleVariant(std::abs(r.openingBeamSlits)); },
       [](SWall& r, const COleVariant& v) { r.openingBeamSlits = IntOf(v); }, HasOpeningBeam},
      {L"连梁配筋", kRebarFormDescription, kRebarFormOptions,
       [](const SWall& r) { return RebarFormValue(r.openingBeamRebarForm); },
       [](SWall& r, const COleVariant& v) {
         const std::int32_t form = RebarFormChosen(v);
         if (form == 0)
           r.openingBeamRebarForm = 0;
         else if (r.openingBeamRebarForm != form)
           SetWallLinkRebar(r, form);
       },
       HasOpeningBeam},
      {L"连梁刚度折减", L"指定剪力墙洞口上方连梁的刚度折减系数。", L"",
       [](const SWall& r) { return MagnitudeValue(r.openingBeamStiffness); },
       [](SWall& r, const COleVariant& v) { r.openingBeamStiffness = FloatOf(v); }, HasOpeningBeam},
      KVQ_FLOAT_ROW(SWall, verticalRebarRatio, L"竖向配筋率", L"指定剪力墙的竖向分布筋配筋率。"),
      KVQ_FLOAT_ROW(SWall, steelPlateStiffness, L"钢板剪力墙刚度系数",
                    L"指定钢板剪力墙刚度系数。(也可用于普通混凝土剪力墙)"),
      KVQ_FLOAT_ROW(SWall, outOfPlaneStiffness, L"剪力墙面外刚度系数", L"指定剪力墙面外刚度系数。"),
      KVQ_FLOAT_ROW(SWall, axialStiffnessReduction, L"轴向刚度折减系数",
                    L"指定剪力墙轴向刚度折减系数。(见<<广东高规>>5.2.6)"),
      KVQ_FLOAT_ROW(SWall, importanceLeft, L"构件重要性系数(左)",
                    L"指定剪力墙左墙柱的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLOAT_ROW(SWall, importanceRight, L"构件重要性系数(右)",
                    L"指定剪力墙右墙柱的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLOAT_ROW(SWall, importanceBeam, L"构件重要性系数(连梁)",
                    L"指定剪力墙连梁的构件重要性系数η。(用于广东高规性能设计)"),
      KVQ_FLAG_ROW(SWall, civilDefence, L"人防", L"是否人防墙", 2),
      KVQ_FLAG_ROW(SWall, verticalSeismic, L"竖向地震", L"是否计算竖向地震", 0),
      KVQ_SWITCH_ROW(SWall, std::abs(r.bucklingRestrainedPlate) == 1, ApplyBucklingPlate(r, ChoseYes(v)),
                     L"防屈曲钢板墙", L"是否防屈曲钢板墙"),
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
