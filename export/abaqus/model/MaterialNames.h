#pragma once
// The names that tie ABAQUS elements to sections and sections to materials: steel and rebar grade
// texts, material names, section abbreviations and shape names, and the steel plate-thickness
// groups. Equal names mean one shared record, so every producer of a name goes through here.
#include "mfc/CString.h"

class CPMat;

namespace kvq::abaqus {

struct DmSection;

// Steel grade text of a steel grade code: 80202 "345" … 80209 "690", 80211 "345GJ"; any other code
// (80201, 80210, a plain number) "235".
CString SteelGradeName(int gradeCode);
// Yield strength (N/mm²) of a steel grade code: a value below 450 is the yield itself; 80201 … 80209
// their grades, 80211 355; any other code 0.
int SteelYieldOfCode(int gradeCode);
// The converter's rebar grade text of a rebar grade code: 2 "HRB335", 3 "HRB400", 4 "HRB500",
// 5 "HRB550", 6 "HPB235", any other "HPB300".
CString RebarGradeName(int gradeCode);

// "C" and the concrete grade as a whole number, halves away from zero (C32.5 is "C33"); every
// concrete name of the export is made here, so elements and materials agree.
CString ConcreteName(float grade);
// "Q" and the steel grade text of the material's steel grade code.
CString SteelName(const CPMat& material);

// The name of a material of fixed modulus (kind 4) "C105", of a user-defined material (kind 5)
// "M" and its id; empty for other kinds.
CString StoredPropertiesMaterialName(const CPMat& material);

// The materials of a bar section, from the member material's kind: 1 concrete "C30"; 2 steel
// "Q345"; 3 concrete "C30" and steel "Q345_CONSTL"; 4 and 5 as StoredPropertiesMaterialName; a
// material without grades none.
struct SectionMaterialNames {
  CString concrete;
  CString steel;
};
SectionMaterialNames SectionMaterialsOf(const CPMat& material);

// Abbreviation of a host section kind in element-set names: 1 "JX", 2 "GZ", 3 "YX", 4 "ISOX",
// 5 "CX", 7 "XX", 8 "YG", 11 "TX", 28 "LX", 29 "TXX", any other "DX".
CString SectionAbbreviation(int hostSectionKind);
// ABAQUS beam-section shape of a section type code: 1 and 9 "I", 2 "CIRC", 3 "HEX", 4 "BOX",
// 5 "ARBITRARY", 6 "PIPE", 7 "TRAPEZOID", 8 "L", 10 "GENERALIZED", any other "RECT".
CString SectionShapeName(int sectionType);

// Thickness group 1 to 5 of a steel grade number for a plate thickness (mm), by the grade's
// thickness limits; suffix becomes "_<group>".
int SteelThicknessGroup(int steelGrade, float thickness, CString& suffix);
// The plate thickness (mm) that governs a section's steel strength, by its section type.
float GoverningPlateThickness(const DmSection& section);

}  // namespace kvq::abaqus
