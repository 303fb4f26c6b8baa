// The member records of the calculation data file: which elements together form one design member.
// Beams and columns divided into several frame elements list their elements; wall columns and wall
// beams of meshed walls list their shell elements part by part; transfer shells that act as coupling
// beams list the elements of their part. Members meshed into solids are written with the solid
// elements.
#include "generation/driver/CPProcSS.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "output/feadat/PartSections.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "plugin/services/LogManager.h"
#include "plugin/services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

#include <algorithm>
#include <string>
#include <vector>

using kvq::model::WallElementRef;
using kvq::output::RecordWriter;

namespace {

class MemberWriter {
 public:
  explicit MemberWriter(CPProcSS& pipeline)
      : pipeline_(pipeline), store_(*pipeline.data), out_(*pipeline.outFile), written_(pipeline, L"*MEMBER") {}

  void Run() {
    out_.Keyword("*MEMBER");
    for (const auto& [id, beam] : store_.beams)
      if (!beam.solid) Bar("B", 7, beam, beam.segments, pipeline_.BeamElementNumberMap);
    for (const auto& [id, column] : store_.columns)
      if (!column.solid) Bar("C", 0, column, column.segments, pipeline_.ColumnElementNumberMap);
    for (const auto& [id, number] : pipeline_.WallColumnIdMap) WallColumn(id, number);
    for (const auto& [id, number] : pipeline_.WallBeamIdMap)
      if (pipeline_.cutWallBeams.count(id) == 0) WallBeam(id, number);
    for (const auto& [id, beam] : store_.beams) ShellWallBeam(beam);
  }

 private:
  // A bar of several frame elements, when every one of them is in the file (the stiffness file
  // leaves out the elements of beams the generation made, and shells replace a transfer beam's).
  template <class Member, class Segments>
  void Bar(const char* kind, int cs, const Member& bar, const Segments& segments, const std::map<int, int>& inFile) {
    if (segments.size() < 2) return;
    std::string list;
    for (const auto* segment : segments) {
      if (segment == nullptr || inFile.count(segment->id) == 0) return;
      if (!list.empty()) list += ',';
      list += std::to_string(segment->id);
    }
    out_.Line("%d\tT=%s N=%d,%d CS=%d ELEM=%s L=%d TWR=%d", bar.id, kind, bar.NodeI(), bar.NodeJ(), cs, list, bar.floor,
              bar.tower);
  }

  CString Describe(const CPWA* wall) const {
    CString text;
    if (wall != nullptr) wall->Describe(text);
    return text;
  }

  // The element lines of a member: one per run of elements of one wall, "part:e1,e2"; a line that
  // another follows ends with ";&".
  void ElementLines(const std::vector<WallElementRef>& elements) {
    std::vector<std::pair<int32_t, std::vector<int32_t>>> runs;
    for (const WallElementRef& element : elements) {
      if (runs.empty() || runs.back().first != element.wallId) runs.push_back({element.wallId, {}});
      runs.back().second.push_back(element.element);
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
      const auto part = pipeline_.PartNumberMap.find(runs[r].first);
      out_.Add("\t%d:", part == pipeline_.PartNumberMap.end() ? 0 : part->second);
      const std::vector<int32_t>& numbers = runs[r].second;
      for (std::size_t k = 0; k < numbers.size(); ++k) {
        if (k + 1 < numbers.size())
          out_.Add("%d,", numbers[k]);
        else
          out_.Add(r + 1 < runs.size() ? "%d;&" : "%d", numbers[k]);
      }
      out_.EndLine();
    }
  }

  void WallColumn(int id, int number) {
    const WallColumnRecord& record = store_.wallColumns.at(id);
    if (record.wallPieces.empty()) {
      LogWarning(LoadResString(kStrFeaWallColumnWithoutPieces), id);
      return;
    }
    const CPWA* wall = store_.walls.Find(record.wallPieces.front().wallId);
    if (!record.elements.empty() && record.topNodes.empty()) {
      LogWarning(LoadResString(kStrFeaWallColumnInvalid), Describe(wall).GetString());
      return;
    }
    const int floor = wall != nullptr ? wall->floor : 0, tower = wall != nullptr ? wall->tower : 0;
    if (record.elements.empty()) {
      out_.Line("%d\tT=%s CS=%d L=%d TWR=%d", number, "WCOL", 0, floor, tower);
      return;
    }
    const int first = written_(record.topNodes.front()), last = written_(record.topNodes.back());
    out_.Add("%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d", number, "WCOL", first, last, 0, floor, tower);
    if (wall != nullptr && wall->HasOffset()) {
      kvq::model::Axis3f x{}, y{}, n{};
      float deviation = 0.0f;
      wall->LocalAxes(x, y, n, deviation);
      if (y[2] > 0.0f)
        for (float& value : y) value = -value;
      out_.Add(" LC=%g,%g,%g,%g,%g,%g", y[0], y[1], y[2], x[0], x[1], x[2]);
    }
    out_.Line(" ELEM=&");
    ElementLines(record.elements);
  }

  void WallBeam(int id, int number) {
    const WallBeamRecord& record = store_.wallBeams.at(id);
    const CPWA* wall = record.secondWalls.count > 0 ? store_.walls.Find(record.secondWalls.ids[0]) : nullptr;
    if (record.sourceKey == 0 && (record.nodes.empty() || record.elements.empty())) {
      LogWarning(LoadResString(kStrFeaWallBeamInvalid), Describe(wall).GetString());
      return;
    }
    const int floor = wall != nullptr ? wall->floor : 0, tower = wall != nullptr ? wall->tower : 0;
    if (record.elements.empty()) {
      out_.Line("%d\tT=%s CS=%d L=%d TWR=%d", number, "WB", 7, floor, tower);
      return;
    }
    const WallBeamRecord* ends = &record;
    if (record.sourceKey != 0) {
      const auto source = store_.wallBeams.find(record.sourceKey);
      ends = source != store_.wallBeams.end() ? &source->second : nullptr;
    }
    const bool known = ends != nullptr && !ends->nodes.empty();
    const int first = known ? written_(ends->nodes.front()) : 0, last = known ? written_(ends->nodes.back()) : 0;
    out_.Line("%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d ELEM=&", number, "WB", first, last, 7, floor, tower);
    ElementLines(record.elements);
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
      out_.Line("%d\tT=%s CS=%d L=%d TWR=%d", beam.id, "WB", 7, beam.floor, beam.tower);
      return;
    }
    out_.Line("%d\tT=%s N=%d,%d CS=%d L=%d TWR=%d ELEM=&", beam.id, "WB", written_(beam.NodeI()),
              written_(beam.NodeJ()), 7, beam.floor, beam.tower);
    const auto part = pipeline_.PartNumberMap.find(beam.shellWall->id);
    out_.Add("\t%d:", part == pipeline_.PartNumberMap.end() ? 0 : part->second);
    for (int e = 1; e <= elements; ++e) out_.Add(e < elements ? "%d," : "%d", e);
    out_.EndLine();
  }

  CPProcSS& pipeline_;
  const CPDataSS& store_;
  RecordWriter out_;
  kvq::output::WrittenNodeNumbers written_;
};

}  // namespace

namespace kvq::output {

void WriteMemberRecords(CPProcSS& pipeline) { MemberWriter(pipeline).Run(); }

}  // namespace kvq::output
