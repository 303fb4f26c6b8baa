// Checks a model that was read: every reference names something that exists, every entity id is
// used once.
#include "building/ModelError.h"
#include "building/ModelReader.h"

#include <algorithm>
#include <set>
#include <string>

namespace kvqhost {
namespace {

// Refuses a 1-based reference outside 1..count (or 0..count when 0 means none).
void CheckRef(std::int64_t value, std::size_t count, bool zeroAllowed, const Place& place, const char* what, const std::string& scope) {
  if (value == 0 && zeroAllowed) return;
  if (value >= 1 && static_cast<std::size_t>(value) <= count) return;
  throw ModelError(place, std::string(what) + " " + std::to_string(value) + " does not exist (" + scope + " has " +
                              std::to_string(count) + ")");
}

// An entity id and where it was met, to name both places of a duplicate.
struct IdUse {
  std::int32_t id;
  std::int32_t floor;  // -1: the document's own lists
  const char* list;
  std::uint32_t index;
};

std::string UsePointer(const IdUse& use) {
  Place root;
  Place floors = root.Key("standardFloors");
  Place floor = floors.Index(static_cast<std::size_t>(use.floor < 0 ? 0 : use.floor));
  Place list = (use.floor < 0 ? root : floor).Key(use.list);
  Place item = list.Index(use.index);
  return item.Key("id").Pointer();
}

template <class Records, class IdOf>
void CollectIds(std::vector<IdUse>& uses, std::int32_t floor, const char* list, const Records& records, IdOf idOf) {
  for (std::size_t k = 0; k < records.size(); ++k) {
    std::int32_t id = idOf(records[k]);
    if (id != 0) uses.push_back({id, floor, list, static_cast<std::uint32_t>(k)});
  }
}

void CheckDuplicateIds(const BuildingModel& model) {
  std::vector<IdUse> uses;
  auto byId = [](const auto& r) { return r.id; };
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    const StandardFloor& floor = model.standardFloors[f];
    auto n = static_cast<std::int32_t>(f);
    CollectIds(uses, n, "joints", floor.joints, byId);
    CollectIds(uses, n, "grids", floor.grids, byId);
    CollectIds(uses, n, "columns", floor.columns, byId);
    CollectIds(uses, n, "beams", floor.beams, byId);
    CollectIds(uses, n, "braces", floor.braces, byId);
    CollectIds(uses, n, "walls", floor.walls, byId);
    CollectIds(uses, n, "secondaryBeams", floor.secondaryBeams, byId);
    CollectIds(uses, n, "infillWalls", floor.infillWalls, byId);
    CollectIds(uses, n, "rooms", floor.rooms, byId);
    CollectIds(uses, n, "midSlabs", floor.midSlabs, byId);
    CollectIds(uses, n, "skins", floor.skins, byId);
    CollectIds(uses, n, "petroDevices", floor.petroDevices, byId);
  }
  std::stable_sort(uses.begin(), uses.end(), [](const IdUse& a, const IdUse& b) { return a.id < b.id; });
  auto dup = std::adjacent_find(uses.begin(), uses.end(), [](const IdUse& a, const IdUse& b) { return a.id == b.id; });
  if (dup != uses.end())
    throw ModelError(UsePointer(*(dup + 1)) + ": duplicate entity id " + std::to_string(dup->id) + " (also at " + UsePointer(*dup) + ")");
}

void CheckFloor(const BuildingModel& model, const StandardFloor& floor, const Place& place, std::size_t number) {
  std::string scope = "standard floor " + std::to_string(number);
  auto joints = floor.joints.size(), grids = floor.grids.size();
  for (std::size_t k = 0; k < floor.grids.size(); ++k) {
    Place list = place.Key("grids");
    Place item = list.Index(k);
    CheckRef(floor.grids[k].jointI, joints, false, item.Key("i"), "joint", scope);
    CheckRef(floor.grids[k].jointJ, joints, false, item.Key("j"), "joint", scope);
    CheckRef(floor.grids[k].axis, floor.axes.size(), true, item.Key("axis"), "axis", scope);
  }
  for (std::size_t k = 0; k < floor.axes.size(); ++k) {
    Place list = place.Key("axes");
    Place item = list.Index(k);
    const HostAxis& axis = floor.axes[k];
    CheckRef(axis.IsArc() ? -axis.first : axis.first, joints, false, item.Key(axis.IsArc() ? "centre" : "i"), "joint", scope);
    CheckRef(axis.second, joints, true, item.Key("j"), "joint", scope);
  }
  for (std::size_t k = 0; k < floor.columns.size(); ++k) {
    Place list = place.Key("columns");
    Place item = list.Index(k);
    CheckRef(floor.columns[k].joint, joints, false, item.Key("joint"), "joint", scope);
    CheckRef(floor.columns[k].sect, model.columnSections.size(), false, item.Key("sect"), "column section", "the project");
  }
  for (std::size_t k = 0; k < floor.beams.size(); ++k) {
    Place list = place.Key("beams");
    Place item = list.Index(k);
    CheckRef(floor.beams[k].grid, grids, false, item.Key("grid"), "grid", scope);
    CheckRef(floor.beams[k].sect, model.beamSections.size(), false, item.Key("sect"), "beam section", "the project");
  }
  for (std::size_t k = 0; k < floor.braces.size(); ++k) {
    Place list = place.Key("braces");
    Place item = list.Index(k);
    CheckRef(floor.braces[k].jointI, joints, false, item.Key("i"), "joint", scope);
    CheckRef(floor.braces[k].jointJ, joints, false, item.Key("j"), "joint", scope);
    CheckRef(floor.braces[k].sect, model.braceSections.size(), false, item.Key("sect"), "brace section", "the project");
  }
  for (std::size_t k = 0; k < floor.walls.size(); ++k) {
    Place list = place.Key("walls");
    Place item = list.Index(k);
    CheckRef(floor.walls[k].grid, grids, false, item.Key("grid"), "grid", scope);
    CheckRef(floor.walls[k].sect, model.wallSections.size(), false, item.Key("sect"), "wall section", "the project");
  }
  std::vector<std::size_t> openingsSeen(floor.walls.size() + 1, 0);
  Place walls = place.Key("walls");
  for (const HostOpening& opening : floor.openings) {
    std::size_t k = openingsSeen[opening.wall]++;
    Place wall = walls.Index(opening.wall - 1);
    Place openings = wall.Key("openings");
    Place item = openings.Index(k);
    CheckRef(opening.sect, model.openingSections.size(), false, item.Key("sect"), "opening section", "the project");
  }
  for (std::size_t k = 0; k < floor.secondaryBeams.size(); ++k) {
    Place list = place.Key("secondaryBeams");
    Place item = list.Index(k);
    CheckRef(floor.secondaryBeams[k].sect, model.beamSections.size(), false, item.Key("sect"), "beam section", "the project");
    CheckRef(floor.secondaryBeams[k].gridI, grids, true, item.Key("gridi"), "grid", scope);
    CheckRef(floor.secondaryBeams[k].gridJ, grids, true, item.Key("gridj"), "grid", scope);
  }
  for (std::size_t k = 0; k < floor.rooms.size(); ++k) {
    Place list = place.Key("rooms");
    Place item = list.Index(k);
    Place edges = item.Key("edges");
    for (std::size_t e = 0; e < floor.rooms[k].edges.size(); ++e)
      CheckRef(floor.rooms[k].edges[e], grids, false, edges.Index(e), "grid", scope);
    CheckRef(floor.rooms[k].hollowSlab, model.hollowSlabDefs.size(), true, item.Key("hollowSlab"), "hollow-slab definition", "the project");
  }
  for (std::size_t k = 0; k < floor.stairs.size(); ++k) {
    Place list = place.Key("stairs");
    Place item = list.Index(k);
    CheckRef(floor.stairs[k].room, floor.rooms.size(), false, item.Key("room"), "room", scope);
    CheckRef(floor.stairs[k].def, model.stairDefs.size(), false, item.Key("def"), "stair definition", "the project");
  }
  for (const char* list : {"slabPointLoads", "slabLineLoads"}) {
    const auto& loads = list[4] == 'P' ? floor.slabPointLoads : floor.slabLineLoads;
    Place listPlace = place.Key(list);
    for (std::size_t k = 0; k < loads.size(); ++k) {
      Place item = listPlace.Index(k);
      CheckRef(loads[k].room, floor.rooms.size(), false, item.Key("room"), "room", scope);
    }
  }
  Place windLoads = place.Key("wallWindLoads");
  for (std::size_t k = 0; k < floor.wallWindLoads.size(); ++k) {
    Place item = windLoads.Index(k);
    CheckRef(floor.wallWindLoads[k].wall, floor.walls.size(), false, item.Key("wall"), "wall", scope);
    CheckRef(floor.wallWindLoads[k].def, model.loadDefs.size(), false, item.Key("def"), "load definition", "the project");
  }
  Place movingLoads = place.Key("movingLoads");
  for (std::size_t k = 0; k < floor.movingLoads.size(); ++k) {
    Place item = movingLoads.Index(k);
    CheckRef(floor.movingLoads[k].def, model.loadDefs.size(), false, item.Key("def"), "load definition", "the project");
  }
  Place devices = place.Key("petroDevices");
  for (std::size_t k = 0; k < floor.petroDevices.size(); ++k) {
    std::int32_t def = floor.petroDevices[k].def;
    bool known = std::any_of(model.petroDeviceDefs.begin(), model.petroDeviceDefs.end(), [&](const PetroDeviceDef& d) { return d.id == def; });
    Place item = devices.Index(k);
    if (!known) throw ModelError(item.Key("def"), "petrochemical-device definition " + std::to_string(def) + " does not exist");
  }
}

std::size_t MembersOfKind(const StandardFloor& floor, std::int32_t kind) {
  switch (kind) {
    case 1: return floor.walls.size();
    case 11: return floor.columns.size();
    case 12: return floor.beams.size();
    case 65: return floor.rooms.size() + floor.midSlabs.size();
    default: return floor.joints.size();
  }
}

void CheckLoads(const BuildingModel& model) {
  Place root;
  for (std::size_t k = 0; k < model.memberLoads.size(); ++k) {
    const MemberLoad& load = model.memberLoads[k];
    Place list = root.Key("memberLoads");
    Place item = list.Index(k);
    CheckRef(load.standardFloor, model.standardFloors.size(), false, item.Key("std"), "standard floor", "the project");
    const StandardFloor& floor = model.standardFloors[load.standardFloor - 1];
    CheckRef(load.number, MembersOfKind(floor, load.kind), false, item.Key("no"), "member", "its kind on standard floor " + std::to_string(load.standardFloor));
    CheckRef(load.def, model.loadDefs.size(), false, item.Key("def"), "load definition", "the project");
  }
}

}  // namespace

void ValidateBuildingModel(const BuildingModel& model) {
  Place root;
  Place naturals = root.Key("naturalFloors");
  for (std::size_t k = 0; k < model.naturalFloors.size(); ++k) {
    Place item = naturals.Index(k);
    CheckRef(model.naturalFloors[k].standardFloor, model.standardFloors.size(), false, item.Key("std"), "standard floor", "the project");
  }
  Place relations = root.Key("relations");
  Place floorsBelow = relations.Key("floorsBelow");
  Place jointMap = relations.Key("jointMap");
  for (const auto& [floor, below] : model.relations.floorsBelow) {
    std::string key = std::to_string(floor);
    Place item = floorsBelow.Key(key.c_str());
    CheckRef(floor, model.naturalFloors.size(), false, item, "natural floor", "the project");
    for (std::size_t k = 0; k < below.size(); ++k) {
      CheckRef(below[k], model.naturalFloors.size(), false, item.Index(k), "natural floor", "the project");
      if (below[k] >= floor) throw ModelError(item.Index(k), "a floor below must have a lower number than " + key);
    }
  }
  for (std::size_t k = 0; k < model.relations.jointMap.size(); ++k) {
    const JointMapEntry& e = model.relations.jointMap[k];
    Place item = jointMap.Index(k);
    CheckRef(e.floor, model.naturalFloors.size(), false, item.Key("floor"), "natural floor", "the project");
    CheckRef(e.otherFloor, model.naturalFloors.size(), false, item.Key("otherFloor"), "natural floor", "the project");
    auto jointsOf = [&](std::int32_t natural) { return model.standardFloors[model.naturalFloors[natural - 1].standardFloor - 1].joints.size(); };
    CheckRef(e.joint, jointsOf(e.floor), false, item.Key("joint"), "joint", "natural floor " + std::to_string(e.floor));
    CheckRef(e.otherJoint, jointsOf(e.otherFloor), true, item.Key("otherJoint"), "joint", "natural floor " + std::to_string(e.otherFloor));
  }
  Place floors = root.Key("standardFloors");
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    Place floor = floors.Index(f);
    CheckFloor(model, model.standardFloors[f], floor, f + 1);
  }
  CheckLoads(model);
  CheckDuplicateIds(model);
}

}  // namespace kvqhost
