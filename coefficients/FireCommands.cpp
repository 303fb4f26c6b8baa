// The fire temperature of steel members: picked members or whole floors take the protection of
// the fire parameter panel and the library's steel temperature; the section factors can be shown.
#include "coefficients/Coefficients.h"
#include "coefficients/FireAssignment.h"
#include "coefficients/SectionFactors.h"
#include "coefficients/TempPage.h"

#include "building/KvqMembers.h"
#include "building/MemberKinds.h"
#include "building/Parameters.h"
#include "building/WepModel.h"
#include "host/GraphicFunc.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"

#include <cstdlib>

using namespace TemperatureLoad;

namespace kvq::coefficients {

namespace {

constexpr int kBeamParameter = 2006;
constexpr int kColumnParameter = 2007;
constexpr int kBraceParameter = 2008;
constexpr int kCoatingIntumescent = 0;
constexpr int kCoatingMortar = 2;
constexpr int kFilledTube = 12;
constexpr int kEncasedBox = 14;
constexpr int kFloorRecordMask = 4087;

// A kind that is neither beam nor column gets the brace parameter, so callers pass one of the
// three kinds only.
int EncasementParameter(int kind) {
  return kind == kBeamKind ? kBeamParameter : kind == kColumnKind ? kColumnParameter : kBraceParameter;
}

// The host section record of a member of the floor record and whether its section is steel.
struct MemberSection {
  const kvqhost::HostSection* record = nullptr;
  bool steel = false;
};

// Member indexes and section numbers count from 1 while the host's lists count from 0: member 3 is
// read at position 2, and its section number 5 at position 4. A segment that is not found, or
// another kind, gives a null record and steel false, which AssignFire then leaves alone.
MemberSection SectionOf(const wepModelFloor& floor, int kind, int index) {
  const wepProjectInfo& project = wepProjectInfo::Instance();
  if (kind == kColumnKind) {
    const wepColSeg* column = floor.ColSegAt(index - 1);
    if (column) return {project.ColSectRecordAt(column->record.sect - 1), wepColSect(column->record.sect).IsSteel()};
  } else if (kind == kBeamKind) {
    const wepBeamSeg* beam = floor.BeamSegAt(index - 1);
    if (beam) return {project.BeamSectRecordAt(beam->record.sect - 1), wepBeamSect(beam->record.sect).IsSteel()};
  } else if (kind == kBraceKind) {
    const wepBraceSeg* brace = floor.BraceSegAt(index - 1);
    if (brace) return {project.BraceSectRecordAt(brace->record.sect - 1), wepBraceSect(brace->record.sect).IsSteel()};
  }
  return {};
}

// Sections of steel encased in concrete (a filled tube, a box in concrete), the sign aside.
bool IsEncasedSteel(const kvqhost::HostSection* record) {
  // The sign is dropped before comparing, so types 12 and -12 are both encased; a null record
  // counts as type 0, which is not.
  const int type = record ? std::abs(record->type) : 0;
  return type == kFilledTube || type == kEncasedBox;
}

// Replaces what was stored for the member. The entry holds floats in a fixed order: rating,
// coating kind, thermal value, thickness, section factor.
void StoreProtection(CVornTemp& store, int n, std::int32_t id, const FireParams& params, float sectionFactor) {
  store.fireProtection[{n, id}] = {params.rating, static_cast<float>(params.coatingKind), params.thermalValue,
                                   params.thickness, sectionFactor};
}

const int kFireKinds[] = {kColumnKind, kBeamKind, kBraceKind};

// Reads the values last moved from the check boxes by UpdateData; ReadFireParams does that
// transfer, so both assignments call it before asking here.
bool Ticked(const CDlgFirePara& panel, int kind) {
  return kind == kColumnKind ? panel.m_bColumn != 0 : kind == kBeamKind ? panel.m_bBeam != 0 : panel.m_bBrace != 0;
}

int MemberCount(const wepModelFloor& floor, int kind) {
  return kind == kColumnKind ? floor.NumColSeg() : kind == kBeamKind ? floor.NumBeamSeg() : floor.NumBraceSeg();
}

// The segment is used without a null test: index must lie between 1 and MemberCount of the same
// kind.
std::int32_t MemberId(const wepModelFloor& floor, int kind, int index) {
  if (kind == kColumnKind) return floor.ColSegAt(index - 1)->record.id;
  if (kind == kBeamKind) return floor.BeamSegAt(index - 1)->record.id;
  return floor.BraceSegAt(index - 1)->record.id;
}

// Natural floor n is at position n - 1 of the project. The record is prepared before its members
// are counted or looked up; null means that the project has no such floor.
wepModelFloor* PreparedFloor(int n) {
  wepModelFloor* record = wepProjectInfo::Instance().FloorAt(n - 1);
  if (record) record->Prepare(kFloorRecordMask);
  return record;
}

// Picked columns, beams and braces whose box is ticked take the panel's protection.
// Whether any member was given anything.
bool AssignPicked(CDlgFirePara& panel, const hoxSelection& selection, SteelTemperatureLibrary& library) {
  const int n = CPModuleInterface::GetCurFloor();
  // The returned record is not needed here: AssignFire gets the same floor from the project and
  // relies on it being prepared.
  PreparedFloor(n);
  const std::optional<FireParams> read = panel.ReadFireParams();
  if (!read) return false;
  const FireParams& params = *read;
  bool assigned = false;
  for (const auto& [kind, id] : PickedMembers(selection)) {
    if ((kind != kColumnKind && kind != kBeamKind && kind != kBraceKind) || !Ticked(panel, kind)) continue;
    int standard = 0, hostKind = 0, index = 0;
    // The host must know the id and report the same kind as the pick. This call also supplies the
    // index on the floor by which AssignFire finds the section.
    if (kvqGetGJById(id, &standard, &hostKind, &index) != 1 || hostKind != kind) continue;
    // AssignFire stands on the left of the or, so it still runs for each member after one has been
    // assigned.
    assigned = AssignFire(n, id, kind, index, params, library) || assigned;
  }
  return assigned;
}

}  // namespace

float FindSteelTemperature(int kind, int floor, int memberIndex, int coatingKind, float ri, float lambda,
                           float thickness, float rating, int threeSided, float* sectionFactor,
                           SteelTemperatureLibrary& library) {
  // The encasement code is read from the parameters at each call, so a change made in the
  // encasement dialog counts from the next member on.
  const int code = kvqGetPvel(EncasementParameter(kind))->Int();
  *sectionFactor = MemberSectionFactor(kind, floor, memberIndex, code, threeSided);
  return library.Temperature({FireKindParameter(), coatingKind, ri, lambda, thickness, rating, *sectionFactor});
}

bool AssignFire(int n, std::int32_t id, int kind, int index, const FireParams& params,
                SteelTemperatureLibrary& library) {
  CVornTemp& store = *GetTemperatureStore();
  const wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(n - 1);
  if (!floor) return false;
  // SetMemberTemp takes three values together, so the present ones are read first and the first
  // two written back unchanged; only the third, the fire temperature, is replaced.
  float present[3];
  GetMemberTemp(n, id, present);
  const MemberSection section = SectionOf(*floor, kind, index);
  // Encasement is tested before steel, so types 12 and 14 take this branch whatever IsSteel says
  // of them.
  if (IsEncasedSteel(section.record)) {
    if (params.coatingKind == kCoatingIntumescent) return false;
    store.SetMemberTemp({n, id}, {present[0], present[1], 0});
    // No section factor is computed for an encased member, so the default one is stored with its
    // protection.
    StoreProtection(store, n, id, params, kDefaultSectionFactor);
    return true;
  }
  if (!section.steel || params.coatingKind == kCoatingMortar) return false;
  float sectionFactor = kDefaultSectionFactor;
  // The panel has one thermal value, a resistance or a conductivity by coating kind, so it is
  // passed as both ri and lambda. Beams also pass whether they carry a slab, as the three-sided
  // argument; columns and braces pass 0.
  const float temperature = FindSteelTemperature(kind, n, index, params.coatingKind, params.thermalValue,
                                                 params.thermalValue, params.thickness, params.rating,
                                                 kind == kBeamKind ? BeamHasSlab(*floor, index) : 0, &sectionFactor,
                                                 library);
  store.SetMemberTemp({n, id}, {present[0], present[1], temperature});
  // Stores the section factor that FindSteelTemperature wrote, so the protection entry matches the
  // temperature set just before.
  StoreProtection(store, n, id, params, sectionFactor);
  return true;
}

void AutoFireFloors(int floor) {
  if (AfxMessageBox(LoadResString(kStrFireOverwriteQuestion).GetString(), MB_YESNO) != IDYES) return;
  CDlgFirePara& panel = GetFireParaPanel()->m_dlg;
  const std::optional<FireParams> read = panel.ReadFireParams();
  // A refused panel value ends the command before any floor is read or member changed.
  if (!read) return;
  const FireParams& params = *read;
  const int count = kvq::services::NaturalFloorCount();
  // With five floors and floor 3 current, 0 gives 3 to 3, -1 gives 1 to 5 and 4 gives 4 to 4. The
  // loop clamps the range to the building, so 7 runs no pass.
  int first = floor, last = floor;
  if (floor == 0) first = last = CPModuleInterface::GetCurFloor();
  if (floor < 0) {
    first = 1;
    last = count;
  }
  ModelRelationData& host = *Get();
  // The loop makes other standard floors current in the host data, so the one current before is
  // noted and read again at the end; 0 stands for none.
  const int remembered = host.currentFloor ? *host.currentFloor : 0;
  SteelTemperatureLibrary library;
  for (int n = std::max(first, 1); n <= std::min(last, count); ++n) {
    // AssignFire expects the standard floor of n to be current, so it is read before the members
    // are visited.
    host.ReadFlr(kvq::services::NaturalFloorStandard(n));
    const wepModelFloor* record = PreparedFloor(n);
    if (!record) continue;
    for (int kind : kFireKinds) {
      if (!Ticked(panel, kind)) continue;
      for (int i = 1; i <= MemberCount(*record, kind); ++i) AssignFire(n, MemberId(*record, kind, i), kind, i, params, library);
    }
  }
  if (remembered != 0) host.ReadFlr(remembered);
  UpdateTemperatureParameter();
  RedrawTempView();
}

}  // namespace kvq::coefficients

using namespace kvq::coefficients;

void OnCmdTEMP_AUTOFIRE() {
  EnterTempPage();
  CDlgFirePara& panel = GetFireParaPanel()->m_dlg;
  // The panel's floor buttons act only while the callback is bound, which is from here until
  // picking ends.
  panel.BindAutoFire(AutoFireFloors);
  ShowFireParaPanel();
  SteelTemperatureLibrary library;
  bool assigned = false;
  const CString prompt = LoadResString(kStrFirePickMembers);
  RepeatPicks(prompt.GetString(), [&](const hoxSelection& selection) {
    // AssignPicked stands on the left, so every pick is processed. The flag stays true after the
    // first success, and from then on each pick redraws the labels.
    assigned = AssignPicked(panel, selection, library) || assigned;
    if (!assigned) return;
    const int n = CPModuleInterface::GetCurFloor();
    GraphicFunc::OpenCurrentDB(1);
    DrawTempLabels(n, TempDrawMode());
    GraphicFunc::CloseCurrentDB();
  });
  // Unbound before the panel closes, so that its buttons no longer start an assignment once the
  // command is over.
  panel.BindAutoFire(nullptr);
  CloseFireParaPanel();
  UpdateTemperatureParameter();
}

void OnCmdTEMP_SHOWFIV() {
  EnterTempPage();
  // The flag is changed through the returned reference, so each run of the command switches the
  // view on or off.
  ShowSectionFactorsFlag() = ShowSectionFactorsFlag() ? 0 : 1;
  if (ShowSectionFactorsFlag()) {
    CDlgFireProType dialog;
    // The encasement codes are settled before the factors are drawn. The dialog's result is not
    // looked at: cancelling keeps the codes and still draws the view.
    dialog.DoModal();
  }
  DrawSectionFactorView(ShowSectionFactorsFlag());
}
