// Area sections of the SAP2000 model: plain shells of walls and slabs, and the layered shells of
// wall mesh regions on the hinge floors.
#include "export/sap2000/SapAreas.h"
#include "export/sap2000/SapSections.h"

#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr double kSameLayer = 1e-6;
constexpr int kDefaultRebarCode = 3;  // HRB400
constexpr float kDefaultRebarCover = 20;

bool SameLayers(const SapShellLayers& a, const SapShellLayers& b) {
  return a.thickness == b.thickness && a.concreteMaterial == b.concreteMaterial &&
         std::fabs(double{a.rebarOffset} - b.rebarOffset) < kSameLayer &&
         std::fabs(double{a.rebarValue1} - b.rebarValue1) < kSameLayer &&
         std::fabs(double{a.rebarValue2} - b.rebarValue2) < kSameLayer;
}

const kvq::exporter::WallEdgeReinforcement* EdgeMember(const ExportModel& exportModel, int memberKind, int key) {
  const std::map<int, kvq::exporter::WallEdgeReinforcement>* table =
      memberKind == 1 ? &exportModel.wallEdgeMembers : memberKind == 2 ? &exportModel.wallEdgeMembers2 : nullptr;
  if (!table) return nullptr;
  auto found = table->find(key);
  return found == table->end() ? nullptr : &found->second;
}

}  // namespace

std::wstring AddAreaSection(SapModel& model, const std::wstring& material, int thickness, int areaKind, int slabKind) {
  static const wchar_t* const kSlabPrefixes[] = {L"RIG", L"T3", L"T6", L"TM"};
  std::wstring name, shellType;
  if (areaKind == 0) {
    name = L"W";
  } else if (slabKind >= 1 && slabKind <= 4) {
    name = kSlabPrefixes[slabKind - 1];
  }
  if (!name.empty()) {
    name += std::to_wstring(thickness) + material;
    shellType = L"Shell-Thick";
  }
  model.areaSections.try_emplace(name, SapAreaSection{name, material, shellType, thickness, thickness});
  return name;
}

std::wstring AreaSectionNameOf(SapModel& model, const std::wstring& material, const ExportArea& area) {
  return AddAreaSection(model, material, area.thickness, area.areaKind, area.slabValue);
}

std::wstring LayeredShellSection(const ExportModel& exportModel, SapModel& model, int thickness,
                                 const std::wstring& concrete, int memberKind, int memberKey) {
  SapShellLayers layers;
  layers.thickness = thickness;
  layers.concreteMaterial = concrete;
  const float t = static_cast<float>(thickness);
  if (const kvq::exporter::WallEdgeReinforcement* edge = EdgeMember(exportModel, memberKind, memberKey)) {
    layers.rebarOffset = (t - edge->diameter) * 0.5f - edge->cover;
    layers.rebarValue1 = edge->perHeight;
    layers.rebarValue2 = edge->perHeight2;
    layers.rebarMaterial = AddRebarMaterial(model, edge->gradeCode);
  } else {
    // The minimum ratio of the analysis parameters (percent), on both faces.
    const float w = static_cast<float>(t * exportModel.parameters.param819.Float() * 0.005);
    layers.rebarOffset = (t - w) * 0.5f - kDefaultRebarCover;
    layers.rebarValue1 = layers.rebarValue2 = w;
    layers.rebarMaterial = AddRebarMaterial(model, kDefaultRebarCode);
  }
  for (const SapShellLayers& existing : model.areaSectionLayers)
    if (SameLayers(existing, layers)) return existing.name;
  layers.name = L"LayShell" + std::to_wstring(model.layeredShellCounter++);
  model.areaSectionLayers.push_back(layers);
  return layers.name;
}

}  // namespace kvq::sap2000
