// The slab shells: S4R and S3R elements in sets by floor (or by slab for the hand-over), material
// and thickness, with their shell sections in a linear deck; in every other deck the sections
// with four orthogonal rebar layers go into the reinforcement file.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"
#include "win/TextStream.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <tuple>

namespace kvq::abaqus {

namespace {

constexpr int kHandOverKind = 5;
constexpr int kRigidSlabKind = 1;
constexpr int kKinematicFloors = 1;
constexpr std::size_t kQuadNodes = 4;
constexpr double kLeastRatio = 0.1;    // percent
constexpr double kDefaultRatio = 1.0;  // percent
constexpr double kRebarSpacing = 200;  // mm
constexpr double kRebarCover = 15;     // mm
constexpr double kPi = 3.14159265358979;
constexpr const wchar_t* kLayerMaterial = L"HPB300";

bool IsExportedSlab(const DataModel& model, const DmSlab& slab) {
  if (slab.slabKind == 0) return false;
  return !(slab.slabKind == kRigidSlabKind && model.m_nRigidFloorMode == kKinematicFloors);
}

CString SlabSetName(const DataModel& model, const DmSlab& slab) {
  CString name;
  if (model.m_nAnalysisKind == kHandOverKind)
    name.Format(L"%d+%s+%d", slab.slabId, slab.material.GetString(), slab.thickness);
  else
    name.Format(L"F%d+%s+%d", slab.floor, slab.material.GetString(), slab.thickness);
  return name;
}

// Whether two slabs have the same set name: their fields that make the name are the same.
bool SameSetName(const DataModel& model, const DmSlab& a, const DmSlab& b) {
  const bool sameNumber = model.m_nAnalysisKind == kHandOverKind ? a.slabId == b.slabId : a.floor == b.floor;
  return sameNumber && a.thickness == b.thickness && a.material == b.material;
}

bool SlabSectionsInElementsFile(const DataModel& model) {
  return model.m_nAnalysisKind == 0 && model.m_bBarRebarAsSteel == 0;
}

// The plate material of a slab's concrete: "C30" and "C30-2DElem" (the wall-style name that a
// rigid slab taken as shells carries) both give "C30-2DElem_Plate", the name the material step
// registers for every slab.
CString PlateMaterialName(const CString& material) {
  constexpr const wchar_t* kTwoDimensional = L"-2DElem";
  const int length = static_cast<int>(std::wcslen(kTwoDimensional));
  const bool named = material.GetLength() >= length && material.Right(length) == kTwoDimensional;
  return (named ? material.Left(material.GetLength() - length) : material) + L"-2DElem_Plate";
}

}  // namespace

void AbaqusInpWriter::WriteSlabShells(TextStream& out, DataModel& model) {
  // The slabs of each set, quads and triangles apart, in id order.
  using SlabSets = DataModel::TextMap<std::vector<const DmSlab*>>;
  SlabSets quads;
  SlabSets triangles;
  // Neighbouring slabs mostly share their set: while the fields of the name stay the same, the set
  // of the slab before is taken without making the name and looking it up.
  const DmSlab* previousSlab[2] = {nullptr, nullptr};
  std::vector<const DmSlab*>* previousSet[2] = {nullptr, nullptr};
  for (const auto& [id, slab] : model.m_mapSlab) {
    if (!IsExportedSlab(model, slab)) continue;
    const int shape = slab.nodes.size() == kQuadNodes ? 0 : 1;
    if (previousSlab[shape] == nullptr || !SameSetName(model, *previousSlab[shape], slab))
      previousSet[shape] = &(shape == 0 ? quads : triangles)[SlabSetName(model, slab)];
    previousSet[shape]->push_back(&slab);
    previousSlab[shape] = &slab;
  }
  m_mapSlabQuadSet.clear();
  m_mapSlabTriSet.clear();
  const wchar_t* controls = m_bSectionControlsDefined ? L",Controls=HGC" : L"";
  // One section per set: a set with both quads and triangles takes it after its first block.
  DataModel::TextMap<int> sectioned;
  for (const auto& [sets, type, written] : {std::tuple{&quads, L"S4R", &m_mapSlabQuadSet},
                                            std::tuple{&triangles, L"S3R", &m_mapSlabTriSet}}) {
    for (const auto& [name, slabs] : *sets) {
      out.Print(L"*ELEMENT, TYPE=%s, ELSET=Slab%s\n", type, name.GetString());
      DataModel::IntList& elements = (*written)[name];
      for (const DmSlab* slab : slabs) {
        elements.push_back(slab->elementId);
        WriteIdLine(out, slab->elementId, slab->nodes);
      }
      if (!SlabSectionsInElementsFile(model) || !sectioned.emplace(name, 1).second) continue;
      out.Print(L"*SHELL SECTION, ELSET=Slab%s,  MATERIAL=%s%s\n", name.GetString(), slabs.front()->material.GetString(),
                controls);
      out.Print(L"%.3f,%d\n", slabs.front()->thickness * m_dLengthFactor, m_nShellPoints);
    }
  }
}

void AbaqusInpWriter::WriteSlabRebarLayers(TextStream& out, DataModel& model) {
  if (model.m_mapSlab.empty()) return;
  DataModel::TextMap<const DmSlab*> groups;
  for (const auto& [id, slab] : model.m_mapSlab)
    if (IsExportedSlab(model, slab)) groups.emplace(SlabSetName(model, slab), &slab);
  if (model.m_vecSlabRebarRatio.empty())
    model.m_vecSlabRebarRatio.assign(std::max(model.m_nFloorCount, 0), kDefaultRatio);
  const double f = m_dLengthFactor;
  const wchar_t* controls = m_bSectionControlsDefined ? L",Controls=HGC" : L"";
  for (const auto& [name, first] : groups) {
    // A floor the ratio list does not reach takes the default ratio.
    const std::size_t floorIndex = static_cast<std::size_t>(first->floor - 1);
    const double ratio = first->floor >= 1 && floorIndex < model.m_vecSlabRebarRatio.size()
                             ? model.m_vecSlabRebarRatio[floorIndex]
                             : kDefaultRatio;
    const double t = first->thickness * f;
    if (model.m_nBeamLoadMode != 0)
      out.Print(L"*SHELL SECTION, ELSET=Slab%s,  MATERIAL=%s%s\n", name.GetString(), first->material.GetString(),
                controls);
    else
      out.Print(L"*SHELL SECTION, ELSET=Slab%s,  MATERIAL=%s%s\n", name.GetString(),
                PlateMaterialName(first->material).GetString(), controls);
    out.Print(L"%.3f,%d\n", t, m_nShellPoints);
    // Every set keeps its section; a floor with almost no steel gets no layers.
    if (model.m_bSlabElastic != 0 || ratio < kLeastRatio) continue;
    const double s = kRebarSpacing * f;
    const double area = s * ratio * 0.5 * 0.01 * t;
    const double radius = std::sqrt(area / kPi);
    const double p = 0.5 * t - radius - kRebarCover * f;
    out.Print(L"*Rebar layer\n");
    out.Print(L"UpX,%.6f,%.3f,%.3f,%s,0\n", area, s, p, kLayerMaterial);
    out.Print(L"DownX,%.6f,%.3f,%.3f,%s,0\n", area, s, -p, kLayerMaterial);
    out.Print(L"UpY,%.6f,%.3f,%.3f,%s,90\n", area, s, p, kLayerMaterial);
    out.Print(L"DownY,%.6f,%.3f,%.3f,%s,90\n", area, s, -p, kLayerMaterial);
  }
}

}  // namespace kvq::abaqus
