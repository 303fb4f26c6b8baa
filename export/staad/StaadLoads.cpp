// The STAAD model's load records: joint loads turned into STAAD's axes in kN and kN·m, member and
// wall-panel loads as STAAD member-load types with positions in metres (a panel's on the member
// along its top edge), and the self weight. The Dead records come before the Live ones.
#include "export/staad/StaadLoads.h"
#include "export/common/OwnSlabNodalLoads.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kvq::staad {

namespace {

using namespace std::string_view_literals;

constexpr int kDeadCase = 0;
constexpr int kLiveCase = 1;
constexpr int kLeftOutLoadType = 2;
constexpr int kColumn = 1;
constexpr int kBeam = 0;
constexpr float kSameValue = 1e-5f;
constexpr float kMm = 1000.0f;

enum Distribution { kPointForce = 0, kPointMoment = 1, kSpreadForce = 2, kSpreadMoment = 3 };

// How one producer's loads are written: members and wall panels differ in a few rows.
struct LoadShape {
  bool wall = false;
  int memberKind = kBeam;
};

void Append(std::deque<StaadLoad>& loads, StaadLoad record, const wchar_t* type, std::vector<float> values) {
  record.type = type;
  record.values = std::move(values);
  loads.push_back(std::move(record));
}

// The records of one member or wall-panel load, by its point count and distribution.
void AppendMemberLoadRecords(const ExportMemberLoad& load, const StaadLoad& record, const LoadShape& shape,
                             std::deque<StaadLoad>& loads) {
  const auto w = [&load](int k) { return load.points[static_cast<std::size_t>(k) - 1].value; };
  const auto d = [&load](int k) { return load.points[static_cast<std::size_t>(k) - 1].position / kMm; };
  const bool alongZ = record.direction == L"Z"sv;
  const auto signZ = [alongZ](float value) { return alongZ ? -value : value; };
  switch (load.pointCount) {
    case 1:
      if (load.distribution == kPointForce) {
        std::vector<float> values{signZ(w(1)), d(1)};
        if (shape.wall) values.push_back(0);
        Append(loads, record, L"CON", values);
      } else if (load.distribution == kPointMoment) {
        Append(loads, record, L"CMOM", {w(1), d(1), 1.0f});
      }
      return;
    case 2:
      if (load.distribution == kSpreadForce) {
        if (std::fabs(w(2) - w(1)) > kSameValue) {
          const bool negate = !shape.wall && alongZ && shape.memberKind == kColumn;
          Append(loads, record, L"TRAP",
                 {negate ? -w(1) : w(1), negate ? -w(2) : w(2), d(1), d(2)});
        } else if (shape.wall || d(2) > d(1)) {
          Append(loads, record, L"UNI", {signZ(w(1)), d(1), d(2), 0});
        }
      } else if (load.distribution == kSpreadMoment) {
        StaadLoad turned = record;
        float w1 = w(1);
        if (turned.direction == L"GX"sv && (shape.wall || shape.memberKind == kBeam)) {
          turned.direction = L"X";
          w1 = -w1;
        }
        Append(loads, turned, L"UMOM", {w1, d(1), d(2), 1.0f, 0});
      }
      return;
    case 3:
      Append(loads, record, L"TRAP", {w(1), w(2), d(1), d(2)});
      Append(loads, record, L"TRAP", {w(2), w(3), d(2), d(3)});
      return;
    case 4: {
      Append(loads, record, L"TRAP", {w(1), w(2), d(1), d(2)});
      const bool sloped = std::fabs(w(2) - w(3)) > kSameValue || (!shape.wall && d(2) <= d(1));
      if (sloped)
        Append(loads, record, L"TRAP", {w(2), w(3), d(2), d(3)});
      else
        Append(loads, record, L"UNI", {w(2), d(2), d(3), 0});
      Append(loads, record, L"TRAP", {w(3), w(4), d(3), d(4)});
      return;
    }
    default:
      return;
  }
}

const wchar_t* CaseName(int caseCode) { return caseCode == kDeadCase ? L"Dead" : L"Live"; }

// The records of one member or wall-panel load of a case on a member. A load whose direction code
// is outside 0 to 5 is reported and gives none.
void AppendLoadOnMember(const ExportMemberLoad& load, int caseCode, int member, const LoadShape& shape,
                        int convertToUniform, std::deque<StaadLoad>& loads) {
  const wchar_t* direction = LoadDirectionName(load.direction);
  if (direction == nullptr) {
    kvq::services::ReportProblem(kStrStaadLoadDirectionSkipped, member, load.direction);
    return;
  }
  StaadLoad record;
  record.caseName = CaseName(caseCode);
  record.kind = L"MEMBER LOAD";
  record.member = member;
  record.direction = direction;
  record.convertToUniform = convertToUniform;
  AppendMemberLoadRecords(load, record, shape, loads);
}

}  // namespace

const wchar_t* LoadDirectionName(int code) {
  static constexpr const wchar_t* kNames[] = {L"X", L"Y", L"Z", L"GX", L"GY", L"GZ"};
  if (code < 0 || code > 5) return nullptr;
  return kNames[code];
}

void AddJointLoads(StaadModel& model, int caseCode) {
  for (const StaadJoint& joint : model.joints)
    for (const ExportNodalLoad& load : joint.loads) {
      if (load.caseCode != caseCode) continue;
      StaadLoad record;
      record.caseName = CaseName(caseCode);
      record.kind = L"JOINT LOAD";
      record.joint = joint.number;
      const auto& v = load.values;
      record.values = {v[1] / 1000.0f, v[2] / 1000.0f, v[0] / 1000.0f, v[4] / 1e6f, v[5] / 1e6f, v[3] / 1e6f};
      model.loads.push_back(std::move(record));
    }
}

void AddWallLoads(StaadModel& model, int caseCode) {
  for (const StaadSurface& surface : model.surfaces)
    for (const ExportMemberLoad& load : surface.loads) {
      if (load.caseCode != caseCode || load.loadType == kLeftOutLoadType) continue;
      AppendLoadOnMember(load, caseCode, surface.topMember, {true, kBeam}, 0, model.loads);
    }
}

void AddMemberLoads(StaadModel& model, int caseCode) {
  for (StaadMember& member : model.members) {
    const float length = static_cast<float>(MemberSpan(model, member) * 1000.0);
    for (ExportMemberLoad& load : member.loads) {
      if (load.caseCode != caseCode || load.loadType == kLeftOutLoadType) continue;
      for (auto& point : load.points) point.position = std::min(point.position, length);
      AppendLoadOnMember(load, caseCode, member.number, {false, member.kind}, member.radius > 1e-5f ? 1 : 0, model.loads);
    }
  }
}

void AddSelfWeightLoad(StaadModel& model) {
  StaadLoad record;
  record.caseName = L"Dead";
  record.kind = L"SW LOAD";
  record.member = -1;
  for (const StaadMember& member : model.members) record.memberList += std::to_wstring(member.number) + L" ";
  record.memberList += L"\n";
  model.loads.push_back(std::move(record));
}

// The loads of the slabs that carry their own (stair slabs), which no member is handed and no
// block of the file puts on a shell, as joint loads of the case on the joints of their nodes.
void AddOwnSlabJointLoads(const ExportModel& exportModel, StaadModel& model, int caseCode) {
  std::map<int, int> jointOfNode;
  for (const StaadJoint& joint : model.joints)
    if (joint.nodeId != 0) jointOfNode.try_emplace(joint.nodeId, joint.number);
  const auto held = [&jointOfNode](int node) { return jointOfNode.count(node) != 0; };
  const kvq::exporter::OwnSlabNodalLoads shares = kvq::exporter::OwnSlabLoadsAtNodes(exportModel, held);
  for (const auto& [node, load] : shares.loads) {
    if (load.caseCode != caseCode) continue;
    StaadLoad record;
    record.caseName = CaseName(caseCode);
    record.kind = L"JOINT LOAD";
    record.joint = jointOfNode.at(node);
    record.values = {0.0f, load.values[2] / 1000.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    model.loads.push_back(std::move(record));
  }
  if (caseCode == kDeadCase && (shares.leftOut[0] != 0 || shares.leftOut[1] != 0))
    kvq::services::ReportProblem(kStrExportOwnSlabLoadsLeftOut, shares.leftOut[0], shares.leftOut[1]);
}

void AddStaadLoads(const ExportModel& exportModel, StaadModel& model) {
  AddJointLoads(model, kDeadCase);
  AddOwnSlabJointLoads(exportModel, model, kDeadCase);
  AddWallLoads(model, kDeadCase);
  AddMemberLoads(model, kDeadCase);
  AddSelfWeightLoad(model);
  AddJointLoads(model, kLiveCase);
  AddOwnSlabJointLoads(exportModel, model, kLiveCase);
  AddWallLoads(model, kLiveCase);
  AddMemberLoads(model, kLiveCase);
}

}  // namespace kvq::staad
