#pragma once
// MIDAS section shapes from the sections of beams, columns and braces: the shape code, class,
// shape slot, dimensions in whole millimetres and name that the *SECTION writers print, or an
// equivalent general section where MIDAS has no counterpart for the shape.
#include "export/midas/MidasModel.h"

#include <string>
#include <vector>

class CPSect;
class geSect;

namespace kvq::midas {

// The member a section belongs to; its word ends the section's name.
enum class MidasMemberWord : int { kBeam = 0, kColumn = 1, kBrace = 2 };

// What the analysis model computes of a member's section: area (mm²), the two second moments and
// the torsion constant (mm⁴).
struct SectionProperties {
  double area = 0.0;
  double ic = 0.0;
  double ic2 = 0.0;
  double jc = 0.0;
};

// Fills a fresh section from the member's section: host shape type, member kind, slot, class,
// shape code, dimensions, extra rotation and name. A shape without a MIDAS counterpart, or whose
// needed dimensions are not all at least 1 mm, becomes the equivalent general section.
void ConvertSection(MidasSection& section, const geSect& shape, const SectionProperties& properties,
                    MidasMemberWord word);
// The same from a member's section record (its shape and properties as the analysis model
// resolves them); a record that resolves to no section gives the equivalent section of zeros.
void ConvertSection(MidasSection& section, CPSect& member, MidasMemberWord word);

// Every non-zero dimension followed by "X", the last "X" left out: 200, 500, 0 give "200X500".
std::wstring SectionDimensionText(const std::vector<int>& dimensions);

// The five steel-concrete values of a composite section (206000 over the concrete's modulus, then
// 3.0792, 0.3, 0.2 and 1.0); returns the concrete's modulus (N/mm²). A concrete without a modulus
// leaves the first value 0 rather than dividing by zero.
float SetSteelConcreteRatios(MidasSection& section, const MidasMaterial& steelConcrete);

// Turns the section into the equivalent general section: "GEN", class 5, slot 20, named
// "等效截面", with A (m²), two shear areas A / 1.2, then J, Ic2 and Ic (m⁴).
void MakeEquivalentSection(MidasSection& section, const SectionProperties& properties);

}  // namespace kvq::midas
