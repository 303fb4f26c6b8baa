// Short beams and rigid bars become rigid links: one end node (the slave) is tied to the other (the
// master), the beam's loads move to the master as nodal loads, and the beam and its elements leave
// the store. A beam stays where a link would break what holds the model together: at walls, lanes,
// supports, ends that are the only member there, or where the link would close a loop.
#include "generation/Generation.h"
#include "generation/NodeValues.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/LoadRegistry.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <map>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>

using namespace kvq::gen;

namespace {

// No beam longer than this (mm) becomes a link, whatever the key says.
constexpr float kLongestLink = 1500.0f;

// What the checks and the master choice ask about the model, gathered once.
struct LinkTables {
  std::unordered_set<int32_t> wallLines;    // boundary grid lines of walls
  std::unordered_set<int32_t> wallTops;     // top corners of walls
  NodeValues endRanks;                      // 1 a brace's node i, 2 a column's upper end
  std::unordered_set<int32_t> linkedNodes;  // nodes of the wall-link table
  NodeValues lineCount;                     // per node: 1 per grid line ending there, 3 for a rigid bar's
  std::unordered_set<int32_t> laneBeams;    // members that moving loads run on

  int32_t Rank(int32_t node) const { return endRanks.At(node); }
  int32_t Lines(int32_t node) const { return lineCount.At(node); }
};

LinkTables BuildTables(const CPDataSS& store) {
  LinkTables tables;
  for (const auto& [id, wall] : store.walls) {
    tables.wallLines.insert(wall.boundary.begin(), wall.boundary.end());
    tables.wallTops.insert({wall.corners[kvq::model::kTopI], wall.corners[kvq::model::kTopJ]});
  }
  for (const auto& [id, brace] : store.braces) tables.endRanks.Add(brace.NodeI(), 1);
  for (const auto& [id, column] : store.columns) tables.endRanks.Add(column.NodeI(), 2);
  tables.endRanks.Seal([](int32_t, int32_t later) { return later; });
  for (const auto& [node, coupling] : store.nodeCouplings)
    tables.linkedNodes.insert({node, coupling.partnerNode, coupling.flags});
  for (const auto& [id, line] : store.gridLines) {
    const CPBE* beam = store.beams.Find(id);
    const int32_t count = beam != nullptr && beam->extraFlag != 0 ? 3 : 1;
    tables.lineCount.Add(line.nodeI, count);
    tables.lineCount.Add(line.nodeJ, count);
  }
  tables.lineCount.Seal([](int32_t held, int32_t more) { return held + more; });
  for (const auto& [number, lane] : store.movingLoads)
    for (const auto& point : lane.points)
      if (point[0] > 0.0) tables.laneBeams.insert(static_cast<int32_t>(point[0] + 0.001));
  return tables;
}

int32_t LinkMaster(const CPDataSS& store, int32_t node) {
  const CPJD* found = store.FindNode(node);
  return found == nullptr ? 0 : found->replacementNode;
}

// The beams short enough to become links (up to the key's length, a rigid bar up to 1500 mm), in id
// order. Most models have few or none, so the tables the other checks read are built only when some
// beam is here.
std::vector<std::pair<int32_t, CPBE*>> ShortBeams(CPDataSS& store, float maxLength) {
  std::vector<std::pair<int32_t, CPBE*>> found;
  for (auto& [id, beam] : store.beams) {
    const float length = beam.Length(0);
    if ((length <= maxLength || beam.extraFlag != 0) && length <= kLongestLink) found.emplace_back(id, &beam);
  }
  return found;
}

// True when a short beam passes every other check that lets it become a link.
bool MayBecomeLink(const CPDataSS& store, const LinkTables& tables, const CPBE& beam, bool ignoreSolids) {
  const bool rigid = beam.extraFlag != 0;
  const int32_t i = beam.NodeI(), j = beam.NodeJ();
  if (beam.shellWall) return false;
  if (!rigid && tables.wallLines.count(beam.id)) return false;
  if (tables.laneBeams.count(beam.id)) return false;
  if (!rigid && (tables.wallTops.count(i) || tables.wallTops.count(j))) return false;
  if (store.nodeConstraints.count(i) || store.nodeConstraints.count(j)) return false;
  if (LinkMaster(store, i) != 0 && LinkMaster(store, j) != 0) return false;
  if (tables.Lines(i) <= 1 || tables.Lines(j) <= 1) return false;
  return ignoreSolids || beam.SolidElementFlag() == 0;
}

// The end that becomes the master: the one whose own master, or which itself, ends a column or a
// brace of higher rank; else a node of the wall-link table; else the end where more lines meet
// (end i on a tie).
int32_t ChooseMaster(const CPDataSS& store, const LinkTables& tables, int32_t i, int32_t j) {
  const int32_t rankI = tables.Rank(i), rankJ = tables.Rank(j);
  const auto outranks = [](int32_t own, int32_t other) { return own != 0 && (other == 0 || other <= own); };
  if (const int32_t m = LinkMaster(store, i); m != 0 && outranks(tables.Rank(m), rankJ)) return i;
  if (const int32_t m = LinkMaster(store, j); m != 0 && outranks(tables.Rank(m), rankI)) return j;
  if (outranks(rankI, rankJ)) return i;
  if (outranks(rankJ, rankI)) return j;
  if (tables.linkedNodes.count(i)) return i;
  if (tables.linkedNodes.count(j)) return j;
  return tables.Lines(j) > tables.Lines(i) ? j : i;
}

// True when tying slave to master would close a loop of rigid links: the chain of masters from
// master reaches slave, or runs into a loop it is already caught in.
bool ClosesLoop(const CPDataSS& store, int32_t master, int32_t slave) {
  std::set<int32_t> visited;
  for (int32_t at = master; at != 0; at = LinkMaster(store, at)) {
    if (at == slave || !visited.insert(at).second) return true;
  }
  return false;
}

// The beam's loads as nodal loads on the master, one per load case: the vertical resultant and its
// moments about the master, taken as acting halfway between the two ends.
void MoveLoadsToMaster(CPDataSS& store, const CPBE& beam, CPJD& master, int32_t slave) {
  const float lengthM = beam.Length(0) * 0.001f;
  const Point3f h = store.GetNodeCoord(master.id), s = store.GetNodeCoord(slave);
  const float dx = s.x - h.x, dy = s.y - h.y;
  std::map<int32_t, std::array<float, 3>> byCase;  // Fz, Mx, My
  for (const auto& [loadCase, load] : beam.lineLoads) {
    if (load == nullptr) continue;
    const float r = load->Resultant(lengthM);
    auto& sums = byCase[loadCase];
    sums[0] += r;
    sums[1] += dy * r * 0.0005f;
    sums[2] -= dx * r * 0.0005f;
  }
  for (const auto& [loadCase, sums] : byCase) {
    CPLoadJD load;
    load.components = {0.0f, 0.0f, sums[0], sums[1], sums[2], 0.0f};
    AddNodalLoad(store, loadCase, load, &master.loads);
  }
}

}  // namespace

void CPProcSS::ShortBeamToRigidLink() {
  const float maxLength = static_cast<float>(DecimalDesignKey(L"短梁转换为刚性连接控制长度(mm)", L"200"));
  const auto shortBeams = ShortBeams(*data, maxLength);
  if (shortBeams.empty()) return;
  const LinkTables tables = BuildTables(*data);
  std::vector<int32_t> removed;
  for (const auto& [id, shortBeam] : shortBeams) {
    const CPBE& beam = *shortBeam;
    if (!MayBecomeLink(*data, tables, beam, options.ignoreSolidElements)) continue;
    const int32_t i = beam.NodeI(), j = beam.NodeJ();
    const int32_t masterId = ChooseMaster(*data, tables, i, j);
    const int32_t slaveId = masterId == i ? j : i;
    CPJD* master = data->FindNode(masterId);
    CPJD* slave = data->FindNode(slaveId);
    if (master == nullptr || slave == nullptr || ClosesLoop(*data, masterId, slaveId)) continue;
    if (slave->replacementNode != 0 && slave->replacementNode != masterId) {
      LogWarning(LoadResString(kStrShortBeamNotLinked), DescriptionOf(beam).GetString());
      continue;
    }
    slave->replacementNode = masterId;
    if (master->replacementNode == slaveId) master->replacementNode = 0;
    MoveLoadsToMaster(*data, beam, *master, slaveId);
    removed.push_back(id);
  }
  for (const int32_t id : removed) {
    if (const CPBE* beam = data->beams.Find(id))
      for (const CPBeamEle* element : beam->segments)
        if (element != nullptr) data->beamElements.Erase(element->id);
    data->beams.Erase(id);
  }
}
