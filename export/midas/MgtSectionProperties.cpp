// The .mgt section properties: *SECTION, *SECT-GENERAL, *SECT-SCALE and *THICKNESS. Sections of one
// shape slot are numbered by the job's shape counter of that slot, in the order *SECTION and then
// *SECT-GENERAL write them.
#include "export/midas/MgtSections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kvq::midas {

namespace {

// Counted in wide characters; a name of exactly 25 is still written as it is.
constexpr std::size_t kLongestSectionName = 25;

using kvq::exporter::FormatExportLine;

// Millimetres as metres, divided in single precision.
double Metres(float millimetres) { return static_cast<double>(millimetres / 1000.0f); }
double Metres(int millimetres) { return Metres(static_cast<float>(millimetres)); }

// A dimension the section does not hold reads as 0, so the writers can ask for a fixed number of
// columns whatever the shape.
int Dimension(const MidasSection& section, std::size_t i) {
  return i < section.dimensions.size() ? section.dimensions[i] : 0;
}

// " %.3f," of the first count dimensions in metres; the last one without its comma unless asked.
std::wstring DimensionText(const MidasSection& section, std::size_t count, bool lastComma) {
  // Dimensions 300 and 600 with a count of 3 and no last comma give " 0.300, 0.600, 0.000".
  std::wstring text;
  for (std::size_t i = 0; i < count; ++i)
    text += FormatExportLine({}, i + 1 < count || lastComma ? L" %.3f," : L" %.3f", Metres(Dimension(section, i)));
  return text;
}

// The eleven dimensions of a steel-concrete section: the third in whole metres.
std::wstring SteelConcreteText(const MidasSection& section) {
  // The eleventh value closes the record and so has no comma. Shorter dimension lists are filled
  // up to eleven with zeros.
  std::wstring text;
  for (std::size_t i = 0; i < 11; ++i) {
    const wchar_t* format = i == 2 ? L" %.0f," : i == 10 ? L" %.3f" : L" %.3f,";
    text += FormatExportLine({}, format, Metres(Dimension(section, i)));
  }
  return text;
}

// The counter of the section's shape slot. A slot outside the counters has none: it prints 0.
int ShapeCounter(const MidasExportJob& job, const MidasSection& section) {
  if (section.shapeSlot < 0 || section.shapeSlot >= kShapeSlots) return 0;
  return job.shapeCounters[static_cast<std::size_t>(section.shapeSlot)];
}

// Called after a section's line is written, so the number printed is the one before the step. The
// bounds test must match ShapeCounter, since the slot is used as an index into the counters.
void AdvanceShapeCounter(MidasExportJob& job, const MidasSection& section) {
  if (section.shapeSlot < 0 || section.shapeSlot >= kShapeSlots) return;
  ++job.shapeCounters[static_cast<std::size_t>(section.shapeSlot)];
}

const wchar_t* MemberWord(int memberKind) {
  switch (memberKind) {
    case 0: return L"梁";
    case 1: return L"柱";
    case 2: return L"斜杆";
    default: return L"";
  }
}

// A name too long for MIDAS becomes the shape code, the member word, the counter and the scale factor.
std::wstring DatabaseName(const MidasExportJob& job, const MidasSection& section) {
  // The counter is read here, so the name must be built before the section's counter advances.
  // With shape code SB, a beam, counter 3 and a scale of 1.5 the result is "SB梁31.50": counter and
  // factor stand together without a separator. A scale of exactly 1 adds nothing.
  if (section.name.size() <= kLongestSectionName) return section.name;
  std::wstring name = section.shapeCode + MemberWord(section.memberKind) + std::to_wstring(ShapeCounter(job, section));
  if (section.stiffnessScale != 1.0f)
    name += FormatExportLine({}, L"%.2f", static_cast<double>(section.stiffnessScale));
  return name;
}

// Writes one section in the layout of its class and then uses up one number of its shape slot.
// Database sections use up a number too, even when their name is short enough not to show it, so
// numbers seen in the file can have gaps.
void WriteSectionLine(MgtOutput& out, const MidasSection& section) {
  MidasExportJob& job = out.job;
  const int counter = ShapeCounter(job, section);
  switch (section.sectionClass) {
    case MidasSectionClass::kDatabaseUser:
      out.file.Print(L"     %d, DBUSER    , %s                , CC, 0, 0, 0, 0, 0, 0, YES, %s , 2,%s\n", section.number,
                     DatabaseName(job, section).c_str(), section.shapeCode.c_str(),
                     DimensionText(section, 10, false).c_str());
      break;
    // Name and counter are joined directly, so name A with counter 2 is written as A2. The ratios
    // end the first line and the dimensions follow on a line of their own.
    case MidasSectionClass::kSteelConcrete: {
      const std::array<float, 5>& ratios = section.steelConcrete;
      out.file.Print(
          L"    %d, SRC       , %s%d               , CC, 0, 0, 0, 0, 0, 0, YES, %s, %.5f, %.4f, %.1f, %.1f, %.1f\n",
          section.number, section.name.c_str(), counter, section.shapeCode.c_str(), static_cast<double>(ratios[0]),
          static_cast<double>(ratios[1]), static_cast<double>(ratios[2]), static_cast<double>(ratios[3]),
          static_cast<double>(ratios[4]));
      out.file.Print(L"           %s\n", SteelConcreteText(section).c_str());
      break;
    }
    case MidasSectionClass::kCombined:
      out.file.Print(L"    %d, COMBINED  , %s%d              , CC, 0, 0, 0, 0, 0, 0, YES, %s, 2,%s\n", section.number,
                     section.name.c_str(), counter, section.shapeCode.c_str(),
                     DimensionText(section, 9, false).c_str());
      break;
    // The sixteen dimensions go on the second line; the first holds only the name, the offsets and
    // the shape.
    case MidasSectionClass::kTapered:
      out.file.Print(L"    %d, TAPERED   , %s%d               , CC, 0, 0, 0, 0, 0, 0, 0, 0, YES, %s , 1, 3, USER\n",
                     section.number, section.name.c_str(), counter, section.shapeCode.c_str());
      out.file.Print(L"           %s\n", DimensionText(section, 16, false).c_str());
      break;
    // Returns instead of breaking so that the counter does not advance: a general section takes
    // its number later, when WriteGeneralSection writes it.
    case MidasSectionClass::kGeneral: return;  // written in *SECT-GENERAL
  }
  AdvanceShapeCounter(job, section);
}

// A wall beam's section: at the section's offset (CT) when it has one, else centred (CC).
void WriteWallBeamSection(MgtOutput& out, const MidasSection& section, bool withOffset) {
  // Ten dimensions, here with a comma after the last one too, unlike the lines of
  // WriteSectionLine.
  const std::wstring values = DimensionText(section, 10, true);
  const double offset = Metres(section.offset);
  // An offset below 0.01 mm counts as none. The absolute value serves the test only; the line
  // prints the offset with its sign, 150 mm as 0.150.
  if (withOffset && std::fabs(offset) >= 0.00001)
    out.file.Print(
        L"     %d, DBUSER    , %s                , \t\t\t\t\t\t\t\t CT, 0, 0, 0, 0, 1, %.3f, YES, %s , 2,%s\n",
        section.number, section.name.c_str(), offset, section.shapeCode.c_str(), values.c_str());
  else
    out.file.Print(L"     %d, DBUSER    , %s                , \t\t\t\t\t\t\t\t CC, 0, 0, 0, 0, 0, 0, YES, %s , 2,%s\n",
                   section.number, section.name.c_str(), section.shapeCode.c_str(), values.c_str());
  // The line shows no counter, yet the section still uses up a number, which shifts the general
  // sections of the same slot written afterwards.
  AdvanceShapeCounter(out.job, section);
}

// Skips the sections WriteSectionLine has already written, so between them each section of the two
// maps gets one entry. The two rows of zeros are the same for every section.
void WriteGeneralSection(MgtOutput& out, const MidasSection& section) {
  if (section.sectionClass != MidasSectionClass::kGeneral) return;
  const std::array<float, 6>& g = section.general;
  out.file.Print(L"SECT=   %d, VALUE     , %s%d                , CC, 0, 0, 0, 0, 0, 0, YES, GEN, YES, YES\n",
                 section.number, section.name.c_str(), ShapeCounter(out.job, section));
  out.file.Print(L"      %g, %g, %g, %g, %g, %g\n", static_cast<double>(g[0]), static_cast<double>(g[1]),
                 static_cast<double>(g[2]), static_cast<double>(g[3]), static_cast<double>(g[4]),
                 static_cast<double>(g[5]));
  out.file.Write(L"      0, 0, 0, 0, 0, 0, 0, 0, 0, 0\n");
  out.file.Write(L"      0, 0, 0, 0, 0, 0, 0, 0\n");
  AdvanceShapeCounter(out.job, section);
}

// The factor stands fifth after the section number and is rounded to two decimals; the other
// factors stay 1.
void WriteScaleLine(MgtOutput& out, const MidasSection& section, float factor) {
  out.file.Print(L"    %d, 1, 1, 1, 1, %.2f, 1, 1, , 1\n", section.number, static_cast<double>(factor));
}

}  // namespace

// The order of the loops decides which counter value each section prints, so moving one renames
// sections. The rigid bar is written with a fixed name and does not touch the counters.
void WriteMgtSections(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  out.file.Write(L"\n*SECTION    ; Section\n");
  for (const auto& [key, section] : model.sections) WriteSectionLine(out, section);
  for (const auto& [key, section] : model.scaledSections) WriteSectionLine(out, section);
  if (model.rigidBarSection != 0)
    out.file.Print(
        L"     %d, DBUSER    , 刚性杆                , CC, 0, 0, 0, 0, 0, 0, YES, SB , 2, 0.100, 0.100, "
        L"0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\n",
        model.rigidBarSection);
  // Wall beam sections belong to the file only when walls are exported as wall elements. Anything
  // added below this return is skipped in the other mode.
  if (model.options.wallsAsWallElements != 1) return;
  for (const auto& [key, section] : model.wallBeamSections) WriteWallBeamSection(out, section, false);
  for (const auto& [key, section] : model.wallBeamScaledSections) WriteWallBeamSection(out, section, true);
}

// Must run after WriteMgtSections, because it goes on counting from where that left the shape
// counters. The heading is written only if at least one section in either map is general.
void WriteMgtGeneralSections(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  const auto general = [](const auto& entry) { return entry.second.sectionClass == MidasSectionClass::kGeneral; };
  if (std::ranges::none_of(model.sections, general) && std::ranges::none_of(model.scaledSections, general)) return;
  out.file.Write(L"\n*SECT-GENERAL    ; General Section\n");
  for (const auto& [key, section] : model.sections) WriteGeneralSection(out, section);
  for (const auto& [key, section] : model.scaledSections) WriteGeneralSection(out, section);
}

// The heading appears only if a line will follow it. Wall beam sections count towards that only
// when walls are wall elements.
void WriteMgtSectionScales(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  const bool wallBeams = model.options.wallsAsWallElements == 1;
  if (model.scaledSections.empty() && (!wallBeams || model.wallBeamScaledSections.empty())) return;
  out.file.Write(L"\n*SECT-SCALE    ; Section Stiffness Scale Factor\n");
  for (const auto& [key, section] : model.scaledSections) WriteScaleLine(out, section, section.stiffnessScale);
  // Plain scaled sections alone can bring control this far, so the wall beam ones are stopped
  // again here: without the option *SECTION does not define their numbers.
  if (!wallBeams) return;
  // The sign of a wall beam's factor is dropped, so -1.5 is written as 1.50.
  for (const auto& [key, section] : model.wallBeamScaledSections)
    WriteScaleLine(out, section, std::fabs(section.stiffnessScale));
}

// Numbers come from the records and not from the loop, so a skipped entry leaves a gap and does
// not shift the others. A thickness of 200 mm prints as 0.200.
void WriteMgtThicknesses(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.thicknesses.empty()) return;
  out.file.Write(L"\n*THICKNESS    ; Thickness\n");
  // A thickness of 0 keeps its number but gets no line.
  for (const auto& [name, thickness] : model.thicknesses)
    if (thickness.thickness != 0)
      out.file.Print(L"      %d, VALUE, YES, %.3f, 0\n", thickness.number, Metres(thickness.thickness));
}

}  // namespace kvq::midas
