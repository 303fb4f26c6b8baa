// Material names of wall and slab shells.
#include "export/abaqus/model/ShellMaterial.h"

#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/MaterialNames.h"
#include "model/CPMat.h"

namespace kvq::abaqus {

// Chooses the material name a wall or slab shell refers to: no material gives grade 0, steel goes
// to the reader with its thickness, and other kinds use their concrete grade.
CString ShellMaterialName(const FeaInfoReader& reader, DataModel& model, const CPMat* material, int thickness) {
  if (material == nullptr) return ConcreteName(0);
  if (material->Kind() == CPMat::kSteel)
    return reader.MakeWallSteelMaterial(model, *material, static_cast<float>(thickness));
  CString name = ConcreteName(material->concreteGrade);
  // With m_nBeamLoadMode other than 0 the plain grade name stays.
  if ((model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0) && model.m_nBeamLoadMode == 0) name += L"-2DElem";
  return name;
}

}  // namespace kvq::abaqus
