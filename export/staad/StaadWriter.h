#pragma once
// The STAAD command file: the block writers in the order the file holds them, and the text
// routines they share. Lines are the export writers' text (code page 936, CR LF); a long list is
// broken with STAAD's continuation mark, a blank and "-" at the end of the broken line.
#include "export/common/ExportText.h"
#include "export/staad/StaadModel.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kvq::staad {

using kvq::exporter::ExportTextFile;

// The state the writers share: the number of primary load cases, set by the load cases, and the
// room of the lines the load blocks build, kept from line to line.
struct StaadWriter {
  unsigned int loadCaseCount = 0;
  std::wstring line{}, scratch{};
};

// A formatted text of the file (three-digit exponents, the "C" locale).
std::wstring StaadText(const wchar_t* format, auto... args) {
  return kvq::exporter::FormatExportLine(kvq::exporter::ExportNumberForm{}, format, args...);
}
// The same appended to a text.
void AppendStaadText(std::wstring& out, const wchar_t* format, ...);
// A number appended as "%d" and as "%f" give it, without a format to parse: for the many numbers of
// the load lines.
void AppendStaadWhole(std::wstring& out, int value);
void AppendStaadFixed(std::wstring& out, double value);

// STAAD's six directions and, for each, the index of the building-order value (x, y, z, then
// rotations about x, y, z) it takes: STAAD's X, Y, Z are the building's y, z, x.
inline constexpr std::array<std::pair<const wchar_t*, std::size_t>, 6> kStaadDirections{
    {{L"FX", 1}, {L"FY", 2}, {L"FZ", 0}, {L"MX", 4}, {L"MY", 5}, {L"MZ", 3}}};

// Breaks a text into lines of STAAD's width: words (each with the blank after it) are counted, and
// before the word that takes the count above 69, "-\n" is put and the count starts again. The text
// comes back with one blank appended; empty stays empty.
std::wstring StaadWrapLine(std::wstring_view text);
// The same appended to a text.
void AppendStaadWrapped(std::wstring& out, std::wstring_view text);
// The numbers in ascending order as runs: "a TO b " for three or more consecutive numbers, "a b "
// for two, "a " for one; empty for none.
std::wstring NumberRuns(std::vector<int> numbers);
// The members of a section (all of them, only its columns or only its other members), and the
// members then shells of a material, as number runs.
enum class SectionMembers { kAll, kColumns, kOthers };
std::wstring MemberListOfSection(const StaadModel& model, int sectionId, SectionMembers which = SectionMembers::kAll);
std::wstring MemberListOfMaterial(const StaadModel& model, int materialId);

enum class LoadLineForm { kJoint, kBar };
// One load line: a joint load's six components (wrapped), or a member load's type, direction and
// values (not wrapped). Empty for a load without values.
std::wstring FormatStaadLoadLine(const StaadLoad& load, LoadLineForm form);
// The same appended to a text; scratch is room for the unwrapped joint line.
void AppendStaadLoadLine(std::wstring& out, std::wstring& scratch, const StaadLoad& load, LoadLineForm form);
// Rewrites a TRAP load as its mean UNI load, and a CON load on a curved member as a UNI load over
// the chord of its arc. A CON load whose member is not curved, lacks an end joint, or whose chord
// does not fit its radius stays as it is (the last is reported unless report is false).
void ConvertToUniformLoad(StaadLoad& load, const StaadModel& model, bool report = true);

// The blocks, in file order. The load cases and spectrum loads turn loads into UNI loads.
void WriteStaadHeader(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadJoints(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadMemberIncidences(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadShellIncidences(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSurfaceIncidences(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadMemberCurves(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadMemberSpecs(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadShellPropertiesAndMaterials(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadMemberProperties(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadConstants(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSupports(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSlaveJoints(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadLoadCases(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSupportDisplacements(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSpectrumLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadDeadMassLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadLiveMassLoads(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadSelfWeightMass(StaadWriter& writer, StaadModel& model, ExportTextFile& file);
void WriteStaadAnalysis(StaadWriter& writer, StaadModel& model, ExportTextFile& file);

// The whole file, every block in order.
void WriteStaadFile(StaadModel& model, ExportTextFile& file);

}  // namespace kvq::staad
