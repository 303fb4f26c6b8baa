// The bars of the export model: every segment of the analysis model's beams, columns and braces
// becomes one element (with hinge connectors and a middle node where asked), a rigid connector, a
// link, or an omission the log names; then the bars' log, the steps on their loads and links, and
// their orientation nodes.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/ElementLoads.h"
#include "export/abaqus/model/OrientationText.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/TextStream.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace kvq::abaqus {

namespace {

constexpr int kHandOverKind = 5;
constexpr int kB32 = 2;
constexpr int kSteelMaterial = 2;
constexpr int kInitialRebarGrade = 2;
constexpr double kLeastRebarArea = 1e-6;
constexpr double kFallbackRebarRatio = 0.05;
constexpr float kLevelColumn = 10;         // mm: a column segment this flat makes no element
constexpr double kSmallSectionSide = 101;  // mm
constexpr float kMetresPerMm = 0.001f;

bool IsStandardKind(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 11:
    case 28:
    case 29: return true;
    default: return false;
  }
}

Vec3 PositionOf(const DataModel& model, int id) {
  const auto node = model.m_mapNode.find(id);
  return node == model.m_mapNode.end() ? Vec3{} : Vec3{node->second.x, node->second.y, node->second.z};
}

}  // namespace

// What differs between the beam, column and brace converters.
struct FeaInfoReader::BarFamily {
  int elementKind = 0;
  DataModel::PairMap<DmShortElement> DataModel::*shorts = nullptr;
  std::map<FloorMember, int> FeaInfoReader::*failures = nullptr;
  int rebarLimit = 0;
  const wchar_t* orientationFormat = L"%s%.2f,%.2f,%.2f";
  bool indexed = false;       // columns are indexed by tower, floor, kind and segment
  bool ownReference = false;  // beams refer to themselves when they get no equivalent steel
  bool handOver = false;      // the elasto-plastic hand-over's members
};

// One segment as the converters see it.
struct FeaInfoReader::BarSegment {
  int key = 0;
  int nodeI = 0;
  int nodeJ = 0;
  int hingeI = 0;
  int hingeJ = 0;
  std::array<float, 3> offsetI{};
  std::array<float, 3> offsetJ{};
  const model::LineLoadList* loads = nullptr;
  const CPBar* member = nullptr;
  float length = 0;
  bool smallSection = false;
  bool shellBeam = false;
};

namespace {

// A hinge node of the hand-over lies 0.001 of the way to the other end, each offset at least 1e-4.
double HingeOffset(double towards) {
  const double offset = 0.001 * towards;
  if (std::fabs(offset) > 1e-4) return offset;
  return offset < 0 ? -1e-4 : 1e-4;
}

}  // namespace

void FeaInfoReader::ReadBars(DataModel& model, const CPDataSS& store, const CString& jobFolder) {
  m_mapStandardSection.clear();
  m_mapSectionShare.clear();
  ConvertBars(model, store, jobFolder);
  m_mapStandardSection.clear();
  // An arena stays while elements hold entries from it.
  m_mapSectionShare.clear();
}

const FeaInfoReader::SectionShare& FeaInfoReader::SharedSection(const CString& key) {
  auto [at, added] = m_mapSectionShare.try_emplace(key);
  if (added) at->second.name = key;
  return at->second;
}

void FeaInfoReader::ConvertBars(DataModel& model, const CPDataSS& store, const CString& jobFolder) {
  SetRebarLimits(model);
  auto log = TextStream::Open((jobFolder + L"log.txt").GetString(), L"a");
  m_mapBeamRebarFail.clear();
  m_mapColumnRebarFail.clear();
  m_mapBraceRebarFail.clear();
  if (model.m_nAnalysisKind == kHandOverKind)
    for (const auto& [tower, floors] : model.m_mapTowerFloors)
      for (int floor : floors)
        for (int kind = 0; kind < 3; ++kind) model.m_mapBarIndex[tower][floor][kind];
  if (InitBeamData() == 0) return;

  if (model.m_nAnalysisKind == kHandOverKind) {
    ConvertBeamMembersEP(model, store);
    ConvertColumnMembersEP(model, store);
    ConvertBraceMembersEP(model, store);
  } else {
    ConvertBeamSegments(model, store);
    ConvertColumnSegments(model, store);
    ConvertBraceSegments(model, store);
  }
  if (log) WriteBarLog(model, *log);
  log.reset();
  ReadLinkedNodes(model, store);
  ReadNodeConstraintLinks(model, store);
  if (model.m_nBeamLoadMode == 1) {
    ComputeSlabLoadShares(model, store);
    SumElementLineLoads(model);
  } else {
    LumpBarLoadsToNodes(model);
  }
  AssignOrientationNodes(model);
}

void FeaInfoReader::ConvertBeamSegments(DataModel& model, const CPDataSS& store) {
  const BarFamily family{
      0, &DataModel::m_mapShortBeam, &FeaInfoReader::m_mapBeamRebarFail, m_nBeamRebarLimit, L"%s%f,%f,%f", false, true};
  for (const auto& [key, element] : store.beamElements) {
    const CPBE* beam = element.member;
    if (beam == nullptr) continue;
    BarSegment segment{key,
                       element.nodeI,
                       element.nodeJ,
                       element.endCodeI,
                       element.endCodeJ,
                       element.offsetI,
                       element.offsetJ,
                       &element.lineLoads,
                       beam,
                       element.Length(0)};
    segment.shellBeam = beam->shellWall != nullptr;
    const FloorMember member{beam->floor, beam->numberOnFloor};
    if (model.m_bIgnoreMinor != 0) {
      if (const auto minor = model.m_mapMinorMember.find(member); minor != model.m_mapMinorMember.end()) {
        const std::vector<int>& targets = minor->second.targetJoints;
        float dead = 0, live = 0;
        SumVerticalLineLoads(element.lineLoads, segment.length * kMetresPerMm, dead, live);
        for (const auto& [type, total] : {std::pair{kDeadLoad, dead}, std::pair{kLiveLoad, live}}) {
          if (!(total < 0.01f) || targets.empty()) continue;
          const NodeLoadVector share{0, 0, total * 1000 / static_cast<float>(targets.size()), 0, 0, 0};
          for (int target : targets)
            if (const auto node = model.m_mapFloorNodeId.find({beam->floor, target});
                node != model.m_mapFloorNodeId.end()) {
              AddNodeLoad(model, type, node->second, share);
              AddNodeLoadGroup(model, type, node->second, share, 0);
            }
        }
        for (int target : targets) {
          // A target the floor's numbering does not hold merges nothing (no node 0 is made).
          const auto node = model.m_mapFloorNodeId.find({beam->floor, target});
          if (node == model.m_mapFloorNodeId.end()) continue;
          model.m_mapNodeMerged[element.nodeI].push_back(node->second);
          model.m_mapNodeMerged[element.nodeJ].push_back(node->second);
        }
        continue;
      }
    }
    const geSect* section = beam->section != nullptr ? GetMemberSect(*beam->section) : nullptr;
    segment.smallSection = section != nullptr && section->ShapeType() == 1 && section->B() < kSmallSectionSide &&
                           section->H() < kSmallSectionSide;
    if (model.m_dB31LengthLimit > segment.length && model.m_bShortBeamConnector != 0) {
      model.m_mapShortBeam[member] = {segment.length, model.m_dB31LengthLimit,
                                      section != nullptr ? std::max(section->B(), section->H()) : 0.0};
      ShortBeamToConnector(model, element);
      continue;
    }
    ConvertSegment(model, store, family, segment);
  }
}

void FeaInfoReader::ConvertColumnSegments(DataModel& model, const CPDataSS& store) {
  const BarFamily family{1,
                         &DataModel::m_mapShortColumn,
                         &FeaInfoReader::m_mapColumnRebarFail,
                         m_nColumnRebarLimit,
                         L"%s%.2f,%.2f,%.2f",
                         true,
                         false};
  for (const auto& [key, element] : store.columnElements) {
    if (element.member == nullptr) continue;
    if (std::fabs(store.GetNodeCoord(element.nodeI).z - store.GetNodeCoord(element.nodeJ).z) < kLevelColumn) continue;
    ConvertSegment(model, store, family,
                   {key, element.nodeI, element.nodeJ, element.endCodeI, element.endCodeJ, element.offsetI,
                    element.offsetJ, &element.lineLoads, element.member, element.SpatialLength()});
  }
}

void FeaInfoReader::ConvertBraceSegments(DataModel& model, const CPDataSS& store) {
  const BarFamily family{2,
                         &DataModel::m_mapShortBrace,
                         &FeaInfoReader::m_mapBraceRebarFail,
                         m_nColumnRebarLimit,
                         L"%s%.2f,%.2f,%.2f",
                         false,
                         false};
  for (const auto& [key, element] : store.braceElements) {
    if (element.member == nullptr) continue;
    const BarSegment segment{key,
                             element.nodeI,
                             element.nodeJ,
                             element.endCodeI,
                             element.endCodeJ,
                             element.offsetI,
                             element.offsetJ,
                             &element.lineLoads,
                             element.member,
                             element.LengthByMode(0)};
    if (MakeLinkBrace(model, store, segment, false)) continue;
    ConvertSegment(model, store, family, segment);
  }
}

bool FeaInfoReader::MakeLinkBrace(DataModel& model, const CPDataSS&, const BarSegment& segment, bool handOver) {
  const CPBar& member = *segment.member;
  if (IsLinkMember(member.hostEntityId) == 0) return false;
  SpecialDefine::SNLProp link{};
  GetSNLProp(member.hostEntityId, link);
  if (link.linkType == 0) return false;
  DmNodeLink record;
  record.linkKind = link.linkType;
  record.floor = member.floor;
  record.stageOrFloor = member.constructionStage != 0 ? member.constructionStage : member.floor;
  const std::array<const std::array<float, 6>*, 6> floats = {&link.ke, &link.ce, &link.k, &link.p2, &link.p3, &link.p4};
  // The hand-over takes every degree of freedom of a linear link, and the flags themselves.
  const bool everyDof = handOver && link.linkType == 1;
  for (std::size_t d = 0; d < 6; ++d) {
    if (link.dofActive[d] == 0 && !everyDof) continue;
    if (handOver) record.dofs[d] = link.dofActive[d];
    for (std::size_t v = 0; v < floats.size(); ++v) record.values[v][d] = (*floats[v])[d];
    record.values[6][d] = static_cast<float>(link.dofNonlinear[d]);
  }
  record.nodeI = segment.nodeI;
  record.nodeJ = segment.nodeJ;
  model::Axis3f first{}, second{}, third{};
  member.GetLocalAxes(first, second, third);
  record.orientation.Format(
      L"%s%.2f,%.2f,%.2f",
      DirectionText(PositionOf(model, segment.nodeI), PositionOf(model, segment.nodeJ)).GetString(), second[0],
      second[1], second[2]);
  model.m_mapOrientation.emplace(record.orientation, static_cast<int>(model.m_mapOrientation.size()));
  record.number = segment.key;
  model.m_vecNodeLink.push_back(record);
  return true;
}

int FeaInfoReader::HingeConnector(DataModel& model, int endNode, int otherNode, const CString& orientation,
                                  bool releaseBending, int stage, bool handOver) const {
  const auto end = model.m_mapNode.find(endNode);
  if (end == model.m_mapNode.end()) return endNode;
  const DmNode at = end->second;
  DmConnector connector;
  connector.number = TakeRunningNumber(model);
  if (connector.number == 0) return endNode;
  connector.node = endNode;
  Vec3 place{at.x, at.y, at.z};
  if (handOver) {
    const Vec3 other = PositionOf(model, otherNode);
    place = {at.x + HingeOffset(other.x - at.x), at.y + HingeOffset(other.y - at.y),
             at.z + HingeOffset(other.z - at.z)};
  }
  connector.partner = NewExportNode(model, place.x, place.y, place.z, at.floor, at.tower);
  if (handOver && connector.partner != 0)
    model.m_vecHingeCoupling.push_back({endNode, connector.partner, {-1, -1, -1, -1, 0, 0}});
  connector.name = orientation;
  connector.dofs = {1, 1, 1, releaseBending ? 0 : 1, 0, 0};
  connector.elasticKind = 0;
  connector.values = {1.0, 1.0, 1.0, 1.0, 0, 0};
  connector.stageOrFloor = stage;
  model.m_mapRigidLink.emplace(connector.number, connector);
  return connector.partner != 0 ? connector.partner : endNode;
}

void FeaInfoReader::ConvertSegment(DataModel& model, const CPDataSS& store, const BarFamily& family,
                                   const BarSegment& segment) {
  const CPBar& member = *segment.member;
  const FloorMember key{member.floor, member.numberOnFloor};
  const geSect* host = member.section != nullptr ? GetMemberSect(*member.section) : nullptr;
  int p[geSect::kValueCount] = {};
  const int sectionKind = host != nullptr ? host->GetKVQParas(p) : 0;
  const double largerSide = host != nullptr ? std::max(host->B(), host->H()) : 0.0;
  const double shortLimit = family.handOver ? std::max(model.m_dB31LengthLimit, largerSide) : model.m_dB31LengthLimit;
  const bool isShort = shortLimit > segment.length;
  if (isShort) (model.*family.shorts)[key] = {segment.length, model.m_dB31LengthLimit, largerSide};

  DmBarElem element;
  element.number = segment.key;
  element.elementKind = family.elementKind;
  element.stage = member.constructionStage != 0 || segment.shellBeam ? member.constructionStage : member.floor;
  model.m_mapConstructStage.emplace(element.stage, 1);
  EnsureExportNode(model, store, segment.nodeI);
  EnsureExportNode(model, store, segment.nodeJ);

  const bool hinges = model.m_bIgnoreEndHinge == 0 && !segment.smallSection;
  CString orientation;
  if (hinges && (segment.hingeI != 0 || segment.hingeJ != 0)) {
    model::Axis3f first{}, second{}, third{};
    member.GetLocalAxes(first, second, third);
    orientation.Format(family.orientationFormat,
                       DirectionText(PositionOf(model, segment.nodeI), PositionOf(model, segment.nodeJ)).GetString(),
                       second[0], second[1], second[2]);
    model.m_mapOrientation.emplace(orientation, static_cast<int>(model.m_mapOrientation.size()));
  }
  // The hand-over makes hinge connectors only when asked, and joins a hinged end directly at a node
  // listed for that (once).
  const auto hingedEnd = [&](int node, int other, int flag, bool releaseBending) {
    if (!hinges || flag == 0) return node;
    if (family.handOver && (model.m_bHingeTwoNode == 0 || model.m_setHingeJoinNode.erase(node) != 0)) return node;
    return HingeConnector(model, node, other, orientation, releaseBending, element.stage, family.handOver);
  };
  element.nodeI = hingedEnd(segment.nodeI, segment.nodeJ, segment.hingeI, false);
  element.nodeJ = hingedEnd(segment.nodeJ, segment.nodeI, segment.hingeJ, segment.hingeI == 1);
  if (model.m_nBeamElemType == kB32 && (model.m_bShortBarB31 == 0 || !isShort)) {
    const Vec3 a = PositionOf(model, segment.nodeI), b = PositionOf(model, segment.nodeJ);
    // The middle node takes the floor and tower of the start node; a start the model lacks gives none.
    const auto start = model.m_mapNode.find(segment.nodeI);
    const int floor = start != model.m_mapNode.end() ? start->second.floor : 0;
    const int tower = start != model.m_mapNode.end() ? start->second.tower : 0;
    element.middleNode = NewExportNode(model, (a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2, floor, tower);
  }
  element.hingeI = segment.hingeI;
  element.hingeJ = segment.hingeJ;
  element.angle = static_cast<int>(member.angle);
  element.floor = member.floor;
  element.tower = member.tower;
  AddFloorTower(model, member.floor, member.tower);
  element.memberNumber = member.numberOnFloor;
  element.segmentKey = segment.key;
  element.offsetI = segment.offsetI;
  element.offsetJ = segment.offsetJ;
  if (family.handOver) {
    model::Axis3f first{}, second{}, third{};
    member.GetLocalAxes(first, second, third);
    std::array<float, 9>& axes = element.localAxes.Edit();
    for (std::size_t k = 0; k < 3; ++k) {
      axes[k] = first[k];
      axes[3 + k] = second[k];
      axes[6 + k] = third[k];
    }
    element.hostEntity = member.hostEntityId;
    if (family.elementKind == 0) {
      element.handOverCodes = std::pair{member.section != nullptr ? member.section->id : 0,
                                        member.material != nullptr ? member.material->id : 0};
      element.hasShell = segment.shellBeam ? 1 : 0;
    }
  }
  if (segment.smallSection) {
    // Left out of the model: said in the log, its loads on its end nodes.
    LogWarning(LoadResString(kStrAbaqusSmallBeamLeftOut).GetString(), segment.key);
    ShareVerticalLoadsToEnds(model, *segment.loads, segment.length * kMetresPerMm, segment.nodeI, segment.nodeJ);
    return;
  }

  double area = 0;
  int grade = kInitialRebarGrade;
  std::vector<double> sides;
  const bool concreteBar = member.material == nullptr || member.material->Kind() != kSteelMaterial;
  if (model.m_bBarRebarAsSteel != 0 && concreteBar) {
    area = ReadBarSideRebar(family.elementKind, &model, element, grade, sides);
    if (area <= kLeastRebarArea && !IsRebarFreeSection(member)) {
      (this->*family.failures)[key] = 1;
      area = kFallbackRebarRatio * (member.section != nullptr ? GetMemberSectAc(*member.section) : 0.0);
      sides.clear();
    }
  }
  const EquivalentSteelRequest rebar{family.rebarLimit, area, sides, model.m_bRebarAsSteelWall != 0};
  const bool fibre = family.handOver && m_bFibreSections;
  if (!IsStandardKind(sectionKind)) {
    ConvertElementLoads(*segment.loads, element.loads, segment.length, family.elementKind);
    BuildSection(model, rebar, grade, member, std::move(element), isShort, fibre);
    return;
  }
  DmSection section = SectionOfSegment(model, member, family.elementKind, isShort, fibre);
  if (family.handOver && family.elementKind != 2) section.equivalentSteel = element.equivalentSteel = 1;
  if ((model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0) && !section.concreteMaterial.IsEmpty())
    section.concreteMaterial =
        model.m_nBeamLoadMode != 0 ? L"U" + section.concreteMaterial : section.concreteMaterial + L"-1DElem";
  model.m_mapSection.try_emplace(section.name, section);
  const SectionShare& shared = SharedSection(section.name);
  element.section = shared.name;
  element.loads = DmLoadList(shared.loadMemory);
  ConvertElementLoads(*segment.loads, element.loads, segment.length, family.elementKind);
  const bool concreteName = section.concreteMaterial.Find(L'C') >= 0;
  const bool equivalent = area > kLeastRebarArea && concreteName;
  if ((family.ownReference && !equivalent) || (family.handOver && (m_bFibreSections || !concreteName)))
    element.rebarOwner = model.m_nNextElemId;
  if (!equivalent) {
    StoreRunningBarElement(model, std::move(element), family.indexed, isShort);
    return;
  }
  if (!StoreRunningBarElement(model, element, family.indexed, isShort)) return;
  BuildEquivalentSteelSection(model, rebar, grade, KeyFactsOf(member), section, std::move(element), isShort, fibre);
}

const DmSection& FeaInfoReader::SectionOfSegment(DataModel& model, const CPBar& member, int elementKind,
                                                bool shortElement, bool fibre) {
  SectionInputs inputs{reinterpret_cast<std::uintptr_t>(member.section),
                       reinterpret_cast<std::uintptr_t>(member.material),
                       elementKind,
                       member.endCodeI,
                       member.endCodeJ,
                       shortElement,
                       fibre};
  model::Axis3f first{}, second{}, third{};
  member.GetLocalAxes(first, second, third);
  for (std::size_t k = 0; k < 3; ++k) {
    inputs.axes[k] = std::bit_cast<std::uint32_t>(first[k]);
    inputs.axes[3 + k] = std::bit_cast<std::uint32_t>(second[k]);
    inputs.axes[6 + k] = std::bit_cast<std::uint32_t>(third[k]);
  }
  // The materials and set names a section makes are made with its first making.
  auto [at, added] = m_mapStandardSection.try_emplace(inputs);
  if (added) {
    at->second.elementKind = elementKind;
    StandardSection(model, member, at->second, shortElement, false, fibre);
  }
  return at->second;
}

template <class Members>
void FeaInfoReader::ConvertMembers(DataModel& model, const CPDataSS& store, const BarFamily& family,
                                   const Members& members) {
  for (const auto& [id, member] : members) {
    // Members the host did not number are generated pieces the hand-over leaves out.
    if (member.numberOnFloor == 0) continue;
    if (family.elementKind == 1 &&
        std::fabs(store.GetNodeCoord(member.NodeI()).z - store.GetNodeCoord(member.NodeJ()).z) < kLevelColumn)
      continue;
    for (const auto* element : member.segments) {
      if (element == nullptr) continue;
      BarSegment segment{element->id,      element->nodeI,   element->nodeJ,      element->endCodeI, element->endCodeJ,
                         element->offsetI, element->offsetJ, &element->lineLoads, &member,           0};
      if constexpr (std::is_same_v<std::decay_t<decltype(*element)>, CPBeamEle>) {
        segment.length = element->Length(0);
        segment.shellBeam = member.shellWall != nullptr;
      } else {
        segment.length = family.elementKind == 1 ? element->SpatialLength() : element->LengthByMode(0);
      }
      if (family.elementKind == 2 && MakeLinkBrace(model, store, segment, true)) continue;
      ConvertSegment(model, store, family, segment);
    }
  }
}

void FeaInfoReader::ConvertBeamMembersEP(DataModel& model, const CPDataSS& store) {
  const BarFamily family{0,
                         &DataModel::m_mapShortBeam,
                         &FeaInfoReader::m_mapBeamRebarFail,
                         m_nBeamRebarLimit,
                         L"%s%f,%f,%f",
                         true,
                         false,
                         true};
  ConvertMembers(model, store, family, store.beams);
}

void FeaInfoReader::ConvertColumnMembersEP(DataModel& model, const CPDataSS& store) {
  const BarFamily family{1,
                         &DataModel::m_mapShortColumn,
                         &FeaInfoReader::m_mapColumnRebarFail,
                         m_nColumnRebarLimit,
                         L"%s%.2f,%.2f,%.2f",
                         true,
                         false,
                         true};
  ConvertMembers(model, store, family, store.columns);
}

void FeaInfoReader::ConvertBraceMembersEP(DataModel& model, const CPDataSS& store) {
  const BarFamily family{2,
                         &DataModel::m_mapShortBrace,
                         &FeaInfoReader::m_mapBraceRebarFail,
                         m_nColumnRebarLimit,
                         L"%s%.2f,%.2f,%.2f",
                         true,
                         false,
                         true};
  ConvertMembers(model, store, family, store.braces);
}

}  // namespace kvq::abaqus
