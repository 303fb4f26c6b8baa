#pragma once
// The material name of the shells of a wall or of a rigid slab taken as shells.
#include "mfc/CString.h"

class CPMat;

namespace kvq::abaqus {

class DataModel;
class FeaInfoReader;

// Concrete and steel-concrete plates take their concrete (with the element-kind suffix when the
// model names materials by element kind), steel plates a steel plate material of their thickness,
// so that every shell names a material the model holds; C0 without a material.
CString ShellMaterialName(const FeaInfoReader& reader, DataModel& model, const CPMat* material, int thickness);

}  // namespace kvq::abaqus
