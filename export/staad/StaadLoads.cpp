// The STAAD model's load records: joint loads turned into STAAD's axes in kN and kN·m, member and
// wall-panel loads as STAAD member-load types with positions in metres (a panel's on the member
// along its top edge), and the self weight. They are made from the model each time a block reads
// them, never held: a tall building has millions.
#include "export/staad/StaadLoads.h"
#include "export/common/OwnSlabNodalLoads.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kvq::staad {

namespace {

constexpr int kDeadCase = 0;
constexpr int kLiveCase = 1;
// Loads of this type are left out of joint, wall and member records alike, and their direction is
// not reported either.
constexpr int kLeftOutLoadType = 2;
constexpr int kColumn = 1;
constexpr int kBeam = 0;
// Two intensities no further apart than this count as equal and make a uniform load instead of a
// trapezoid.
constexpr float kSameValue = 1e-5f;
constexpr float kMm = 1000.0f;

// Compared directly with the export model's distribution codes, so the numbers must not change.
enum Distribution { kPointForce = 0, kPointMoment = 1, kSpreadForce = 2, kSpreadMoment = 3 };

// How one producer's loads are written: members and wall panels differ in a few rows.
struct LoadShape {
  bool wall = false;
  int memberKind = kBeam;
};

// Direction codes, in the order of the names in LoadDirectionName.
constexpr std::int8_t kLocalX = 0;
constexpr std::int8_t kLocalZ = 2;
constexpr std::int8_t kGlobalX = 3;

// The records of one member or wall-panel load: at most three.
struct RecordBatch {
  std::array<StaadLoad, 3> records{};
  std::size_t count = 0;
  // The record arrives by value, so one base record can be stamped with several types and value
  // lists.
  void Add(StaadLoad record, StaadLoadType type, StaadLoadValues values) {
    record.type = type;
    record.values = values;
    // A fourth record would be dropped without notice. Four points, the largest case handled, make
    // exactly three.
    if (count < records.size()) records[count++] = record;
  }
};

// The records of one member or wall-panel load, by its point count and distribution.
void MemberLoadRecords(const ExportMemberLoad& load, const StaadLoad& record, const LoadShape& shape, RecordBatch& out) {
  // Points are counted from 1 in these two helpers, and positions come out in metres.
  const auto w = [&load](int k) { return load.points[static_cast<std::size_t>(k) - 1].value; };
  const auto d = [&load](int k) { return load.points[static_cast<std::size_t>(k) - 1].position / kMm; };
  const bool alongZ = record.direction == kLocalZ;
  // Reverses a load along local Z. Single forces and uniform loads use it; two-point trapezoids
  // have their own test, which applies to columns.
  const auto signZ = [alongZ](float value) { return alongZ ? -value : value; };
  switch (load.pointCount) {
    case 1:
      if (load.distribution == kPointForce) {
        StaadLoadValues values{signZ(w(1)), d(1)};
        if (shape.wall) values.push_back(0);
        out.Add(record, StaadLoadType::kCon, values);
      } else if (load.distribution == kPointMoment) {
        out.Add(record, StaadLoadType::kCmom, {w(1), d(1), 1.0f});
      }
      return;
    case 2:
      if (load.distribution == kSpreadForce) {
        // Unequal ends give TRAP with both intensities and then both positions. Equal ends give
        // UNI: 10 and 10 from 0 to 6000 mm is written 10, 0, 6, 0.
        if (std::fabs(w(2) - w(1)) > kSameValue) {
          const bool negate = !shape.wall && alongZ && shape.memberKind == kColumn;
          out.Add(record, StaadLoadType::kTrap,
                 {negate ? -w(1) : w(1), negate ? -w(2) : w(2), d(1), d(2)});
        } else if (shape.wall || d(2) > d(1)) {
          // An equal load of no length on a member gives no record. One can arise when
          // VisitMemberLoads clamps both positions to the member's end. Wall loads are not clamped
          // and are written regardless.
          out.Add(record, StaadLoadType::kUni, {signZ(w(1)), d(1), d(2), 0});
        }
      } else if (load.distribution == kSpreadMoment) {
        StaadLoad turned = record;
        float w1 = w(1);
        // On beams and walls a spread moment about global X is written about local X with its sign
        // reversed, so 5 becomes -5. On a column it stays global.
        if (turned.direction == kGlobalX && (shape.wall || shape.memberKind == kBeam)) {
          turned.direction = kLocalX;
          w1 = -w1;
        }
        out.Add(turned, StaadLoadType::kUmom, {w1, d(1), d(2), 1.0f, 0});
      }
      return;
    // Two trapezoids that meet at the middle point. A triangle of 0, 12, 0 at 0, 3000 and 6000 mm
    // gives 0 to 12 over 0 to 3 m and 12 to 0 over 3 to 6 m.
    case 3:
      out.Add(record, StaadLoadType::kTrap, {w(1), w(2), d(1), d(2)});
      out.Add(record, StaadLoadType::kTrap, {w(2), w(3), d(2), d(3)});
      return;
    case 4: {
      out.Add(record, StaadLoadType::kTrap, {w(1), w(2), d(1), d(2)});
      // The middle part is uniform when its ends are equal: 0, 10, 10, 0 at 0, 2, 4 and 6 m gives
      // a rising trapezoid, a uniform 10 from 2 to 4 m and a falling trapezoid. A member load
      // whose first part has no length takes a trapezoid here even with equal ends.
      const bool sloped = std::fabs(w(2) - w(3)) > kSameValue || (!shape.wall && d(2) <= d(1));
      if (sloped)
        out.Add(record, StaadLoadType::kTrap, {w(2), w(3), d(2), d(3)});
      else
        out.Add(record, StaadLoadType::kUni, {w(2), d(2), d(3), 0});
      out.Add(record, StaadLoadType::kTrap, {w(3), w(4), d(3), d(4)});
      return;
    }
    default:
      return;
  }
}

// A code other than the dead one counts as live, so callers must pass one of the two case codes.
StaadCase CaseOf(int caseCode) { return caseCode == kDeadCase ? StaadCase::kDead : StaadCase::kLive; }

// The direction test keeps codes without a name out of the records. ReportSkippedDirections
// repeats the first two tests and reverses the third, so change them together.
bool Taken(const ExportMemberLoad& load, int caseCode) {
  return load.caseCode == caseCode && load.loadType != kLeftOutLoadType && LoadDirectionName(load.direction) != nullptr;
}

// Visits the records of one member or wall-panel load of a case on a member; false once the
// visitor has asked to stop.
bool VisitLoadOnMember(const ExportMemberLoad& load, int caseCode, int member, const LoadShape& shape, int convertToUniform,
                       const StaadLoadVisitor& visit) {
  StaadLoad record;
  record.loadCase = CaseOf(caseCode);
  record.kind = StaadLoadKind::kMember;
  record.member = member;
  record.direction = static_cast<std::int8_t>(load.direction);
  record.convertToUniform = static_cast<std::uint8_t>(convertToUniform);
  RecordBatch batch;
  MemberLoadRecords(load, record, shape, batch);
  // The visitor gets the batch's own record and may alter it without touching the exported load.
  for (std::size_t k = 0; k < batch.count; ++k)
    if (!visit(batch.records[k])) return false;
  return true;
}

bool VisitJointLoads(const StaadModel& model, int caseCode, const StaadLoadVisitor& visit) {
  for (const StaadJoint& joint : model.joints)
    for (const ExportNodalLoad& load : joint.loads) {
      if (load.caseCode != caseCode || load.loadType == kLeftOutLoadType) continue;
      StaadLoad record;
      record.loadCase = CaseOf(caseCode);
      record.kind = StaadLoadKind::kJoint;
      record.joint = joint.number;
      const auto& v = load.values;
      // Forces go from N to kN and moments from N·mm to kN·m, with the axes turned from x, y, z to
      // y, z, x. Forces of 1000, 2000 and -50000 become FX 2, FY -50 and FZ 1.
      record.values = {v[1] / 1000.0f, v[2] / 1000.0f, v[0] / 1000.0f, v[4] / 1e6f, v[5] / 1e6f, v[3] / 1e6f};
      if (!visit(record)) return false;
    }
  // Copied by value, so a visitor's changes do not reach the stored slab loads, which later passes
  // read again.
  for (StaadLoad record : model.slabJointLoads)
    if (record.loadCase == CaseOf(caseCode) && !visit(record)) return false;
  return true;
}

// A panel's load is handled as a beam load on the surface's top member and is never marked for
// conversion to uniform.
bool VisitWallLoads(const StaadModel& model, int caseCode, const StaadLoadVisitor& visit) {
  for (const StaadSurface& surface : model.surfaces)
    for (const ExportMemberLoad& load : surface.loads)
      if (Taken(load, caseCode) && !VisitLoadOnMember(load, caseCode, surface.topMember, {true, kBeam}, 0, visit))
        return false;
  return true;
}

// Positions beyond the member's length are clamped to it, in the record only.
bool VisitMemberLoads(const StaadModel& model, int caseCode, const StaadLoadVisitor& visit) {
  for (const StaadMember& member : model.members) {
    if (member.loads.empty()) continue;
    // Back to millimetres, the unit of the load positions. The span allows for end offsets, so it
    // can be shorter than the distance between the joints.
    const float length = static_cast<float>(MemberSpan(model, member) * 1000.0);
    for (const ExportMemberLoad& exported : member.loads) {
      if (!Taken(exported, caseCode)) continue;
      ExportMemberLoad load = exported;
      for (auto& point : load.points) point.position = std::min(point.position, length);
      // A member with a radius is curved. The flag set here is what MakeCurvedLoadUniform tests
      // when a block is written.
      if (!VisitLoadOnMember(load, caseCode, member.number, {false, member.kind}, member.radius > 1e-5f ? 1 : 0, visit))
        return false;
    }
  }
  return true;
}

// A member or wall-panel load whose direction code is outside 0 to 5 gives no record; it is
// reported once, by the loads step.
template <class Loads>
void ReportSkippedDirections(const Loads& loads, int caseCode, int member) {
  for (const ExportMemberLoad& load : loads)
    if (load.caseCode == caseCode && load.loadType != kLeftOutLoadType && LoadDirectionName(load.direction) == nullptr)
      kvq::services::ReportProblem(kStrStaadLoadDirectionSkipped, member, load.direction);
}

// The loads of the slabs that carry their own (stair slabs), which no member is handed and no
// block of the file puts on a shell, as joint loads of the case on the joints of their nodes.
void AddOwnSlabJointLoads(const ExportModel& exportModel, StaadModel& model, int caseCode) {
  // Joints made at a point have no node id and are passed over. If two joints named the same node,
  // the first would be kept.
  std::map<int, int> jointOfNode;
  for (const StaadJoint& joint : model.joints)
    if (joint.nodeId != 0) jointOfNode.try_emplace(joint.nodeId, joint.number);
  // Tells the sharing which nodes have a joint to take a load.
  const auto held = [&jointOfNode](int node) { return jointOfNode.count(node) != 0; };
  const kvq::exporter::OwnSlabNodalLoads shares = kvq::exporter::OwnSlabLoadsAtNodes(exportModel, held);
  for (const auto& [node, load] : shares.loads) {
    if (load.caseCode != caseCode) continue;
    StaadLoad record;
    record.loadCase = CaseOf(caseCode);
    record.kind = StaadLoadKind::kJoint;
    // Throws for a node without a joint, so the shares must name only nodes that the test above
    // accepts.
    record.joint = jointOfNode.at(node);
    // Only the vertical force is passed on: export z is STAAD's Y, and N becomes kN.
    record.values = {0.0f, load.values[2] / 1000.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    model.slabJointLoads.push_back(record);
  }
  // The function runs once for each case code, so the report is tied to the dead pass to appear
  // once.
  if (caseCode == kDeadCase && (shares.leftOut[0] != 0 || shares.leftOut[1] != 0))
    kvq::services::ReportProblem(kStrExportOwnSlabLoadsLeftOut, shares.leftOut[0], shares.leftOut[1]);
}

}  // namespace

const wchar_t* StaadCaseName(StaadCase loadCase) {
  switch (loadCase) {
    case StaadCase::kDead: return L"Dead";
    case StaadCase::kLive: return L"Live";
    case StaadCase::kSinking: return L"SINKING SUPPORT";
  }
  return L"";
}

const wchar_t* StaadLoadKindName(StaadLoadKind kind) {
  switch (kind) {
    case StaadLoadKind::kJoint: return L"JOINT LOAD";
    case StaadLoadKind::kMember: return L"MEMBER LOAD";
    case StaadLoadKind::kSelfWeight: return L"SW LOAD";
    case StaadLoadKind::kNone: break;
  }
  return L"";
}

const wchar_t* StaadLoadTypeName(StaadLoadType type) {
  switch (type) {
    case StaadLoadType::kCon: return L"CON";
    case StaadLoadType::kCmom: return L"CMOM";
    case StaadLoadType::kUni: return L"UNI";
    case StaadLoadType::kTrap: return L"TRAP";
    case StaadLoadType::kUmom: return L"UMOM";
    case StaadLoadType::kNone: break;
  }
  return L"";
}

// Null marks a code outside the table, and callers use that as the validity test.
const wchar_t* LoadDirectionName(int code) {
  static constexpr const wchar_t* kNames[] = {L"X", L"Y", L"Z", L"GX", L"GY", L"GZ"};
  if (code < 0 || code > 5) return nullptr;
  return kNames[code];
}

// Returns false when the visitor stopped the walk and true when it reached the end. Joint records
// come first, then wall and member records, then the self weight; the block writers rely on that
// order to write each heading once.
bool ForEachLoadOfCase(const StaadModel& model, StaadCase loadCase, const StaadLoadVisitor& visit) {
  if (loadCase == StaadCase::kSinking) {
    // One record without values stands for the whole settlement case. The displacements themselves
    // are written from the supports.
    StaadLoad settlement;
    settlement.loadCase = StaadCase::kSinking;
    return !model.settlement || visit(settlement);
  }
  const int caseCode = loadCase == StaadCase::kDead ? kDeadCase : kLiveCase;
  if (!VisitJointLoads(model, caseCode, visit) || !VisitWallLoads(model, caseCode, visit) ||
      !VisitMemberLoads(model, caseCode, visit))
    return false;
  if (loadCase != StaadCase::kDead || !model.selfWeight) return true;
  StaadLoad selfWeight;
  selfWeight.loadCase = StaadCase::kDead;
  selfWeight.kind = StaadLoadKind::kSelfWeight;
  // The self weight belongs to no single member.
  selfWeight.member = -1;
  return visit(selfWeight);
}

// The visitor stops at the first record, so a walk cut short means there is one. Loads that
// produce no record do not make a case.
bool HasLoadOfCase(const StaadModel& model, StaadCase loadCase) {
  return !ForEachLoadOfCase(model, loadCase, [](StaadLoad&) { return false; });
}

// The order of this list decides the LOAD numbers in the file.
std::vector<StaadCase> StaadLoadCases(const StaadModel& model) {
  std::vector<StaadCase> cases;
  for (StaadCase loadCase : {StaadCase::kDead, StaadCase::kLive, StaadCase::kSinking})
    if (HasLoadOfCase(model, loadCase)) cases.push_back(loadCase);
  return cases;
}

// Needs the joints, members and surfaces in place, since it looks up nodes and reads their loads.
// The slab loads are cleared first, so a second call does not double them.
void AddStaadLoads(const ExportModel& exportModel, StaadModel& model) {
  model.slabJointLoads.clear();
  for (const int caseCode : {kDeadCase, kLiveCase}) {
    AddOwnSlabJointLoads(exportModel, model, caseCode);
    for (const StaadSurface& surface : model.surfaces) ReportSkippedDirections(surface.loads, caseCode, surface.topMember);
    for (const StaadMember& member : model.members) ReportSkippedDirections(member.loads, caseCode, member.number);
  }
  // Gives the dead case a record even in a model without any other dead load.
  model.selfWeight = true;
}

}  // namespace kvq::staad
