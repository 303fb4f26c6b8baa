// The third step of the calculation information: wall-supporting transfer beams, beams defined as
// shells and deep coupling beams become wall plates (vertical shell panels from the beam axis down to
// the beam's bottom) that the wall meshers mesh like walls. Badly supported ends of transfer beams
// are reported, plate corners are tied to the columns under the beam ends, and the grid lines of
// wall sides, plate sides and those columns are split at the new nodes.
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "building/WepModel.h"
#include "generation/adjust/ModelCheckMarks.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "geometry/GeSect.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/WallEdgeLines.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"
#include "tower/Tower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::model;
using kvq::gen::FloorRunningNumbers;

using kvq::gen::DescriptionOf;

namespace {

constexpr int kDeepCouplingRatioParameter = 629;
constexpr int kWallSupportingTransfer = 1;
constexpr int kShellPlate = 1;
constexpr int kHinged = 1;
constexpr int kSectionRectangle = 1;
constexpr int kSectionTapered = 21;
constexpr float kLeastCouplingDepth = 300.0f;
constexpr float kLargestEndRise = 200.0f;
constexpr float kLargestSlope = 0.3f;
constexpr float kLeastPlateSize = 50.0f;
constexpr double kSteelModulus = 206000.0;  // N/mm²

// The measures of a beam's section that decide its plate.
struct BeamSection {
  int kind = 0;
  double width = 0.0;
  double height = 0.0;
  double depth = 0.0;      // from the axis down to the bottom: the smaller end height of a tapered beam
  double steelArea = 0.0;  // of a non-empty encased steel shape
  double area = 0.0;       // read only with a steel area: only a plate's stiffness factor needs it
};

bool ReadSection(const CPBE& beam, BeamSection& out) {
  if (beam.section == nullptr) return false;
  const geSect* section = GetMemberSect(*beam.section);
  if (section == nullptr) return false;
  out.kind = section->ShapeType();
  out.width = section->B();
  out.height = section->H();
  out.depth = out.kind == kSectionTapered ? std::min(section->H(), section->H2()) : section->H();
  const geEncasedSteel* steel = section->EncasedSteel();
  out.steelArea = steel != nullptr && !steel->IsEmpty() ? steel->A() : 0.0;
  // The area comes from the outline, a cost per beam worth saving when no factor needs it.
  if (out.steelArea > 0.0) out.area = section->Ac();
  return true;
}

bool IsVirtualBeam(const CPBE& beam) { return beam.IsSmallSection(); }

// The column or brace standing under a node.
struct MemberBelow {
  int32_t id = 0;
  bool column = false;
};

class TransferBeamStep {
 public:
  explicit TransferBeamStep(CPProcSS& pipeline)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        nodeNumbers_(store_.nodes, store_.floorCount),
        lineNumbers_(store_.gridLines, store_.floorCount) {}

  void Run();

 private:
  void GatherWalls();
  void GatherBarsAndBeams();
  bool PassesAutomaticRule(const CPBE& beam, const BeamSection& section, float largestRatio) const;
  bool IsLevelEnough(const CPBE& beam) const;
  int32_t AddClearedNodeCopy(CPJD copy);
  int32_t BottomNode(const CPBE& beam, int32_t end, const BeamSection& section);
  void MakePlate(CPBE& beam, const BeamSection& section);
  void CheckTransferEnd(const CPBE& beam, const BeamSection& section, int32_t end, int32_t bottomCorner);
  void TieToColumnBelow(const CPBE& beam, const BeamSection& section, int32_t end, int32_t bottomCorner);

  CPProcSS& pipeline_;
  CPDataSS& store_;
  FloorRunningNumbers nodeNumbers_;
  FloorRunningNumbers lineNumbers_;
  std::set<int32_t> wallTopLines_;
  std::set<int32_t> wallTopNodes_;
  std::set<int32_t> splitLines_;
  std::set<std::pair<int32_t, int32_t>> offsetWalls_;  // (floor, number on floor)
  bool membersGathered_ = false;                       // the three tables below
  std::map<int32_t, MemberBelow> memberBelow_;         // node → the column or brace standing under it
  std::map<std::pair<int32_t, int32_t>, int32_t> columnsByNumber_;
  std::map<int32_t, std::vector<int32_t>> beamsAtNode_;
  std::set<int32_t> plateNodes_;
  std::set<int32_t> movedFloors_;
};

// A wall's edges are walked once for the three asked of it.
void TransferBeamStep::GatherWalls() {
  std::array<std::vector<int32_t>, 4> edgeLines;
  for (const auto& [id, wall] : store_.walls) {
    if (wall.HasOffset()) offsetWalls_.insert({wall.floor, wall.numberOnFloor});
    EachEdgeGridLines(wall, edgeLines);
    for (int32_t line : edgeLines[kTopEdge]) {
      wallTopLines_.insert(line);
      if (const CPWG* top = store_.FindGridLine(line)) wallTopNodes_.insert({top->nodeI, top->nodeJ});
    }
    for (const int32_t edge : {kSideIEdge, kSideJEdge}) {
      const std::vector<int32_t>& side = edgeLines[static_cast<std::size_t>(edge)];
      splitLines_.insert(side.begin(), side.end());
    }
  }
}

void TransferBeamStep::GatherBarsAndBeams() {
  membersGathered_ = true;
  for (const auto& [id, column] : store_.columns) {
    if (column.gridLine == nullptr) continue;
    memberBelow_[column.NodeI()] = {id, true};
    columnsByNumber_[{column.floor, column.numberOnFloor}] = id;
  }
  for (const auto& [id, brace] : store_.braces)
    if (brace.gridLine != nullptr) memberBelow_.try_emplace(brace.NodeI(), MemberBelow{id, false});

  auto special = [](const CPBE& beam) { return beam.specialKind == kWallSupportingTransfer || IsVirtualBeam(beam); };
  for (const auto& [id, beam] : store_.beams) {
    if (beam.gridLine == nullptr || !special(beam)) continue;
    for (int32_t node : {beam.NodeI(), beam.NodeJ()}) beamsAtNode_[node].push_back(id);
  }
  for (const auto& [id, beam] : store_.beams) {
    if (beam.gridLine == nullptr || special(beam)) continue;
    for (int32_t node : {beam.NodeI(), beam.NodeJ()})
      if (auto at = beamsAtNode_.find(node); at != beamsAtNode_.end()) at->second.push_back(id);
  }
}

// Coupling beams of shear walls, deep enough for their span, become plates by themselves.
bool TransferBeamStep::PassesAutomaticRule(const CPBE& beam, const BeamSection& section, float largestRatio) const {
  if (beam.couplingBeam == 0 || beam.endCodeI == kHinged || beam.endCodeJ == kHinged) return false;
  if (section.height < kLeastCouplingDepth) return false;
  const double depth = std::max(section.height, 1.0);
  double ratio = beam.Length(0) / depth;
  wepModelFloor* floor = wepProjectInfo::Instance().FloorAt(beam.floor - 1);
  const wepBeamSeg* segment = floor ? floor->BeamSegAt(beam.numberOnFloor - 1) : nullptr;
  if (const wepWallBeamRelation* relation = segment ? segment->WallBeamRelation() : nullptr) {
    auto allOffset = [&](const std::vector<int32_t>& walls) {
      return !walls.empty() && std::all_of(walls.begin(), walls.end(), [&](int32_t wall) {
        return offsetWalls_.count({beam.floor, wall + 1}) != 0;
      });
    };
    if (allOffset(relation->firstWalls) || allOffset(relation->secondWalls)) return false;
    ratio = relation->length / depth;
  }
  return ratio <= largestRatio;
}

// Beams whose ends differ much in height stay beams.
bool TransferBeamStep::IsLevelEnough(const CPBE& beam) const {
  const CPJD* i = store_.FindNode(beam.NodeI());
  const CPJD* j = store_.FindNode(beam.NodeJ());
  if (i == nullptr || j == nullptr) return false;
  const float rise = std::fabs(i->z - j->z);
  const float plan = beam.Length(1);
  return rise <= kLargestEndRise && plan > 0.0f && rise / plan <= kLargestSlope;
}

// Stores a copy of a node as a new node of no host member, with no mass, loads or rigid floor.
int32_t TransferBeamStep::AddClearedNodeCopy(CPJD copy) {
  copy.numberOnFloor = 0;
  copy.hostEntityId = 0;
  copy.rigidFloor = 0;
  copy.nodeValue = 0.0f;
  copy.addedMass = {};
  copy.loads.clear();
  int* counter = nodeNumbers_.At(copy.floor);
  if (counter == nullptr) {
    LogWarning(LoadResString(kStrFloorBeyondCounters), copy.floor, DescriptionOf(copy).GetString());
    return kUnsetId;
  }
  return store_.FindOrAddNode(copy, *counter, -1);
}

// The plate's bottom node under a beam end; on the floor of the first tower floor below when the
// beam is as deep as its storey.
int32_t TransferBeamStep::BottomNode(const CPBE& beam, int32_t end, const BeamSection& section) {
  const CPJD* node = store_.FindNode(end);
  if (node == nullptr) return kUnsetId;
  CPJD copy = *node;
  Point3f at = store_.GetNodeCoord(end);
  at.z -= static_cast<float>(section.depth);
  copy.SetPosition(at);
  copy.tower = beam.tower;
  const StructureTowerInfo::STow* tower = StructureTowerInfo::GetSTow(beam.floor, beam.tower);
  if (tower != nullptr && section.height >= tower->nTowH && !tower->vDownTow.empty()) {
    copy.floor = tower->vDownTow.front().floor;
    movedFloors_.insert(copy.floor);
  }
  return AddClearedNodeCopy(copy);
}

void TransferBeamStep::MakePlate(CPBE& beam, const BeamSection& section) {
  // What the plates ask of the members around them is gathered for the first plate, as most models
  // make none; the store is as it was when the step began until then.
  if (!membersGathered_) GatherBarsAndBeams();
  const int32_t endI = beam.NodeI(), endJ = beam.NodeJ();
  const int32_t bottomI = BottomNode(beam, endI, section);
  const int32_t bottomJ = BottomNode(beam, endJ, section);
  if (bottomI == kUnsetId || bottomJ == kUnsetId) return;

  auto plate = std::make_shared<CPWA>();
  static_cast<CPGJ&>(*plate) = static_cast<const CPGJ&>(beam);
  plate->id = -beam.id;
  plate->thickness = static_cast<int32_t>(section.width);
  if (section.steelArea > 0.0 && beam.material != nullptr && section.area > 0.0) {
    const double modulus = beam.material->ElasticModulus();
    plate->factor = static_cast<float>(
        ((section.area - section.steelArea) * modulus + kSteelModulus * section.steelArea) / (section.area * modulus));
  }
  plate->corners = {bottomI, bottomJ, endJ, endI};

  int* counter = lineNumbers_.At(beam.floor);
  if (counter == nullptr) return;
  auto addLine = [&](int32_t from, int32_t to, int32_t number) {
    CPWG line = *beam.gridLine;
    line.nodeI = from;
    line.nodeJ = to;
    line.arcCentre = 0;
    line.pairedLine = 0;
    line.numberOnFloor = number;
    return store_.AddGridLine(line, *counter);
  };
  const int32_t bottom = addLine(bottomI, bottomJ, beam.gridLine->numberOnFloor);
  const int32_t sideI = addLine(endI, bottomI, -1);
  const int32_t sideJ = addLine(endJ, bottomJ, -1);
  plate->boundary = {beam.gridLine->id, bottom, sideI, sideJ};
  plate->lineLoads[beam.gridLine->id] = beam.lineLoads;
  beam.shellWall = plate;
  plateNodes_.insert({bottomI, bottomJ, endI, endJ});
  splitLines_.insert({sideI, sideJ});

  for (int32_t end : {endI, endJ})
    if (auto below = memberBelow_.find(end); below != memberBelow_.end() && below->second.column)
      if (const CPCL* column = store_.columns.Find(below->second.id)) splitLines_.insert(column->gridLine->id);

  if (beam.specialKind != kWallSupportingTransfer) return;
  CheckTransferEnd(beam, section, endI, bottomI);
  CheckTransferEnd(beam, section, endJ, bottomJ);
}

// An end of a wall-supporting transfer beam should stand on a column or brace, or be continued by
// transfer beams; it is then tied to the column under it.
void TransferBeamStep::CheckTransferEnd(const CPBE& beam, const BeamSection& section, int32_t end,
                                        int32_t bottomCorner) {
  if (wallTopNodes_.count(end) != 0) return;
  if (memberBelow_.count(end) == 0) {
    ModelRelationData* host = Get();
    const auto at = beamsAtNode_.find(end);
    const std::vector<int32_t> none;
    const std::vector<int32_t>& others = at != beamsAtNode_.end() ? at->second : none;
    int w = 0;
    if (host != nullptr && host->naturalToStandard != nullptr && host->naturalCount != nullptr && beam.floor >= 1 &&
        beam.floor <= *host->naturalCount) {
      host->ReadFlr(host->naturalToStandard[beam.floor - 1]);
      auto axisOf = [host](const CPBE& b) -> int32_t {
        const auto number = static_cast<std::size_t>(b.numberOnFloor);
        return b.numberOnFloor >= 1 && number <= host->beams.size() ? host->GridAxisKey(host->beams[number - 1]) : 0;
      };
      const int32_t axis = axisOf(beam);
      for (int32_t otherId : others) {
        const CPBE* other = store_.beams.Find(otherId);
        if (otherId == beam.id || other == nullptr) continue;
        if (axis != 0 && axisOf(*other) == axis) {
          if (other->specialKind == kWallSupportingTransfer) {
            w = static_cast<int>(others.size());
            break;
          }
        } else if (other->specialKind == kWallSupportingTransfer) {
          ++w;
        }
      }
    }
    if (w < 2 && w < static_cast<int>(others.size()) - 1) {
      LogWarning(LoadResString(kStrTransferBeamEndUnsupported), DescriptionOf(beam).GetString());
      MarkCheckBeam(1017, beam);
    }
  }
  TieToColumnBelow(beam, section, end, bottomCorner);
}

void TransferBeamStep::TieToColumnBelow(const CPBE& beam, const BeamSection& section, int32_t end,
                                        int32_t bottomCorner) {
  const CPJD* node = store_.FindNode(end);
  if (node == nullptr || node->floor != beam.floor || node->numberOnFloor == 0) return;
  const int32_t column = std::abs(StructModelRelationExport::JColumn(beam.floor, node->numberOnFloor));
  if (column == 0) return;
  if (const auto at = beamsAtNode_.find(end); at != beamsAtNode_.end()) {
    for (int32_t otherId : at->second) {
      const CPBE* other = store_.beams.Find(otherId);
      if (otherId == beam.id || other == nullptr) continue;
      const int32_t farEnd = other->NodeI() + other->NodeJ() - end;
      if (memberBelow_.count(farEnd) != 0 && other->specialKind == kWallSupportingTransfer) return;
    }
  }
  const auto byNumber = columnsByNumber_.find({beam.floor, column});
  if (byNumber == columnsByNumber_.end()) return;
  const CPCL* below = store_.columns.Find(byNumber->second);
  const CPJD* top = below ? store_.FindNode(below->NodeI()) : nullptr;
  if (top == nullptr) return;
  CPJD copy = *top;
  Point3f at = store_.GetNodeCoord(below->NodeI());
  at.z -= static_cast<float>(section.height);
  copy.SetPosition(at);
  const int32_t tie = AddClearedNodeCopy(copy);
  if (tie == kUnsetId) return;
  // Where the column's point is the plate corner itself, the corner needs no link to itself.
  if (tie != bottomCorner)
    if (CPJD* corner = store_.FindNode(bottomCorner)) corner->replacementNode = tie;
  plateNodes_.insert(tie);
  splitLines_.insert(below->gridLine->id);
}

void TransferBeamStep::Run() {
  GatherWalls();
  const float largestRatio = kvqGetPvel(kDeepCouplingRatioParameter)->Float();

  for (auto& [id, beam] : store_.beams) {
    if (beam.gridLine == nullptr || beam.ArcCentreNode() != 0) continue;
    BeamSection section;
    if (!ReadSection(beam, section)) continue;
    const bool steelConcrete = beam.material != nullptr && beam.material->Kind() == CPMat::kSteelConcrete;
    if (section.kind != kSectionRectangle && section.kind != kSectionTapered && !steelConcrete) continue;
    if (wallTopLines_.count(beam.gridLine->id) != 0) {
      if (beam.specialKind == kWallSupportingTransfer) {
        LogWarning(LoadResString(kStrTransferBeamOnWallTop), DescriptionOf(beam).GetString());
        MarkCheckBeam(1015, beam);
      }
      continue;
    }
    if (beam.specialKind != kWallSupportingTransfer && beam.shellConversion != kShellPlate &&
        !PassesAutomaticRule(beam, section, largestRatio))
      continue;
    if (!IsLevelEnough(beam)) continue;
    if (beam.specialKind == kWallSupportingTransfer && IsVirtualBeam(beam)) {
      LogWarning(LoadResString(kStrVirtualTransferBeam), DescriptionOf(beam).GetString());
      MarkCheckBeam(1016, beam);
    }
    if (section.width <= kLeastPlateSize || section.height <= kLeastPlateSize) continue;
    MakePlate(beam, section);
  }

  std::vector<CPJD> nodes;
  for (int32_t id : plateNodes_)
    if (const CPJD* node = store_.FindNode(id)) nodes.push_back(*node);
  for (const auto& [id, column] : store_.columns)
    if (column.gridLine != nullptr && movedFloors_.count(column.floor) != 0) splitLines_.insert(column.gridLine->id);
  SplitGridLinesAtNodes(pipeline_, splitLines_, nodes);
}

}  // namespace

void CPProcSS::ProcessTransferBeams() { TransferBeamStep(*this).Run(); }
