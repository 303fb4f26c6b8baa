// The travelling loads of the calculation data file: the crane sections, with every moving load
// turned into a further crane when the design-control key combines them, and otherwise the
// moving-load sections.
#include "output/feadat/FeaWriter.h"
#include "model/BeamElement.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"
#include "output/feadat/RecordFormat.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

using kvq::output::RecordWriter;

namespace {

using CraneTable = std::map<int, std::vector<CPLoadData::SCraneLoad>>;

constexpr int kIdsPerFloor = 1000000;
// Places in a crane-load record.
enum CranePlace { kNodeA = 14, kNodeB = 15 };
// Places in a moving-load point.
enum PointPlace { kCode = 0, kX = 1, kY = 2, kPosition = 3 };

bool CombinesMovingLoads() {
  CString value;
  ReadDesignControlKey(value, L"移动荷载与吊车荷载自动组合", L"1", 1);
  return std::wcstol(value.GetString(), nullptr, 10) != 0;
}

// A stored real as the whole number it stands for, rounded towards zero after a small nudge away
// from it; 0 for a value beyond the integers.
int WholeCode(double value) {
  if (!(std::fabs(value) < 2.0e9)) return 0;
  return static_cast<int>(value > 0 ? value + 0.001 : value - 0.001);
}

// A node id stored as a real; 0 for a value beyond the integers.
int NodeIdOf(double value) { return std::fabs(value) < 2.0e9 ? static_cast<int>(std::lround(value)) : 0; }

// The node a moving-load point stands on; 0 when it stands on none (reported for a beam element
// that is gone).
int PointNode(const CPDataSS& store, const std::array<double, 4>& point) {
  const int code = WholeCode(point[kCode]);
  if (code < 0) return -code;
  if (code == 0) return 0;
  const CPBeamEle* element = store.beamElements.Find(code);
  if (!element) {
    LogError(LoadResString(kStrFeaMovingLoadLost), point[kX], point[kY]);
    return 0;
  }
  if (std::fabs(point[kPosition]) < 0.1) return element->nodeI;
  if (std::fabs(point[kPosition] - 1.0) < 0.1) return element->nodeJ;
  return 0;
}

// Adds a crane per moving load, numbered on its floor after the cranes already there, with a wheel
// record at each point that stands on a node.
void AddMovingLoadsAsCranes(const CPDataSS& store, CraneTable& cranes) {
  std::map<int, int> largest;  // floor → the largest running number in use
  for (const auto& [id, records] : cranes) {
    int& number = largest[id / kIdsPerFloor];
    number = std::max(number, id % kIdsPerFloor);
  }
  for (const auto& [lane, moving] : store.movingLoads) {
    const int id = moving.floor * kIdsPerFloor + ++largest[moving.floor];
    std::vector<CPLoadData::SCraneLoad>& records = cranes[id];
    CPLoadData::SCraneLoad wheel;
    const auto& m = moving.definition;
    wheel.values[0] = wheel.values[2] = m[2];
    wheel.values[1] = wheel.values[3] = m[3];
    wheel.values[13] = m[1];
    wheel.values[17] = 0.95;
    wheel.values[18] = 0.85;
    for (const auto& point : moving.points) {
      const int node = PointNode(store, point);
      if (node == 0) continue;
      wheel.values[kNodeA] = wheel.values[kNodeB] = node;
      records.push_back(wheel);
    }
  }
}

class CraneWriter {
 public:
  CraneWriter(const kvq::output::FeaWriter& pipeline, RecordWriter& out)
      : store_(*pipeline.data), merged_(pipeline.mergedNodes), out_(out), plane_(store_.subModelKind != 0) {}

  // The track of each crane: the nodes of its wheels on either rail; a node merged away is
  // replaced by the node that took its place.
  void WriteTracks(CraneTable& cranes) {
    out_.Keyword("*CRANE_TRACK");
    for (auto& [id, records] : cranes) {
      std::vector<int> a, b;
      for (CPLoadData::SCraneLoad& record : records) {
        TrackNode(record.values[kNodeA], a);
        TrackNode(record.values[kNodeB], b);
      }
      if (plane_) {
        if (a.empty() && b.empty()) continue;
        if (a.empty()) a = b;
        if (b.empty()) b = a;
      }
      out_.Line("%d NA=%s NB=%s", id, List(a), List(b));
    }
  }

  void WriteLoads(const CraneTable& cranes) {
    out_.Keyword("*CRANE_LOAD");
    int number = 0;
    for (const auto& [id, records] : cranes)
      for (const CPLoadData::SCraneLoad& record : records) {
        const auto& v = record.values;
        int a = Existing(NodeIdOf(v[kNodeA]));
        int b = Existing(NodeIdOf(v[kNodeB]));
        if (plane_) {
          if (a == 0 && b == 0) continue;
          if (a == 0) a = b;
          if (b == 0) b = a;
        }
        out_.Line("%d TN=%d N=%d,%d E=%g,%g H=%g,%g C=%g,%g F=%g,%g,%g,%g", ++number, id, a, b, v[4] * 0.001,
                  v[5] * 0.001, v[8] * 0.001, v[9] * 0.001, v[17], v[18], v[0], v[1], v[6], v[13]);
      }
  }

 private:
  int Existing(int node) const { return store_.FindNode(node) ? node : 0; }

  void TrackNode(double& stored, std::vector<int>& list) const {
    int node = NodeIdOf(stored);
    if (!store_.FindNode(node)) {
      // Each step moves to another node, so a chain of merges ends within the table's size.
      std::size_t steps = 0;
      for (auto next = merged_.find(node); next != merged_.end() && steps <= merged_.size();
           next = merged_.find(node), ++steps)
        node = next->second;
      if (store_.FindNode(node)) stored = node;
    }
    if (plane_ && !store_.FindNode(node)) return;
    list.push_back(node);
  }

  static std::string List(const std::vector<int>& nodes) {
    std::string text;
    for (int node : nodes) kvq::output::AppendListItem(text, std::to_string(node));
    return text;
  }

  const CPDataSS& store_;
  const std::map<int, int>& merged_;
  RecordWriter& out_;
  const bool plane_;
};

}  // namespace

void kvq::output::FeaWriter::WriteFeaCraneLoads() {
  const bool combine = CombinesMovingLoads();
  CraneTable cranes;
  for (const auto& [id, records] : data->loads.craneLoads)
    if (records) cranes[id] = *records;
  if (combine) AddMovingLoadsAsCranes(*data, cranes);
  if (cranes.empty()) return;
  RecordWriter out(*outFile);
  out.Keyword("*CRANE_CTRL");
  out.Line("CM=max(B: *)@*;max(C:*)@*");
  CraneWriter writer(*this, out);
  writer.WriteTracks(cranes);
  writer.WriteLoads(cranes);
}

void kvq::output::FeaWriter::WriteFeaMovingLoads() {
  if (CombinesMovingLoads() || data->movingLoads.empty()) return;
  RecordWriter out(*outFile);
  out.Line("\n*MOVING_CTRL ERR=0.001,0.00001 C=0.95");
  for (const auto& [lane, moving] : data->movingLoads) {
    out.Line("*MOVING_LANE LN=%d W=0", lane);
    int j = 0;
    for (const auto& point : moving.points) {
      ++j;
      const int code = WholeCode(point[kCode]);
      if (code > 0 && data->beamElements.Find(code))
        out.Line("%d\tT=2 N=%d POS=%.2f", j, code, point[kPosition]);
      else if (code < 0 && data->FindNode(-code))
        out.Line("%d\tT=1 N=%d", j, -code);
    }
    out.Line("*MOVING_LOAD LN=%d", lane);
    for (int k = 1; k < static_cast<int>(moving.points.size()); ++k)
      out.Line("%d\tN=%d,%d F=%g,%g,%g", k, k, k + 1, moving.definition[0], 0.0, moving.definition[1]);
  }
}
