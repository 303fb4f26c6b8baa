// The loads on points and areas in the .e2k file: the nodal forces per case and the support
// displacements; the floor loads of the rooms and the engineer's slab loads as uniform area loads
// when they stay on the slabs, the temperatures and the wall face loads.
#include "building/KvqFloors.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "export/common/ExportSlabs.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsLoadNames.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>

namespace kvq::etabs {

namespace {

constexpr int kParameterTemperatureLoads = 113;
constexpr int kParameterWindKind = 603;
constexpr int kNoWind = 60301;
constexpr int kWallArea = 1;
constexpr int kFloorArea = 2;
constexpr int kCustomLoadCapacity = 200;

bool TemperatureLoads() { return kvqGetPvel(kParameterTemperatureLoads)->Int() == 1; }

int PointOf(const EtabsModel& model, int node) {
  const auto found = model.nodePoint.find(node);
  return found == model.nodePoint.end() ? 0 : found->second;
}

// Whether the case's nodal loads stay out of the file: temperatures (on the areas and lines), and
// wind when there is none or ETABS computes it.
bool IsLeftOutCase(const EtabsModel& model, const std::wstring& name) {
  if (name == L"TEMPU" || name == L"TEMPD") return true;
  return name.find(L"WIND") != std::wstring::npos &&
         (kvqGetPvel(kParameterWindKind)->Int() == kNoWind || model.options.windMode == 1);
}

void WriteNodeForces(E2kOutput& out, StoryNames& stories, const NodeRec& node, int point) {
  const EtabsModel& model = out.model;
  if (node.diaphragm < 0 || node.floor <= 0 || node.loads.empty()) return;
  const std::wstring& story = stories.Of(node.floor, node.tower);
  for (const auto& [name, components] : node.loads) {
    if (IsLeftOutCase(model, name)) continue;
    std::wstring text = kvq::FormatWide(L" LC \"%s\"", name.c_str());
    for (const auto& [component, value] : components)
      text += kvq::FormatWide(L" %s %.6f", component.c_str(), static_cast<double>(value * 1000));
    out.file.Print(L"POINTLOAD  \"%d\"  \"%s\"  TYPE \"%s\"%s\n", point, story.c_str(), L"FORCE", text.c_str());
  }
}

// The support displacements that are set, with their decimals.
void WriteGroundDisplacement(E2kOutput& out, const NodeRec& node, int point) {
  static constexpr std::array<const wchar_t*, 6> kNames{L"UX", L"UY", L"UZ", L"RX", L"RY", L"RZ"};
  std::wstring text;
  for (std::size_t k = 0; k < kNames.size() && k < node.displacements.size(); ++k)
    if (node.displacements[k] != kUnset) text += kvq::FormatWide(L"  %s %g", kNames[k], node.displacements[k]);
  if (text.empty()) return;
  const std::wstring story = StoryName(out.model, node.floor != 0 ? node.floor : -1, node.tower);
  out.file.Print(L"POINTLOAD  \"%d\"  \"%s\"  TYPE \"GROUNDDISP\"  LC \"DEAD\"%s\n", point, story.c_str(),
                 text.c_str());
}

// The host's model relation object with its floors read, and its number of natural floors.
ModelRelationData& HostFloors(int& floors) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  floors = host.naturalCount != nullptr && host.naturalToStandard != nullptr ? *host.naturalCount : 0;
  return host;
}

void WriteTemperatures(E2kOutput& out, const EtabsArea& area, const std::wstring& head) {
  if (area.tempUp != 0)
    out.file.Print(L"%s  TYPE \"TEMP\"  LC \"TEMPU\"  T %.3f\n", head.c_str(), static_cast<double>(area.tempUp));
  if (area.tempDown != 0)
    out.file.Print(L"%s  TYPE \"TEMP\"  LC \"TEMPD\"  T %.3f\n", head.c_str(), static_cast<double>(area.tempDown));
}

void WriteFaceLoads(E2kOutput& out, const EtabsArea& area, const std::wstring& head, const wchar_t* indent) {
  if (area.areaKind != kWallArea) return;
  for (const auto& [name, value] : area.faceLoads)
    out.file.Print(L"%s%s  TYPE \"UNIFF\"  DIR \"3\"  LC \"%s\"  FVAL %.6f\n", indent, head.c_str(), name.c_str(),
                   static_cast<double>(value));
}

// The self weight the slab's room load carries when the floor loads stay on the slabs, the host
// counts slab self weight and the masses come from the analysis model: kN/m².
double SlabSelfWeight(const EtabsModel& model, const EtabsArea& area) {
  if (model.options.floorLoadMode != 1 || model.options.massSource != 0) return 0;
  int selfWeight = 0;
  kvqGetLbzz(&selfWeight);
  if (selfWeight != 1) return 0;
  const auto material = model.materialByName.find(area.material + L"F");
  const double density = material == model.materialByName.end() ? 0 : material->second.density;
  return area.thickness * density / 100;
}

// The engineer's further uniform loads of the slab's own room, asked on its own floor.
void WriteCustomLoads(E2kOutput& out, const EtabsArea& area, const std::wstring& head) {
  int floors = 0;
  ModelRelationData& host = HostFloors(floors);
  const int room = area.roomIndex + 1;
  if (room <= 0 || area.hostFloor < 1 || area.hostFloor > floors) return;
  host.ReadFlr(host.naturalToStandard[area.hostFloor - 1]);
  int count = 0;
  std::array<int, kCustomLoadCapacity> cases{};
  std::array<double, kCustomLoadCapacity> values{};
  kvqGetSlabCustomLoad(room, &count, cases.data(), values.data(), kCustomLoadCapacity);
  const int used = std::clamp(count, 0, kCustomLoadCapacity);
  for (std::size_t k = 0; k < static_cast<std::size_t>(used); ++k)
    out.file.Print(L"%s  TYPE \"UNIFF\"  DIR \"GRAV\"  LC \"%s\"  FVAL %.6f\n", head.c_str(),
                   LoadCaseName(cases[k]).c_str(), values[k] * 0.001);
}

std::wstring AreaHead(const EtabsModel& model, const EtabsArea& area) {
  return kvq::FormatWide(L"AREALOAD  \"%s\"  \"%s\"", area.outputName.c_str(),
                         StoryName(model, area.story, area.tower).c_str());
}

}  // namespace

void WritePointObjectLoads(E2kOutput& out, int standAlone) {
  out.file.Write(L"\n$ POINT OBJECT LOADS\n");
  StoryNames stories(out.model);
  for (const auto& [id, node] : out.model.usedNodes) {
    if (node.floor < 0) continue;
    if (node.forcedRigidFloor == -1) {  // the diaphragm's master, which ETABS makes itself
      if (standAlone == 0 && !node.loads.empty()) kvq::services::ReportProblem(kStrEtabsMasterNodeLoadsLeftOut, id);
      continue;
    }
    const int point = PointOf(out.model, id);
    if (standAlone == 0) WriteNodeForces(out, stories, node, point);
    if (node.hasDisplacement == 1) WriteGroundDisplacement(out, node, point);
  }
}

void WriteSlabAreaLoads(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(model.options.version != 0 ? L"\n$ SHELL OBJECT LOADS\n" : L"\n$ AREA OBJECT LOADS\n");
  const bool temperatures = TemperatureLoads();
  for (const EtabsArea& area : model.areas) {
    const std::wstring head = AreaHead(model, area);
    const bool floor = area.areaKind == kFloorArea;
    if (floor) {
      const kvq::exporter::RoomLoads loads{area.floorDead, area.floorLive};
      if (loads.dead != 0 || area.faceDead != 0) {
        const double dead = loads.dead != 0 ? loads.dead + SlabSelfWeight(model, area) : 0.0;
        out.file.Print(L"%s  TYPE \"UNIFF\"  DIR \"GRAV\"  LC \"DEAD\"  FVAL %.6f\n", head.c_str(),
                       (dead + area.faceDead) / 1000);
      }
      if (loads.live != 0 || area.faceLive != 0)
        out.file.Print(L"%s  TYPE \"UNIFF\"  DIR \"GRAV\"  LC \"LIVE\"  FVAL %.6f\n", head.c_str(),
                       static_cast<double>((area.faceLive + loads.live) / 1000));
    }
    if (temperatures && floor && area.slabKind == 0) continue;
    if (temperatures) WriteTemperatures(out, area, head);
    WriteFaceLoads(out, area, head, L"");
    if (floor) WriteCustomLoads(out, area, head);
  }
}

void WriteAreaObjectLoads(E2kOutput& out) {
  const EtabsModel& model = out.model;
  out.file.Write(L"\n$ AREA OBJECT LOADS\n");
  const bool temperatures = TemperatureLoads();
  for (const EtabsArea& area : model.areas) {
    if (area.areaKind == kFloorArea && (area.slabKind == 0 || area.slabKind == 1)) continue;
    const std::wstring head = AreaHead(model, area);
    if (temperatures) WriteTemperatures(out, area, head);
    WriteFaceLoads(out, area, head, L"  ");
  }
}

}  // namespace kvq::etabs
