// The .mgt materials: the damping texts and the *MATERIAL section.
#include "export/midas/MgtMaterials.h"
#include "building/Parameters.h"
#include "export/midas/MgtSections.h"
#include "model/AnalysisHost.h"

namespace kvq::midas {

namespace {

// Parameter 325 picks the mode by one of the two values below it. Parameter 311 holds the single
// ratio and 330 the table of ratios, both in per cent.
constexpr int kParameterDampingMode = 325;
constexpr int kDampingOneRatio = 32501;
constexpr int kDampingPerMaterial = 32502;
constexpr int kParameterDampingRatio = 311;
constexpr int kParameterDampingRatios = 330;

// Takes the ratio as a fraction and carries its own comma, so an empty text still leaves a
// well-formed line: "NO,0.050, 2," with damping and "NO, 2," without. Three decimals keep a tenth
// of a per cent.
std::wstring DampingText(float ratio) {
  return kvq::exporter::FormatExportLine({}, L"%.3f,", static_cast<double>(ratio));
}

// The line of a concrete material (and of the materials written like one), with the unit weight given.
void WriteConcreteLine(kvq::exporter::ExportTextFile& file, const MidasMaterial& material, const std::wstring& damping,
                       float unitWeight) {
  // The unit weight comes from the caller, not from the material, so that slabs can be written
  // weightless without altering the model. The modulus is multiplied by 1000 and printed with %g,
  // so 30000 becomes 3e+07.
  file.Print(L"      %d, CONC , %s              , 0, 0, , C, NO,%s 2, %g, %.2f, %g,   %.2f     , 0\n", material.number,
             material.name.c_str(), damping.c_str(), static_cast<double>(material.first.modulus * 1000.0f),
             static_cast<double>(material.first.poisson), static_cast<double>(material.first.thermal),
             static_cast<double>(unitWeight));
}

// The value set of a material line after its damping text: modulus in kN/m², Poisson's ratio,
// thermal coefficient and unit weight.
std::wstring ElasticText(const MidasElastic& elastic) {
  // Starts with a space and no comma because the damping text before it already ends in one, or
  // the "NO," does when there is no damping.
  return kvq::exporter::FormatExportLine({}, L" 2, %g, %.2f, %g,   %.2f     , 0",
                                         static_cast<double>(elastic.modulus * 1000.0f),
                                         static_cast<double>(elastic.poisson), static_cast<double>(elastic.thermal),
                                         static_cast<double>(elastic.unitWeight));
}

// The indent is the only difference between the callers: frame materials pass six spaces, general
// ones seven.
void WriteSteelLine(kvq::exporter::ExportTextFile& file, const wchar_t* indent, const MidasMaterial& material,
                    const std::wstring& damping) {
  file.Print(L"%s%d, STEEL, %s              , 0, 0, , C, NO,%s%s\n", indent, material.number, material.name.c_str(),
             damping.c_str(), ElasticText(material.first).c_str());
}

// Each kind takes the damping text of its own kind. Steel-concrete needs two value sets and is the
// only kind here that spans two lines.
void WriteFrameMaterial(kvq::exporter::ExportTextFile& file, const MidasMaterial& material,
                        const MgtDampingTexts& damping) {
  switch (material.kind) {
    case MidasMaterialKind::kConcrete:
      WriteConcreteLine(file, material, damping.concrete, material.first.unitWeight);
      return;
    case MidasMaterialKind::kSteel: WriteSteelLine(file, L"      ", material, damping.steel); return;
    case MidasMaterialKind::kSteelConcrete:
      // The names are joined first then second, but the values follow the other way round: the
      // second set ends this line and the first set stands on the next. The trailing backslash
      // continues the record, so nothing may be written between the two prints.
      file.Print(L"      %d, SRC  , %s+%s               , 0, 0, , C, NO,%s%s,\\\n", material.number,
                 material.name.c_str(), material.secondName.c_str(), damping.mixed.c_str(),
                 ElasticText(material.second).c_str());
      file.Print(L"                                      %s\n", ElasticText(material.first).c_str());
      return;
  }
}

// Unlike a frame material, a steel-concrete one becomes a USER material on a single line. It is
// described by its first value set alone; the second name and second set are not written.
void WriteGeneralMaterial(kvq::exporter::ExportTextFile& file, const MidasMaterial& material,
                          const MgtDampingTexts& damping) {
  switch (material.kind) {
    case MidasMaterialKind::kSteelConcrete:
      file.Print(L"      %d, USER , %s             , 0, 0, , C, NO,%s 2, %g, %.2f, %g,  %.2f,     0\n", material.number,
                 material.name.c_str(), damping.mixed.c_str(), static_cast<double>(material.first.modulus * 1000.0f),
                 static_cast<double>(material.first.poisson), static_cast<double>(material.first.thermal),
                 static_cast<double>(material.first.unitWeight));
      return;
    case MidasMaterialKind::kConcrete:
      WriteConcreteLine(file, material, damping.concrete, material.first.unitWeight);
      return;
    case MidasMaterialKind::kSteel: WriteSteelLine(file, L"       ", material, damping.steel); return;
  }
}

}  // namespace

// The texts start empty and stay so for other versions and for a mode that is neither of the two
// known ones. Callers can therefore insert them without testing for damping.
MgtDampingTexts ReadMgtDampingTexts(int version) {
  MgtDampingTexts texts;
  if (version != 1) return texts;
  const int mode = kvqGetPvel(kParameterDampingMode)->Int();
  if (mode == kDampingOneRatio) {
    // The parameter is in per cent: 5 becomes 0.05 and prints as "0.050,".
    const std::wstring text = DampingText(kvqGetPvel(kParameterDampingRatio)->Float() * 0.01f);
    texts = {text, text, text};
  } else if (mode == kDampingPerMaterial) {
    // Entry 0 of the table counts the ratios; steel, concrete and mixed are entries 1, 2 and 3. A
    // table too short to hold them gives no damping text rather than a read past its end.
    const std::vector<float>& ratios = kvqGetPvelFloatTable(kParameterDampingRatios);
    if (ratios.size() < 4) return texts;
    // With a table of 3, 2, 5, 4 the texts are "0.020," for steel, "0.050," for concrete and
    // "0.040," for mixed.
    texts.steel = DampingText(0.01f * ratios[1]);
    texts.concrete = DampingText(0.01f * ratios[2]);
    texts.mixed = DampingText(0.01f * ratios[3]);
  }
  return texts;
}

// The damping texts are read once and shared by all groups. The section heading is written even if
// every group is empty.
void WriteMgtMaterials(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  const MgtDampingTexts damping = ReadMgtDampingTexts(model.options.version);
  out.file.Write(L"\n*MATERIAL    ; Material\n");
  for (const auto& [key, material] : model.frameMaterials) WriteFrameMaterial(out.file, material, damping);
  // Slabs weigh only when MIDAS spreads their loads itself and the host counts slab self-weight.
  const bool slabsWeigh = kvq::model::AnalysisHost().SlabSelfWeightSwitch() == 1 && model.options.floorLoadMode == 1;
  // A unit weight of 0 keeps the slab's stiffness values but makes it add nothing to the
  // *SELFWEIGHT of the dead load case.
  for (const auto& [key, material] : model.slabMaterials)
    WriteConcreteLine(out.file, material, damping.concrete, slabsWeigh ? material.first.unitWeight : 0.0f);
  for (const auto& [key, material] : model.wallMaterials)
    WriteConcreteLine(out.file, material, damping.concrete, material.first.unitWeight);
  for (const auto& [key, material] : model.specialMaterials)
    WriteConcreteLine(out.file, material, damping.concrete, material.first.unitWeight);
  for (const auto& [key, material] : model.generalMaterials) WriteGeneralMaterial(out.file, material, damping);
  // Number 0 means the model has no rigid bars. The bar gets a very high modulus and zeros for
  // Poisson's ratio, thermal coefficient and unit weight, so it adds stiffness without load.
  if (model.rigidBarMaterial != 0)
    out.file.Print(L"    %d, USER , RigidBar             , 0, 0, , C, NO,%s 2, 2.8E13, 0, 0, 0,     0\n",
                   model.rigidBarMaterial, damping.concrete.c_str());
}

}  // namespace kvq::midas
