#pragma once
// The material and section records of the ABAQUS export model, kept by name in its maps. Lengths
// in mm; the producers say in which force unit a value is held.
#include "mfc/CString.h"

#include <array>
#include <cstdint>

namespace kvq::abaqus {

struct DmMaterial {
  int id = 0;  // the analysis material id; 0 for materials made by the naming rules
  CString name;
  int kind = 6;  // 1 concrete, 2 steel, 3 rebar, 4 and 5 stored properties; 6 until a producer sets it
  int concreteGrade = 0;  // 30 for C30
  int steelStrength = 0;  // yield strength of a steel, or the rebar grade code (1 to 6) of a rebar
  float elasticModulus = 0;
  float poissonRatio = 0;
  float unitWeight = 0;
  float massDensity = 0;
  int thicknessGroup = 0;  // steel plate-thickness group 1 to 5; 0 none
  bool operator==(const DmMaterial&) const = default;
};

// ABAQUS beam section types of DmSection::sectionType.
enum DmSectionType : int {
  kSectionRect = 0,
  kSectionI = 1,
  kSectionCirc = 2,
  kSectionHex = 3,
  kSectionBox = 4,
  kSectionArbitrary = 5,
  kSectionPipe = 6,
  kSectionTrapezoid = 7,
  kSectionL = 8,
  kSectionTAsI = 9,
  kSectionGeneralized = 10,
};

struct DmSection {
  CString name;         // the section key
  CString elementSet;   // ELSET of the beam section and of its elements
  int shapeCode = 0;    // host section kind or a composite part's shape code
  std::array<float, 6> dimensions{};  // d1 to d6, mm
  std::array<int, 4> reserved{};
  int hasSteelPart = 0;  // 1 when the host section has a steel part
  int reserved2 = 0;
  CString concreteMaterial;  // the section's material when set
  CString steelMaterial;     // the material when the first is empty
  double area = 0;
  std::array<double, 3> constants{};  // I11, I22, J of a general section
  int elementKind = 0;                // 0 beam, 1 column, 2 brace, 3 rigid bar
  int sectionType = kSectionRect;     // DmSectionType
  std::array<double, 3> n1Direction{};
  int offset = 0;      // used by the ARBITRARY section
  int lSubtype = 0;    // L subtype / direction choice
  std::uint8_t equivalentSteel = 0;  // the section stands for a bar's reinforcement
  double extraRotation = 0;          // 0, or a quarter turn for the turned parts of composite sections
  bool operator==(const DmSection&) const = default;
};

}  // namespace kvq::abaqus
