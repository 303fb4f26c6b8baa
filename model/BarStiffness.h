#pragma once
// Steps shared by the stiffness factors of columns, braces and beams: the engineer's bar
// rigidity, the defaults of the building codes and of portal frames, the bending multipliers, and
// the stiffness ratios of composite sections with an inner concrete core.
#include "model/Bar.h"

namespace kvq::model {

// The six factors of the bar's "SpBarRig" definition; all -1 without a host entity or definition.
StiffnessFactors BarRigidityFactors(const CPBar& bar);

// True for a bar of a steel material.
bool IsSteelBar(const CPBar& bar);

// The building-code defaults of a steel bar, stored negated where a factor is unset: A from
// analysis parameter 677, I2 and I3 from 676.
void ApplySteelCodeDefaults(StiffnessFactors& factors);
// The portal-frame defaults, negated where unset: A from parameter 1613, I2 and I3 from 1612.
void ApplyPortalFrameDefaults(StiffnessFactors& factors);
// True when analysis parameter 1609, read as an integer, switches the portal-frame defaults on.
bool PortalFrameDefaultsOn();

// I2 and I3 multiplied by the bar's bending multipliers when either of them exceeds 1.
void ApplyBendingMultipliers(StiffnessFactors& factors, const CPBar& bar);
// A, I2, I3 and both shear factors multiplied by the composite ratios.
void ApplyCompositeRatios(StiffnessFactors& factors, const CompositeRatios& ratios);
// Every factor made non-negative.
void MakeFactorsAbsolute(StiffnessFactors& factors);

// Computes the composite ratios of a bar whose section (shape 102 or 104) has an encased steel
// tube filled with concrete of grade innerGrade, creating ratios when absent. Nothing happens for
// other sections, for a bar without material, when the inner grade is unset or equals the
// material's grade, or when the section has no area or second moments to divide by.
void UpdateCompositeRatios(const CPBar& bar, float innerGrade, std::shared_ptr<CompositeRatios>& ratios);
// True for a bar with a material and a filled-tube section: the only bars UpdateCompositeRatios
// gives ratios, and so the only ones whose infill grade counts.
bool HasFilledTubeSection(const CPBar& bar);

}  // namespace kvq::model
