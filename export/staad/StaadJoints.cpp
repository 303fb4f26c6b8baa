// The STAAD model's joints and members: joints numbered in the order members first reach them,
// members and shells drawing their numbers from one sequence.
#include "export/common/ExportGeometry.h"
#include "export/staad/StaadModel.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace kvq::staad {

using kvq::exporter::ExportBar;
using kvq::exporter::ExportNode;
using kvq::exporter::FindExportRecord;

namespace {

// Lengths and coordinates arrive in millimetres and are divided by this. Joint coordinates are
// divided in double, member offsets in float.
constexpr float kMmToM = 1000.0f;
// A joint within this distance of a point in each axis (mm) is the joint at that point.
constexpr double kSamePoint = 1.0;
// Spring stiffnesses at or below this are no spring.
constexpr double kNoSpring = 0.01;
constexpr double kRotationalSpringScale = 1000000.0;
// Three translational stiffnesses followed by three rotational ones. A node's spring list of
// another length counts as no springs.
constexpr int kSpringCount = 6;
// Slightly below pi, so a right angle in radians converts to about 90.0000015 rather than just
// under 90. MemberBeta truncates its result, so a value just under a whole degree would lose that
// degree.
constexpr double kPiOfPrincipalAngle = 3.1415926;

// Shape codes that set the beta angle.
constexpr int kShapeI = 2;
constexpr int kShapeTrapezoid = 11;
constexpr int kShapeRolled = 26;
constexpr int kShapeAngle = 28;

// Gives the joint the next number and turns the axes: export x, y, z become STAAD z, x, y. The
// point (3000, 6000, 4500) becomes x 6, y 4.5, z 3. The rest of the file relies on joint number n
// standing at index n - 1.
StaadJoint& AppendJoint(StaadModel& model, float x, float y, float z) {
  StaadJoint joint;
  joint.number = model.nextJointNumber++;
  // Metres in double precision: single precision would lose the tenth of a millimetre beyond 1 km.
  joint.x = static_cast<double>(y) / kMmToM;
  joint.y = static_cast<double>(z) / kMmToM;
  joint.z = static_cast<double>(x) / kMmToM;
  // The index is keyed by export coordinates in millimetres, as AddJointAtPoint searches it. The
  // size is read before the push, so it is the new joint's own position.
  model.jointIndex.Add(x, y, z, static_cast<int>(model.joints.size()));
  model.joints.push_back(std::move(joint));
  return model.joints.back();
}

double AngleBeta(const kvq::exporter::ExportSection& section, double angle, int shapeType) {
  const std::wstring& name = section.name;
  switch (shapeType) {
    case kShapeI:
      return angle;
    case kShapeTrapezoid:
      return -angle;
    case kShapeRolled: {
      const wchar_t first = name.empty() ? L'\0' : static_cast<wchar_t>(std::towupper(name.front()));
      if (first == L'H') return angle;
      if (first == L'I' || first == L'T' || first == L'[') return -angle;
      // Other names, the empty one included, use the angle formula. The recursion is one level
      // deep because that case returns directly.
      return AngleBeta(section, angle, kShapeAngle);
    }
    case kShapeAngle:
      // The section's principal angle is in radians. At a quarter of pi with a rotation of 30 this
      // gives 45 - 30 + 90 = 105.
      return section.icMain[2] * 180.0 / kPiOfPrincipalAngle - angle + 90.0;
    default:
      return 180.0 - angle;
  }
}

}  // namespace

// Restarts the counters but empties no list. JointPosition takes number - 1 as the index, so the
// joint list must be empty when numbering restarts.
void ResetStaadNumbering(StaadModel& model) {
  model.nextJointNumber = 1;
  model.nextMemberNumber = 1;
  model.nextSurfaceNumber = 1;
  model.userTableCount = 0;
}

// Returns the node's joint number and makes the joint on the first request. Numbers start at 1, so
// 0 tells the caller that the export model has no such node.
int AddJoint(const ExportModel& source, StaadModel& model, int nodeId) {
  if (auto found = model.jointOfNode.find(nodeId); found != model.jointOfNode.end()) return found->second;
  const ExportNode* node = FindExportRecord(source.nodes, nodeId, L"nodes");
  if (node == nullptr) return 0;
  StaadJoint& joint = AppendJoint(model, node->x, node->y, node->z);
  joint.nodeId = nodeId;
  joint.supported = node->hasSupport;
  joint.master = node->master;
  joint.restraints = node->restraints;
  joint.linkedNode = node->linkedNode;
  joint.loads = node->loads;
  // The first three displacements are lengths and go to metres, so 5 becomes 0.005. The others are
  // copied unchanged.
  for (std::size_t k = 0; k < node->forcedDisplacements.size(); ++k)
    joint.displacements.push_back(k < 3 ? node->forcedDisplacements[k] / 1000.0 : node->forcedDisplacements[k]);
  // One stiffness above the threshold keeps the whole set, so the six positions still stand for
  // the six directions.
  if (node->springs.size() == kSpringCount) {
    bool any = false;
    for (double stiffness : node->springs) any = any || stiffness > kNoSpring;
    if (any)
      for (std::size_t k = 0; k < kSpringCount; ++k)
        joint.springs.push_back(k < 3 ? node->springs[k] : node->springs[k] / kRotationalSpringScale);
  }
  model.jointOfNode.emplace(nodeId, joint.number);
  return joint.number;
}

// Reuses a joint within the tolerance, whether it came from a node or a point, and otherwise
// appends one without a node id.
int AddJointAtPoint(StaadModel& model, float x, float y, float z) {
  // Joints hold STAAD axes in metres; the point is in export axes in millimetres.
  int first = -1;
  model.jointIndex.ForEachCandidate(x, y, z, [&](int index) {
    const StaadJoint& joint = model.joints[static_cast<std::size_t>(index)];
    // The stored axes are turned back before comparing: joint z against export x, joint x against
    // y, joint y against z.
    const bool near = std::fabs(double{joint.z} * kMmToM - x) <= kSamePoint &&
                      std::fabs(double{joint.x} * kMmToM - y) <= kSamePoint &&
                      std::fabs(double{joint.y} * kMmToM - z) <= kSamePoint;
    // The lowest index wins, so the result does not depend on the order in which the candidates
    // are visited.
    if (near && (first < 0 || index < first)) first = index;
  });
  if (first >= 0) return model.joints[static_cast<std::size_t>(first)].number;
  // Kept apart from the node ids: a joint at a point is never the joint of a node looked up later.
  return AppendJoint(model, x, y, z).number;
}

int MemberBeta(const ExportModel& source, const ExportBar& bar) {
  auto section = source.sections.find(bar.sectionId);
  if (section == source.sections.end()) return 0;
  const double beta = AngleBeta(section->second, bar.rotationAngle, section->second.shapeType);
  return static_cast<int>(std::trunc(beta));
}

int AddMember(const ExportModel& source, StaadModel& model, const ExportBar& bar) {
  if (auto found = model.memberOfBar.find(bar.id); found != model.memberOfBar.end()) return found->second;
  // A bar with an end node the export model lacks (reported by the joint lookup) makes no member:
  // every block would otherwise name a member the incidences never define.
  const int startJoint = AddJoint(source, model, bar.nodeI);
  const int endJoint = AddJoint(source, model, bar.nodeJ);
  // Tested before a member number is drawn, so a rejected bar leaves no gap in the numbering. The
  // end that was found keeps its joint.
  if (startJoint == 0 || endJoint == 0) return 0;
  StaadMember member;
  member.number = model.nextMemberNumber++;
  member.barId = bar.id;
  member.startJoint = startJoint;
  member.endJoint = endJoint;
  member.section = bar.sectionId;
  member.material = bar.materialId;
  member.kind = bar.barKind;
  // Bars of kind 2 carry no loads into the STAAD model.
  if (bar.barKind != 2) member.loads = bar.memberLoads;
  // Six offsets, the start's three and then the end's three. They stay in export axis order, and
  // MemberSpan turns them.
  for (std::size_t k = 0; k < 3; ++k) {
    member.startOffset[k] = static_cast<float>(bar.endOffsets[k]) / kMmToM;
    member.endOffset[k] = static_cast<float>(bar.endOffsets[k + 3]) / kMmToM;
  }
  member.beta = static_cast<float>(MemberBeta(source, bar));
  member.stiffnessFactor = bar.stiffnessFactor;
  member.startRelease = bar.releaseI;
  member.endRelease = bar.releaseJ;
  if (bar.arcCentreNode != 0) {
    const ExportNode* start = FindExportRecord(source.nodes, bar.nodeI, L"nodes");
    const ExportNode* centre = FindExportRecord(source.nodes, bar.arcCentreNode, L"nodes");
    if (start != nullptr && centre != nullptr)
      member.radius = static_cast<float>(kvq::exporter::NodePlanDistance(*start, *centre)) / kMmToM;
    // The copy is taken before the member is moved into the main list below. A bar with an arc
    // centre is listed here even when a missing node leaves its radius unset.
    model.curvedMembers.push_back(member);
  }
  model.members.push_back(std::move(member));
  model.memberOfBar.emplace(bar.id, model.members.back().number);
  return model.members.back().number;
}

// Joint numbers count from 1. A number out of range gives the origin, not an error.
std::array<float, 3> JointPosition(const StaadModel& model, int number) {
  if (number < 1 || number > static_cast<int>(model.joints.size())) return {};
  const StaadJoint& joint = model.joints[static_cast<std::size_t>(number) - 1];
  return {static_cast<float>(joint.x), static_cast<float>(joint.y), static_cast<float>(joint.z)};
}

// Length in metres between the offset ends, not between the joints. Joints 6 m apart along x, with
// offsets of 0.2 and -0.2 along that axis, give 5.6.
double MemberSpan(const StaadModel& model, const StaadMember& member) {
  const auto a = JointPosition(model, member.startJoint), b = JointPosition(model, member.endJoint);
  const auto& so = member.startOffset;
  const auto& eo = member.endOffset;
  // Export order x, y, z becomes STAAD order, the same turn as in AppendJoint.
  const std::array<float, 3> startOffset{so[1], so[2], so[0]}, endOffset{eo[1], eo[2], eo[0]};
  double sum = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const double d = (double{b[k]} + endOffset[k]) - (double{a[k]} + startOffset[k]);
    sum += d * d;
  }
  return std::sqrt(sum);
}

// Members and shells share one sequence, so the later of the two last numbers counts: 120 and 150
// give 151. With one list empty, the size of the other is its last number, and with both empty the
// result is 1.
int NextNumberAfterMembersAndShells(const StaadModel& model) {
  if (!model.members.empty() && !model.shells.empty())
    return 1 + std::max(model.members.back().number, model.shells.back().number);
  if (!model.shells.empty()) return static_cast<int>(model.shells.size()) + 1;
  return static_cast<int>(model.members.size()) + 1;
}

void AddAllMembers(const ExportModel& source, StaadModel& model) {
  // This order of lists fixes the member numbers, and through them the joint numbers.
  for (const auto* bars : {&source.beams, &source.columns, &source.braces})
    for (const auto& [id, bar] : *bars) AddMember(source, model, bar);
  // Spring nodes that no member reached are joints too.
  for (const auto& [id, node] : source.nodes)
    if (node.springs.size() == kSpringCount) AddJoint(source, model, id);
}

// Run this after the members are made: a slave node without a joint is skipped, while a missing
// master joint is created here. The groups are keyed by the master's joint number, not its node
// id.
void AddSlaveJoints(const ExportModel& source, StaadModel& model) {
  for (const auto& [id, node] : source.nodes) {
    if (node.master <= 0) continue;
    auto slave = model.jointOfNode.find(id);
    if (slave == model.jointOfNode.end()) continue;
    const int slaveJoint = slave->second;
    const int master = AddJoint(source, model, node.master);
    if (master == 0) continue;
    model.slaveJoints[master].push_back(slaveJoint);
  }
}

}  // namespace kvq::staad
