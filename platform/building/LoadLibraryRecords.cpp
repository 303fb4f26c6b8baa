// The "libraries" object of the model document: the loads of the host's load libraries a project
// gives, each list checked for the shape of its records and, once the model is read, for the
// floors and entities it names.
#include "building/LoadLibraryRecords.h"

#include "building/RecordReader.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace kvqhost {
namespace {

template <class T, std::size_t N>
std::array<T, N> FixedValues(const JsonValue& value, const Place& place) {
  AsArray(value, place);
  if (value.Size() != N) throw ModelError(place, std::to_string(N) + " values are expected");
  std::array<T, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<T>(AsNumber(value[i], place.Index(i)));
  return out;
}

template <class T, std::size_t N>
std::array<T, N> Fixed(RecordReader& r, const char* key) {
  const JsonValue* value = r.Child(key);
  Place place = r.place().Key(key);
  if (!value) throw ModelError(r.place(), std::string("the field \"") + key + "\" is missing");
  return FixedValues<T, N>(*value, place);
}

// A list of records of N values each, at most `most` of them (0: any number).
template <class T, std::size_t N>
std::vector<std::array<T, N>> Records(RecordReader& r, const char* key, std::size_t most = 0) {
  std::vector<std::array<T, N>> out;
  const JsonValue* list = r.Child(key);
  if (!list) return out;
  Place place = r.place().Key(key);
  AsArray(*list, place);
  if (most != 0 && list->Size() > most)
    throw ModelError(
        place, "at most " + std::to_string(most) + " records are expected, found " + std::to_string(list->Size()));
  for (std::size_t k = 0; k < list->Size(); ++k) out.push_back(FixedValues<T, N>((*list)[k], place.Index(k)));
  return out;
}

// Refuses a second record under a key that must be given once.
template <class Key>
void Once(std::set<Key>& seen, const Key& key, const Place& place) {
  if (!seen.insert(key).second) throw ModelError(place, "given twice (the same floor and entity)");
}

void ReadTransferred(LoadLibraryData& data, RecordReader& r) {
  r.Each("jointLengths", [&](RecordReader& e) {
    data.jointLengths.push_back({e.Int("member"), e.Number("i", 0), e.Number("j", 0)});
  });
  r.Each("transferred", [&](RecordReader& e) {
    data.transferredLoads.push_back({e.Int("floor"), e.Int("member"), e.Int("case"), Fixed<float, 6>(e, "record")});
  });
  r.Each("codedTransferred", [&](RecordReader& e) {
    CodedTransferredLoad load{e.Int("code"), e.Int("floor"), e.Int("member"), Fixed<float, 6>(e, "record")};
    if (load.code != 0 && load.code != 10 && load.code != 102)
      throw ModelError(e.place().Key("code"), "unknown code " + std::to_string(load.code) + " (0, 10 or 102)");
    data.codedTransferredLoads.push_back(load);
  });
  r.Each("transferredJoints", [&](RecordReader& e) {
    TransferredJointLoad load;
    load.floor = e.Int("floor");
    load.joint = e.Int("joint");
    load.a = static_cast<float>(e.Number("a", 0));
    load.b = static_cast<float>(e.Number("b", 0));
    load.baseA = static_cast<float>(e.Number("baseA", 0));
    load.baseB = static_cast<float>(e.Number("baseB", 0));
    data.transferredJointLoads.push_back(load);
  });
  r.Each("transferredWalls", [&](RecordReader& e) {
    TransferredWallLoad load;
    load.floor = e.Int("floor");
    load.wall = e.Int("wall");
    float* values[] = {&load.startA,     &load.startB,     &load.endA,     &load.endB,
                       &load.baseStartA, &load.baseStartB, &load.baseEndA, &load.baseEndB};
    const char* keys[] = {"startA", "startB", "endA", "endB", "baseStartA", "baseStartB", "baseEndA", "baseEndB"};
    for (std::size_t k = 0; k < std::size(keys); ++k) *values[k] = static_cast<float>(e.Number(keys[k], 0));
    data.transferredWallLoads.push_back(load);
  });
}

void ReadStructural(LoadLibraryData& data, RecordReader& r) {
  data.hasStructuralLoads = true;
  r.Each("members", [&](RecordReader& e) {
    StructuralMemberLoad load{e.Int("floor"), e.Int("member"), e.Int("case"), {}};
    if (load.loadCase != 1 && load.loadCase != 2)
      throw ModelError(e.place().Key("case"), "load case 1 or 2 is expected");
    load.records = Records<float, 5>(e, "records", kStructuralMemberRecords);
    data.structuralMemberLoads.push_back(std::move(load));
  });
  r.Each("joints", [&](RecordReader& e) {
    StructuralJointLoad load{e.Int("floor"), e.Int("joint"), e.Int("kind"), {}};
    if (load.kind < 1 || load.kind > 6) throw ModelError(e.place().Key("kind"), "a kind from 1 to 6 is expected");
    load.records = Records<float, 6>(e, "records", kStructuralJointRecords);
    data.structuralJointLoads.push_back(std::move(load));
  });
  r.Each("storeyShears", [&](RecordReader& e) {
    StoreyShear shear{e.Int("floor"), e.Int("shearFloor", 0), {}};
    e.Each("towers", [&](RecordReader& t) {
      const std::int32_t tower = t.Int("tower");
      if (!shear.towers.emplace(tower, std::make_pair(Fixed<float, 4>(t, "wind"), Fixed<float, 4>(t, "seismic")))
               .second)
        throw ModelError(t.place().Key("tower"), "tower " + std::to_string(tower) + " is given twice");
    });
    data.storeyShears.push_back(std::move(shear));
  });
}

void ReadFloorTableLists(LoadLibraryData& data, RecordReader& r) {
  if (r.Has("equivalent")) data.hasEquivalentLoads = true;
  r.Each("equivalent", [&](RecordReader& e) {
    data.equivalentBeamLoads.push_back({e.Int("floor"), e.Int("segment"), Records<double, 6>(e, "records")});
  });
  r.Each("infillWalls", [&](RecordReader& e) {
    data.infillWallLoads.push_back({e.Int("floor"), e.Int("member"), Records<float, 6>(e, "records")});
  });
  r.Each("infillSlabs", [&](RecordReader& e) {
    InfillSlabLoad load{e.Int("floor"), e.Int("room"), e.Number("value")};
    const std::vector<Point3> footprint = e.Points("footprint");
    if (footprint.size() != 4) throw ModelError(e.place().Key("footprint"), "four points are expected");
    for (std::size_t k = 0; k < 4; ++k)
      load.footprint[2 * k] = footprint[k].x, load.footprint[2 * k + 1] = footprint[k].y;
    data.infillSlabLoads.push_back(load);
  });
}

// Where an entity id lives: its standard floor and kind (-1 joint, 1 wall, 12 beam, 65 slab).
using EntityKinds = std::map<std::int32_t, std::pair<std::int32_t, std::int32_t>>;

EntityKinds Entities(const BuildingModel& model) {
  EntityKinds kinds;
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    const StandardFloor& floor = model.standardFloors[f];
    const auto n = static_cast<std::int32_t>(f + 1);
    auto add = [&](const auto& records, std::int32_t kind) {
      for (const auto& record : records)
        if (record.id != 0) kinds[record.id] = {n, kind};
    };
    add(floor.joints, -1);
    add(floor.walls, 1);
    add(floor.beams, 12);
    add(floor.rooms, 65);
    add(floor.midSlabs, 65);
  }
  return kinds;
}

// The checks of the references of one list.
class LibraryReferences {
 public:
  explicit LibraryReferences(const BuildingModel& model) : model_(model) {}

  void NaturalFloor(std::int32_t floor, const Place& place) const {
    if (floor < 1 || static_cast<std::size_t>(floor) > model_.naturalFloors.size())
      throw ModelError(place, "natural floor " + std::to_string(floor) + " does not exist (the project has " +
                                  std::to_string(model_.naturalFloors.size()) + ")");
  }
  void FloorTableNo(std::int32_t number, const Place& place) const {
    for (const auto& floor : model_.naturalFloors)
      if (floor.tableNo == number) return;
    throw ModelError(place, "no natural floor has the floor table number " + std::to_string(number));
  }
  // An entity of one of the kinds, on the standard floor of natural floor `floor` (0: any floor).
  void Entity(std::int32_t id, std::initializer_list<std::int32_t> kinds, std::int32_t floor, const Place& place,
              const char* what) const {
    const EntityKinds& entities = KnownEntities();
    const auto found = entities.find(id);
    const bool kindFits =
        found != entities.end() && std::find(kinds.begin(), kinds.end(), found->second.second) != kinds.end();
    const bool floorFits =
        kindFits &&
        (floor == 0 || model_.naturalFloors[static_cast<std::size_t>(floor - 1)].standardFloor == found->second.first);
    if (!floorFits)
      throw ModelError(place, "entity " + std::to_string(id) + " is no " + what +
                                  (floor == 0 ? std::string() : " of natural floor " + std::to_string(floor)));
  }

 private:
  // The model's entities, gathered when a record first names one: most projects bring no lists of
  // the libraries, and their models' entities are not gathered at all.
  const EntityKinds& KnownEntities() const {
    if (!entities_) entities_ = Entities(model_);
    return *entities_;
  }

  const BuildingModel& model_;
  mutable std::optional<EntityKinds> entities_;
};

template <class Records, class Check>
void EachRecord(const Place& parent, const char* list, const Records& records, Check check) {
  Place listPlace = parent.Key(list);
  for (std::size_t k = 0; k < records.size(); ++k) {
    Place item = listPlace.Index(k);
    check(records[k], item);
  }
}

void CheckTransferred(const LoadLibraryData& data, const LibraryReferences& refs, const Place& root) {
  std::set<std::int32_t> lengths;
  EachRecord(root, "jointLengths", data.jointLengths, [&](const MemberJointLengths& e, const Place& item) {
    refs.Entity(e.member, {1, 12}, 0, item.Key("member"), "beam or wall");
    Once(lengths, e.member, item);
  });
  EachRecord(root, "transferred", data.transferredLoads, [&](const TransferredMemberLoad& e, const Place& item) {
    refs.NaturalFloor(e.floor, item.Key("floor"));
    refs.Entity(e.member, {1, 12}, e.floor, item.Key("member"), "beam or wall");
  });
  EachRecord(root, "codedTransferred", data.codedTransferredLoads,
             [&](const CodedTransferredLoad& e, const Place& item) {
               refs.NaturalFloor(e.floor, item.Key("floor"));
               refs.Entity(e.member, {1, 12}, e.floor, item.Key("member"), "beam or wall");
             });
  std::set<std::pair<std::int32_t, std::int32_t>> joints, walls;
  EachRecord(root, "transferredJoints", data.transferredJointLoads,
             [&](const TransferredJointLoad& e, const Place& item) {
               refs.NaturalFloor(e.floor, item.Key("floor"));
               refs.Entity(e.joint, {-1}, e.floor, item.Key("joint"), "joint");
               Once(joints, {e.floor, e.joint}, item);
             });
  EachRecord(root, "transferredWalls", data.transferredWallLoads, [&](const TransferredWallLoad& e, const Place& item) {
    refs.NaturalFloor(e.floor, item.Key("floor"));
    refs.Entity(e.wall, {1}, e.floor, item.Key("wall"), "wall");
    Once(walls, {e.floor, e.wall}, item);
  });
}

void CheckStructural(const LoadLibraryData& data, const LibraryReferences& refs, const Place& root) {
  Place structural = root.Key("structural");
  std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> members, joints;
  EachRecord(structural, "members", data.structuralMemberLoads, [&](const StructuralMemberLoad& e, const Place& item) {
    refs.NaturalFloor(e.floor, item.Key("floor"));
    refs.Entity(e.member, {1, 12}, e.floor, item.Key("member"), "beam or wall");
    Once(members, {e.floor, e.member, e.loadCase}, item);
  });
  EachRecord(structural, "joints", data.structuralJointLoads, [&](const StructuralJointLoad& e, const Place& item) {
    refs.NaturalFloor(e.floor, item.Key("floor"));
    refs.Entity(e.joint, {-1}, e.floor, item.Key("joint"), "joint");
    Once(joints, {e.floor, e.joint, e.kind}, item);
  });
  std::set<std::int32_t> floors;
  EachRecord(structural, "storeyShears", data.storeyShears, [&](const StoreyShear& e, const Place& item) {
    refs.NaturalFloor(e.floor, item.Key("floor"));
    Once(floors, e.floor, item);
  });
}

void CheckFloorTableLists(const LoadLibraryData& data, const LibraryReferences& refs, const Place& root) {
  std::set<std::pair<std::int32_t, std::int32_t>> segments, members;
  EachRecord(root, "equivalent", data.equivalentBeamLoads, [&](const EquivalentBeamLoad& e, const Place& item) {
    refs.FloorTableNo(e.floorTableNo, item.Key("floor"));
    refs.Entity(e.segment, {12}, 0, item.Key("segment"), "beam");
    Once(segments, {e.floorTableNo, e.segment}, item);
  });
  EachRecord(root, "infillWalls", data.infillWallLoads, [&](const InfillWallLoad& e, const Place& item) {
    refs.FloorTableNo(e.floorTableNo, item.Key("floor"));
    refs.Entity(e.member, {1, 12}, 0, item.Key("member"), "beam or wall");
    Once(members, {e.floorTableNo, e.member}, item);
  });
  EachRecord(root, "infillSlabs", data.infillSlabLoads, [&](const InfillSlabLoad& e, const Place& item) {
    refs.FloorTableNo(e.floorTableNo, item.Key("floor"));
    refs.Entity(e.room, {65}, 0, item.Key("room"), "room or mid slab");
  });
}

}  // namespace

void ReadLoadLibraries(BuildingModel& model, const JsonValue& object, const Place& place) {
  RecordReader r(object, place);
  ReadTransferred(model.libraries, r);
  if (const JsonValue* structural = r.Child("structural")) {
    Place structuralPlace = place.Key("structural");
    RecordReader s(*structural, structuralPlace);
    ReadStructural(model.libraries, s);
    s.Finish();
  }
  ReadFloorTableLists(model.libraries, r);
  r.Finish();
}

void CheckLoadLibraries(const BuildingModel& model) {
  Place root;
  Place libraries = root.Key("libraries");
  const LibraryReferences refs(model);
  CheckTransferred(model.libraries, refs, libraries);
  CheckStructural(model.libraries, refs, libraries);
  CheckFloorTableLists(model.libraries, refs, libraries);
}

}  // namespace kvqhost
