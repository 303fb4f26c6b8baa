// The end-fixity check of the model check stage: members fixed to supports at both ends, joints at
// which every member end is hinged (two kinds repaired on spatial floors), cantilevers hinged at
// their supported end, members hanging free.
#include "building/ModelRelationData.h"
#include "generation/NodeValues.h"
#include "generation/adjust/ModelCheckMarks.h"
#include "generation/adjust/RigidFloorTemperature.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelCheckStringIds.h"

#include <map>
#include <vector>

namespace {

using kvq::gen::DescriptionOf;

constexpr int32_t kHingedEnd = 1;
constexpr int32_t kConnectingBarMark = 2;  // rigid bars the loader adds itself

// Rotation flags of a restraint record (master, second value, UX, UY, UZ, RX, RY, RZ).
constexpr int kRotationX = 5, kRotationY = 6, kRotationZ = 7;

void MarkBar(int code, const CPCL& column) { MarkCheckColumn(code, column); }
void MarkBar(int code, const CPBR& brace) { MarkCheckBrace(code, brace); }

// The texts and codes of the findings of one kind of bar.
struct BarFindings {
  unsigned int fixedBothEnds;
  int fixedBothEndsCode;
  unsigned int hingedCantilever;
  int hingedCantileverCode;
  unsigned int floating;
  int floatingCode;
  unsigned int cantilever;
  int cantileverCode;
};

constexpr BarFindings kColumnFindings{kStrColumnFixedBothEnds, 1003, kStrCantileverColumnHinged, 1007,
                                      kStrColumnFloating,      1010, kStrColumnCantilever,       1013};
constexpr BarFindings kBraceFindings{kStrBraceFixedBothEnds, 1004, kStrCantileverBraceHinged, 1008,
                                     kStrBraceFloating,      1011, kStrBraceCantilever,       1014};

class EndFixityCheck {
 public:
  explicit EndFixityCheck(CPDataSS& store) : store_(store) {}

  void Run() {
    // Two ends a bar: most of what the counts take, made room for at once rather than by doubling.
    const std::size_t beamBars = store_.beamElements.IsEmpty() ? store_.beams.Size() : store_.beamElements.Size();
    ends_.Reserve(2 * (beamBars + store_.columns.Size() + store_.braces.Size()));
    CountBeamElements();
    CountBars(store_.columns, kColumnFindings);
    CountBraces();
    CountWalls();
    CountLinks();
    const auto sum = [](int32_t held, int32_t more) { return held + more; };
    ends_.Seal(sum);
    hinges_.Seal(sum);
    CheckAllHingedJoints();
    CheckBeamElementEnds();
    CheckBarEnds(store_.columns, kColumnFindings, [](const CPCL&) { return false; });
    CheckBarEnds(store_.braces, kBraceFindings,
                 [](const CPBR& brace) { return brace.numberOnFloor == 0 && brace.extraFlag == kConnectingBarMark; });
  }

 private:
  int32_t KindOf(int32_t node) const {
    const CPJD* record = store_.FindNode(node);
    return record != nullptr ? record->kind : 0;
  }
  int EndsAt(int32_t node) const { return ends_.At(node); }
  // An end of a column or brace is held when something else meets there or it stands on a support.
  bool IsHeld(int32_t node) const {
    const int32_t kind = KindOf(node);
    return EndsAt(node) + (kind == kSupportNode || kind == kWallBottomSupportNode ? 1 : 0) > 1;
  }
  void CountEnd(int32_t node, int32_t endCode) {
    ends_.Add(node, 1);
    if (endCode == kHingedEnd) hinges_.Add(node, 1);
  }
  bool BothOnSupports(int32_t nodeI, int32_t nodeJ) const {
    return KindOf(nodeI) == kSupportNode && KindOf(nodeJ) == kSupportNode;
  }

  void CountBeamElements() {
    CountUncutBeams();
    for (const auto& [id, element] : store_.beamElements) {
      CountEnd(element.nodeI, element.endCodeI);
      CountEnd(element.nodeJ, element.endCodeJ);
      if (!BothOnSupports(element.nodeI, element.nodeJ)) continue;
      LogWarning(LoadResString(kStrBeamFixedBothEnds), element.Describe().GetString());
      if (element.member != nullptr) MarkCheckBeam(1002, *element.member);
    }
  }

  // A model whose beams have not been cut into elements (its element table is empty) counts each
  // beam as its one element, so that the joints of columns and braces still see the beams.
  void CountUncutBeams() {
    if (!store_.beamElements.IsEmpty()) return;
    for (const auto& [id, beam] : store_.beams) {
      CountEnd(beam.NodeI(), beam.endCodeI);
      CountEnd(beam.NodeJ(), beam.endCodeJ);
    }
  }

  template <class Table>
  void CountBars(const Table& bars, const BarFindings& findings) {
    for (const auto& [id, bar] : bars) {
      CountEnd(bar.NodeI(), bar.endCodeI);
      CountEnd(bar.NodeJ(), bar.endCodeJ);
      if (!BothOnSupports(bar.NodeI(), bar.NodeJ())) continue;
      LogWarning(LoadResString(findings.fixedBothEnds), DescriptionOf(bar).GetString());
      MarkBar(findings.fixedBothEndsCode, bar);
    }
  }

  // Braces count as the other bars; their hinged ends on spatial floors are remembered for repair.
  void CountBraces() {
    const ModelRelationData* host = Get();
    for (const auto& [id, brace] : store_.braces) {
      if (host == nullptr || !host->IsSpatialFloor(brace.floor)) continue;
      if (brace.endCodeI == kHingedEnd) spatialBraceHinges_[brace.NodeI()].push_back(id);
      if (brace.endCodeJ == kHingedEnd) spatialBraceHinges_[brace.NodeJ()].push_back(id);
    }
    CountBars(store_.braces, kBraceFindings);
  }

  void CountWalls() {
    for (const auto& [id, wall] : store_.walls) {
      if (!wall.mesh) continue;
      for (const auto& point : wall.mesh->points)
        if (point.nodeId != 0) ends_.Add(point.nodeId, 1);
    }
  }

  // Rigid links, node pairs and restraint ties join nodes as member ends do; a tie that leaves the
  // rotations free is a hinge at both of its nodes.
  void CountLinks() {
    for (const auto& [id, node] : store_.nodes) {
      if (node.replacementNode == 0) continue;
      ends_.Add(id, 1);
      ends_.Add(node.replacementNode, 1);
    }
    for (const auto& [id, coupling] : store_.nodeCouplings) ends_.Add(id, 1);
    for (const auto& [id, record] : store_.nodeConstraints) {
      const int32_t master = record[0];
      if (master == 0) continue;
      if (record[kRotationX] == 0 && record[kRotationY] == 0 && record[kRotationZ] == 0) {
        hinges_.Add(id, 1);
        hinges_.Add(master, 1);
      }
      ends_.Add(id, 1);
      ends_.Add(master, 1);
    }
  }

  void CheckAllHingedJoints() {
    for (const auto& [id, count] : ends_.Entries()) {
      if (hinges_.At(id) < count) continue;  // a node without hinged ends reads 0
      CPJD* node = store_.FindNode(id);
      if (node == nullptr || node->kind == kSupportNode) continue;
      if (!RepairSpatialBraceJoint(*node)) {
        LogError(LoadResString(kStrJointAllHinged), DescriptionOf(*node).GetString());
        MarkCheckNode(1005, *node);
      }
    }
  }

  // A spatial-floor joint of hinged braces gets its rotations restrained when it has no restraint
  // record, else the first of its braces is fixed at it. False when neither applies.
  bool RepairSpatialBraceJoint(const CPJD& node) {
    const auto braces = spatialBraceHinges_.find(node.id);
    if (braces == spatialBraceHinges_.end()) return false;
    if (!store_.nodeConstraints.contains(node.id)) {
      kvq::model::NodeConstraint& record = store_.nodeConstraints[node.id];
      record = {};
      record[kRotationX] = record[kRotationY] = record[kRotationZ] = 1;
      LogWarning(LoadResString(kStrSpatialBraceJointRestrained), DescriptionOf(node).GetString());
      MarkCheckNode(1005, node);
      return true;
    }
    CPBR* brace = store_.braces.Find(braces->second.front());
    if (brace == nullptr) return false;
    (brace->NodeI() == node.id ? brace->endCodeI : brace->endCodeJ) = 0;
    LogWarning(LoadResString(kStrSpatialBraceEndFixed), DescriptionOf(node).GetString());
    MarkCheckNode(1005, node);
    return true;
  }

  // Support kinds are not taken into account for beam elements: only what meets at their ends.
  void CheckBeamElementEnds() {
    for (const auto& [id, element] : store_.beamElements) {
      const bool freeI = EndsAt(element.nodeI) <= 1, freeJ = EndsAt(element.nodeJ) <= 1;
      // The description is made only for an element reported: most are not.
      auto report = [&, &element = element](void (*log)(const wchar_t*, ...), unsigned int text, int code) {
        log(LoadResString(text), element.Describe().GetString());
        if (element.member != nullptr) MarkCheckBeam(code, *element.member);
      };
      if ((freeI && element.endCodeJ != 0) || (freeJ && element.endCodeI != 0))
        report(LogError, kStrCantileverBeamHinged, 1006);
      else if (freeI && freeJ)
        report(LogError, kStrBeamElementFloating, 1009);
      else if (freeI || freeJ)
        report(LogWarning, kStrBeamElementCantilever, 1012);
    }
  }

  template <class Table, class Skip>
  void CheckBarEnds(const Table& bars, const BarFindings& findings, Skip skip) {
    for (const auto& [id, bar] : bars) {
      if (skip(bar)) continue;
      const bool heldI = IsHeld(bar.NodeI()), heldJ = IsHeld(bar.NodeJ());
      // The description is made only for a bar reported: most are not.
      auto report = [&, &bar = bar](void (*log)(const wchar_t*, ...), unsigned int text, int code) {
        log(LoadResString(text), DescriptionOf(bar).GetString());
        MarkBar(code, bar);
      };
      if ((!heldI && bar.endCodeJ != 0) || (!heldJ && bar.endCodeI != 0))
        report(LogError, findings.hingedCantilever, findings.hingedCantileverCode);
      else if (!heldI && !heldJ)
        report(LogError, findings.floating, findings.floatingCode);
      else if (!heldI || !heldJ)
        report(LogWarning, findings.cantilever, findings.cantileverCode);
    }
  }

  CPDataSS& store_;
  kvq::gen::NodeValues ends_;    // member ends and links meeting at a node, counted before any check reads them
  kvq::gen::NodeValues hinges_;  // hinged ends among them
  std::map<int32_t, std::vector<int32_t>> spatialBraceHinges_;  // braces hinged there, in order
};

}  // namespace

void CPProcSS::CheckEndFixity() {
  EndFixityCheck(*data).Run();
  kvq::gen::WarnTemperatureInRigidFloors(*data);
}
