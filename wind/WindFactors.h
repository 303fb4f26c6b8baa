#pragma once
// The factors of the Chinese load code GB 50009 that the automatic wind computation applies: the
// wind pressure height factor μz (2001 and 2012 editions and the floor table), the along-wind
// vibration factor βz of the 2001 edition with its terms, the terms of the 2012 edition's along-wind
// factor (clause 8.4), and the cross-wind and torsional equivalent loads of its Appendix H.
//
// Terrain category c: 1 A, 2 B, 3 C, 4 D; a category outside 1 … 4 is taken as A. Heights, widths
// and depths are in m unless a name says mm; w0 in kN/m²; periods in s; damping ratios as fractions.
// Every function that the wind calculation log names writes its values there as "    %-16s%g"
// lines while the log is on. The amplification ξ and the 2012 terms and loads are 0, with a warning
// in the log, where a period, damping ratio, w0, width, depth, design wind speed vH or spectrum
// peak fp is zero or negative: never a NaN or an infinity.
namespace kvq::wind {

// μz after the 2001 edition; z in mm.
double HeightFactor(double zMm, int category);
// μz after the 2012 edition; z in m. With analysis parameter 101 = 10120 the low-height table.
double HeightFactor2012(double z, int category);
// μz from the floor-by-floor table; z in m.
double HeightFactorTable(double z, int category);

// The along-wind vibration factor βz = 1 + ξ ν φz / μz of the 2001 edition; lengths in mm: z, the
// structure's height, its width, its width at the base and at the top. Logs "βz".
double AlongWindFactor(double w0, double period, double zMm, double heightMm, double widthMm, double baseWidthMm,
                       double topWidthMm, int category);
// The pulsation factor ν; lengths in mm.
double PulsationFactor(double heightMm, double widthMm, double baseWidthMm, double topWidthMm, int category);
// The pulsation amplification ξ; the damping ratio is analysis parameter 205 (per cent).
double PulsationAmplification(double w0, double period, int category);
// The mode-shape factor φz; lengths in mm.
double ModeShapeFactor(double zMm, double heightMm, double baseWidthMm, double topWidthMm);

// 2012 along-wind terms.
double TurbulenceIntensity10(int category);     // logs "I10"
double TurbulenceIntensityOf(int category);     // the same value, not logged
double CorrelationX(double width);              // logs "ρx"
double CorrelationZ(double height);             // logs "ρz"
double ResonanceFactor(double period, double damping, double w0, int category);  // logs "kw", "x1", "R"
// The first four mode shapes of high-rise buildings; a mode outside 1 … 4 is clamped.
double ModeShapeG03(double z, double height, int mode);  // logs "φ(z)(表G.0.3)"
double CantileverModeShape(double z, double height);     // logs "φ(z)"

// The along-wind vibration factor βz = 1 + 2 g I10 Bz sqrt(1 + R²) of the 2012 edition (8.4.3,
// peak factor g = 2.5) for a building and for a tower: period T (s), w0, damping ratio ζ, height z
// above the base, the structure's height H and its width B (m). w0 of 1e-6 or less gives 1. I10
// is logged only where it is 0.12 (category A). Logs "βz".
double BuildingAlongWindFactor2012(double period, double w0, int category, double damping, double z, double height,
                                   double width);
double TowerAlongWindFactor2012(double period, double w0, int category, double damping, double z, double height,
                                double width);
// The background factor Bz (8.4.5) of a building (bending-shear mode shape tan(π/4 (z/H)^0.7),
// logged "φ(z)(弯剪公式)") and of a tower (cantilever mode shape; the shape-change factors θB and
// θV are 1 and logged). z/H is held within 0 … 1, since the mode shapes hold only over the
// height; H is limited by the category's gradient height and B to 2 H. Logs "Bz".
double BuildingBackgroundFactor(int category, double mu, double z, double height, double width);
double TowerBackgroundFactor(int category, double mu, double z, double height, double width);

// Cross-wind equivalent load of a circular section of diameter D (kN/m²).
double CircularCrossWindLoad(double w0, double period, double damping, int category, double diameter, double z,
                             double height, int mode);
// The corner treatment of a rectangular section: 0 none, 1 cut corners, 2 recessed corners; the
// corner ratio is the size of the cut or recess over the width.
double GammaCM(int category, double width, double depth);  // logs "γCM"
double CrossWindResonance(int category, double period, double w0, double damping, int cornerMode, double width,
                          double depth, double z, double height, double cornerRatio);
// Cross-wind equivalent load of a rectangular section (kN/m²).
double RectCrossWindLoad(int category, double period, double w0, double damping, double width, double depth,
                         double z, double height, double cornerRatio, int cornerMode);
// Torsional equivalent load of a rectangular section (kN/m²); 0 unless 1.4 ≤ D/B ≤ 5.1.
double TorsionalWindLoad(double period, double w0, double damping, int category, double width, double depth,
                         double z, double height);

// The corner corrections of the cross-wind force coefficient (logs "Cm" for a section with corner
// treatment) and of the cross-wind force spectrum at the reduced frequency fL1* (table H.2.5: rows
// by corner ratio, held within 5 % … 20 %; columns by fL1*, held within 0.100 … 0.250; in the end
// columns the rows are blended only when the ratio lies more than 0.1 % of a row step past a row).
double CornerCorrectionCM(int cornerMode, double cornerRatio);
double CornerCorrectionCR(int category, int cornerMode, double cornerRatio, double reducedFrequency);
// The same spectrum correction Csm, written to the log as "Csm".
double CornerSpectrumFactor(int category, int cornerMode, double cornerRatio, double reducedFrequency);
// The cross-wind and torsional base-moment coefficients CL' and CT'.
double CrossWindCoefCL(int category, double width, double depth, double cornerRatio, int cornerMode);  // logs "CL'"
double TorsionalCoefCT(double width, double depth);                                                     // logs "CT'"

}  // namespace kvq::wind
