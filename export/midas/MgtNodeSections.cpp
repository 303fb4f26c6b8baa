// The .mgt sections of the structure type, the nodes, their local axes and the stories.
#include "export/midas/MgtSections.h"
#include "export/midas/MidasNodes.h"

#include "export/midas/MgtText.h"

namespace kvq::midas {

namespace {

using namespace std::string_view_literals;

// "      %d, x, y, z" with the coordinates in metres.
void WriteNodeLine(MgtLines& lines, NumberTextMemory& metres, const MidasNode& node) {
  std::string& line = lines.text();
  line += "      "sv;
  AppendMgtInteger(line, node.number);
  for (const float millimetres : {node.x, node.y, node.z}) {
    line += ", "sv;
    metres.Append(line, millimetres);
  }
  lines.EndLine();
}

}  // namespace

void WriteMgtStructureType(MgtOutput& out) {
  const MidasOptions& options = out.job.model->options;
  out.file.Write(L"\n*STRUCTYPE    ; Structure Type\n");
  if (options.version == 1) {
    out.file.Write(L"; iSTYP, iMASS, iSMAS, bMASSOFFSET, bSELFWEIGHT, GRAV, TEMPER, bALIGNBEAM, bALIGNSLAB\n");
    // Vertical seismic action needs the masses in Z too (iSMAS 1), else X and Y only (2).
    const int massDirections = VerticalSeismicOn() ? 1 : 2;
    out.file.Print(L"     0, 1, %d, NO, %s, 10, 0, YES, YES\n", massDirections,
                   options.massFromLoads != 0 ? L"YES" : L"NO");
  }
  if (options.version == 0) out.file.Print(L"     0, %d, 2, NO, 10, 0, YES, YES\n", options.massFromLoads);
}

void WriteMgtNodes(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  out.file.Write(L"\n*NODE    ; Nodes\n");
  out.file.Write(L"        ; iNO, X, Y, Z\n");
  // The analysis model's nodes, then the added ones.
  MgtLines lines(out.file);
  NumberTextMemory metres(&AppendMgtMetres);
  for (const auto& [key, node] : model.nodes) WriteNodeLine(lines, metres, node);
  for (const auto& [key, node] : model.addedNodes) WriteNodeLine(lines, metres, node);
}

void WriteMgtLocalAxes(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.localAxisNodes.empty()) return;
  out.file.Write(L"\n*LOCALAXIS    ; Node Local Axis\n");
  out.file.Write(L"; NODE_LIST, iMETHOD, V1X, V1Y, V1Z, V2X, V2Y, V2Z                 ; iMETHOD=3\n");
  for (const MidasNode& node : model.localAxisNodes)
    out.file.Print(L"      %d, 3,%g, %g, %g,%g, %g, %g\n", node.number, node.axis1[0], node.axis1[1], node.axis1[2],
                   node.axis2[0], node.axis2[1], node.axis2[2]);
}

void WriteMgtStories(MgtOutput& out) {
  const std::vector<float>& levels = out.job.model->storyLevels;
  out.file.Write(L"\n*STORY    ; Story\n");
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // A level at exactly 0.0 m is no story of the file (the names of the others keep their index).
    if (levels[i] == 0.0f) continue;
    const std::wstring name = i == 0 ? L"BASE" : L"LEVEL" + std::to_wstring(i);
    out.file.Print(L"   %s    , %.3f, NO , 0, 0, 0, 0, 0, 0, 0, 0, 1, 1\n", name.c_str(),
                   static_cast<double>(levels[i]));
  }
}

}  // namespace kvq::midas
