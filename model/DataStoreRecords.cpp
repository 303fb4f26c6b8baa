// The section and material registries of the data store.
#include "model/DataStore.h"

#include "model/AnalysisIds.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <algorithm>

using namespace kvq::model;

namespace {
// Generated sections are numbered -1 .. -1000; numbers below refer to exchanged records.
constexpr size_t kMaxGeneratedSections = 1000;
}  // namespace

int32_t CPDataSS::InsertSect(int32_t id, CPSect& section) {
  section.id = id;
  sections[id] = section;
  sectionKeys[{section.kind, section.number}] = id;
  return id;
}

int32_t CPDataSS::FindOrAddSect(int32_t kind, int32_t firstDimension, int32_t secondDimension) {
  auto sameTriple = [&](const GeneratedSection& entry) {
    return entry.secondDimension == secondDimension && entry.firstDimension == firstDimension && entry.kind == kind;
  };
  auto entry = std::find_if(generatedSections.begin(), generatedSections.end(), sameTriple);
  int32_t number = 0;
  if (entry != generatedSections.end()) {
    number = -static_cast<int32_t>(entry - generatedSections.begin() + 1);
    if (auto key = sectionKeys.find({kind, number}); key != sectionKeys.end()) return key->second;
  } else {
    if (generatedSections.size() >= kMaxGeneratedSections) {
      LogError(LoadResString(kStrGeneratedSectionsFull), static_cast<int>(kMaxGeneratedSections), kind, firstDimension,
               secondDimension);
      return 0;
    }
    generatedSections.push_back(GeneratedSection{secondDimension, firstDimension, kind});
    number = -static_cast<int32_t>(generatedSections.size());
  }
  const std::optional<int32_t> id = NextTableId(sections);
  if (!id) return 0;
  CPSect section(kind, number);
  return InsertSect(*id, section);
}

int32_t CPDataSS::AddMaterial(CPMat& material) {
  for (const auto& [id, stored] : materials) {
    if (stored.SameMaterial(material)) return id;
  }
  const std::optional<int32_t> id = NextTableId(materials);
  if (!id) return 0;
  material.id = *id;
  materials[*id] = material;
  return *id;
}
