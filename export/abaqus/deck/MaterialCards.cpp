// The material cards of an ABAQUS deck.
#include "export/abaqus/deck/MaterialCards.h"

#include "building/Parameters.h"
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/model/ConcreteCurve.h"
#include "export/abaqus/model/SteelCurves.h"
#include "export/common/NumberReaders.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"
#include "services/StdioFileEx.h"
#include "win/Paths.h"
#include "win/TextStream.h"

#include <array>
#include <vector>

namespace kvq::abaqus::deck {


namespace {

constexpr int kConcreteUnitWeightParameter = 801;
constexpr int kSteelUnitWeightParameter = 803;
constexpr int kConcretePoints = 10;
// WriteTwoPointPlasticity reads exactly two entries of each curve, so this count must not fall
// below 2.
constexpr int kSteelPoints = 2;
constexpr double kRebarUnitWeight = 5.35;  // times the density factor, as the rebar density

// These values are compared with DmMaterial::kind, and EnsureRebarMaterial stores kRebar there. A
// kind outside 1 to 3 ends in the default branch of the card writers.
enum MaterialKind { kConcrete = 1, kSteel = 2, kRebar = 3 };

// A bar's material is one-dimensional: its name ends with "1DElem" or holds "UC" (the concrete
// user material).
bool IsOneDimensional(const CString& name) { return name.Right(6) == L"1DElem" || name.Find(L"UC") >= 0; }
// Concrete of shells and of the plain concrete names carries its density.
bool CarriesConcreteDensity(const CString& name) { return name.Find(L"2DElem") >= 0 || name.Left(1) == L"C"; }
// The steel part of a composite section, whose density is what it adds to the concrete's.
bool IsSteelInConcrete(const CString& name) { return name.Find(L"_CONSTL") >= 0; }

// The test reads material.name while the cards print the map key, so the two have to agree for a
// composite's steel to get the reduced density.
double SteelDensity(const DmMaterial& material, const MaterialFactors& factors) {
  return IsSteelInConcrete(material.name) ? factors.steelDensity - factors.concreteDensity : factors.steelDensity;
}

void WriteDamping(TextStream& file, double alpha, double beta) {
  file.Print(L"*DAMPING, Alpha=%f, Beta = %f\n", alpha, beta);
}

// %g keeps very small densities: 2.5e-9 would come out as 0.000000 with %f.
void WriteDensity(TextStream& file, double density) { file.Print(L"*Density\n%g,\n", density); }

// The modulus is rounded to three significant digits, so 31547 is written as 3.15E+04, and
// Poisson's ratio to two decimals.
void WriteElastic(TextStream& file, const DmMaterial& material, const MaterialFactors& factors) {
  file.Print(L"*ELASTIC\n%.2E,%.2f\n", material.elasticModulus * factors.stress, static_cast<double>(material.poissonRatio));
}

// Steel and rebar share a fixed Poisson's ratio of 0.3; the ratio held in the material is not used
// here.
void WriteSteelElastic(TextStream& file, double modulus, double stressFactor) {
  file.Print(L"*ELASTIC\n%E,0.3\n", modulus * stressFactor);
}

// Both vectors need at least two entries, as they are indexed without a check. ABAQUS takes
// kinematic hardening as linear, defined by two points, which is why the loop stops at 2 whatever
// the vectors' length.
void WriteTwoPointPlasticity(TextStream& file, double modulus, const std::vector<double>& stresses,
                             const std::vector<double>& strains, double stressFactor) {
  WriteSteelElastic(file, modulus, stressFactor);
  file.Print(L"*PLASTIC,hardening=kinematic\n");
  for (std::size_t i = 0; i < 2; ++i) file.Print(L"%.1f,%.3f\n", stresses[i] * stressFactor, strains[i]);
}

// Writes a stress table and its damage table over the same strains. Each opens with a row at zero
// strain: 30 % of the first curve stress, and damage 0. With a first stress of 20 and a factor of
// 1 that row is "6.00,0.000000". The stress vector must not be empty, strain must be at least as
// long as stress and damage, and stressFormat has to take exactly two doubles.
void WriteBranch(TextStream& file, const wchar_t* hardening, const wchar_t* stressFormat,
                 const wchar_t* damageTitle, const std::vector<double>& stress, const std::vector<double>& strain,
                 const std::vector<double>& damage, double stressFactor) {
  file.Print(L"%s\n%.2f,0.000000\n", hardening, 0.3 * stress.front() * stressFactor);
  for (std::size_t i = 0; i < stress.size(); ++i) file.Print(stressFormat, stress[i] * stressFactor, strain[i]);
  file.Print(L"%s\n0.00,0.000000\n", damageTitle);
  for (std::size_t i = 0; i < damage.size(); ++i) file.Print(L"%.4f,%.6f\n", damage[i], strain[i]);
}

// Returns false so that the caller can report the problem and clear its success flag in one
// statement.
bool ReportSteelNotTabled(const DmMaterial& material) {
  kvq::services::ReportProblem(kStrAbaqusSteelGradeNotTabled, material.name.GetString(), material.steelStrength);
  return false;
}

// Plain cards: elastic, density and damping for every material.
void WritePlainCards(TextStream& file, const DataModel& model, const MaterialFactors& factors, double alpha) {
  for (const auto& [name, material] : model.m_mapMaterial) {
    // An entry with an empty key is skipped, since its card would have no name for a section to
    // refer to.
    if (name.IsEmpty()) continue;
    file.Print(L"*MATERIAL, NAME=%s\n", name.GetString());
    WriteElastic(file, material, factors);
    // This is a two-way choice: any kind other than concrete goes through SteelDensity.
    WriteDensity(file, material.kind == kConcrete ? factors.concreteDensity : SteelDensity(material, factors));
    WriteDamping(file, alpha, model.m_dStiffDamping);
  }
}

// Elastic cards whose form follows the element kind the material's name carries.
void WriteElasticCardsByKind(TextStream& file, const DataModel& model, const MaterialFactors& factors,
                             double alpha) {
  for (const auto& [name, material] : model.m_mapMaterial) {
    if (name.IsEmpty()) continue;
    switch (material.kind) {
      case kConcrete:
        file.Print(L"*MATERIAL, NAME=%s\n", name.GetString());
        // The bar test has to come first: a name such as "C30_1DElem" also begins with "C" and
        // would pass CarriesConcreteDensity.
        if (IsOneDimensional(name)) {
          WriteElastic(file, material, factors);
          WriteDensity(file, factors.concreteDensity);
          // Bar concrete gets no stiffness-proportional damping, here as in
          // WriteConcreteUserMaterial; the other concretes take the model's value.
          WriteDamping(file, alpha, 0.0);
        } else {
          if (CarriesConcreteDensity(name)) WriteDensity(file, factors.concreteDensity);
          WriteElastic(file, material, factors);
          WriteDamping(file, alpha, model.m_dStiffDamping);
        }
        break;
      case kRebar:
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteDensity(file, factors.rebarDensity);
        // For rebar, steelStrength holds a grade code and not a strength, so it must pass through
        // RebarYieldOfCode first: code 3 becomes 400. For kSteel the same field is handed to the
        // curve as it is.
        WriteSteelElastic(file, RebarCurve::ElasticModulus(RebarYieldOfCode(material.steelStrength)), factors.stress);
        WriteDamping(file, alpha, model.m_dStiffDamping);
        break;
      case kSteel:
        // A steel of any thickness group, group 0 too, so that no element names a missing material.
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteDensity(file, SteelDensity(material, factors));
        WriteSteelElastic(file, SteelCurve::ElasticModulus(material.steelStrength), factors.stress);
        WriteDamping(file, alpha, model.m_dStiffDamping);
        break;
      default:
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteElastic(file, material, factors);
    }
  }
}

// The concrete user material of a bar: nine of the twelve constants.
void WriteConcreteUserMaterial(TextStream& file, const DataModel& model, const DmMaterial& material,
                               const MaterialFactors& factors, double density, double alpha) {
  // The constants are indexed up to c[9], so ConcreteUmatConstants has to fill at least ten.
  // Entries 2 and 4 are passed over, 0, 1 and 3 change sign, and only the modulus, c[0] and c[5]
  // are scaled as stresses.
  std::vector<double> c;
  ConcreteCurve().ConcreteUmatConstants(material.concreteGrade, model.m_nStrengthKind, c);
  const double s = factors.stress;
  WriteDensity(file, density);
  file.Print(L"*Depvar\n7\n*User Material, constants=9\n");
  file.Print(L"%.2E,%.2f,%f,%f,%.2f,%f,%f,%f,\n", material.elasticModulus * s, -c[0] * s, -c[1], -c[3], c[5] * s,
             c[6], c[7], c[8]);
  // ABAQUS reads eight constants to a data line, so the ninth goes on a line of its own. The
  // number of values printed must match "constants=9" above.
  file.Print(L"%f\n", c[9]);
  WriteDamping(file, alpha, 0.0);
}

// kNone is a valid outcome: WriteMaterials then prints no cards and still reports success.
enum class CardSet { kPlain, kElasticByKind, kElastoPlastic, kNone };

// The order of the tests matters. Kind 0 is settled before m_bInitStepElastic is looked at, and a
// flag of 1 then gives elastic cards to every other kind, even one the switch does not list. Kinds
// 1, 2 and 4 become elasto-plastic for any other flag value, kinds 3 and 5 only for 0.
CardSet CardSetOf(const DataModel& model) {
  if (model.m_nAnalysisKind == 0) return model.m_bBarRebarAsSteel != 0 ? CardSet::kElasticByKind : CardSet::kPlain;
  if (model.m_bInitStepElastic == 1) return CardSet::kElasticByKind;
  switch (model.m_nAnalysisKind) {
    case 1:
    case 2:
    case 4: return CardSet::kElastoPlastic;
    // The hand-over (5) writes kind 3's deck, whose sections and rebar name these materials: both
    // get their cards.
    case 3:
    case 5: return model.m_bInitStepElastic == 0 ? CardSet::kElastoPlastic : CardSet::kNone;
    default: return CardSet::kNone;
  }
}

// The structure's total mass (t) from the design results: the first number of the first line
// holding "结构总质量 (t):", 0 without such a line. False when the file cannot be read.
bool ReadTotalMassTonnes(const CString& projectFolder, double& tonnes) {
  const std::wstring file = MassSummaryPath(projectFolder).GetString();
  CStdioFileEx in;
  if (!in.Open(file.c_str(), CFile::modeRead | CFile::typeText)) return false;
  // Set only after the file has opened, so a failed open leaves the caller's value untouched.
  tonnes = 0;
  CString line;
  while (in.ReadString(line)) {
    if (line.GetLength() > 4 && line.Find(L"结构总质量 (t):") >= 0) {
      int position = 0;
      tonnes = kvq::exporter::ParseNextNumber(position, line.GetString());
      break;
    }
  }
  return true;
}

}  // namespace

// Converts a density in t/m³ to the deck's units: 2.5 becomes 2.5e-9 for the pair (1, 1) and 2500
// for (0.001, 1). The units are compared exactly, so they must hold these very literals; any other
// pair gives 0 and with it zero densities.
double DensityFactor(double lengthUnit, double forceUnit) {
  if (lengthUnit == 1 && forceUnit == 1) return 1e-9;
  if (lengthUnit == 1 && forceUnit == 0.001) return 1e-6;
  if (lengthUnit == 0.001 && forceUnit == 1) return 1000;
  if (lengthUnit == 0.001 && forceUnit == 0.001) return 1;
  return 0;
}

MaterialFactors MaterialFactorsOf(const DataModel& model, UnitFactors units) {
  MaterialFactors factors;
  factors.stress = units.force / (units.length * units.length);
  factors.density = DensityFactor(model.m_dLengthUnit, model.m_dForceUnit);
  // A parameter value of 25 with a density factor of 1000 gives 25 * 1000 * 0.1 = 2500.
  factors.concreteDensity = kvqGetPvel(kConcreteUnitWeightParameter)->Float() * factors.density * 0.1;
  factors.steelDensity = kvqGetPvel(kSteelUnitWeightParameter)->Float() * factors.density * 0.1;
  factors.rebarDensity = kRebarUnitWeight * factors.density;
  return factors;
}

CString MassSummaryPath(const CString& projectFolder) {
  return kvq::FromFsPath(kvq::ToFsPath((projectFolder + L"\\设计结果\\wmass.out").GetString())).c_str();
}

// Lets a caller test silently for the file that CardMassDamping needs. The file matters only for
// m_nAbaqusVersion 0, because WriteMaterials reads it in that case alone.
bool MassSummaryReadable(const DataModel& model) {
  double tonnes = 0;
  return model.m_nAbaqusVersion != 0 || ReadTotalMassTonnes(model.m_strProjectFolder, tonnes);
}

// Raises alpha to make up for lumped node masses, which the material damping does not reach: alpha
// times the remaining mass then equals the model's alpha times the total. With 1000 t in total,
// 200000 kg lumped and alpha 0.5, the card gets 0.5 * 1000000 / 800000 = 0.625. On failure the
// user sees a message and alpha is left as it was.
bool CardMassDamping(const DataModel& model, double& alpha) {
  double tonnes = 0;
  if (!ReadTotalMassTonnes(model.m_strProjectFolder, tonnes)) {
    AfxMessageBox(LoadResString(kStrAbaqusWmassUnreadable).GetString(), MB_OK);
    return false;
  }
  // The summary gives tonnes; the total is brought to kg so that the node masses can be subtracted
  // from it.
  const double total = tonnes * 1000.0;
  double lumped = 0;
  for (const auto& [node, mass] : model.m_mapNodeMass) lumped += mass;
  // This unscaled value stands when the lumped mass equals the total, where the division below
  // would be by zero.
  alpha = model.m_dMassDamping;
  // + 0.0: a total of 0 gives alpha 0, not −0.
  if (total - lumped != 0.0) alpha = alpha * total / (total - lumped) + 0.0;
  return true;
}

// The model is not const because a rebar material may be added to it. False means either that the
// mass summary could not be read, in which case nothing has been printed, or that a steel grade
// has no table, in which case the other cards are in the file.
bool WriteMaterials(TextStream& file, DataModel& model, UnitFactors units) {
  // This has to run before any card set loops over m_mapMaterial, or the HPB300 entry it adds for
  // a model with slabs would get no card.
  if ((model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0) && !model.m_mapSlab.empty())
    EnsureRebarMaterial(1, model);
  const MaterialFactors factors = MaterialFactorsOf(model, units);
  double alpha = model.m_dMassDamping;
  if (model.m_nAbaqusVersion == 0 && !CardMassDamping(model, alpha)) return false;
  switch (CardSetOf(model)) {
    case CardSet::kPlain: WritePlainCards(file, model, factors, alpha); return true;
    case CardSet::kElasticByKind: WriteElasticCardsByKind(file, model, factors, alpha); return true;
    case CardSet::kElastoPlastic: return WriteMaterialsEP(file, model, units, true, alpha);
    case CardSet::kNone: return true;
  }
  return true;
}

// The alpha passed in is printed as it is, so a caller that needs the lumped-mass correction runs
// CardMassDamping first. Without withDensity the concrete and steel density cards show 0, while
// rebar and unlisted kinds keep the rebar density.
bool WriteMaterialsEP(TextStream& file, const DataModel& model, UnitFactors units, bool withDensity,
                      double alpha) {
  const MaterialFactors factors = MaterialFactorsOf(model, units);
  const double concreteDensity = withDensity ? factors.concreteDensity : 0.0;
  // One untabled steel grade clears this flag but does not stop the loop, so the remaining
  // materials still get their cards.
  bool complete = true;
  for (const auto& [name, material] : model.m_mapMaterial) {
    if (name.IsEmpty()) continue;
    switch (material.kind) {
      case kConcrete:
        file.Print(L"*MATERIAL, NAME=%s\n", name.GetString());
        if (IsOneDimensional(name)) {
          WriteConcreteUserMaterial(file, model, material, factors, concreteDensity, alpha);
          break;
        }
        if (CarriesConcreteDensity(name)) WriteDensity(file, concreteDensity);
        WriteElastic(file, material, factors);
        WriteDamping(file, alpha, model.m_dStiffDamping);
        // Concrete with "Plate" in its name stays elastic when m_bSlabElastic is set; all other
        // concrete reaching this point gets the damage tables.
        if (!(name.Find(L"Plate") >= 0 && model.m_bSlabElastic != 0))
          WriteConcreteDamagedPlasticity(file, material.concreteGrade, model.m_nStrengthKind, factors.stress);
        break;
      case kSteel:
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteDensity(file, withDensity ? SteelDensity(material, factors) : 0.0);
        if (material.thicknessGroup == 0) {
          // No thickness group, no strengths: the steel stays elastic rather than missing.
          WriteSteelElastic(file, SteelCurve::ElasticModulus(material.steelStrength), factors.stress);
        } else if (!WriteSteelPlasticity(file, material.steelStrength, material.thicknessGroup, model.m_nStrengthKind,
                                         factors.stress)) {
          complete = ReportSteelNotTabled(material);
        }
        WriteDamping(file, alpha, model.m_dStiffDamping);
        break;
      case kRebar:
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteDensity(file, factors.rebarDensity);
        WriteRebarSteelPlasticity(file, model.m_nStrengthKind, material.steelStrength, factors.stress);
        WriteDamping(file, alpha, model.m_dStiffDamping);
        break;
      default:
        file.Print(L"*MATERIAL,NAME=%s\n", name.GetString());
        WriteDensity(file, factors.rebarDensity);
        WriteElastic(file, material, factors);
    }
  }
  return complete;
}

// The same three vectors serve compression and then tension, so each branch must be written before
// the next curve call reuses them. Tension stresses are printed with two decimals instead of one,
// because they are much smaller and would lose more to rounding.
void WriteConcreteDamagedPlasticity(TextStream& file, double grade, int strengthKind, double stressFactor) {
  ConcreteCurve curve;
  std::vector<double> stress, strain, damage;
  file.Print(L"*CONCRETE DAMAGED PLASTICITY\n36\n");
  curve.ConcreteCompressionDamage(grade, strengthKind, kConcretePoints, stress, strain, damage);
  WriteBranch(file, L"*Concrete compression hardening", L"%.1f,%.6f\n", L"*Concrete compression damage", stress,
              strain, damage, stressFactor);
  curve.ConcreteTensionDamage(grade, strengthKind, kConcretePoints, stress, strain, damage);
  WriteBranch(file, L"*Concrete tension stiffening", L"%.2f,%.6f\n", L"*Concrete tension damage", stress, strain,
              damage, stressFactor);
}

bool WriteSteelPlasticity(TextStream& file, double grade, int thicknessGroup, int strengthKind,
                          double stressFactor) {
  std::vector<double> stresses, strains;
  // The table is looked up before anything is printed, so an untabled grade adds no cards at all,
  // not even the elastic one.
  if (!SteelCurve().SteelCurveTable(grade, thicknessGroup, strengthKind, kSteelPoints, stresses, strains)) return false;
  WriteTwoPointPlasticity(file, SteelCurve::ElasticModulus(grade), stresses, strains, stressFactor);
  return true;
}

// Here strengthKind comes before the grade, the reverse of WriteSteelPlasticity. Both are ints, so
// swapped arguments would compile without a word.
void WriteRebarSteelPlasticity(TextStream& file, int strengthKind, int gradeCode, double stressFactor) {
  const double yield = RebarYieldOfCode(gradeCode);
  std::vector<double> stresses, strains;
  RebarCurve().RebarCurveTable(yield, strengthKind, kSteelPoints, stresses, strains);
  WriteTwoPointPlasticity(file, RebarCurve::ElasticModulus(yield), stresses, strains, stressFactor);
}

// Codes 0, 1 and anything unlisted share the name HPB300. The names and the yields in
// RebarYieldOfCode are two separate tables that must be changed together: code 4 is HRB500 here
// and 500 there.
CString RebarGradeName(int gradeCode) {
  switch (gradeCode) {
    case 2: return L"HRB335";
    case 3: return L"HRB400";
    case 4: return L"HRB500";
    case 5: return L"CRB550";
    case 6: return L"HPB235";
    default: return L"HPB300";
  }
}

// The code is the index into the table: 6 gives 235. Code 0 gives a yield of 0, while a negative
// code or one above 6 falls back to 300.
int RebarYieldOfCode(int gradeCode) {
  constexpr std::array<int, 7> kYield{0, 300, 335, 400, 500, 550, 235};
  if (gradeCode >= 0 && gradeCode < static_cast<int>(kYield.size())) return kYield[static_cast<std::size_t>(gradeCode)];
  return 300;
}

// Code 0 adds nothing. A material already held under the grade's name is kept unchanged, so
// repeated calls are harmless, and of two codes with the same name the first one stays.
void EnsureRebarMaterial(int gradeCode, DataModel& model) {
  if (gradeCode == 0) return;
  const CString name = RebarGradeName(gradeCode);
  if (model.m_mapMaterial.count(name) != 0) return;
  DmMaterial material;
  material.name = name;
  material.kind = kRebar;
  // The code itself is stored, not the yield, because the card writers convert it with
  // RebarYieldOfCode.
  material.steelStrength = gradeCode;
  model.m_mapMaterial.emplace(name, material);
}

// Only the names are looked at, not the kind or the card set, so a match does not by itself mean
// that the deck holds a user material card.
bool HasBarUserMaterial(const DataModel& model) {
  for (const auto& [name, material] : model.m_mapMaterial)
    if (name.Find(L"1DElem") >= 0 || name.Find(L"UC") >= 0) return true;
  return false;
}

}  // namespace kvq::abaqus::deck

namespace kvq::abaqus {

bool AbaqusInpWriter::WriteMaterials(TextStream& out, DataModel& model) {
  // The braces fill UnitFactors in the order length, force. Swapping them would silently change
  // every stress in the cards.
  return deck::WriteMaterials(out, model, {m_dLengthFactor, m_dForceFactor});
}

}  // namespace kvq::abaqus
