#pragma once
// Small cards the step writers share: element output requests and the nodal loads of a step.
#include "export/abaqus/deck/AbaqusInpWriter.h"

namespace kvq::abaqus::deck {

// "*Element Output,Elset=<elset>" and the line of its variables.
void WriteElementOutput(TextStream& out, const wchar_t* elset, const wchar_t* variables);
// Whether the writer holds slab element sets (quadrilaterals or triangles).
bool HasSlabSets(const AbaqusInpWriter& writer);
// The factor of a nodal-load component (0 to 5) into the deck's units: forces × F, moments
// × F × L × 1000 (stored N·m to the deck's moment unit).
double NodeLoadUnit(int component, double lengthFactor, double forceFactor);
// Whether a component of a load case is written: |value| at least 0.0005 and a factor other than 0.
bool IsWrittenLoad(float value, float caseFactor);

}  // namespace kvq::abaqus::deck
