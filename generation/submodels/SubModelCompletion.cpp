// Completing a sub-model store from the main store: what the copied members reference is copied
// after them, and the tables keyed by node keep only the nodes the sub-model holds.
#include "generation/submodels/SubModels.h"

#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <map>
#include <set>
#include <type_traits>
#include <vector>

namespace {

template <class Table>
bool HoldsAll(const Table& table, const std::vector<int32_t>& ids) {
  return std::all_of(ids.begin(), ids.end(), [&table](int32_t id) { return table.Contains(id); });
}

// The walls a wall-column record is made of.
std::vector<int32_t> WallsOf(const WallColumnRecord& record) {
  std::vector<int32_t> walls;
  for (const kvq::model::WallPiece& piece : record.wallPieces) walls.push_back(piece.wallId);
  return walls;
}

// The walls of both lists of a wall-beam record.
std::vector<int32_t> WallsOf(const WallBeamRecord& record) {
  std::vector<int32_t> walls;
  for (const kvq::model::WallIdList* list : {&record.firstWalls, &record.secondWalls})
    for (int32_t i = 0; i < std::clamp(list->count, 0, kvq::model::WallIdList::kCapacity); ++i)
      walls.push_back(list->ids[static_cast<std::size_t>(i)]);
  return walls;
}

template <std::size_t N>
void DropReference(std::array<int32_t, N>& keys, int32_t key) {
  std::replace(keys.begin(), keys.end(), key, 0);
}

// Drops the entries of a node-keyed table whose node the store does not hold.
template <class Map>
void KeepNodesOf(const CPDataSS& store, Map& table) {
  std::erase_if(table, [&store](const auto& entry) { return !store.nodes.contains(entry.first); });
}

class Completion {
 public:
  Completion(const CPDataSS& main, CPDataSS& sub) : main_(main), sub_(sub) {}

  void Run() {
    sub_.floorCount = main_.floorCount;
    CopyWholeTables();
    for (auto& [id, beam] : sub_.beams) CompleteBeam(beam);
    for (auto& [id, column] : sub_.columns) CompleteColumn(column);
    for (auto& [id, brace] : sub_.braces) CompleteBrace(brace);
    for (auto& [id, wall] : sub_.walls) {
      AddPlate(wall);
      for (const int32_t corner : wall.corners) AddNode(corner);
    }
    for (auto& [id, beam] : sub_.beams)
      if (beam.shellWall) AddPlate(*beam.shellWall);
    CopyWallColumnRecords();
    CopyWallBeamRecords();
    CompleteSlabs();
    CopyNodes();
    FilterNodeTables();
    ReferToOwnSectionsAndMaterials();
  }

 private:
  void CopyWholeTables() {
    sub_.sections = main_.sections;
    sub_.sectionKeys = main_.sectionKeys;
    sub_.generatedSections = main_.generatedSections;
    sub_.materials = main_.materials;
    CopyLoads(main_.loads, sub_.loads);
  }

  // The member load lists keep referring to the main store's loads, which outlive the sub-model;
  // the copies carry the same ids, which is what the archive and the data file write.
  static void CopyLoads(const CPLoadData& from, CPLoadData& to) {
    to.lineLoads = from.lineLoads;
    to.nodalLoads = from.nodalLoads;
    to.panelLoads = from.panelLoads;
    to.usedCases = from.usedCases;
    to.caseCategories = from.caseCategories;
    to.craneLoads = from.craneLoads;
    to.craneDefinitions = from.craneDefinitions;
    to.RebuildIndex();
  }

  CPWG* CopyGridLine(int32_t id) {
    const auto found = main_.gridLines.find(id);
    if (found == main_.gridLines.end()) return nullptr;
    CPWG& copy = sub_.gridLines[id] = found->second;
    AddNode(copy.arcCentre);
    return &copy;
  }

  void CopyBarLine(CPBar& bar) {
    if (bar.gridLine != nullptr) bar.gridLine = CopyGridLine(bar.gridLine->id);
  }

  // The member's elements become copies in the sub-model's table; answers their end nodes.
  template <class Member, class Element>
  std::vector<int32_t> CopyElements(Member& member, kvq::model::ObjectTable<Element>& table) {
    std::vector<int32_t> ends;
    for (Element*& element : member.segments) {
      if (element == nullptr) continue;
      Element& copy = table.Put(element->id, *element);
      copy.member = &member;
      element = &copy;
      ends.insert(ends.end(), {copy.nodeI, copy.nodeJ});
    }
    return ends;
  }

  void CompleteBeam(CPBE& beam) {
    CopyBarLine(beam);
    for (const int32_t end : CopyElements(beam, sub_.beamElements)) AddNode(end);
  }

  // A column's element ends bring the nodes they are rigidly linked to.
  void CompleteColumn(CPCL& column) {
    CopyBarLine(column);
    for (const int32_t end : CopyElements(column, sub_.columnElements)) {
      AddNode(end);
      if (const CPJD* node = main_.FindNode(end)) AddNode(node->replacementNode);
    }
  }

  void CompleteBrace(CPBR& brace) {
    CopyBarLine(brace);
    if (brace.gridLine == nullptr) return;
    AddNode(brace.NodeI());
    AddNode(brace.NodeJ());
  }

  void AddPlate(const CPPlate& plate) {
    for (const int32_t line : plate.boundary) CopyGridLine(line);
    plate.MeshNodeIds(scratch_);
    for (const int32_t node : scratch_) AddNode(node);
  }

  // A wall-column record goes along when all its walls are there; otherwise the walls that are
  // there no longer refer to it.
  void CopyWallColumnRecords() {
    for (const auto& [key, record] : main_.wallColumns) {
      if (HoldsAll(sub_.walls, WallsOf(record))) {
        sub_.wallColumns[key] = record;
        continue;
      }
      for (auto& [id, wall] : sub_.walls) DropReference(wall.wallColumnKeys, key);
    }
  }

  // A wall-beam record goes along, with the record it was divided from, when the walls of both
  // its lists are there; otherwise the walls that are there no longer refer to it.
  void CopyWallBeamRecords() {
    for (const auto& [key, record] : main_.wallBeams) {
      if (HoldsAll(sub_.walls, WallsOf(record))) {
        sub_.wallBeams[key] = record;
        if (const auto source = main_.wallBeams.find(record.sourceKey);
            record.sourceKey != 0 && source != main_.wallBeams.end())
          sub_.wallBeams[record.sourceKey] = source->second;
        continue;
      }
      for (auto& [id, wall] : sub_.walls) {
        DropReference(wall.wallBeamKeys1, key);
        DropReference(wall.wallBeamKeys2, key);
      }
    }
  }

  // The slabs of the main store whose corners are all among the nodes gathered so far join; then
  // every slab brings its boundary lines, its corners and its mesh nodes.
  void CompleteSlabs() {
    for (const auto& [id, slab] : main_.slabs) {
      if (sub_.slabs.Contains(id)) continue;
      slab.BoundaryNodeSet(scratch_);
      if (std::all_of(scratch_.begin(), scratch_.end(), [this](int32_t node) { return nodes_.contains(node); }))
        sub_.slabs.Put(id, slab);
    }
    for (auto& [id, slab] : sub_.slabs) {
      slab.BoundaryNodeSet(scratch_);
      for (const int32_t node : scratch_) AddNode(node);
      AddPlate(slab);
    }
  }

  void AddNode(int32_t id) {
    if (id != 0) nodes_.insert(id);
  }

  void CopyNodes() {
    for (const int32_t id : nodes_) {
      const CPJD* node = main_.FindNode(id);
      if (node == nullptr) continue;
      sub_.nodes[id] = *node;
      if (const auto adjusted = main_.adjustedCoords.find(id); adjusted != main_.adjustedCoords.end())
        sub_.adjustedCoords[id] = adjusted->second;
    }
    for (auto& [id, node] : sub_.nodes)
      if (!sub_.nodes.contains(node.replacementNode)) node.replacementNode = 0;
  }

  // The node tables of the main store, without the entries of nodes the sub-model does not hold.
  void FilterNodeTables() {
    const auto held = [this](int32_t node) { return sub_.nodes.contains(node); };
    sub_.nodeCouplings = main_.nodeCouplings;
    std::erase_if(sub_.nodeCouplings, [&held](const auto& entry) {
      const kvq::model::NodeCoupling& coupling = entry.second;
      return !held(entry.first) || !held(coupling.partnerNode) || (coupling.flags != 0 && !held(coupling.flags));
    });
    sub_.nodeConstraints = main_.nodeConstraints;
    std::erase_if(sub_.nodeConstraints, [&held](const auto& entry) {
      return !held(entry.first) || (entry.second[0] != 0 && !held(entry.second[0]));
    });
    sub_.nodeSprings = main_.nodeSprings;
    KeepNodesOf(sub_, sub_.nodeSprings);
    sub_.nodeAxes = main_.nodeAxes;
    KeepNodesOf(sub_, sub_.nodeAxes);
    sub_.nodeDofValues = main_.nodeDofValues;
    KeepNodesOf(sub_, sub_.nodeDofValues);
    for (const auto& [id, link] : main_.nodeLinks)
      if (held(id)) sub_.nodeLinks.Put(id, link);
  }

  // The record of the same id in the store's own table; a record the main table does not hold
  // stays as it is.
  template <class Record>
  static Record* OwnRecord(std::map<int32_t, Record>& table, Record* record) {
    if (record == nullptr) return nullptr;
    const auto found = table.find(record->id);
    return found == table.end() ? record : &found->second;
  }

  template <class Member>
  void ReferToOwnRecords(Member& member) {
    member.material = OwnRecord(sub_.materials, member.material);
    if constexpr (std::is_base_of_v<CPBar, Member>) member.section = OwnRecord(sub_.sections, member.section);
  }

  void ReferToOwnSectionsAndMaterials() {
    for (auto& [id, beam] : sub_.beams) ReferToOwnRecords(beam);
    for (auto& [id, column] : sub_.columns) ReferToOwnRecords(column);
    for (auto& [id, brace] : sub_.braces) ReferToOwnRecords(brace);
    for (auto& [id, wall] : sub_.walls) ReferToOwnRecords(wall);
    for (auto& [id, slab] : sub_.slabs) ReferToOwnRecords(slab);
  }

  const CPDataSS& main_;
  CPDataSS& sub_;
  std::set<int32_t> nodes_;
  std::vector<int32_t> scratch_;
};

}  // namespace

namespace kvq::gen {

CPDataSS& SubModelStore(SubModelStores& stores, int number) {
  std::shared_ptr<CPDataSS>& store = stores[number];
  if (!store) store = std::make_shared<CPDataSS>();
  return *store;
}

void CompleteSubModel(const CPDataSS& main, CPDataSS& sub) { Completion(main, sub).Run(); }

}  // namespace kvq::gen
