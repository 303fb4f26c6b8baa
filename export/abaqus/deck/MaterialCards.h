#pragma once
// The materials part of an ABAQUS deck ("_Material.inp"): one material definition per material of
// the export model, in name order, as plain elastic cards, elastic cards by element kind, or the
// elasto-plastic cards (concrete damaged plasticity, the concrete user material, kinematic
// hardening of steel and rebar), chosen by the analysis kind and the model's switches.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

namespace kvq {
class TextStream;
}

namespace kvq::abaqus::deck {

// The deck writer's unit factors: 1 for mm and N, 0.001 for m and kN. The cards go into the deck's
// stream (narrow text in the ANSI code page, CR LF line ends).
struct UnitFactors {
  double length = 1;
  double force = 1;
};

// The factors every card of the file shares: stresses × stress (F / L²); densities from the unit
// weights (host parameters 801 concrete and 803 steel, kN/m³) × 0.1 × the factor of the model's
// unit pair (mm N 1e-9, mm kN 1e-6, m N 1000, m kN 1, any other pair 0); rebar 5.35 × that factor.
struct MaterialFactors {
  double stress = 0;
  double density = 0;
  double concreteDensity = 0;
  double steelDensity = 0;
  double rebarDensity = 0;
};
double DensityFactor(double lengthUnit, double forceUnit);
MaterialFactors MaterialFactorsOf(const DataModel& model, UnitFactors units);

// The Rayleigh alpha the cards carry. With ABAQUS before 6.12 (version 0) the point masses cannot
// carry alpha themselves, so alpha is raised by M / (M − Σ) for the structure's total mass M of the
// design results ("设计结果/wmass.out", the line holding "结构总质量 (t):", tonnes) and the sum Σ of
// the lumped node masses (kg); M − Σ = 0 leaves it, no total-mass line makes it 0. False, with the
// message shown, when wmass.out cannot be read. The model's alpha is not changed.
bool CardMassDamping(const DataModel& model, double& alpha);
// Whether the material file can be written as far as its inputs go: with ABAQUS before 6.12 it
// needs the design results' mass summary, which must be readable. The path of that summary.
bool MassSummaryReadable(const DataModel& model);
CString MassSummaryPath(const CString& projectFolder);

// Writes the whole material file. Adds "HPB300" first when rebar layers need it (an elasto-plastic
// analysis or rebar written as steel, with slabs). False when nothing could be written (wmass.out
// unreadable) or a material's cards are incomplete (reported); the caller then reports failure.
bool WriteMaterials(TextStream& file, DataModel& model, UnitFactors units);
// The elasto-plastic card set; without density switch the concrete and steel densities are 0.
// False when a steel's plastic card could not be written.
bool WriteMaterialsEP(TextStream& file, const DataModel& model, UnitFactors units,
                      bool withDensity, double alpha);

// "*CONCRETE DAMAGED PLASTICITY" with ten-point compression and tension tables.
void WriteConcreteDamagedPlasticity(TextStream& file, double grade, int strengthKind,
                                    double stressFactor);
// The elastic and kinematic-hardening lines of a structural steel; false (reported, nothing
// written) when the steel tables do not hold the grade.
bool WriteSteelPlasticity(TextStream& file, double grade, int thicknessGroup, int strengthKind,
                          double stressFactor);
// The same for reinforcing steel of a rebar grade code.
void WriteRebarSteelPlasticity(TextStream& file, int strengthKind, int gradeCode,
                               double stressFactor);

// The reinforcing-steel material name of a rebar grade code: 2 "HRB335", 3 "HRB400", 4 "HRB500",
// 5 "CRB550", 6 "HPB235", any other "HPB300".
CString RebarGradeName(int gradeCode);
// The characteristic yield strength (N/mm²) of a rebar grade code: 0 none, 1 300, 2 335, 3 400,
// 4 500, 5 550, 6 235; a code above 6 is the "HPB300" its name says, 300.
int RebarYieldOfCode(int gradeCode);
// Adds the reinforcing-steel material of a grade code when its name is missing (code 0: nothing).
void EnsureRebarMaterial(int gradeCode, DataModel& model);
// Whether any material is a bar's user material (its name holds "1DElem" or "UC").
bool HasBarUserMaterial(const DataModel& model);

}  // namespace kvq::abaqus::deck
