#pragma once
// The .e2k file of a conversion: its place beside the project, its head, its sections in their
// fixed order (some chosen by the engineer's options), and the closing rewrite with CR LF line ends.
#include "export/common/ExportText.h"
#include "export/etabs/EtabsModel.h"
#include "export/etabs/EtabsProgress.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kvq::etabs {

// The folder of the files beside the project.
inline constexpr wchar_t kE2kFolder[] = L"Etabs文件";

// Numbers of the file in e and g notation carry a two-digit exponent (2.8e+13).
inline constexpr kvq::exporter::ExportNumberForm kE2kNumberForm{false};
// Every line of the file ends in CR LF: a carriage return inside a name ends a line too, so that
// the file holds no lone CR.
inline constexpr kvq::exporter::LineEnds kE2kLineEnds = kvq::exporter::LineEnds::kLineFeedAndCarriageReturn;

// The model types of the dialog: 1 basic, 2 coupling-beam stiffness reduction, 3 forced rigid floor.
// The type of a model code: the highest digit set wins; 0 when none is set.
int ModelTypeOf(int modelCode);
// The type's name, which names its file; "" for a type outside 1..3.
std::wstring ModelTypeName(int modelType);
// The project folder (or the output folder given), "Etabs文件" (made when missing), the type's name
// and ".e2k".
std::wstring E2kFilePath(int modelType, const std::filesystem::path& output = {});

// What every section writer is given: the model, the open file and the model type.
struct E2kOutput {
  EtabsModel& model;  // the writers fill the tables of names they give (the diaphragms)
  kvq::exporter::ExportTextFile& file;
  int modelType = 0;
};
using E2kSectionWriter = void (*)(E2kOutput& out);

// One row of the file's section order: its number ("22'" for the alternative of row 22) and writer.
struct E2kSection {
  const wchar_t* row;
  E2kSectionWriter write;
};
// The rows a file of this model holds, in file order: chosen by the version, the case code, the
// floor-load mode, the mass source and the tower count.
std::vector<E2kSection> E2kSectionsOf(const EtabsModel& model);

// The head of the file: the file's own path, the program and version, the controls.
void WriteE2kHead(kvq::exporter::ExportTextFile& file, const std::wstring& path, int version);

// Writes the model as the type's .e2k file, every line (the last one too) ended by CR LF; progress
// 80 before the sections and 100 at the end. A file that cannot be written is reported in a message
// box, the old file is kept, and the answer is false. The file goes below the output folder (none:
// the project folder).
bool WriteE2k(EtabsModel& model, EtabsProgress& progress, int modelType, const std::filesystem::path& output = {});

// The section writers, in file order. The point-object loads take whether they stand alone (1) or
// follow the static loads (0).
void WriteStories(E2kOutput& out);
void WriteTowerStories(E2kOutput& out);
void WriteGrids(E2kOutput& out);
void WriteDiaphragms(E2kOutput& out);
void WriteMaterialsWithMass(E2kOutput& out);
void WriteMaterialsWithoutMass(E2kOutput& out);
// The fifteen reinforcement grades, which both material writers end with.
void WriteRebarMaterials(E2kOutput& out);
void WriteFrameSections(E2kOutput& out);
void WriteNonprismaticSections(E2kOutput& out);
void WriteRebarDefinitions(E2kOutput& out);
void WriteConcreteSections(E2kOutput& out);
void WriteSectionDesignerSections(E2kOutput& out);
void WriteWallAndSlabProperties(E2kOutput& out);
void WriteWallSlabDeckProperties(E2kOutput& out);
void WriteLinkProperties(E2kOutput& out);
void WritePointSpringProperties(E2kOutput& out);
void WritePierSpandrelNames(E2kOutput& out);
void WritePointCoordinates(E2kOutput& out);
void WriteLineConnectivities(E2kOutput& out);
void WriteAreaConnectivities(E2kOutput& out);
void WriteGroups(E2kOutput& out);
void WritePointAssigns(E2kOutput& out);
void WriteLineAssigns(E2kOutput& out);
void WriteAreaAssigns(E2kOutput& out);
void WriteStaticLoads(E2kOutput& out);
// The load-pattern type of a user case's type word (any case): DEAD, LIVE, WIND for words beginning
// with WIND, QUAKE for those beginning with S, OTHER for AIRD, else DEAD.
std::wstring UserPatternType(const std::wstring& typeWord);
void WritePointObjectLoads(E2kOutput& out, int standAlone);
void WriteLineObjectLoads(E2kOutput& out);
void WriteSlabAreaLoads(E2kOutput& out);
void WriteAreaObjectLoads(E2kOutput& out);
void WriteAnalysisOptions(E2kOutput& out);
void WriteFunctions(E2kOutput& out);
void WriteResponseSpectrumCases(E2kOutput& out);
void WriteLoadCases(E2kOutput& out);
void WriteLoadCombinations(E2kOutput& out);
void WriteDesignPreferences(E2kOutput& out);
void WriteDesignOverwrites(E2kOutput& out);
void WriteDevelopedElevations(E2kOutput& out);
void WriteStaticNonlinearCases(E2kOutput& out);
void WriteLogAndEnd(E2kOutput& out);

// The name of story s (-1 the base) of tower t as the assign and load lines give it: "T%d-STORY%d" and
// "T%d-BASE" in an ETABS 2013 file with its stories per tower (more than one tower; tower 0 counts as
// 1), else "STORY%d" and "BASE".
std::wstring StoryName(const EtabsModel& model, int story, int tower);
// The story names of one writer that names a story on every line, each made once for the model it
// is given; it lives as long as that writer's call.
class StoryNames {
 public:
  explicit StoryNames(const EtabsModel& model) : model_(model) {}
  // StoryName(model, story, tower).
  const std::wstring& Of(int story, int tower);

 private:
  const EtabsModel& model_;
  std::map<std::pair<int, int>, std::wstring> names_;
};

// The seismic intensity of the Chinese spectrum as the host names the value of parameter 302, with
// "7 (0.1g)" and its kind given two decimals ("7 (0.10g)"); where the host has no name for it, the
// code's meaning (IntensityMeaning); empty for a code that has none (unset, reported by the writer).
std::wstring IntensityText();
// The meaning of an intensity code, 30201 "6 (0.05g)" to 30206 "9 (0.40g)"; empty for any other.
std::wstring IntensityMeaning(int code);
// IntensityText, and a code without meaning reported, naming parameter 302 and its value.
std::wstring ReportedIntensityText();
// The mode-count field `format` (holding one %d) with `modes`; empty, and the count reported naming
// parameter 308, for a count below 1: no file asks for 0 modes.
std::wstring ModeCountField(const wchar_t* format, int modes);
// The ground-roughness letter of the wind load (parameter 201): "A" to "D", "B" for any other value.
std::wstring RoughnessLetter();

// Whether a link property is written with a gap property of its number: an isolator whose U1 is
// nonlinear carries its tension stiffness c there, and the rest of its stiffness in compression
// (ke − c or k − c above 0) is the gap's.
bool HasGap(const LinkPropRec& link);

// Whether the frame-section name is one the frame-section writer gave a section-designer name.
bool HasSectionDesignerName(const EtabsModel& model, const std::wstring& name);

}  // namespace kvq::etabs
