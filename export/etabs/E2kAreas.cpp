// The area objects of the .e2k file: which points bound each wall piece and floor area, and each
// area's section, automatic meshing, pier or spandrel label and stiffness modifiers.
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsNodes.h"
#include "host/HostApp.h"
#include "win/Format.h"

#include <cmath>
#include <set>
#include <string>

namespace kvq::etabs {

namespace {

constexpr int kWallArea = 1;
constexpr int kFloorArea = 2;
constexpr int kPierPiece = 1;

// Elastic slab kinds are always areas; a rigid slab is one only when the floor loads stay on it.
bool IsElasticSlab(int slabKind) { return slabKind == 2 || slabKind == 3 || slabKind == 4; }
bool FloorIsWritten(const EtabsModel& model, const EtabsArea& area) {
  return model.options.floorLoadMode == 1 || IsElasticSlab(area.slabKind);
}

// The story a node lies on; the node is recorded when the model does not hold it yet.
int NodeStory(EtabsModel& model, int node) { return model.allNodes[node].floor; }

void WriteWallConnectivity(E2kOutput& out, const EtabsArea& area) {
  EtabsModel& model = out.model;
  out.file.Print(L"AREA \"%s\" PANEL  \"4\" \"%d\"  \"%d\"  \"%d\" \"%d\" ", area.outputName.c_str(),
                 PointOfNode(model, area.nodes[0]), PointOfNode(model, area.nodes[1]),
                 PointOfNode(model, area.nodes[2]), PointOfNode(model, area.nodes[3]));
  out.file.Print(L"%d %d %d %d\n", area.story - NodeStory(model, area.nodes[0]),
                 area.story - NodeStory(model, area.nodes[1]), area.story - NodeStory(model, area.nodes[2]),
                 area.story - NodeStory(model, area.nodes[3]));
}

void WriteFloorConnectivity(E2kOutput& out, const EtabsArea& area) {
  EtabsModel& model = out.model;
  std::wstring text = kvq::FormatWide(L"AREA \"%s\"  %s  \"%d\"", area.outputName.c_str(),
                                      area.isRamp == 1 ? L"RAMP" : L"FLOOR", static_cast<int>(area.floorNodes.size()));
  for (const int node : area.floorNodes) text += kvq::FormatWide(L" \"%d\"", PointOfNode(model, node));
  const int story = area.story == -1 ? 0 : area.story;
  for (const int node : area.floorNodes) {
    const int floor = NodeStory(model, node);
    text += kvq::FormatWide(L" %d", story - (floor == -1 ? 0 : floor));
  }
  out.file.Write(text + L"\n");
}

// One modifier group ("M" membrane, "F" bending) when the factor differs from 1.
std::wstring ModifierText(const wchar_t* group, float factor) {
  if (std::fabs(factor - 1.0f) <= 0.001f) return {};
  const double f = static_cast<double>(factor);
  return kvq::FormatWide(L"  PROPMOD%s11 %g PROPMOD%s22 %g PROPMOD%s12 %g", group, f, group, f, group, f);
}

std::wstring MeshText(int meshSize) {
  if (meshSize == 0) return L" OBJMESHTYPE \"NOMESH\"";
  return kvq::FormatWide(L" OBJMESHTYPE \"AUTOMESH\"  MAXMESHSIZE \"%d\"", meshSize);
}

void WriteWallAssign(E2kOutput& out, const EtabsArea& area, int codeType) {
  const EtabsModel& model = out.model;
  const std::wstring story = StoryName(model, area.story, area.tower);
  const bool pier = area.wallPart == kPierPiece;
  if (pier || area.wallPart == 2 || area.wallPart == 3) {
    const int meshSize = pier ? model.options.wallColumnMeshSize : model.options.wallBeamMeshSize;
    out.file.Print(L"AREAASSIGN  \"%s\"  \"%s\" SECTION \"%s\"%s  ADDRESTRAINT \"YES\"", area.outputName.c_str(),
                   story.c_str(), area.property.c_str(), MeshText(meshSize).c_str());
    // A piece without a label belongs to no pier or spandrel: it names none, not an empty one.
    if (!area.pierSpandrel.empty())
      out.file.Print(pier ? L"  PIER \"%s\"" : L"  SPANDREL \"%s\"", area.pierSpandrel.c_str());
    out.file.Write(L"\n");
  }
  float membrane = std::fabs(area.membraneFactor);
  float bending = std::fabs(area.bendingFactor);
  if (area.wallPart == 2) {
    membrane = codeType == 0 ? membrane * area.couplingFactor : area.couplingFactor;
    bending = codeType == 0 ? bending * area.couplingFactor : area.couplingFactor;
  }
  const std::wstring modifiers = ModifierText(L"M", membrane) + ModifierText(L"F", bending);
  if (out.modelType != 1 && !modifiers.empty())
    out.file.Print(L"AREAASSIGN  \"%s\"  \"%s\"%s\n", area.outputName.c_str(), story.c_str(), modifiers.c_str());
}

void WriteFloorAssign(E2kOutput& out, const EtabsArea& area) {
  const EtabsModel& model = out.model;
  if (!FloorIsWritten(model, area)) return;
  const bool meshed = (area.slabKind == 2 || area.slabKind == 3) && model.options.slabMeshSize != 0;
  const std::wstring mesh =
      meshed ? kvq::FormatWide(L" OBJMESHTYPE \"AUTOMESH\"  MESHAT \"BEAMS\"  MESHAT \"WALLS\"  MAXMESHSIZE \"%d\"",
                               model.options.slabMeshSize)
             : std::wstring(L" OBJMESHTYPE \"NOMESH\"");
  out.file.Print(L"AREAASSIGN  \"%s\"  \"%s\" SECTION \"%s\" %s\n", area.outputName.c_str(),
                 StoryName(model, area.story, area.tower).c_str(), area.property.c_str(), mesh.c_str());
}

}  // namespace

bool HasSectionDesignerName(const EtabsModel& model, const std::wstring& name) {
  return model.sectionNames.count(name) != 0;
}

void WriteAreaConnectivities(E2kOutput& out) {
  out.file.Write(L"\n$ AREA CONNECTIVITIES\n");
  // A label shared by areas on several stories (the same points, the same stories below) is one
  // object of the file: it is defined once, by its first area, and assigned story by story.
  std::set<std::wstring> defined;
  for (const EtabsArea& area : out.model.areas) {
    if (area.areaKind == kFloorArea && !FloorIsWritten(out.model, area)) continue;
    if (!defined.insert(area.outputName).second) continue;
    if (area.areaKind == kWallArea) WriteWallConnectivity(out, area);
    else if (area.areaKind == kFloorArea) WriteFloorConnectivity(out, area);
  }
}

void WriteAreaAssigns(E2kOutput& out) {
  out.file.Write(L"\n$ AREA ASSIGNS\n");
  const int codeType = QGetBuildingCodeType();
  for (const EtabsArea& area : out.model.areas) {
    if (area.areaKind == kWallArea) WriteWallAssign(out, area, codeType);
    else if (area.areaKind == kFloorArea) WriteFloorAssign(out, area);
  }
}

}  // namespace kvq::etabs
