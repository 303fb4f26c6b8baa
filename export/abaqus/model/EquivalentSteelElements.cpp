// Equivalent-steel elements of concrete bars, and the storing of bar elements that take running
// numbers.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/MaterialNames.h"
#include "export/abaqus/model/SectionKeys.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "services/LogManager.h"

#include <utility>

namespace kvq::abaqus {

namespace {

constexpr int kHandOverKind = 5;
// A side list of one value below this marks a column's corner bars ("C" before the key).
constexpr double kCornerBarsMark = -0.5;

bool TakesDirectionChoice(int sectionType) {
  return sectionType == kSectionI || sectionType == kSectionArbitrary || sectionType == kSectionL;
}

}  // namespace

int FeaInfoReader::TakeRunningNumber(DataModel& model) const {
  const int number = model.m_nNextElemId++;
  const bool free = !model.m_mapWallShellElem.contains(number) && !model.m_mapBarElem.contains(number) &&
                    !model.m_mapRigidLink.contains(number);
  return KVQ_VERIFY(free, kStrAbaqusElementNumberTaken, number) ? number : 0;
}

bool FeaInfoReader::StoreRunningBarElement(DataModel& model, DmBarElem& element, bool index, bool shortElement) const {
  if (!StoreRunningBarElement(model, DmBarElem(element), index, shortElement)) return false;
  element.number = model.m_nNextElemId - 1;  // the running number just taken
  return true;
}

bool FeaInfoReader::StoreRunningBarElement(DataModel& model, DmBarElem&& element, bool index, bool shortElement) const {
  const int number = TakeRunningNumber(model);
  if (number == 0) return false;
  element.number = number;
  model.m_mapElemMember[number] = element.segmentKey;
  GroupBarBySection(model, element);
  if (index)
    AddBarElement(model, std::move(element));
  else
    model.m_mapBarElem.try_emplace(number, std::move(element));
  if (shortElement) model.m_vecMassScalingElem.push_back(number);
  return true;
}

bool FeaInfoReader::BuildEquivalentSteelSection(DataModel& model, const EquivalentSteelRequest& request, int gradeCode,
                                                const MemberKeyFacts& facts, DmSection section, DmBarElem element,
                                                bool shortElement, bool fibreSections) {
  if (fibreSections && model.m_nAnalysisKind == kHandOverKind) return false;
  if (section.concreteMaterial.Find(L'C') < 0) return false;
  const CString concreteKey = section.name;
  section.concreteMaterial.Empty();
  section.steelMaterial = RebarGradeName(gradeCode);
  if (!EquivalentSteelShape(section, request)) {
    LogWarning(LoadResString(kStrAbaqusNoEquivalentSteel).GetString(), concreteKey.GetString());
    return false;
  }
  const bool choice = TakesDirectionChoice(section.sectionType);
  section.name = MemberSectionKey(facts, section, model.m_nBeamLoadMode,
                                  choice ? KeyDirection::kDirectionChoice : KeyDirection::kStandardShape);
  // A short element that stays two-node keeps its twin in a two-node set too: the twin has no
  // middle node either.
  AddShortElementSuffix(section.name, shortElement, model.m_nBeamElemType, model.m_bShortBarB31);
  if (!choice && request.sides.size() == 1 && request.sides[0] < kCornerBarsMark) section.name = L"C" + section.name;
  ElementSetName(section, section.shapeCode, model.m_nBeamLoadMode);
  section.equivalentSteel = 1;
  model.m_mapSection.try_emplace(section.name, section);

  element.steelPart = 1;
  element.rebarOwner = element.number;
  element.loads.clear();
  element.section = SharedSection(section.name).name;
  element.equivalentSteel = 1;
  if (!StoreRunningBarElement(model, std::move(element), false, shortElement)) return false;
  AddRebarMaterial(model, gradeCode);
  return true;
}

}  // namespace kvq::abaqus
