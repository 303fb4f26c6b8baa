#pragma once
// The special definitions of beams, braces, columns and walls, and the parts a bar member carries
// (section stiffness, end stiffness, composite-beam data).
//
// A field the program derives by rule holds its value negated; a value the engineer set is
// positive. Yes/no attributes are small signed codes: absolute 1 yes, 2 no, 0 undecided. Seismic
// grade codes run from 70101 (special grade one) to 70106 (non-seismic), steel grade codes from
// 80201; concrete grades are the grade number (30 for C30). Bit fields are packed from bit 0 of
// their 32-bit word.
//
// Each label text writes the label of one field into text and returns nonzero when the value shown
// was set by the engineer (or as its own comment says).
#include <array>
#include <cstdint>
#include <memory>

class CString;

namespace SpecialDefine {

// Section stiffness given by the engineer; -1 = not given.
struct SBarRig {
  float A = -1.0f;
  float GA2 = -1.0f;
  float GA3 = -1.0f;
  float GJ = -1.0f;
  float I2 = -1.0f;
  float I3 = -1.0f;
  bool operator==(const SBarRig&) const = default;
};
static_assert(sizeof(SBarRig) == 24);

// "A:… GA2:… GA3:…\PGJ:… I2:… I3:…" of the given values; 1 when any is the engineer's. Leaves the
// text as it was (and returns 0) when none is given.
int SBarRigText(const SBarRig& rig, CString& text);

// End stiffness of a bar member: a mode, then per degree of freedom of the two ends a flag and a
// stiffness (or relative stiffness).
struct SEndRig {
  std::int32_t endRigMode = 0;
  std::array<std::int32_t, 12> dofFlags{};
  std::array<float, 12> dofValues{};
  bool operator==(const SEndRig&) const = default;
};

// Composite-beam data of a beam, mm; the beam is composite when be and hc1 are both positive.
struct SCombBeam {
  std::int32_t be = 0;   // flange width
  std::int32_t hc1 = 0;  // slab thickness
  std::int32_t hc2 = 0;  // haunch height
  std::int32_t tb = 0;   // haunch top width
  std::int32_t bb = 0;   // haunch bottom width
  std::int32_t stud1 = 0;
  std::int32_t stud2 = 0;
  std::int32_t stud3 = 0;
  std::int32_t stud4 = 0;
  std::int32_t stud5 = 0;
  bool operator==(const SCombBeam&) const = default;

  int CombBeamText(CString& text);  // returns 1 (0 for a beam that is not composite)
};

struct SBeam {
  // 0 secondary beam, 1 frame beam, 2 cantilever span, 3 beyond the last support of a frame line
  // (and every beam of a spatial floor). Derived from the floor geometry.
  std::uint32_t role : 2 = 1;
  std::uint32_t slabSides : 2 = 0;  // sides on which a slab adjoins the beam
  // Not stored: coupling-beam candidate, arc grid line, end I and end J on a wall-only joint, the
  // beam carries a wall of an upper floor (bits 0 to 4).
  std::uint32_t geometryMarks : 5 = 0;
  std::uint32_t materialKind : 3 = 1;    // 1 reinforced concrete, 2 steel, 3 steel-reinforced concrete
  float geometryStiffnessFactor = 1.0f;  // stiffness amplification from the geometry pass
  std::int32_t leftEndRestraint = 0;     // last decimal digit 1 hinged, 2 sliding, else fixed
  std::int32_t rightEndRestraint = 0;
  std::int32_t noRedistribution : 3 = -2;
  std::int32_t couplingBeam : 3 = -2;
  std::int32_t couplingSlits = 0;
  std::int32_t couplingRebarForm : 3 = 0;  // 0 ordinary, 1 crossed bars, 2 diagonal struts, 3 diagonal bars
  std::int32_t transferBeam : 4 = 0;       // 1 carries a wall, 2 carries none, 3 set to no transfer beam
  std::int32_t portalFrameBeam : 2 = 0;
  std::int32_t dissipativeBeam : 2 = 0;
  std::int32_t seismicGrade = -1;
  std::int32_t detailingSeismicGrade = -1;
  float stiffnessFactor = -1.0f;
  float torsionReduction = -1.0f;
  float redistributionFactor = -1.0f;
  float concreteGrade = 0.0f;
  std::int32_t steelGrade = 0;
  std::int32_t frameRoleFlag = 0;
  float importanceFactor = -1.0f;
  std::int32_t shellModel = 0;  // 1 H-direction shell, 2 B-direction shell, 0 a beam
  std::int32_t civilDefence : 4 = 0;
  std::int32_t performanceType = -3;  // 1 key member, 2 ordinary vertical member, 3 energy-dissipating
  std::int32_t solidElement = 0;
  std::int32_t spaceStructureKind = 0;
  std::int32_t trussMemberRole = 0;  // 1 chord, 2 web member, 3 middle chord, 4 lower chord, 5 support web
  std::int32_t craneBeam = 0;
  std::int32_t couplingSteelPlate = 0;  // thickness in the high 16 bits, height in the low, mm
  std::int32_t verticalSeismic = 0;
  std::int32_t performanceLevel = 0;  // decimal-packed levels
  std::int32_t plasticDissipative = 0;
  std::int32_t widthThicknessClass = 0;  // 75001 to 75007
  std::int32_t ductilityClass = 0;       // 161101 to 161105
  float betaE = -1.0f;
  SEndRig* endRig = nullptr;  // never stored: lent while end-stiffness labels are drawn
  std::shared_ptr<SBarRig> barRig;

  int BeamSeismicGradeText(CString& text);
  int BeamDetailGradeText(CString& text);
  int BeamGradesText(CString& text);  // "seismic grade/detailing grade"
  int CouplingBeamText(CString& text);
  int CouplingRebarFormText(CString& text);  // returns 1
  int PortalBeamText(CString& text);         // returns 1
  int TorsionReductionText(CString& text);
  int NoRedistributionText(CString& text);
  int PerformanceTypeText(CString& text);
  int PerformanceLevelText(CString& text);
  int BetaEText(CString& text);
  int PlasticDissipativeText(CString& text);
  int WidthThicknessClassText(CString& text);
  int DuctilityClassText(CString& text);
  int ShellModelText(CString& text);    // returns 1
  int SolidElementText(CString& text);  // returns 1
  int RedistributionFactorText(CString& text);
  int VerticalSeismicText(CString& text);  // returns 1
  int TransferBeamText(CString& text);

  // The member's information text (its definitions, a line each), its material grades, its
  // space-structure kind and role; the grade and space texts answer whether a value shown is the
  // engineer's.
  void InfoText(CString& text);
  int GradeText(CString& text);
  int SpaceMemberText(CString& text);
  // Makes a coupling beam an ordinary beam or the other way round, with the defaults that go with
  // the choice.
  void ToggleLinkBeam();
  int BeamCivilDefenceText(CString& text);
  int BeamBarRigText(CString& text);
  int BeamEndRigText(CString& text);          // returns 1 (0 without end stiffness)
  int CouplingSteelPlateText(CString& text);  // returns 1
  int CraneBeamText(CString& text);
  int DissipativeBeamText(CString& text);  // returns 1
  int StiffnessFactorText(CString& text);
  // Field by field; a lent pointer compares by its address.
  bool operator==(const SBeam&) const = default;
};

// A brace (an inclined bar).
struct SBrace {
  std::uint32_t materialKind : 3 = 1;    // not stored
  std::int32_t topEndRestraint : 3 = 0;  // absolute 1 hinged, else fixed
  std::int32_t bottomEndRestraint : 3 = 0;
  std::int32_t braceLayout : 2 = 0;  // absolute 1 chevron or V, 2 cross or single diagonal
  std::int32_t cornerColumn : 2 = 0;
  std::int32_t frameSupportColumn : 2 = 0;
  std::int32_t seismicGrade = -1;
  std::int32_t detailingSeismicGrade = -1;
  float concreteGrade = 0.0f;
  float innerConcreteGrade = 0.0f;  // the infill of a filled tube
  std::int32_t steelGrade = 0;
  std::int32_t horizontalTransfer : 3 = 0;
  float importanceFactor = -1.0f;
  std::int32_t spaceStructureKind = 0;
  std::int32_t trussMemberRole = 0;  // as for beams
  std::int32_t civilDefence : 4 = 0;
  std::int32_t performanceType = -3;
  std::int32_t verticalSeismic = 0;
  std::int32_t forceMode = 0;  // 1 tension only, 2 compression only, else general
  std::int32_t performanceLevel = 0;
  std::int32_t plasticDissipative = 0;
  std::int32_t widthThicknessClass = 0;
  std::int32_t ductilityClass = 0;
  float betaE = -1.0f;
  float nodeWeightRatio = 0.0f;  // node self-weight, percent of the member's
  SEndRig* endRig = nullptr;     // never stored, as for beams
  std::shared_ptr<SBarRig> barRig;

  int BraceSeismicGradeText(CString& text);
  int BraceDetailGradeText(CString& text);
  int BraceGradesText(CString& text);  // "seismic grade/detailing grade"
  int BraceMaterialText(CString& text);
  int NodeWeightText(CString& text);  // returns 1
  int PerformanceTypeText(CString& text);
  int PerformanceLevelText(CString& text);
  int HorizontalTransferText(CString& text);  // returns 1
  int BetaEText(CString& text);
  int PlasticDissipativeText(CString& text);
  int WidthThicknessClassText(CString& text);
  int DuctilityClassText(CString& text);
  int TrussMemberText(CString& text);      // returns 1
  int BraceLayoutText(CString& text);      // returns 1
  int VerticalSeismicText(CString& text);  // returns 1
  int FrameSupportText(CString& text);     // returns 1

  void InfoText(CString& text);
  int GradeText(CString& text);
  int SpaceMemberText(CString& text);
  int BraceCivilDefenceText(CString& text);
  int BraceBarRigText(CString& text);
  int BraceEndRigText(CString& text);  // returns 1 (0 without end stiffness)
  int BraceCornerText(CString& text);  // returns 1
  // Field by field; a lent pointer compares by its address.
  bool operator==(const SBrace&) const = default;
};

struct SColumn {
  std::uint32_t materialKind : 3 = 1;  // not stored
  std::int32_t onWallJoint = 0;        // not stored: the column's joint has walls
  std::int32_t topEndRestraint : 3 = 0;
  std::int32_t bottomEndRestraint : 3 = 0;
  std::int32_t cornerColumn : 3 = 0;
  std::int32_t transferColumn : 2 = 0;
  float axialRatioLimitDelta = 0.0f;
  std::int32_t horizontalTransfer : 3 = 0;
  std::int32_t portalFrameColumn : 2 = 0;
  std::int32_t siloSupport = 0;
  std::int32_t seismicGrade = -1;
  std::int32_t detailingSeismicGrade = -1;
  float shearFactorX = -1.0f;
  float shearFactorY = -1.0f;
  float concreteGrade = 0.0f;
  float innerConcreteGrade = 0.0f;
  std::int32_t steelGrade = 0;
  float importanceFactor = -1.0f;
  std::int32_t civilDefence : 4 = 0;
  std::int32_t performanceType = -3;
  std::int32_t spaceStructureKind = 0;
  std::int32_t trussMemberRole = 0;
  std::int32_t solidElement = 0;
  std::int32_t verticalSeismic = 0;
  std::int32_t windColumn = 0;
  std::int32_t performanceLevel = 0;
  std::int32_t plasticDissipative = 0;
  std::int32_t widthThicknessClass = 0;
  std::int32_t ductilityClass = 0;
  float betaE = -1.0f;
  std::array<std::int32_t, 2> spare{};  // neither stored nor read
  SEndRig* endRig = nullptr;            // never stored, as for beams
  std::shared_ptr<SBarRig> barRig;

  int ColumnSeismicGradeText(CString& text);
  int ColumnDetailGradeText(CString& text);
  int ColumnGradePairText(CString& text);
  int ColumnMaterialText(CString& text);
  int PortalColumnText(CString& text);  // returns 1
  int PerformanceTypeText(CString& text);
  int PerformanceLevelText(CString& text);
  int HorizontalTransferText(CString& text);  // returns 1
  int BetaEText(CString& text);
  int PlasticDissipativeText(CString& text);
  int WidthThicknessClassText(CString& text);
  int DuctilityClassText(CString& text);
  int ShearFactorText(CString& text);      // returns 1
  int SiloSupportText(CString& text);      // returns 1
  int SolidElementText(CString& text);     // returns 1
  int TrussMemberText(CString& text);      // returns 1
  int VerticalSeismicText(CString& text);  // returns 1
  int TransferColumnText(CString& text);   // returns 1
  int AxialRatioDeltaText(CString& text);  // returns 1

  void InfoText(CString& text);
  int GradeText(CString& text);
  int SpaceMemberText(CString& text);
  int ColumnCivilDefenceText(CString& text);
  int ColumnBarRigText(CString& text);
  int ColumnEndRigText(CString& text);  // returns 1 (0 without end stiffness)
  int CornerColumnText(CString& text);
  int WindColumnText(CString& text);  // returns 1
  // Field by field; a lent pointer compares by its address.
  bool operator==(const SColumn&) const = default;
};

// A shear wall; the coupling beam over its opening and its two piers (left: at its first end).
struct SWall {
  std::uint32_t exteriorCandidate : 2 = 0;  // not stored: a basement exterior wall candidate
  std::uint32_t hasOpeningBeam : 1 = 1;     // the wall carries a coupling beam over an opening
  std::uint32_t shortPierMarks : 3 = 0;     // not stored: first-end and second-end part in a short-pier chain
  std::uint32_t materialKind : 3 = 0;       // not stored
  std::int32_t wallKind : 3 = 0;            // 1 basement exterior wall, 2 exposed civil-defence wall, 3 set to neither
  std::int32_t seismicGrade = -1;
  std::int32_t detailingSeismicGrade = -1;
  float reserved2 = 0.0f;
  float verticalRebarRatio = 0.0f;
  // Equivalent static load of an exposed wall, kN/m2; 1000000 and above is the default whose load
  // is the value modulo 1000000.
  float exposedWallLoad = 1000110.0f;
  float openingBeamStiffness = -0.7f;
  std::int32_t openingBeamSlits = 0;
  std::int32_t openingBeamRebarForm : 3 = 0;
  float concreteGrade = 0.0f;
  std::int32_t steelGrade = 0;
  std::int32_t shortPierLeft = 0;
  std::int32_t shortPierRight = 0;
  float steelPlateStiffness = -1.0f;
  std::int32_t dualLimbLeft = 0;
  std::int32_t dualLimbRight = 0;
  float axialStiffnessReduction = -1.0f;
  float importanceBeam = -1.0f;
  float importanceLeft = -1.0f;
  float importanceRight = -1.0f;
  std::int32_t civilDefence : 4 = 0;
  std::int32_t performanceTypeBeam = -3;
  std::int32_t performanceTypeLeft = -3;
  std::int32_t performanceTypeRight = -3;
  std::int32_t solidElement = 0;
  // The steel plate of the coupling beam (thickness in the high 16 bits, height in the low, mm);
  // non-zero: the coupling beam may take the tower's steel grade.
  std::int32_t reserved24 = 0;
  std::int32_t verticalSeismic = 0;
  std::int32_t bucklingRestrainedPlate = 0;
  float outOfPlaneStiffness = -1.0f;
  std::int32_t performanceLevelBeam = 0;
  std::int32_t performanceLevelLeft = 0;
  std::int32_t performanceLevelRight = 0;

  int WallSeismicGradeText(CString& text);
  int WallDetailGradeText(CString& text);
  int WallGradePairText(CString& text);
  int ExposedWallLoadText(CString& text);
  int OpeningBeamStiffnessText(CString& text);
  int OpeningBeamSlitsText(CString& text);  // returns 1
  // The reinforcement form of the coupling beam over the opening; 1 when the engineer set one.
  int OpeningBeamRebarFormText(CString& text);
  int WallKindText(CString& text);
  int PerformanceTypeText(CString& text);
  int PierPerformanceTypeText(CString& text);
  int PerformanceLevelText(CString& text);
  int PierPerformanceLevelText(CString& text);
  int SolidElementText(CString& text);  // returns 1
  int VerticalRebarRatioText(CString& text);
  int VerticalSeismicText(CString& text);  // returns 1
  int AxialStiffnessText(CString& text);

  void InfoText(CString& text);
  int GradeText(CString& text);
  // Makes a basement exterior wall a wall of no special kind or the other way round, with the
  // vertical rebar ratio that goes with the choice.
  void ToggleTypeBits();
  int WallCivilDefenceText(CString& text);
  int WallBrwText(CString& text);  // the buckling-restrained steel plate; returns 1
  // The steel plate of the coupling beam, held in reserved24 as a beam's; returns 1.
  int WallSteelPlateText(CString& text);
  // The out-of-plane stiffness factor and the steel-plate concrete stiffness factor, none when the
  // factor is 1 (within 0.001).
  int WallOutOfPlaneFactorText(CString& text);
  int WallPlateConcreteFactorText(CString& text);
  // Field by field; a lent pointer compares by its address.
  bool operator==(const SWall&) const = default;
};

}  // namespace SpecialDefine
