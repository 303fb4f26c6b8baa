// The node table of the calculation data file: per node its position (m), its masses, its rigid-
// floor master, mass group and mass centre, its kind, and its local axes when it has them. The
// section numbers every node under its own id (numbering.NodeNumberMap) for the sections after it.
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/RecordWriter.h"
#include "output/feadat/SectionSupport.h"
#include "services/SSStdioFile.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

using kvq::output::AscendingLookup;

namespace {

// The mass-centre field of a node: a mass group's id (above 1), the centre of a group or of a
// floor and tower, a node of no group, or 0 when the node is not counted.
constexpr int kCentreOfGroup = -1;
constexpr int kCentreOfStorey = -2;
constexpr int kInNoGroup = -9999;

bool InMassGroup(int field) { return field > 1; }
// Nodes whose storey's mass centre the record names (FM), kind 1.
bool CountedForStorey(int field) { return InMassGroup(field) || field == kInNoGroup; }

int KindCode(const CPJD& node) {
  if (node.masterCode == kCentreOfGroup) return 2;
  if (node.masterCode == kCentreOfStorey) return 4;
  if (CountedForStorey(node.masterCode)) return 1;
  return node.rigidFloor < 0 ? 3 : 0;
}

// A node's record up to its local axes and its group, which few nodes have.
constexpr kvq::output::FixedFormat kNodeRecord =
    "%d\tC=%g,%g,%g NM=%d VM=%d FM=%d M=%g,%g,%g,%g,%g,%g T=%d L=%d TWR=%d";

// (x, y, z) of a local-axis vector divided by its length when it has one.
std::array<double, 3> UnitAxis(const double* v) {
  const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (!(length > 0.0)) return {v[0], v[1], v[2]};
  return {v[0] / length, v[1] / length, v[2] / length};
}

}  // namespace

void kvq::output::FeaWriter::WriteFeaNodes() {
  // The first pass numbers the nodes, finds the mass centres and keeps the nodes in order, so that
  // the second can ask for each node's memory ahead of its record.
  std::map<std::pair<int, int>, int> storeyCentres;  // (floor, tower) → its mass-centre node
  std::vector<const std::pair<const int, CPJD>*> ordered;
  ordered.reserve(data->nodes.size());
  // A numbering that has no node numbered yet (that of a run) numbers exactly the nodes of this
  // walk, each under its own id: their ids, in order, are the table the later sections look nodes
  // up in, which then need not be read back out of the map.
  const bool numberingFromEmpty = numbering.NodeNumberMap.empty();
  std::vector<int> ids;
  if (numberingFromEmpty) ids.reserve(data->nodes.size());
  kvq::output::InOrderNotes nodeNumbers(numbering.NodeNumberMap);
  ForgetNodeNumbers();
  for (const auto& entry : data->nodes) {
    kvq::output::PrefetchFollowing(&entry);
    const auto& [id, node] = entry;
    nodeNumbers(id, id);
    if (numberingFromEmpty) ids.push_back(id);
    if (node.masterCode == kCentreOfStorey) storeyCentres[{node.floor, node.tower}] = id;
    ordered.push_back(&entry);
  }
  if (numberingFromEmpty) KeepNodeNumbers(kvq::output::NodeNumberTable::OfOwnIds(std::move(ids)));
  const bool basementGroupsAsMasters = kvq::specdef::IntParameter(638) != 0;
  // The mass centre of a floor and tower; the nodes of a storey come one after the other.
  std::pair<int, int> lastStorey{0, 0};
  int lastCentre = -1;
  const auto storeyCentre = [&](int floor, int tower) {
    if (lastCentre < 0 || lastStorey != std::pair{floor, tower}) {
      const auto found = storeyCentres.find({floor, tower});
      lastStorey = {floor, tower};
      lastCentre = found == storeyCentres.end() ? 0 : found->second;
    }
    return lastCentre;
  };

  AscendingLookup adjusted(data->adjustedCoords);
  AscendingLookup restraints(data->nodeConstraints);
  AscendingLookup axes(data->nodeAxes);
  AscendingLookup verticalSeismic(groupG1Nodes);
  kvq::output::WrittenNodeNumbers masters(*this, L"*NODE");
  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*NODE");
  constexpr std::size_t kAhead = 8;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    if (i + kAhead < ordered.size()) kvq::output::PrefetchNodeEntry(ordered[i + kAhead]);
    const auto& [id, node] = *ordered[i];
    const auto* moved = adjusted.Find(id);
    const Point3f position = moved ? moved->second : node.Position();

    std::array<double, 3> mass{};
    if (node.rigidFloor >= 0) {
      const double weight = (node.deadTotal + node.liveMassTotal) * 0.1;
      for (std::size_t k = 0; k < 3; ++k) mass[k] = std::max(0.0, weight + node.addedMass[k]);
    }

    int master = 0, group = 0, centre = 0, kind = 0;
    if (!restraints.Find(id)) {
      if (node.rigidFloor > 0) master = masters(node.rigidFloor);
      if (basementGroupsAsMasters && node.masterCode > 0 && IsBasementFloor(node.floor)) master = node.masterCode;
      kind = KindCode(node);
      group = std::max(0, node.masterCode);
      if (CountedForStorey(node.masterCode)) centre = storeyCentre(node.floor, node.tower);
    }
    const auto* local = axes.Find(id);
    const bool g1 = verticalSeismic.Find(id) != nullptr;
    const kvq::output::Coordinate x{position.x * 0.001}, y{position.y * 0.001}, z{position.z * 0.001};
    if (!local && !g1) {
      // The whole line in one piece, as for nearly every node.
      out.Line<kNodeRecord>(id, x, y, z, master, group, centre, mass[0], mass[1], mass[2], 0.0, 0.0, 0.0, kind,
                            node.floor, node.tower);
      continue;
    }
    out.Add<kNodeRecord>(id, x, y, z, master, group, centre, mass[0], mass[1], mass[2], 0.0, 0.0, 0.0, kind, node.floor,
                         node.tower);
    if (local) {
      const auto first = UnitAxis(local->second.data());
      const auto second = UnitAxis(local->second.data() + 3);
      out.Add<" &\n\t\tLC=%g,%g,%g,%g,%g,%g">(first[0], first[1], first[2], second[0], second[1], second[2]);
    }
    if (g1) out.Add(" G=G1");
    out.EndLine();
  }
}
