// The sections of bars of composite, variable and special host sections, part by part.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/EpWarningLog.h"
#include "export/abaqus/model/MaterialNames.h"
#include "export/abaqus/model/SectionParts.h"
#include "geometry/GeShapeViews.h"
#include "mfc/MessageBox.h"
#include "model/Bar.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/LogManager.h"

namespace kvq::abaqus {

namespace {

constexpr double kFibreTurn = 1.5707963;
constexpr double kLeastRebarArea = 1e-6;  // mm²
constexpr int kFilledTube = 12;
constexpr int kVariableRectangle = 21;
constexpr int kVariableH = 22;
constexpr int kVariableBox = 23;
constexpr int kDrawnShape = 26;
constexpr int kOutlineShape = 303;
constexpr int kFlangedRectangle = 6;
constexpr float kUnknownShapeSize = 51;
constexpr float kMissingDrawnShapeSize = 50;
constexpr const wchar_t* kConstantSuffix = L"_CONSTL";

// Sections given by a shape geometry: its outline values q1 (height), q2 (width), q3 (web) and q4
// (flange), asked as an I, a T, an L, in this order. Rolled shapes (kind 26) answer from the section
// tables; without a geometry a rolled shape is a 50 × 50 rectangle and an outline section (kind
// 303) an outline of no size. Each part is its own reinforcement reference.
std::vector<SectionPart> ShapeGeometryParts(int kind, const geSect* host) {
  SectionPart part;
  part.reference = RebarReference::kOwn;
  part.shapeCode = 5;
  part.sectionType = kSectionArbitrary;
  if (kind != kDrawnShape) return {part};
  if (const std::optional<geHShape> h = host != nullptr ? geHShapeOf(*host) : std::nullopt) {
    const float q1 = static_cast<float>(h->h), q2 = static_cast<float>(h->B1()), q3 = static_cast<float>(h->tw),
                q4 = static_cast<float>(h->top.thickness);
    part.shapeCode = 2;
    part.sectionType = kSectionI;
    part.d = {q3, q1, q2, q4, q2, q4};
    return {part};
  }
  if (const std::optional<geFlangedShape> f = host != nullptr ? geFlangedShapeOf(*host) : std::nullopt) {
    const float q1 = static_cast<float>(f->h), q2 = static_cast<float>(f->B()),
                q3 = static_cast<float>(f->webThickness), q4 = static_cast<float>(f->flange.thickness);
    const bool angle = f->flange.outstandLeft == 0.0 || f->flange.outstandRight == 0.0;
    if (angle) {
      part.shapeCode = 28;
      part.sectionType = kSectionL;
      part.d = {q3, q1, 0, 0, q2 - q3, q4};
      part.lSubtype = 1;
    } else {
      part.shapeCode = 29;
      part.sectionType = kSectionTAsI;
      part.d = {q3, q1, 0, 0, q2, q4};
      part.keyAngle = 180;
    }
    return {part};
  }
  part.shapeCode = 1;
  part.sectionType = kSectionRect;
  part.d = {kMissingDrawnShapeSize, kMissingDrawnShapeSize, 0, 0, 0, 0};
  return {part};
}

CString WithoutConstantSuffix(CString name) {
  if (name.Right(7) == kConstantSuffix) name = name.Left(name.GetLength() - 7);
  return name;
}

}  // namespace

void FeaInfoReader::ShowOnce(unsigned int stringId) {
  if (m_setShownMessages.insert(stringId).second) AfxMessageBox(LoadResString(stringId).GetString(), MB_OK);
}

void FeaInfoReader::BuildSection(DataModel& model, const EquivalentSteelRequest& rebar, int gradeCode,
                                 const CPBar& member, DmBarElem element, bool shortElement, bool fibreSections) {
  DmSection section;
  section.elementKind = element.elementKind;
  SectionMaterialNames start;
  if (member.material != nullptr) start = SectionMaterialsOf(*member.material);
  if ((model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0) && !start.concrete.IsEmpty())
    start.concrete = model.m_nBeamLoadMode != 0 ? L"U" + start.concrete : start.concrete + L"-1DElem";

  int p[geSect::kValueCount] = {};
  int kind = 0;
  int hostSteelPart = 0;
  const geSect* hostSection = nullptr;
  if (member.section != nullptr) {
    hostSection = GetMemberSect(*member.section);
    if (const geSect* host = hostSection) {
      const geEncasedSteel* steel = host->EncasedSteel();
      hostSteelPart = steel != nullptr && !steel->IsEmpty() ? 1 : 0;
      kind = host->GetKVQParas(p);
    }
    section.area = GetMemberSectAc(*member.section);
    section.constants = {GetMemberSectIc(*member.section), GetMemberSectIc2(*member.section),
                         GetMemberSectJc(*member.section)};
  }

  std::vector<SectionPart> parts =
      kind == kDrawnShape || kind == kOutlineShape ? ShapeGeometryParts(kind, hostSection) : SectionPartsOf(kind, p);
  // Kinds whose parts read the values 7 to 10: without any of them the section cannot be built.
  const bool readsLateValues = kind == 10 || kind == kVariableH || kind == 101 || kind == 105;
  if (readsLateValues && p[6] == 0 && p[7] == 0 && p[8] == 0 && p[9] == 0) {
    LogWarning(LoadResString(kStrAbaqusSectionValuesMissing).GetString(), kind);
    parts.clear();
    parts.push_back(SectionPart{});
    parts.back().d = {kUnknownShapeSize, kUnknownShapeSize, 0, 0, 0, 0};
  }
  if (parts.empty()) {
    ShowOnce(kStrAbaqusUnknownSection);
    parts.push_back(SectionPart{});
    parts.back().d = {kUnknownShapeSize, kUnknownShapeSize, 0, 0, 0, 0};
  }
  EquivalentSteelRequest request = rebar;
  request.uniformWalls = model.m_bRebarAsSteelWall != 0;
  if (kind == kFlangedRectangle) request.sides = {-1};
  if (kind == kVariableRectangle) {
    request.inset = m_nBeamRebarLimit;
    AppendEpWarning(LoadResString(kStrAbaqusVariableSectionRectangle));
  }
  if (kind == kVariableH && start.concrete.Find(L'C') >= 0) ShowOnce(kStrAbaqusVariableHNoRebar);
  if (kind == kVariableBox && start.concrete.Find(L'C') >= 0) ShowOnce(kStrAbaqusVariableBoxNoRebar);
  if (kind == kFilledTube && member.material != nullptr) MakeSteelMaterial(model, *member.material, 0, true);

  const MemberKeyFacts facts = KeyFactsOf(member);
  const int firstNumber = model.m_nNextElemId;
  const int passedReference = element.rebarOwner;
  for (std::size_t index = 0; index < parts.size(); ++index) {
    const SectionPart& part = parts[index];
    section.shapeCode = part.shapeCode;
    section.sectionType = part.sectionType;
    section.dimensions = part.d;
    section.offset = part.offset;
    section.lSubtype = part.lSubtype;
    section.extraRotation = 0;
    section.hasSteelPart = part.hasSteelPart >= 0 ? part.hasSteelPart : hostSteelPart;
    section.concreteMaterial = part.material == PartMaterial::kSteel ? CString() : start.concrete;
    section.steelMaterial = part.material == PartMaterial::kConcrete ? CString() : start.steel;
    if (part.cutConstant) section.steelMaterial = WithoutConstantSuffix(section.steelMaterial);
    if (member.material != nullptr) ApplySteelGradeSuffix(model, *member.material, section, part.steelFlag);

    section.name = MemberSectionKey(facts, section, model.m_nBeamLoadMode, KeyDirection::kRotated, part.keyAngle);
    if (fibreSections && part.fibreTurn) {
      section.extraRotation = kFibreTurn;
      section.name.AppendFormat(L"+%f", kFibreTurn);
    }
    ElementSetName(section, kind, 0);
    model.m_mapSection.try_emplace(section.name, section);

    element.section = SharedSection(section.name).name;
    element.angle += part.elementTurn;
    if (index > 0) element.loads.clear();
    const int number = model.m_nNextElemId;
    switch (part.reference) {
      case RebarReference::kOwn: element.rebarOwner = number; break;
      case RebarReference::kNext: element.rebarOwner = number + 1; break;
      case RebarReference::kNone: element.rebarOwner = 0; break;
      case RebarReference::kFirstPart: element.rebarOwner = firstNumber; break;
      case RebarReference::kAsPassed: element.rebarOwner = passedReference; break;
    }
    if (part.hasSteelPart >= 0) element.steelPart = part.hasSteelPart;
    if (!StoreRunningBarElement(model, element, part.indexed, shortElement)) continue;
    if (part.rebarShare >= 0 && rebar.area > kLeastRebarArea) {
      EquivalentSteelRequest share = request;
      share.area = rebar.area * part.rebarShare;
      BuildEquivalentSteelSection(model, share, gradeCode, facts, section, element, shortElement, fibreSections);
    }
  }
}

}  // namespace kvq::abaqus
