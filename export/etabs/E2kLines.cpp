// The line objects of the .e2k file: one connectivity a label (the first line of the label decides)
// and the two-node coupling links; then the assigns story by story: section, angle, releases, rigid
// end zones, end offsets, stiffness modifiers and link properties.
#include "building/Parameters.h"
#include "export/common/CoordinateRounding.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/E2kLineBytes.h"
#include "export/etabs/EtabsNodes.h"
#include "win/Format.h"

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

namespace kvq::etabs {

namespace {

using namespace std::string_view_literals;

constexpr int kParameterRigidBeamEnds = 609;     // 1: the beams' rigid end zones are written
constexpr int kParameterNoColumnEndText = 650;   // 1: the columns' end lengths are left out
constexpr int kRigidRole = 1, kVirtualBeamRole = 2;
constexpr int kBeam = 1, kColumn = 2, kBrace = 3;

// The story of a line's assigns: its own, the base for story 0.
const std::wstring& LineStory(StoryNames& stories, const EtabsLine& line) {
  return stories.Of(line.story != 0 ? line.story : -1, line.tower);
}

const std::wstring& AssignedSection(const EtabsModel& model, const std::wstring& section) {
  const auto found = model.sectionNames.find(section);
  return found == model.sectionNames.end() ? section : found->second;
}

bool HasModifiers(const EtabsLine& line) {
  for (const float m : line.modifiers)
    if (std::fabs(m - 1.0f) > 1e-6f) return true;
  return false;
}

// The coupling link's fields: number, i, j, floor span, floor of j, property, tower.
std::wstring CouplingStory(const EtabsModel& model, const std::array<int, 7>& link) {
  return StoryName(model, link[4] != 0 ? link[4] : -1, link[6]);
}

// The parameters that choose the end-length text of beams and columns, read once for all lines.
struct EndTextChoice {
  bool rigidBeamEnds = kvqGetPvel(kParameterRigidBeamEnds)->Int() == 1;
  bool noColumnEnds = kvqGetPvel(kParameterNoColumnEndText)->Int() == 1;
};

// The lines' assigns, each put together as the file's bytes (a buffer reused from line to line)
// without a format to read: the file has one or more of them for every line object.
struct AssignWriter {
  explicit AssignWriter(E2kOutput& output) : out(output), stories(output.model) {}
  E2kOutput& out;
  const EndTextChoice choice;
  StoryNames stories;
  E2kLineBytes text;
};

// Starts an assign line with the line's label and story name.
void StartAssign(E2kLineBytes& text, const EtabsLine& line, const std::wstring& story) {
  // Every name is taken up to a NUL, as the formatter's %s took it.
  text.Clear();
  text << "LINEASSIGN  \""sv;
  text.Text(line.label.c_str()) << "\"  \""sv;
  text.Text(story) << "\""sv;
}

void WriteFrameAssign(AssignWriter& writer, const EtabsLine& line) {
  const EtabsModel& model = writer.out.model;
  const bool beam = line.kind == kBeam;
  if (beam && line.story < 0) return;
  E2kLineBytes& text = writer.text;
  StartAssign(text, line, beam ? LineStory(writer.stories, line) : writer.stories.Of(line.story, line.tower));
  text << " SECTION \""sv;
  text.Text(AssignedSection(model, line.section)) << "\" "sv;
  if (beam && writer.choice.rigidBeamEnds) {
    text << " LENGTHOFFI "sv;
    text.Fixed(static_cast<double>(line.rigidEndI) * 1000.0, 3) << "  LENGTHOFFJ "sv;
    text.Fixed(static_cast<double>(line.rigidEndJ) * 1000.0, 3) << "  RIGIDZONE 1"sv;
  } else if (beam || !writer.choice.noColumnEnds) {
    text << "LENGTHOFFI 0 LENGTHOFFJ 0"sv;
  }
  text << " ANG "sv;
  text.Fixed(static_cast<double>(line.angle) + (beam ? 0.0 : 90.0), 0) << (beam ? " MINNUMSTA 9"sv : " MINNUMSTA 2"sv);
  if (!line.offsets.empty()) text << " TRANSFORMSTIFF \"YES\""sv;
  text << " RELEASE \"T1"sv;
  text.Text(line.releases) << "\" MESH \"POINTSANDLINES\""sv;
  text.End().WriteTo(writer.out.file);
}

// A line's stiffness modifiers: area, the two shear areas, torsion and the two bending stiffnesses.
void WriteModifierAssign(AssignWriter& writer, const EtabsLine& line) {
  static constexpr std::array<std::string_view, 6> kWords{" PROPMODA ",  " PROPMODA2 ",   " PROPMODA3 ",
                                                           " PROPMODT ",  " PROPMODI22 ", " PROPMODI33 "};
  E2kLineBytes& text = writer.text;
  StartAssign(text, line, LineStory(writer.stories, line));
  for (std::size_t k = 0; k < kWords.size(); ++k) {
    text << kWords[k];
    text.Fixed(static_cast<double>(line.modifiers[k]), 2);
  }
  text.End().WriteTo(writer.out.file);
}

void WriteBraceAssign(AssignWriter& writer, const EtabsLine& line) {
  E2kOutput& out = writer.out;
  const EtabsModel& model = out.model;
  const std::wstring& story = LineStory(writer.stories, line);
  if (line.story >= 0)
    out.file.Print(L"LINEASSIGN  \"%s\"  \"%s\" SECTION \"%s\" ANG %.0f MINNUMSTA 2%s RELEASE \"T1%s\" MESH "
                   L"\"POINTSANDLINES\"\n",
                   line.label.c_str(), story.c_str(),
                   line.isLink ? L"NONE" : AssignedSection(model, line.section).c_str(),
                   static_cast<double>(line.angle), line.offsets.empty() ? L"" : L" TRANSFORMSTIFF \"YES\"",
                   line.releases.c_str());
  if (!line.isLink) return;
  const auto link = model.linkProps.find(line.linkProp);
  const std::wstring type = link == model.linkProps.end() ? std::wstring() : link->second.typeName;
  out.file.Print(L"LINEASSIGN  \"%s\"  \"%s\"  LINKPROP \"%s%d\"\n", line.label.c_str(), story.c_str(), type.c_str(),
                 line.linkProp);
  // The gap is assigned where its property is written.
  if (link != model.linkProps.end() && HasGap(link->second))
    out.file.Print(L"LINEASSIGN  \"%s\"  \"%s\"  LINKPROP \"GAP%d\"\n", line.label.c_str(), story.c_str(), line.linkProp);
}

void WriteMainAssign(AssignWriter& writer, const EtabsLine& line) {
  E2kOutput& out = writer.out;
  if (line.role == kRigidRole) {
    if (line.story >= 0)
      out.file.Print(L"LINEASSIGN    \"%s\"  \"%s\"  SECTION \"RIGID\"    TRANSFORMSTIFF \"Yes\"  MAXSTASPC 0 MESH "
                     L"\"POINTSANDLINES\"\n",
                     line.label.c_str(), LineStory(writer.stories, line).c_str());
    return;
  }
  if (line.role == kVirtualBeamRole) {
    out.file.Print(L"LINEASSIGN    \"%s\"  \"%s\"  SECTION \"VBEAM\"  ANG  %.0f  MAXSTASPC %d  MESH \"POINTSANDLINES\"\n",
                   line.label.c_str(), writer.stories.Of(line.story, line.tower).c_str(), 0.0, 0);
    return;
  }
  if (line.kind == kBeam || line.kind == kColumn) WriteFrameAssign(writer, line);
  else if (line.kind == kBrace) WriteBraceAssign(writer, line);
}

}  // namespace

void WriteLineConnectivities(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(L"\n$ LINE CONNECTIVITIES\n");
  std::set<std::wstring> printed;
  for (const EtabsLine& line : model.lines) {
    if (!printed.insert(line.label).second) continue;
    const wchar_t* type = line.kind == kBeam     ? L"BEAM"
                          : line.kind == kColumn ? L"COLUMN"
                          : line.kind == kBrace  ? (line.isLink ? L"LINE" : L"BRACE")
                                                 : nullptr;
    if (type != nullptr)
      out.file.Print(L"LINE  \"%s\"  %s  \"%d\"  \"%d\"  %d\n", line.label.c_str(), type,
                     PointOfNode(model, line.nodeI), PointOfNode(model, line.nodeJ), line.storySpan);
  }
  for (const std::array<int, 7>& link : model.couplingLinks)
    if (link[2] != -1)
      out.file.Print(L"LINE  \"PC%d\"  LINE  \"%d\"  \"%d\"  %d\n", link[0], PointOfNode(model, link[1]),
                     PointOfNode(model, link[2]), link[3]);
}

void WriteLineAssigns(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(L"\n$ LINE ASSIGNS\n");
  AssignWriter writer(out);
  for (const EtabsLine& line : model.lines) WriteMainAssign(writer, line);
  for (const EtabsLine& line : model.lines) {
    if (line.offsets.empty()) continue;
    std::wstring text = kvq::FormatWide(L"LINEASSIGN  \"%s\"  \"%s\"", line.label.c_str(),
                                        writer.stories.Of(line.story > 0 ? line.story : -1, line.tower).c_str());
    for (const auto& [name, value] : line.offsets)
      text += L" " + name + L" " + kvq::exporter::MillimetresText(value);
    out.file.Write(text + L" OFFSETSYS GLOBAL\n");
  }
  for (const EtabsLine& line : model.lines) {
    if (line.role == kRigidRole || !HasModifiers(line) || line.story < 0) continue;
    WriteModifierAssign(writer, line);
  }
  for (const std::array<int, 7>& link : model.couplingLinks)
    if (link[2] != -1)
      out.file.Print(L"LINEASSIGN  \"PC%d\"  \"%s\"  SECTION \"NONE\"  ANG  0  MAXSTASPC 500  MESH \"POINTSANDLINES\"\n",
                     link[0], CouplingStory(model, link).c_str());
  for (const std::array<int, 7>& link : model.couplingLinks)
    if (link[2] != -1)
      out.file.Print(L"LINEASSIGN  \"PC%d\"  \"%s\"  LINKPROP \"TPC%d\"\n", link[0], CouplingStory(model, link).c_str(),
                     link[5]);
}

}  // namespace kvq::etabs
