// Checks a model that was read: every reference names something that exists, every entity id is
// used once.
#include "building/FloorIndex.h"
#include "building/LoadLibraryRecords.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"
#include "building/ValueBounds.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace kvqhost {
namespace {

// Refuses a 1-based reference outside 1..count (or 0..count when 0 means none).
void CheckRef(std::int64_t value, std::size_t count, bool zeroAllowed, const Place& place, const char* what,
              std::string_view scope) {
  if (value == 0 && zeroAllowed) return;
  // With a count of 4 on standard floor 2, joint 5 is refused as "joint 5 does not exist (standard
  // floor 2 has 4)". A 0 that is not allowed ends in the same error.
  if (value >= 1 && static_cast<std::size_t>(value) <= count) return;
  throw ModelError(place, std::string(what) + " " + std::to_string(value) + " does not exist (" + std::string(scope) +
                              " has " + std::to_string(count) + ")");
}

// An entity id and where it was met, to name both places of a duplicate.
struct IdUse {
  std::int32_t id;
  std::int32_t floor;  // -1: the document's own lists
  // Points at a name from kIdLists, which lives as long as the program; nothing is owned here.
  const char* list;
  std::uint32_t index;
};

std::string UsePointer(const IdUse& use) {
  Place root;
  Place floors = root.Key("standardFloors");
  // A floor of -1 would turn into a huge index when cast, so 0 is used for it. The next line then
  // starts from the root and ignores this place.
  Place floor = floors.Index(static_cast<std::size_t>(use.floor < 0 ? 0 : use.floor));
  Place list = (use.floor < 0 ? root : floor).Key(use.list);
  Place item = list.Index(use.index);
  return item.Key("id").Pointer();
}

// The lists whose records carry entity ids, by name, in the order a duplicate's two places are
// told in.
constexpr auto kIdLists = std::tuple(
    std::pair{"joints", &StandardFloor::joints}, std::pair{"grids", &StandardFloor::grids},
    std::pair{"columns", &StandardFloor::columns}, std::pair{"beams", &StandardFloor::beams},
    std::pair{"braces", &StandardFloor::braces}, std::pair{"walls", &StandardFloor::walls},
    std::pair{"secondaryBeams", &StandardFloor::secondaryBeams}, std::pair{"infillWalls", &StandardFloor::infillWalls},
    std::pair{"rooms", &StandardFloor::rooms}, std::pair{"midSlabs", &StandardFloor::midSlabs},
    std::pair{"skins", &StandardFloor::skins}, std::pair{"petroDevices", &StandardFloor::petroDevices});

// Calls visit(floor, list, records) for every list of kIdLists, floor by floor (from 0).
template <class Visit>
void EachIdList(const BuildingModel& model, Visit visit) {
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    const StandardFloor& floor = model.standardFloors[f];
    const auto n = static_cast<std::int32_t>(f);
    // The fold visits the lists in the order of kIdLists. Their record types differ, which is why
    // visitors take the records as const auto&, and a list added there needs records with an id.
    std::apply([&](const auto&... list) { (visit(n, list.first, floor.*list.second), ...); }, kIdLists);
  }
}

// Whether no id is given twice. Ids that rise from each to the next (as a model numbers its
// entities floor by floor, list by list) are told so in one walk; others are sorted, as bare
// numbers: the places of a duplicate are looked for only when there is one.
bool IdsUnique(const BuildingModel& model) {
  // One walk both tests the order and counts the ids. Strictly rising ids cannot repeat, so 1, 2,
  // 5 is accepted at once, while 1, 5, 3 goes on to the sort and 1, 5, 5 fails there.
  std::size_t count = 0;
  bool rising = true;
  std::int32_t last = std::numeric_limits<std::int32_t>::min();
  EachIdList(model, [&](std::int32_t, const char*, const auto& records) {
    for (const auto& record : records) {
      // An id of 0 means that none was given, and many records may have it.
      if (record.id == 0) continue;
      // The count test lets the first id through whatever its value; compared with the starting
      // value of last, the least 32-bit number would fail.
      rising = rising && (count == 0 || record.id > last);
      last = record.id;
      ++count;
    }
  });
  if (rising) return true;
  std::vector<std::int32_t> ids;
  // The walk does not stop when the order breaks, so count covers every nonzero id and the vector
  // is filled without growing.
  ids.reserve(count);
  EachIdList(model, [&ids](std::int32_t, const char*, const auto& records) {
    for (const auto& record : records)
      if (record.id != 0) ids.push_back(record.id);
  });
  std::sort(ids.begin(), ids.end());
  return std::adjacent_find(ids.begin(), ids.end()) == ids.end();
}

// Refuses the least id given twice, naming its second place and its first.
void CheckDuplicateIds(const BuildingModel& model) {
  // The list of places below is built only for a model that is about to be refused.
  if (IdsUnique(model)) return;
  std::vector<IdUse> uses;
  EachIdList(model, [&uses](std::int32_t floor, const char* list, const auto& records) {
    for (std::size_t k = 0; k < records.size(); ++k)
      if (records[k].id != 0) uses.push_back({records[k].id, floor, list, static_cast<std::uint32_t>(k)});
  });
  // Stability matters here: equal ids stay in the order they were met, so dup is the earlier place
  // and dup + 1 the next. If id 7 is on beam 3 of the first floor and joint 1 of the second, the
  // error leads with the joint and adds the beam as the other place.
  std::stable_sort(uses.begin(), uses.end(), [](const IdUse& a, const IdUse& b) { return a.id < b.id; });
  auto dup = std::adjacent_find(uses.begin(), uses.end(), [](const IdUse& a, const IdUse& b) { return a.id == b.id; });
  if (dup != uses.end())
    throw ModelError(UsePointer(*(dup + 1)) + ": duplicate entity id " + std::to_string(dup->id) + " (also at " +
                     UsePointer(*dup) + ")");
}

// The references of one record: to records of its own floor, or to the project's tables.
struct References {
  // Both members are references to variables of the caller, so a check may use the object during
  // its call but must not keep it.
  const Place& item;
  const std::string& floor;
  void OnFloor(std::int64_t value, std::size_t count, const char* field, const char* what,
               bool zeroAllowed = false) const {
    CheckRef(value, count, zeroAllowed, item.Key(field), what, floor);
  }
  void InProject(std::int64_t value, std::size_t count, const char* field, const char* what,
                 bool zeroAllowed = false) const {
    CheckRef(value, count, zeroAllowed, item.Key(field), what, "the project");
  }
};

// Checks every record of a list of a floor.
template <class Records, class Check>
void CheckList(const Place& floorPlace, const char* list, const std::string& scope, const Records& records,
               Check check) {
  Place listPlace = floorPlace.Key(list);
  for (std::size_t k = 0; k < records.size(); ++k) {
    Place item = listPlace.Index(k);
    // The check reports a fault by throwing, so the first bad record ends the whole validation and
    // later ones are not reported.
    check(records[k], References{item, scope});
  }
}

void CheckFloor(const BuildingModel& model, const StandardFloor& floor, const Place& place, std::size_t number) {
  // The scope counts floors from 1 for the reader of the message, while the place carries the
  // index from 0: "standard floor 2" goes with index 1.
  std::string scope = "standard floor " + std::to_string(number);
  auto joints = floor.joints.size(), grids = floor.grids.size(), rooms = floor.rooms.size();
  CheckList(place, "grids", scope, floor.grids, [&](const HostGrid& g, const References& ref) {
    ref.OnFloor(g.jointI, joints, "i", "joint");
    ref.OnFloor(g.jointJ, joints, "j", "joint");
    ref.OnFloor(g.axis, floor.axes.size(), "axis", "axis", true);
    // The joints can be indexed only because the two checks above have thrown for numbers outside
    // 1..count; keep them first.
    const HostJoint& i = floor.joints[g.jointI - 1];
    const HostJoint& j = floor.joints[g.jointJ - 1];
    // The comparison is exact and includes dz, so two joints at one plan point but at different
    // heights still make a line.
    if (i.x == j.x && i.y == j.y && i.dz == j.dz)
      throw ModelError(ref.item, "a grid line of zero length (joints " + std::to_string(g.jointI) + " and " +
                                     std::to_string(g.jointJ) + " are at one point)");
  });
  CheckList(place, "axes", scope, floor.axes, [&](const HostAxis& a, const References& ref) {
    // The sign is removed before the check, so an arc with first -5 is checked as joint 5 and
    // reported under "centre". JointsAlongAxis indexes joints with this number without a range
    // check of its own and depends on the rule kept here.
    ref.OnFloor(a.IsArc() ? -a.first : a.first, joints, a.IsArc() ? "centre" : "i", "joint");
    // The second joint may be 0; JointsAlongAxis has a fallback for that case.
    ref.OnFloor(a.second, joints, "j", "joint", true);
  });
  CheckList(place, "columns", scope, floor.columns, [&](const HostColumn& c, const References& ref) {
    ref.OnFloor(c.joint, joints, "joint", "joint");
    ref.InProject(c.sect, model.columnSections.size(), "sect", "column section");
  });
  CheckList(place, "beams", scope, floor.beams, [&](const HostBeam& b, const References& ref) {
    ref.OnFloor(b.grid, grids, "grid", "grid");
    ref.InProject(b.sect, model.beamSections.size(), "sect", "beam section");
  });
  CheckList(place, "wallBeamRelations", scope, floor.wallBeamRelations,
            [&](const WallBeamRelation& w, const References& ref) {
              ref.OnFloor(w.beam, floor.beams.size(), "beam", "beam");
              // These lists go to CheckRef directly because OnFloor names just a field, and the
              // error has to name the position in the list as well.
              auto wallsOnFloor = [&](const std::vector<std::int32_t>& walls, const char* key) {
                const Place list = ref.item.Key(key);
                for (std::size_t k = 0; k < walls.size(); ++k)
                  CheckRef(walls[k], floor.walls.size(), false, list.Index(k), "wall", scope);
              };
              wallsOnFloor(w.firstWalls, "first");
              wallsOnFloor(w.secondWalls, "second");
            });
  CheckList(place, "braces", scope, floor.braces, [&](const HostBrace& b, const References& ref) {
    ref.OnFloor(b.jointI, joints, "i", "joint");
    ref.OnFloor(b.jointJ, joints, "j", "joint");
    ref.InProject(b.sect, model.braceSections.size(), "sect", "brace section");
  });
  CheckList(place, "walls", scope, floor.walls, [&](const HostWall& w, const References& ref) {
    ref.OnFloor(w.grid, grids, "grid", "grid");
    ref.InProject(w.sect, model.wallSections.size(), "sect", "wall section");
  });
  // Openings were read from their walls: their places are under the wall.
  std::vector<std::size_t> openingsSeen(floor.walls.size() + 1, 0);
  Place walls = place.Key("walls");
  for (const HostOpening& opening : floor.openings) {
    // The openings of a floor are in one flat list, and this counter recovers the position within
    // each wall: openings on walls 1, 2, 1 get positions 0, 0, 1. The wall number is used
    // unchecked as an index, so it must lie in 1..walls, and a wall's openings must keep their
    // document order for the place to be right.
    std::size_t k = openingsSeen[opening.wall]++;
    Place wall = walls.Index(opening.wall - 1);
    Place openings = wall.Key("openings");
    Place item = openings.Index(k);
    References{item, scope}.InProject(opening.sect, model.openingSections.size(), "sect", "opening section");
  }
  CheckList(place, "secondaryBeams", scope, floor.secondaryBeams, [&](const SecondaryBeam& b, const References& ref) {
    ref.InProject(b.sect, model.beamSections.size(), "sect", "beam section");
    // Either end of a secondary beam may be without a grid line, given as 0.
    ref.OnFloor(b.gridI, grids, "gridi", "grid", true);
    ref.OnFloor(b.gridJ, grids, "gridj", "grid", true);
  });
  CheckList(place, "rooms", scope, floor.rooms, [&](const Room& r, const References& ref) {
    Place edges = ref.item.Key("edges");
    // A room edge has to name a grid line; 0 is refused here, unlike for the hollow slab below.
    for (std::size_t e = 0; e < r.edges.size(); ++e) CheckRef(r.edges[e], grids, false, edges.Index(e), "grid", scope);
    ref.InProject(r.hollowSlab, model.hollowSlabDefs.size(), "hollowSlab", "hollow-slab definition", true);
  });
  CheckList(place, "stairs", scope, floor.stairs, [&](const Stair& s, const References& ref) {
    ref.OnFloor(s.room, rooms, "room", "room");
    ref.InProject(s.def, model.stairDefs.size(), "def", "stair definition");
  });
  // Shared by the point loads and the line loads, since both can be taken as a SlabLoad and the
  // room is the one reference checked.
  auto roomOfLoad = [&](const SlabLoad& load, const References& ref) { ref.OnFloor(load.room, rooms, "room", "room"); };
  CheckList(place, "slabPointLoads", scope, floor.slabPointLoads, roomOfLoad);
  CheckList(place, "slabLineLoads", scope, floor.slabLineLoads, roomOfLoad);
  CheckList(place, "wallWindLoads", scope, floor.wallWindLoads, [&](const WallWindLoad& w, const References& ref) {
    ref.OnFloor(w.wall, floor.walls.size(), "wall", "wall");
    ref.InProject(w.def, model.loadDefs.size(), "def", "load definition");
  });
  CheckList(place, "movingLoads", scope, floor.movingLoads, [&](const MovingLoad& m, const References& ref) {
    ref.InProject(m.def, model.loadDefs.size(), "def", "load definition");
  });
  CheckList(place, "petroDevices", scope, floor.petroDevices, [&](const PetroDevice& d, const References& ref) {
    // Device definitions are found by their own id, not by position in the table: def 40 is valid
    // with just two definitions if one of them has id 40.
    bool known = std::any_of(model.petroDeviceDefs.begin(), model.petroDeviceDefs.end(),
                             [&](const PetroDeviceDef& def) { return def.id == d.def; });
    if (!known)
      throw ModelError(ref.item.Key("def"),
                       "petrochemical-device definition " + std::to_string(d.def) + " does not exist");
  });
}

// A storey is above 0 mm high, and within the bound of heights.
void CheckStoreyHeight(std::int32_t height, const Place& floor) {
  const Place place = floor.Key("height");
  if (height <= 0) throw ModelError(place, "a storey height must be above 0 mm, found " + std::to_string(height));
  CheckBound(std::int64_t{height}, kHeightBound, place);
}

void CheckLoads(const BuildingModel& model) {
  Place root;
  // What a load's member number is counted in, named once per standard floor.
  std::vector<std::string> memberScopes;
  // CheckRef takes the scope text even when nothing is wrong, so building it inside the loop would
  // cost a string for each load.
  memberScopes.reserve(model.standardFloors.size());
  for (std::size_t n = 1; n <= model.standardFloors.size(); ++n)
    memberScopes.push_back("its kind on standard floor " + std::to_string(n));
  for (std::size_t k = 0; k < model.memberLoads.size(); ++k) {
    const MemberLoad& load = model.memberLoads[k];
    Place list = root.Key("memberLoads");
    Place item = list.Index(k);
    CheckRef(load.standardFloor, model.standardFloors.size(), false, item.Key("std"), "standard floor", "the project");
    // The floor number was checked on the line above, which makes this index valid.
    const StandardFloor& floor = model.standardFloors[load.standardFloor - 1];
    // Member numbers are counted within the kind of the load: number 12 is refused when the floor
    // has 10 members of that kind, however many it has of others.
    CheckRef(load.number, MembersOfKind(floor, load.kind), false, item.Key("no"), "member",
             memberScopes[static_cast<std::size_t>(load.standardFloor - 1)]);
    CheckRef(load.def, model.loadDefs.size(), false, item.Key("def"), "load definition", "the project");
  }
}

}  // namespace

// Throws a ModelError for the first fault found and returns normally otherwise. The order of the
// steps therefore decides which of several faults is reported, and later steps index with numbers
// that earlier ones have checked.
void ValidateBuildingModel(const BuildingModel& model) {
  Place root;
  Place naturals = root.Key("naturalFloors");
  if (model.naturalFloors.empty()) throw ModelError(naturals, "the building has no storeys");
  for (std::size_t k = 0; k < model.naturalFloors.size(); ++k) {
    Place item = naturals.Index(k);
    // Has to come before the relations, where jointsOf follows this number to a standard floor
    // without checking it again.
    CheckRef(model.naturalFloors[k].standardFloor, model.standardFloors.size(), false, item.Key("std"),
             "standard floor", "the project");
    CheckStoreyHeight(model.naturalFloors[k].height, item);
  }
  Place standards = root.Key("standardFloors");
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f)
    CheckStoreyHeight(model.standardFloors[f].height, standards.Index(f));
  Place relations = root.Key("relations");
  Place floorsBelow = relations.Key("floorsBelow");
  Place jointMap = relations.Key("jointMap");
  for (const auto& [floor, below] : model.relations.floorsBelow) {
    std::string key = std::to_string(floor);
    // The key is a named string so that the characters passed here live as long as item does.
    Place item = floorsBelow.Key(key.c_str());
    CheckRef(floor, model.naturalFloors.size(), false, item, "natural floor", "the project");
    for (std::size_t k = 0; k < below.size(); ++k) {
      CheckRef(below[k], model.naturalFloors.size(), false, item.Index(k), "natural floor", "the project");
      // A floor cannot be below itself or below a lower one: floor 3 may name 1 and 2, but not 3
      // or 4. Numbers thus fall with each step down, and no chain of floors can come back to its
      // start.
      if (below[k] >= floor) throw ModelError(item.Index(k), "a floor below must have a lower number than " + key);
    }
  }
  for (std::size_t k = 0; k < model.relations.jointMap.size(); ++k) {
    const JointMapEntry& e = model.relations.jointMap[k];
    Place item = jointMap.Index(k);
    CheckRef(e.floor, model.naturalFloors.size(), false, item.Key("floor"), "natural floor", "the project");
    CheckRef(e.otherFloor, model.naturalFloors.size(), false, item.Key("otherFloor"), "natural floor", "the project");
    // Goes from natural floor to standard floor to its joints with no range checks, so it may be
    // called only after the checks of floor and otherFloor above.
    auto jointsOf = [&](std::int32_t natural) {
      return model.standardFloors[model.naturalFloors[natural - 1].standardFloor - 1].joints.size();
    };
    CheckRef(e.joint, jointsOf(e.floor), false, item.Key("joint"), "joint", "natural floor " + std::to_string(e.floor));
    // Here 0 is accepted, so an entry can state that the joint has no counterpart on the other
    // floor; the joint it starts from must exist.
    CheckRef(e.otherJoint, jointsOf(e.otherFloor), true, item.Key("otherJoint"), "joint",
             "natural floor " + std::to_string(e.otherFloor));
  }
  Place floors = root.Key("standardFloors");
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    Place floor = floors.Index(f);
    CheckFloor(model, model.standardFloors[f], floor, f + 1);
  }
  CheckLoads(model);
  // Runs after the references, so a model with both a bad reference and a repeated id is refused
  // for the reference.
  CheckDuplicateIds(model);
  CheckLoadLibraries(model);
  CheckBuildingSoundness(model);
}

}  // namespace kvqhost
