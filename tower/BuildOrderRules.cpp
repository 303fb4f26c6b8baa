// Which floors the construction order builds together with floors above them: standard floors
// holding transfer members, and natural floors whose beams carry a column or brace of the floor
// above.
#include "tower/BuildOrderRules.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationExport.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/FloorModelData.h"
#include "services/LogManager.h"
#include "services/NaturalFloors.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

using kvq::services::NaturalFloorBase;
using kvq::services::NaturalFloorHeight;
using kvq::specdef::DefinitionKind;
using kvq::specdef::MemberProperties;
using kvq::specdef::MemberPropertyReader;

namespace kvq::tower {

namespace {

// A brace end, a beam end or a column foot counts as at a level within this distance of it, mm.
constexpr double kLevelTolerance = 50.0;
// A height code of a brace end meaning the joint's top (the storey height plus the joint's
// elevation offset).
constexpr int kJointTopCode = 1;

// Each standard floor that a natural floor uses, with the highest natural floor on it.
std::map<int, int> HighestFloorOfEachStandard() {
  std::map<int, int> highest;
  for (int floor = 1; floor <= kvq::services::NaturalFloorCount(); ++floor)
    if (const int standard = kvq::services::NaturalFloorStandard(floor); standard > 0) highest[standard] = floor;
  return highest;
}

void LogRule(unsigned int stringId, int a, int b) { LogInfo(LoadResString(stringId).GetString(), a, b); }
void LogRule(unsigned int stringId, int a, int b, int c) { LogInfo(LoadResString(stringId).GetString(), a, b, c); }

// The number (from 1) of the first member whose special definition makes it a transfer member, 0
// when none. Each record is read into a fresh one: a member without a definition keeps its
// defaults and is no transfer member. One reader for the floor's members of the kind: one look-up
// of a member finds all its definition's properties.
template <class Record, class Member, class Test>
int FirstTransferMember(const std::vector<Member>& members, DefinitionKind kind,
                        void (*read)(const MemberProperties&, Record&), Test isTransfer) {
  const MemberPropertyReader definitions(kind, false);
  for (std::size_t m = 0; m < members.size(); ++m) {
    Record record;
    read(definitions.Find(members[m].id), record);
    if (isTransfer(record)) return static_cast<int>(m + 1);
  }
  return 0;
}

bool IsTransferBeam(const SpecialDefine::SBeam& r) { return std::abs(r.transferBeam) == 1 || std::abs(r.transferBeam) == 2; }
bool IsTransferBrace(const SpecialDefine::SBrace& r) { return std::abs(r.horizontalTransfer) == 1; }

// Whether the standard floor holds a transfer member; logs the first one.
bool HoldsTransferMember(const CSMLayData& floor, int highest, int transferFloor) {
  if (const int beam = FirstTransferMember(floor.hostBeams, DefinitionKind::kBeam, &GetSBeam, IsTransferBeam)) {
    LogRule(kStrBuildOrderTransferBeam, highest, beam);
    return true;
  }
  const bool transferColumnsCount = highest >= transferFloor;
  auto isTransferColumn = [transferColumnsCount](const SpecialDefine::SColumn& r) {
    return std::abs(r.horizontalTransfer) == 1 || (transferColumnsCount && r.transferColumn != 0);
  };
  if (const int column =
          FirstTransferMember(floor.hostColumns, DefinitionKind::kColumn, &GetSColumn, isTransferColumn)) {
    LogRule(kStrBuildOrderTransferColumn, highest, column);
    return true;
  }
  if (const int brace = FirstTransferMember(floor.hostBraces, DefinitionKind::kBrace, &GetSBrace, IsTransferBrace)) {
    LogRule(kStrBuildOrderTransferBrace, highest, brace);
    return true;
  }
  return false;
}


// Level of a brace end of natural floor `floor` at one of its joints, mm above the project's zero.
double BraceEndLevel(const CSMLayData& data, int floor, int heightCode, int joint) {
  const double offset = heightCode == kJointTopCode
                            ? data.hostJoints[static_cast<std::size_t>(joint - 1)].dz + NaturalFloorHeight(floor)
                            : heightCode;
  return offset + NaturalFloorBase(floor) * 1000.0;
}

// The levels of the ends of the lower floor's braces at a joint.
std::vector<double> BraceEndLevelsAt(CSMLayData& lower, int lowerFloor, int joint) {
  std::vector<double> levels;
  const auto* braces = lower.BracesAtJoint(joint);
  for (int k = 0; braces != nullptr && k < braces->count; ++k) {
    const kvqhost::HostBrace& brace = lower.hostBraces[static_cast<std::size_t>(braces->members[k] - 1)];
    if (brace.jointI == joint) levels.push_back(BraceEndLevel(lower, lowerFloor, brace.heightI, joint));
    if (brace.jointJ == joint) levels.push_back(BraceEndLevel(lower, lowerFloor, brace.heightJ, joint));
  }
  return levels;
}

// Whether only beams of the lower floor meet at its joint: some beam, and no column, no wall.
bool OnlyBeamsMeetAt(CSMLayData& lower, int lowerFloor, int joint) {
  if (joint == 0 || StructModelRelationExport::JColumn(lowerFloor, joint) != 0) return false;
  const auto* beams = lower.BeamsAtJoint(joint);
  const auto* walls = lower.WallsAtJoint(joint);
  return beams != nullptr && beams->count > 0 && lower.ColumnOnJoint(joint) == 0 && walls != nullptr &&
         walls->count == 0;
}

// The first column of natural floor k standing on the beams of the floor below, 0 when none.
int FirstColumnOnBeams(const CSMLayData& upper, int k, CSMLayData& lower, int m) {
  for (std::size_t c = 0; c < upper.hostColumns.size(); ++c) {
    const int column = static_cast<int>(c + 1);
    if (StructModelRelationExport::GJDwFlr(kColumnKind, k, column) != m) continue;
    const kvqhost::HostColumn& record = upper.hostColumns[c];
    const int joint = StructModelRelationExport::JDMap(k, record.joint, m);
    if (!OnlyBeamsMeetAt(lower, m, joint)) continue;
    const int foot = static_cast<int>(NaturalFloorBase(k) * 1000.0 + record.bottom);
    const std::vector<double> braceEnds = BraceEndLevelsAt(lower, m, joint);
    if (std::any_of(braceEnds.begin(), braceEnds.end(), [foot](double level) {
          return std::abs(static_cast<int>(level) - foot) <= kLevelTolerance;
        }))
      continue;
    return column;
  }
  return 0;
}

// Level of the end at `joint` of a beam of natural floor m, mm above the project's zero.
double BeamEndLevel(const CSMLayData& lower, int m, int beam, int joint) {
  const kvqhost::HostBeam& record = lower.hostBeams[static_cast<std::size_t>(beam - 1)];
  const kvqhost::HostGrid& grid = lower.hostGridLines[static_cast<std::size_t>(record.grid - 1)];
  const int endOffset = grid.jointI == joint ? record.dzI : record.dzJ;
  return NaturalFloorBase(m) * 1000.0 + NaturalFloorHeight(m) +
         lower.hostJoints[static_cast<std::size_t>(joint - 1)].dz + endOffset;
}

// The first brace of natural floor k whose lower end stands on the beams of the floor below, 0
// when none.
int FirstBraceOnBeams(const CSMLayData& upper, int k, CSMLayData& lower, int m) {
  for (std::size_t b = 0; b < upper.hostBraces.size(); ++b) {
    const int brace = static_cast<int>(b + 1);
    if (StructModelRelationExport::GJDwFlr(kBraceKind, k, brace) != m) continue;
    const kvqhost::HostBrace& record = upper.hostBraces[b];
    // End levels from the floor bottom: a height code of 1 is the joint's top.
    auto endOffset = [&](int code, int joint) {
      return code == kJointTopCode ? upper.hostJoints[static_cast<std::size_t>(joint - 1)].dz + NaturalFloorHeight(k)
                                   : code;
    };
    const int g = endOffset(record.heightI, record.jointI);
    const int h = endOffset(record.heightJ, record.jointJ);
    const int lowerEnd = h < g ? record.jointJ : record.jointI;
    const int joint = StructModelRelationExport::JDMap(k, lowerEnd, m);
    if (!OnlyBeamsMeetAt(lower, m, joint)) continue;
    const double level = std::min(g, h) + NaturalFloorBase(k) * 1000.0;
    auto near = [level](double other) { return std::fabs(other - level) <= kLevelTolerance; };
    const std::vector<double> braceEnds = BraceEndLevelsAt(lower, m, joint);
    if (std::any_of(braceEnds.begin(), braceEnds.end(), near)) continue;
    const auto* beams = lower.BeamsAtJoint(joint);
    bool onBeamEnd = false;
    for (int n = 0; n < beams->count && !onBeamEnd; ++n) onBeamEnd = near(BeamEndLevel(lower, m, beams->members[n], joint));
    if (onBeamEnd) return brace;
  }
  return 0;
}

// Adds to the supporting floors each floor below natural floor k (on the standard floor held by
// upper) that carries one of k's columns or braces on its beams; logs the first of each.
void FindSupportingFloorsBelow(const CSMLayData& upper, int k, std::set<int>& supporting) {
  std::vector<std::int32_t> below;
  StructModelRelationExport::RelDwFlr(k, below);
  for (const int m : below) {
    CSMLayData lower;
    lower.LoadFloorModel(m);
    if (const int column = FirstColumnOnBeams(upper, k, lower, m)) {
      supporting.insert(m);
      LogRule(kStrBuildOrderColumnOnBeams, k, column, m);
    }
    if (supporting.count(m) != 0) continue;
    if (const int brace = FirstBraceOnBeams(upper, k, lower, m)) {
      supporting.insert(m);
      LogRule(kStrBuildOrderBraceOnBeams, k, brace, m);
    }
  }
}

}  // namespace

BuildOrderRuleSets FindBuildOrderRuleSets(int transferFloor) {
  BuildOrderRuleSets sets;
  for (const auto& [standard, highest] : HighestFloorOfEachStandard()) {
    CSMLayData floor;
    floor.LoadFloorModel(-standard);
    if (HoldsTransferMember(floor, highest, transferFloor)) {
      sets.transfer.insert(standard);
      continue;
    }
    for (int k = 1; k <= highest; ++k)
      if (kvq::services::NaturalFloorStandard(k) == standard) FindSupportingFloorsBelow(floor, k, sets.supporting);
  }
  return sets;
}

}  // namespace kvq::tower
