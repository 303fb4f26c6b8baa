#include "output/feadat/EncasedSteel.h"

#include "model/CPSect.h"
#include "model/DataStore.h"

namespace kvq::output {

const geEncasedSteel* EncasedSteelOf(CPSect& record) {
  const geSect* section = GetMemberSect(record);
  const geEncasedSteel* steel = section ? section->EncasedSteel() : nullptr;
  return steel && !steel->IsEmpty() ? steel : nullptr;
}

int EncasedSteelSectionId(const CPDataSS& store, int sectionId) {
  const int largest = store.sections.empty() ? 0 : store.sections.rbegin()->first;
  return sectionId + largest;
}

int EncasedSteelMaterial(CPDataSS& store) {
  CPMat steel;
  steel.kind = CPMat::kSteelConcrete;
  steel.concreteGrade = 0.0f;
  steel.steelGrade = 235.0f;
  return store.AddMaterial(steel);
}

}  // namespace kvq::output
