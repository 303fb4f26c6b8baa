// The materials of the .e2k file: the model's materials, massless or with their mass and weight,
// in the ETABS 9.2 or 2013 form, then the reinforcement grades.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"

#include <set>

namespace kvq::etabs {

namespace {

struct MaterialLines {
  kvq::exporter::ExportTextFile& file;
  bool etabs92;
  bool withMass;

  // The lines both steel and concrete have: the isotropic properties with the mass and weight (or
  // none), each kind with its type word and its thermal coefficient in ETABS 9.2.
  void Isotropic(const EtabsMaterial& m, const wchar_t* type, const wchar_t* thermal92) const {
    const wchar_t* name = m.name.c_str();
    const double e = m.e, nu = m.nu;
    if (etabs92) {
      if (withMass)
        file.Print(L"MATERIAL  \"%s\"  M %.11f  W %.11f  TYPE \"ISOTROPIC\"  E %.0f  U %.2f  A %s\n", name, Mass(m), Weight(m),
                   e, nu, thermal92);
      else
        file.Print(L"MATERIAL  \"%s\"  M 0  W 0  TYPE \"ISOTROPIC\"  E %.0f  U %.2f  A %s\n", name, e, nu, thermal92);
      return;
    }
    if (withMass)
      file.Print(L"MATERIAL  \"%s\"  TYPE \"%s\" WEIGHTPERVOLUME  %.11f\n", name, type, Weight(m));
    else
      file.Print(L"MATERIAL  \"%s\"  TYPE \"%s\" WEIGHTPERVOLUME  0\n", name, type);
    file.Print(L"MATERIAL  \"%s\"  SYMTYPE \"ISOTROPIC\"  E %.0f  U %.2f  A 1.20000004244503E-05\n", name, e, nu);
  }

  void Steel(const EtabsMaterial& m) const {
    Isotropic(m, L"STEEL", L"1.20000004244503E-05");
    const wchar_t* name = m.name.c_str();
    const double fy = m.fy, fu = m.fu;
    if (etabs92) {
      file.Print(L"MATERIAL  \"%s\"  DESIGNTYPE \"STEEL\" FY %.0f FU %.0f PRICE .001\n", name, fy, fu);
      return;
    }
    const float expected = m.fy + 40.0f;
    file.Print(L"MATERIAL  \"%s\"  FY %.0f  FU %.0f  FYE %.0f  FUE %.0f\n", name, fy, fu, static_cast<double>(expected),
               static_cast<double>(expected) * 1.6);
  }

  void Concrete(const EtabsMaterial& m) const {
    Isotropic(m, L"CONCRETE", L"9.99999974737875E-06");
    const double strength = m.strength;
    if (etabs92)
      file.Print(L"MATERIAL  \"%s\"  DESIGNTYPE \"CONCRETE\" FY 235 FC %.0f FYS 235\n", m.name.c_str(), strength);
    else
      file.Print(L"MATERIAL  \"%s\"  FC %.0f\n", m.name.c_str(), strength);
  }

  // The fixed lines of the rigid and virtual-beam placeholders: weightless, of the modulus given.
  void Placeholder(const wchar_t* name, const wchar_t* modulus) const {
    if (etabs92) {
      file.Print(L"MATERIAL  \"%s\"  M 0  W 0  TYPE \"ISOTROPIC\"  E %s  U 0  A 0\n", name, modulus);
      file.Print(L"MATERIAL  \"%s\"  DESIGNTYPE \"OTHER\"\n", name);
      return;
    }
    file.Print(L"MATERIAL  \"%s\"    TYPE \"OTHER\"    WEIGHTPERVOLUME 0\n", name);
    file.Print(L"MATERIAL  \"%s\"    SYMTYPE \"Isotropic\"  E %s  U 0  A 0\n", name, modulus);
    file.Print(L"MATERIAL  \"%s\"  DESIGNTYPE \"OTHER\" \n", name);
  }

  // Mass per volume, t/mm³, and weight per volume, N/mm³ (a single-precision quotient).
  static double Mass(const EtabsMaterial& m) { return m.density / 1'000'000'000.0; }
  static double Weight(const EtabsMaterial& m) { return static_cast<double>(m.unitWeight / 1'000'000.0f); }
};

void WriteMaterials(E2kOutput& out, bool withMass) {
  out.file.Write(L"\n$ MATERIAL PROPERTIES\n");
  const MaterialLines lines{out.file, out.model.options.version == 0, withMass};
  std::set<std::wstring> written;
  for (const EtabsMaterial& material : out.model.materials) {
    if (!written.insert(material.name).second) continue;
    // The kind is the name's first letter; a name of any other letter ("UNKNOWN") writes nothing.
    switch (material.name.empty() ? L'\0' : material.name[0]) {
      case L'Q': case L'S': case L'A': lines.Steel(material); break;
      case L'C': case L'G': lines.Concrete(material); break;
      case L'R': lines.Placeholder(L"RIGID", L"2.8E+13"); break;
      case L'V': lines.Placeholder(L"VBEAM", L"1"); break;
      default: break;
    }
  }
  WriteRebarMaterials(out);
}

struct RebarRow {
  const wchar_t* name;
  int yieldParameter;
  double ultimateFactor;
  const wchar_t* thermal;
  const wchar_t* hardening;
  const wchar_t* ultimate;
};
constexpr RebarRow kRebarRows[] = {
    {L"HPB235", 81101, 1.4, L"1.20E-05", L"0.01", L"0.1"},    {L"HPB300", 81102, 1.4, L"1.20E-05", L"0.01", L"0.1"},
    {L"HRB335", 81103, 1.35, L"1.20E-05", L"0.01", L"0.1"},   {L"HRB400", 81104, 1.35, L"1.20E-05", L"0.01", L"0.1"},
    {L"HRB500", 81105, 1.26, L"1.20E-05", L"0.01", L"0.1"},   {L"CRB550", 81106, 1.35, L"1.20E-05", L"0.01", L"0.1"},
    {L"HTRB600", 81107, 1.35, L"1.20E-05", L"0.01", L"0.1"},  {L"HTRB630", 81108, 1.35, L"1.20E-05", L"0.01", L"0.1"},
    {L"CRB600H", 81109, 1.35, L"1.20E-05", L"0.01", L"0.1"},  {L"EUB400", 81152, 1.35, L"1.20E-05", L"0.01", L"0.1"},
    {L"EUB500", 81153, 1.35, L"1.20E-05", L"0.01", L"0.1"},   {L"EUB600", 81154, 1.35, L"1.20E-05", L"0.01", L"0.1"},
    {L"USG40", 81175, 1.5, L"1.17E-05", L"0.02", L"0.12"},    {L"USG60", 81176, 1.5, L"1.17E-05", L"0.01", L"0.09"},
    {L"USG75", 81177, 1.333, L"1.17E-05", L"0.005", L"0.06"},
};

}  // namespace

void WriteMaterialsWithoutMass(E2kOutput& out) { WriteMaterials(out, false); }
void WriteMaterialsWithMass(E2kOutput& out) { WriteMaterials(out, true); }

void WriteRebarMaterials(E2kOutput& out) {
  const double weight = static_cast<float>(kvqGetPvel(kParameterSteelUnitWeight)->Float() * 0.000001);
  for (const RebarRow& row : kRebarRows) {
    const double fy = kvqGetPvel(row.yieldParameter)->Float();
    out.file.Print(L"MATERIAL  \"%s\"  TYPE \"Rebar\"    WEIGHTPERVOLUME %g\n", row.name, weight);
    out.file.Print(L"MATERIAL  \"%s\"  SYMTYPE \"Uniaxial\"  E 200000  A %s\n", row.name, row.thermal);
    out.file.Print(L"MATERIAL  \"%s\"  FY %g  FU %g\n", row.name, fy, fy * row.ultimateFactor);
    out.file.Print(L"MATERIAL  \"%s\"  HYSTYPE \"Kinematic\"  SSTYPE \"Simple\"  STRAINATHARDENING %s "
                   L"STRAINATULTIMATE %s FINALSLOPE -0.1 IOTENSION 0.01 LSTENSION 0.02 CPTENSION 0.05 IOCOMPRESSION "
                   L"0.005 LSCOMPRESSION 0.01 CPCOMPRESSION 0.02\n",
                   row.name, row.hardening, row.ultimate);
  }
}

}  // namespace kvq::etabs
