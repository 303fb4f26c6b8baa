// The exchange file of one floor for the outside solid mesher: its element size, then the floor's
// walls, columns, beams and slabs, each flagged for meshing or as surroundings, with the host's plan
// positions where the member still lies on its host grid line.
#include "building/WepModel.h"
#include "core/Utf8.h"
#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidMeshExchange.h"
#include "geometry/SolidMesher.h"
#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/GridLine.h"
#include "model/HostFloor.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/SolidStringIds.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

using namespace kvq::gen;
using namespace kvq::model;

namespace {

// Writes the lines of one floor's file; each member's running number goes into the result index
// when the mesher is to mesh it.
class ExchangeWriter {
 public:
  ExchangeWriter(CPProcSS& pipeline, CSSStdioFile& file, const MesherMemberSet& mesherMembers, int32_t floor,
                 SolidResultIndex& index)
      : pipeline_(pipeline),
        file_(file),
        mesherMembers_(mesherMembers),
        floor_(floor),
        index_(index),
        hostFloor_(wepProjectInfo::Instance().FloorAt(floor - 1)) {}

  void Line(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    file_.WriteString(text);
  }

  void Section(int32_t kind, const std::vector<CPGJ*>& members) {
    switch (kind) {
      case kWallTypeCode: Walls(members); break;
      case kColumnTypeCode: Columns(members); break;
      case kBeamTypeCode: Beams(members); break;
      case kSlabTypeCode: Slabs(members); break;
      default: break;
    }
  }

 private:
  // 1 when the mesher is to mesh the member, which then enters the result index under n.
  int Flag(int32_t kind, const CPGJ& member, int32_t n) {
    if (!mesherMembers_.count({kind, member.id})) return 0;
    index_[{kind, n}] = member.id;
    return 1;
  }

  Point3f NodeAt(int32_t node) const { return pipeline_.data->GetNodeCoord(node); }

  // The host joints of the members of a kind whose end nodes the node merging moved on this floor.
  std::set<int32_t> MovedJoints(int32_t kind) const {
    std::set<int32_t> joints;
    if (!hostFloor_) return joints;
    for (const auto& entry : pipeline_.removedSolidMembers) {
      if (entry[5] != kind || entry[6] != floor_) continue;
      const wepGridSeg* grid = HostGrid(kind, entry[4]);
      if (!grid) continue;
      joints.insert(grid->jointI);
      joints.insert(grid->jointJ);
    }
    return joints;
  }

  const wepGridSeg* HostGrid(int32_t kind, int32_t number) const {
    if (!hostFloor_) return nullptr;
    if (kind == kBeamTypeCode) {
      const wepBeamSeg* beam = hostFloor_->BeamSegAt(number - 1);
      return beam ? beam->grid : nullptr;
    }
    const wepWallSeg* wall = hostFloor_->WallSegAt(number - 1);
    return wall ? wall->grid : nullptr;
  }

  // The plan end points: the host grid line's joints when neither moved and the member is the only
  // one on its host member, else the given corner nodes.
  void PlanEnds(int32_t kind, const CPGJ& member, bool unique, const std::set<int32_t>& moved, int32_t nodeI,
                int32_t nodeJ, double out[4]) const {
    const wepGridSeg* grid = HostGrid(kind, member.numberOnFloor);
    if (grid && unique && !moved.count(grid->jointI) && !moved.count(grid->jointJ)) {
      out[0] = grid->start.x;
      out[1] = grid->start.y;
      out[2] = grid->end.x;
      out[3] = grid->end.y;
      return;
    }
    const Point3f i = NodeAt(nodeI), j = NodeAt(nodeJ);
    out[0] = i.x;
    out[1] = i.y;
    out[2] = j.x;
    out[3] = j.y;
  }

  void ArcLine(int32_t centre) {
    if (centre == 0) {
      Line(L"0 0 0");
      return;
    }
    const Point3f c = NodeAt(centre);
    Line(L"%d %f %f", 1, static_cast<double>(c.x), static_cast<double>(c.y));
  }

  void Beams(const std::vector<CPGJ*>& members) {
    Line(L"#BEAM %d", static_cast<int>(members.size()));
    const std::set<int32_t> moved = MovedJoints(kBeamTypeCode);
    std::map<int32_t, int> hostUses;
    for (const CPGJ* member : members)
      if (member->hostEntityId != 0) ++hostUses[member->hostEntityId];
    int32_t n = 0;
    for (CPGJ* member : members) {
      const CPBE& beam = static_cast<const CPBE&>(*member);
      ++n;
      const bool unique = beam.hostEntityId != 0 && hostUses[beam.hostEntityId] == 1;
      double ends[4];
      PlanEnds(kBeamTypeCode, beam, unique, moved, beam.NodeI(), beam.NodeJ(), ends);
      Line(L"#%d %f %f %f %f %d_%d", n, ends[0], ends[1], ends[2], ends[3], beam.id, beam.numberOnFloor);
      ArcLine(beam.ArcCentreNode());
      Line(L"%d", Flag(kBeamTypeCode, beam, n));
      Line(L"%d", BeamLineKind(beam));
      Line(L"%g %g", static_cast<double>(NodeAt(beam.NodeI()).z), static_cast<double>(NodeAt(beam.NodeJ()).z));
      Line(L"%g", static_cast<double>(beam.offset3));
      const geSect* section = beam.section ? GetMemberSect(*beam.section) : nullptr;
      Line(L"%g %g", section ? section->B() : 0.0, section ? section->H() : 0.0);
    }
  }

  // 1 for a beam of a main continuous beam, 2 for a secondary one or one the host does not know.
  int BeamLineKind(const CPBE& beam) const {
    if (beam.numberOnFloor == 0 || !hostFloor_) return 2;
    const wepBeamSeg* segment = hostFloor_->BeamSegAt(beam.numberOnFloor - 1);
    if (!segment || !segment->HostBeam()) return 2;
    return (segment->HostBeam()->flag & wepCntBeam::kSecondary) ? 2 : 1;
  }

  void Columns(const std::vector<CPGJ*>& members) {
    Line(L"#COLUMN %d", static_cast<int>(members.size()));
    int32_t n = 0;
    for (CPGJ* member : members) {
      const CPCL& column = static_cast<const CPCL&>(*member);
      ++n;
      const wepColSeg* host = hostFloor_ ? hostFloor_->ColSegAt(column.numberOnFloor - 1) : nullptr;
      Line(L"#%d %f %f", n, host ? host->anchor.point.x : 0.0, host ? host->anchor.point.y : 0.0);
      Line(L"%d", Flag(kColumnTypeCode, column, n));
      Line(L"%g %g", static_cast<double>(NodeAt(column.NodeI()).z), static_cast<double>(NodeAt(column.NodeJ()).z));
      Line(L"%g %g %g", static_cast<double>(column.offset3), static_cast<double>(column.offset2),
           static_cast<double>(column.angle));
      const geSect* section = column.section ? GetMemberSect(*column.section) : nullptr;
      if (!section) {
        Line(L"%g %g", 0.0, 0.0);
        Line(L"0");
        continue;
      }
      Line(L"%g %g", section->B(), section->IsCircle() ? 0.0 : section->H());
      if (!section->IsVariH()) {
        Line(L"0");
        continue;
      }
      Line(L"1 %g %g %g %g", section->B(), section->H2(), static_cast<double>(column.offset3),
           static_cast<double>(column.offset2) + VariableHeightShift(column, *section));
    }
  }

  // Half the growth of a variable-height section towards the side the host's "Vertical" property
  // gives (its value: the side, signed).
  static double VariableHeightShift(const CPCL& column, const geSect& section) {
    LayerProperty property;
    if (!AnalysisHost().GetLayerProperty(column.hostEntityId, L"Vertical", property) || property.typeCode != 3 ||
        property.values.empty())
      return 0.0;
    return (section.H2() - section.H()) * static_cast<int>(property.values[0]) * 0.5;
  }

  void Walls(const std::vector<CPGJ*>& members) {
    Line(L"#WALL %d", static_cast<int>(members.size()));
    const std::set<int32_t> moved = MovedJoints(kWallTypeCode);
    int32_t n = 0;
    for (CPGJ* member : members) {
      const CPWA& wall = static_cast<const CPWA&>(*member);
      ++n;
      double ends[4];
      PlanEnds(kWallTypeCode, wall, true, moved, wall.corners[kTopI], wall.corners[kTopJ], ends);
      Line(L"#%d %f %f %f %f %d_%d", n, ends[0], ends[1], ends[2], ends[3], wall.id, wall.numberOnFloor);
      ArcLine(wall.ArcCentreNode());
      Line(L"%d", Flag(kWallTypeCode, wall, n));
      Line(L"%g %g", static_cast<double>(NodeAt(wall.corners[kTopI]).z),
           static_cast<double>(NodeAt(wall.corners[kTopJ]).z));
      Line(L"%g %g", static_cast<double>(NodeAt(wall.corners[kBottomI]).z),
           static_cast<double>(NodeAt(wall.corners[kBottomJ]).z));
      Line(L"%d %d %d %d", wall.openingStart, wall.openingSill, wall.openingWidth, wall.openingHeight);
      Line(L"%g", static_cast<double>(wall.plateValue));
      Line(L"%d", wall.thickness);
    }
  }

  // Each boundary node with a host joint gives the joint's plan point at the node's level.
  void Slabs(const std::vector<CPGJ*>& members) {
    Line(L"#SLAB %d", static_cast<int>(members.size()));
    int32_t n = 0;
    for (CPGJ* member : members) {
      const CPSB& slab = static_cast<const CPSB&>(*member);
      ++n;
      std::vector<int32_t> loop;
      slab.BoundaryNodeLoop(loop);
      CString points;
      int count = 0;
      for (int32_t node : loop) {
        const CPJD* record = pipeline_.data->FindNode(node);
        const wepJointSeg* joint = record && record->numberOnFloor > 0 && hostFloor_
                                       ? hostFloor_->JointAt(record->numberOnFloor - 1)
                                       : nullptr;
        if (!joint) continue;
        points.AppendFormat(L"%f %f %f ", joint->point.x, joint->point.y, static_cast<double>(record->z));
        ++count;
      }
      Line(L"#%d\t%d", n, count);
      file_.WriteString(points);
      Line(L"%d", slab.thickness);
      Line(L"%d", slab.IsSpecSlabValueSet() ? 1 : 0);
      Flag(kSlabTypeCode, slab, n);
    }
  }

  CPProcSS& pipeline_;
  CSSStdioFile& file_;
  const MesherMemberSet& mesherMembers_;
  const int32_t floor_;
  SolidResultIndex& index_;
  const wepModelFloor* hostFloor_;
};

float SolidElementSize() {
  CString text;
  ReadDesignControlKey(text, L"实体元尺寸", L"300", 1);
  return static_cast<float>(std::wcstod(text.GetString(), nullptr));
}

// Writes the file; false (reported) when it cannot be written.
bool WriteFloorFile(CPProcSS& pipeline, const SolidMemberGroups& groups, const MesherMemberSet& mesherMembers,
                    int32_t floor, float size, const std::wstring& name, SolidResultIndex& index) {
  CSSStdioFile file(/*runOutput=*/false);  // the outside mesher reads it during the run
  if (file.Open(name.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    if (wepModelFloor* host = wepProjectInfo::Instance().FloorAt(floor - 1)) host->Prepare(4096);
    ExchangeWriter writer(pipeline, file, mesherMembers, floor, index);
    writer.Line(L"#SIZECTRL %g", static_cast<double>(size));
    for (auto group = groups.lower_bound({floor, INT32_MIN}); group != groups.end() && group->first.first == floor;
         ++group)
      writer.Section(group->first.second, group->second);
    if (file.Commit()) return true;
  }
  LogError(LoadResString(kStrSolidExchangeNotWritten), name.c_str(), kvq::Utf8ToWide(file.Error()).c_str());
  return false;
}

}  // namespace

void WriteSolidMeshInput(CPProcSS& pipeline, const SolidMemberGroups& groups, const MesherMemberSet& mesherMembers,
                         const std::set<int32_t>& floors) {
  const float size = SolidElementSize();
  for (int32_t floor : floors) {
    if (floor <= 0) continue;
    SelectHostFloor(floor);
    const std::wstring name = L"geosolid" + std::to_wstring(floor) + L".txt";
    const std::wstring result = L"geosolid" + std::to_wstring(floor) + L"res.txt";
    SolidResultIndex index;
    if (!WriteFloorFile(pipeline, groups, mesherMembers, floor, size, name, index)) continue;
    // A result left by an earlier run must not stand for this one.
    std::error_code ignored;
    std::filesystem::remove(result, ignored);
    SolidWgWithTrim(name.c_str());
    if (!std::filesystem::exists(result)) {
      LogWarning(LoadResString(kStrSolidResultMissing), result.c_str());
      continue;
    }
    ReadSolidMeshResult(pipeline, floor, result, index);
  }
}
