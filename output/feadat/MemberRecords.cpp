// The member records of the calculation data file: which elements together form one design member.
// Beams and columns divided into several frame elements list their elements; wall columns and wall
// beams of meshed walls list their shell elements part by part; transfer shells that act as coupling
// beams list the elements of their part. Members meshed into solids list their "*SOLID" elements
// with the member's axis, orientation, section size and stiffness factor.
#include "output/feadat/FeaWriter.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "model/solid/SupSolid.h"
#include "output/feadat/PartSections.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using kvq::model::WallElementRef;
using kvq::output::RecordWriter;

namespace {

constexpr int kSolidBeamKind = 12, kSolidColumnKind = 11, kSolidWallKind = 1;
constexpr int kSteelConcrete = 3;
constexpr double kSteelModulus = 206000.0;  // N/mm²
constexpr std::size_t kSolidEntriesPerLine = 20;

// A stiffness key of the solid members, written back when absent, as a single-precision number.
float SolidStiffnessKey(const wchar_t* key, const wchar_t* defaultValue) {
  CString value;
  ReadDesignControlKey(value, key, defaultValue, 1);
  return static_cast<float>(std::wcstod(value.GetString(), nullptr));
}

// The stiffness of the steel a composite section encases, over concrete's: 1 + (Es − E)·As / (E·Ac).
double EncasedSteelFactor(const CPBar& bar) {
  if (bar.material == nullptr || bar.section == nullptr || bar.material->Kind() != kSteelConcrete) return 1.0;
  CPSect& section = *bar.section;
  const double steel = GetMemberSteelArea(section), area = GetMemberSectAc(section);
  const double modulus = bar.material->ElasticModulus();
  if (!(steel > 0.0) || !(area > 0.0) || !(modulus > 0.0)) return 1.0;
  return 1.0 + (kSteelModulus - modulus) * steel / (modulus * area);
}

class MemberWriter {
 public:
  explicit MemberWriter(kvq::output::FeaWriter& pipeline)
      : pipeline_(pipeline),
        store_(*pipeline.data),
        out_(*pipeline.outFile),
        written_(pipeline, L"*MEMBER"),
        wallColumns_(store_.wallColumns),
        wallBeams_(store_.wallBeams),
        partNumbers_(pipeline.numbering.PartNumberMap) {}

  void Run() {
    beamKey_ = SolidStiffnessKey(L"实体梁刚度折减系数", L"0.8");
    columnKey_ = SolidStiffnessKey(L"实体柱刚度折减系数", L"1");
    wallKey_ = SolidStiffnessKey(L"实体墙刚度折减系数", L"1");
    out_.Keyword("*MEMBER");
    // The beams turned into shells are written last; they are noted on the one walk of the beams.
    std::vector<const CPBE*> shellBeams;
    // The members come in id order, and their elements mostly in the order of their ids.
    ElementsInFile beamElements(pipeline_.numbering.BeamElementNumberMap);
    for (const auto& [id, beam] : store_.beams) {
      if (beam.shellWall) shellBeams.push_back(&beam);
      if (beam.solid)
        SolidBar(beam, 7, kSolidBeamKind, beamKey_ * beam.stiffAmplify);
      else
        Bar("B", 7, beam, beam.segments, beamElements);
    }
    ElementsInFile columnElements(pipeline_.numbering.ColumnElementNumberMap);
    for (const auto& [id, column] : store_.columns)
      if (column.solid)
        SolidBar(column, 0, kSolidColumnKind, columnKey_);
      else
        Bar("C", 0, column, column.segments, columnElements);
    for (const auto& [id, number] : pipeline_.numbering.WallColumnIdMap) WallColumn(id, number);
    for (const auto& [id, number] : pipeline_.numbering.WallBeamIdMap)
      if (pipeline_.numbering.cutWallBeams.count(id) == 0) WallBeam(id, number);
    for (const CPBE* beam : shellBeams) ShellWallBeam(*beam);
  }

 private:
  // The frame elements the file holds (a numbering's element number map).
  using ElementsInFile = kvq::output::FollowingLookup<const std::map<int, int>>;

  // A bar of several frame elements, when every one of them is in the file (the stiffness file
  // leaves out the elements of beams the generation made, and shells replace a transfer beam's).
  template <class Member, class Segments>
  void Bar(const char* kind, int cs, const Member& bar, const Segments& segments, ElementsInFile& inFile) {
    if (segments.size() < 2) return;
    for (const auto* segment : segments)
      if (segment == nullptr || inFile.Find(segment->id) == nullptr) return;
    out_.Add<"%d\tT=%s N=%d,%d CS=%d ELEM=">(bar.id, kind, bar.NodeI(), bar.NodeJ(), cs);
    out_.Add<"%d">(segments.front()->id);
    for (auto segment = std::next(segments.begin()); segment != segments.end(); ++segment)
      out_.Add<",%d">((*segment)->id);
    out_.Line<" L=%d TWR=%d">(bar.floor, bar.tower);
  }

  // The "*SOLID" number of a member's element; 0 when the solid section did not write it.
  int SolidNumber(int kind, int32_t member, int element) const {
    const auto found = pipeline_.numbering.SolidElementNumberMap.find({kind, member, element});
    return found == pipeline_.numbering.SolidElementNumberMap.end() ? 0 : found->second;
  }

  // A beam or column meshed into solids: its solid elements (a beam's without those reaching past
  // its ends), its axis, second local axis, section size and stiffness factor.
  void SolidBar(const CPBar& bar, int cs, int kind, double factor) {
    const CPSupSolid& solid = *bar.solid;
    std::set<int32_t> beyond;
    if (kind == kSolidBeamKind) CollectElementsBeyondSegment(solid, store_.nodes, beyond);
    std::string list;
    for (int k = 1; k <= static_cast<int>(solid.bricks.size()); ++k) {
      if (beyond.count(k) != 0) continue;
      if (!list.empty()) list += ',';
      list += std::to_string(SolidNumber(kind, bar.id, k));
    }
    kvq::model::Axis3f x{}, second{}, third{};
    bar.GetLocalAxes(x, second, third);
    const geSect* section = bar.section != nullptr ? GetMemberSect(*bar.section) : nullptr;
    const double b = section != nullptr ? section->B() * 0.001 : 0.0,
                 h = section != nullptr ? section->H() * 0.001 : 0.0;
    const double stiffness = factor * EncasedSteelFactor(bar);
    out_.Line<"%d\tT=SCS-B CS=%d ELEM=%s &">(bar.id, cs, list);
    out_.Line<"\t\tG=%d L=%d TWR=%d PT=%g,%g,%g,%g,%g,%g DIR2=%g,%g,%g B=%g H=%g RFK=%g">(
        0, bar.floor, bar.tower, solid.startPoint.x * 0.001, solid.startPoint.y * 0.001, solid.startPoint.z * 0.001,
        solid.endPoint.x * 0.001, solid.endPoint.y * 0.001, solid.endPoint.z * 0.001, second[0], second[1], second[2],
        b, h, stiffness);
  }

  // The "*SOLID" numbers of a wall member's solid elements; a new line after every twentieth.
  std::string SolidWallList(const std::vector<WallElementRef>& elements) const {
    std::string list;
    for (std::size_t k = 0; k < elements.size(); ++k) {
      if (k > 0) list += ',';
      list += std::to_string(SolidNumber(kSolidWallKind, elements[k].wallId, elements[k].element));
      if (k > 0 && k % kSolidEntriesPerLine == 0) list += "&\n\t\t";
    }
    return list;
  }

  void SolidWallColumn(const WallColumnRecord& record, int number, int floor, int tower) {
    const Point3f a = store_.GetNodeCoord(record.topNodes.empty() ? 0 : record.topNodes.front());
    const Point3f b = store_.GetNodeCoord(record.topNodes.empty() ? 0 : record.topNodes.back());
    const Point3f c = store_.GetNodeCoord(record.bottomNodes.empty() ? 0 : record.bottomNodes.front());
    const Point3f d = store_.GetNodeCoord(record.bottomNodes.empty() ? 0 : record.bottomNodes.back());
    const double mx = (double(a.x) + b.x) * 0.0005, my = (double(a.y) + b.y) * 0.0005,
                 mz = (double(a.z) + b.z) * 0.0005;
    const double bz = (double(c.z) + d.z) * 0.0005;
    double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length > 0.0) {
      dx /= length;
      dy /= length;
      dz /= length;
    }
    out_.Line<"%d\tT=SCS-WC ELEM=%s &">(number, SolidWallList(*record.solidElements));
    out_.Line<"\t\tG=%d CS=0 L=%d TWR=%d PT=%g,%g,%g,%g,%g,%g DIR2=%g,%g,%g RFK=%g">(0, floor, tower, mx, my, mz, mx,
                                                                                     my, bz, dx, dy, dz, wallKey_);
  }

  // The store's record of a wall column or wall beam the numbering lists, asked in the numbering's
  // ascending order; an id the store lacks throws, as the store's table does.
  template <class Records>
  static const typename Records::mapped_type& Record(kvq::output::FollowingLookup<const Records>& lookup,
                                                     const Records& records, int id) {
    const auto* entry = lookup.Find(id);
    return entry != nullptr ? entry->second : records.at(id);
  }

  CString Describe(const CPWA* wall) const {
    CString text;
    if (wall != nullptr) wall->Describe(text);
    return text;
  }

  // The element lines of a member: one per run of elements of one wall, "part:e1,e2"; a line that
  // another follows ends with ";&".
  void ElementLines(const std::vector<WallElementRef>& elements) {
    for (std::size_t k = 0; k < elements.size(); ++k) {
      const int32_t wall = elements[k].wallId;
      if (k == 0 || elements[k - 1].wallId != wall) {
        const auto* part = partNumbers_.Find(wall);
        out_.Add<"\t%d:">(part != nullptr ? part->second : 0);
      }
      const bool more = k + 1 < elements.size();
      if (more && elements[k + 1].wallId == wall)
        out_.Add<"%d,">(elements[k].element);
      else if (more)
        out_.Line<"%d;&">(elements[k].element);
      else
        out_.Line<"%d">(elements[k].element);
    }
  }

  void WallColumn(int id, int number) {
    const WallColumnRecord& record = Record(wallColumns_, store_.wallColumns, id);
    if (record.wallPieces.empty()) {
      LogWarning(LoadResString(kStrFeaWallColumnWithoutPieces), id);
      return;
    }
    const CPWA* wall = store_.walls.Find(record.wallPieces.front().wallId);
    const bool solid = record.solidElements && !record.solidElements->empty();
    if (!solid && !record.elements.empty() && record.topNodes.empty()) {
      LogWarning(LoadResString(kStrFeaWallColumnInvalid), Describe(wall).GetString());
      return;
    }
    const int floor = wall != nullptr ? wall->floor : 0, tower = wall != nullptr ? wall->tower : 0;
    if (solid) {
      SolidWallColumn(record, number, floor, tower);
      return;
    }
    if (record.elements.empty()) {
      out_.Line<"%d\tT=%s CS=%d L=%d TWR=%d">(number, "WCOL", 0, floor, tower);
      return;
    }
    const int first = written_(record.topNodes.front()), last = written_(record.topNodes.back());
    out_.Add<"%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d">(number, "WCOL", first, last, 0, floor, tower);
    if (wall != nullptr && wall->HasOffset()) {
      kvq::model::Axis3f x{}, y{}, n{};
      float deviation = 0.0f;
      wall->LocalAxes(x, y, n, deviation);
      if (y[2] > 0.0f)
        for (float& value : y) value = -value;
      out_.Add<" LC=%g,%g,%g,%g,%g,%g">(y[0], y[1], y[2], x[0], x[1], x[2]);
    }
    out_.Line<" ELEM=&">();
    ElementLines(record.elements);
  }

  void WallBeam(int id, int number) {
    const WallBeamRecord& record = Record(wallBeams_, store_.wallBeams, id);
    const CPWA* wall = record.secondWalls.count > 0 ? store_.walls.Find(record.secondWalls.ids[0]) : nullptr;
    const bool solid = record.solidElements && !record.solidElements->empty();
    if (solid && wall != nullptr && wall->solid) {
      SolidWallBeam(record, number, wall->floor, wall->tower);
      return;
    }
    if (record.sourceKey == 0 && !solid && (record.nodes.empty() || record.elements.empty())) {
      LogWarning(LoadResString(kStrFeaWallBeamInvalid), Describe(wall).GetString());
      return;
    }
    const int floor = wall != nullptr ? wall->floor : 0, tower = wall != nullptr ? wall->tower : 0;
    if (record.elements.empty()) {
      out_.Line<"%d\tT=%s CS=%d L=%d TWR=%d">(number, "WB", 7, floor, tower);
      return;
    }
    const WallBeamRecord* ends = &record;
    if (record.sourceKey != 0) {
      const auto source = store_.wallBeams.find(record.sourceKey);
      ends = source != store_.wallBeams.end() ? &source->second : nullptr;
    }
    const bool known = ends != nullptr && !ends->nodes.empty();
    const int first = known ? written_(ends->nodes.front()) : 0, last = known ? written_(ends->nodes.back()) : 0;
    out_.Line<"%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d ELEM=&">(number, "WB", first, last, 7, floor, tower);
    ElementLines(record.elements);
  }

  void SolidWallBeam(const WallBeamRecord& record, int number, int floor, int tower) {
    const Point3f first = store_.GetNodeCoord(record.nodes.empty() ? 0 : record.nodes.front());
    const Point3f last = store_.GetNodeCoord(record.nodes.empty() ? 0 : record.nodes.back());
    out_.Line<"%d\tT=SCS-WB ELEM=%s &">(number, SolidWallList(*record.solidElements));
    out_.Line<"\t\tG=%d CS=7 L=%d TWR=%d PT=%g,%g,%g,%g,%g,%g DIR2=%g,%g,%g RFK=%g">(
        0, floor, tower, first.x * 0.001, first.y * 0.001, first.z * 0.001, last.x * 0.001, last.y * 0.001,
        last.z * 0.001, 0.0, 0.0, 1.0, std::fabs(beamKey_ * record.factor));
  }

  void ShellWallBeam(const CPBE& beam) {
    if (!beam.shellWall || !beam.shellWall->mesh || beam.couplingBeam != 1 || beam.solid) return;
    if (store_.wallBeams.count(beam.id) != 0) {
      CString text;
      beam.Describe(text);
      LogWarning(LoadResString(kStrFeaWallBeamIdDuplicate), text.GetString());
    }
    const int elements = static_cast<int>(beam.shellWall->mesh->faces.size());
    if (elements == 0) {
      out_.Line<"%d\tT=%s CS=%d L=%d TWR=%d">(beam.id, "WB", 7, beam.floor, beam.tower);
      return;
    }
    out_.Line<"%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d ELEM=&">(beam.id, "WB", written_(beam.NodeI()),
                                                           written_(beam.NodeJ()), 7, beam.floor, beam.tower);
    const auto part = pipeline_.numbering.PartNumberMap.find(beam.shellWall->id);
    out_.Add<"\t%d:">(part == pipeline_.numbering.PartNumberMap.end() ? 0 : part->second);
    for (int e = 1; e <= elements; ++e) out_.Add(e < elements ? "%d," : "%d", e);
    out_.EndLine();
  }

  kvq::output::FeaWriter& pipeline_;
  const CPDataSS& store_;
  RecordWriter out_;
  kvq::output::WrittenNodeNumbers written_;
  // The numbering lists the wall columns and wall beams in ascending id order, and their elements
  // mostly follow the walls' order.
  kvq::output::FollowingLookup<const std::map<int32_t, WallColumnRecord>> wallColumns_;
  kvq::output::FollowingLookup<const std::map<int32_t, WallBeamRecord>> wallBeams_;
  kvq::output::FollowingLookup<std::map<int, int>> partNumbers_;
  float beamKey_ = 0.8f, columnKey_ = 1.0f, wallKey_ = 1.0f;
};

}  // namespace

namespace kvq::output {

void WriteMemberRecords(kvq::output::FeaWriter& pipeline) { MemberWriter(pipeline).Run(); }

}  // namespace kvq::output
