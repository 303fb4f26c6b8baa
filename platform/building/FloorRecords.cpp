// Records of a standard floor: joints, grids, axes, members, rooms, slabs and floor loads.
#include "building/RecordConverters.h"
#include "building/RecordReader.h"

#include <algorithm>
#include <string_view>

namespace kvqhost {
namespace {

// Turns the JSON records of a standard floor into elements of the StandardFloor vectors. A list's
// name picks an Add function from kFloorLists; AddFloorRecord wraps the record in a RecordReader,
// has that function append its element and then calls Finish. The floor's own fields go through
// ReadFloorFields instead. A list or tuple of the wrong size is thrown as a ModelError that
// carries the Place of the offending value. Numbers that refer to other elements are stored as
// read, without a lookup, so the order in which the lists arrive does not matter here. CaseValues
// is shared by the rooms and the raft pieces.
std::vector<CaseValue> CaseValues(RecordReader& r, const char* key) {
  std::vector<CaseValue> out;
  const JsonValue* list = r.Child(key);
  // An absent list is no error: the caller gets an empty vector.
  if (!list) return out;
  Place place = r.place().Key(key);
  AsArray(*list, place);
  for (std::size_t i = 0; i < list->Size(); ++i) {
    Place item = place.Index(i);
    const JsonValue& pair = AsArray((*list)[i], item);
    if (pair.Size() != 2) throw ModelError(item, "a pair [case, value] is expected");
    // [3, 2.5] becomes case 3 with the value 2.5. Each half has its own Place, so an error points
    // at the number and not just at the pair.
    out.push_back({AsInt(pair[0], item.Index(0)), AsBounded(pair[1], item.Index(1), kLoadBound)});
  }
  return out;
}

// joints and jointInfo run in parallel: the info of a joint is found at the joint's own index.
// Both are appended at the end, after the last field is read, so a record that throws while it is
// read leaves the two vectors equally long.
void AddJoint(StandardFloor& floor, RecordReader& r) {
  HostJoint joint;
  joint.id = r.Int("id");
  joint.x = r.Coordinate("x");
  joint.y = r.Coordinate("y");
  joint.dz = r.BoundedInt("dz", 0, kOffsetBound);
  JointInfo info;
  info.support = r.Bool("support", false);
  info.kindFlag = r.Int("flag", 0);
  floor.joints.push_back(joint);
  floor.jointInfo.push_back(info);
}

void AddGrid(StandardFloor& floor, RecordReader& r) {
  HostGrid grid;
  grid.id = r.Int("id");
  grid.jointI = r.Int("i");
  grid.jointJ = r.Int("j");
  grid.axis = r.Int("axis", 0);
  floor.grids.push_back(grid);
}

void AddAxis(StandardFloor& floor, RecordReader& r) {
  HostAxis axis;
  axis.id = r.Int("id", 0);
  std::int32_t centre = r.Int("centre", 0);
  // One field holds two kinds of reference, told apart by sign. A centre of 12 is stored as -12
  // and "i" is not read at all; without a positive centre, "i" is read and stored as it stands.
  axis.first = centre > 0 ? -centre : r.Int("i");
  axis.second = r.Int("j", 0);
  floor.axes.push_back(axis);
}

// At most four lists of segments [top, bottom, coefficient] (mm, mm, a factor above 0, top not
// below bottom).
std::vector<std::vector<std::array<double, 3>>> CalcLengthLists(const JsonValue& lists, const Place& place) {
  AsArray(lists, place);
  if (lists.Size() > 4) throw ModelError(place, "at most 4 lists are expected (set 1 X, set 1 Y, set 0 X, set 0 Y)");
  // Sized up front so that an empty list keeps its place: the position in the result tells which
  // set and direction a list belongs to, in the order the message above gives.
  std::vector<std::vector<std::array<double, 3>>> result(lists.Size());
  for (std::size_t l = 0; l < lists.Size(); ++l) {
    const Place listPlace = place.Index(l);
    AsArray(lists[l], listPlace);
    for (std::size_t k = 0; k < lists[l].Size(); ++k) {
      const Place segmentPlace = listPlace.Index(k);
      const JsonValue& segment = AsArray(lists[l][k], segmentPlace);
      if (segment.Size() != 3) throw ModelError(segmentPlace, "3 values are expected: top, bottom, coefficient");
      std::array<double, 3> values{};
      for (std::size_t v = 0; v < 3; ++v) values[v] = AsNumber(segment[v], segmentPlace.Index(v));
      // Equal ends pass, since only a top below the bottom is refused: [3000, 0, 1.2] is taken,
      // [0, 3000, 1.2] throws.
      if (values[0] < values[1]) throw ModelError(segmentPlace, "the top of a segment lies below its bottom");
      // Written as a negated comparison so that a NaN is refused along with zero and negative
      // values.
      if (!(values[2] > 0)) throw ModelError(segmentPlace.Index(2), "a coefficient must be above 0");
      result[l].push_back(values);
    }
  }
  return result;
}

// columnExtras runs in parallel with columns, so each column appends one entry to both, even when
// none of the extra fields is given. Whoever adds or removes a column elsewhere has to keep the
// two in step.
void AddColumn(StandardFloor& floor, RecordReader& r) {
  HostColumn column;
  column.id = r.Int("id");
  column.sect = r.Int("sect");
  column.joint = r.Int("joint");
  column.offsetX = r.BoundedInt("dx", 0, kOffsetBound);
  column.offsetY = r.BoundedInt("dy", 0, kOffsetBound);
  column.bottom = r.BoundedInt("bottom", 0, kOffsetBound);
  column.height = r.BoundedInt("height", 0, kHeightBound);
  column.angle = r.Number("angle", 0);
  ColumnExtra extra;
  extra.outline = r.Points("outline");
  extra.capital = r.Ints("capital");
  // Empty stands for no capital; a list that is given must be complete, as its values are told
  // apart by position alone. The foot below follows the same rule with 6 values.
  if (!extra.capital.empty() && extra.capital.size() != 7)
    throw ModelError(r.place().Key("capital"), "7 values are expected");
  extra.foot = r.Ints("foot");
  if (!extra.foot.empty() && extra.foot.size() != 6) throw ModelError(r.place().Key("foot"), "6 values are expected");
  if (const JsonValue* cut = r.Child("capitalCut")) {
    Place place = r.place().Key("capitalCut");
    if (!cut->IsArray() || cut->Size() != 2) throw ModelError(place, "two outlines are expected");
    // The Place of each outline carries its index, so an error in the second one is reported
    // there.
    for (std::size_t k = 0; k < 2; ++k) extra.capitalCut.push_back(AsPoints((*cut)[k], place.Index(k)));
  }
  if (const JsonValue* lists = r.Child("calcLengths")) extra.calcLengths = CalcLengthLists(*lists, r.place().Key("calcLengths"));
  floor.columns.push_back(column);
  floor.columnExtras.push_back(std::move(extra));
}

void AddBeam(StandardFloor& floor, RecordReader& r) {
  HostBeam beam;
  beam.id = r.Int("id");
  beam.sect = r.Int("sect");
  beam.grid = r.Int("grid");
  beam.offset = r.BoundedInt("offset", 0, kOffsetBound);
  beam.dzI = r.BoundedInt("dzi", 0, kOffsetBound);
  beam.dzJ = r.BoundedInt("dzj", 0, kOffsetBound);
  beam.rotation = r.Number("rotation", 0);
  floor.beams.push_back(beam);
}

void AddWallBeamRelation(StandardFloor& floor, RecordReader& r) {
  // The values fill the struct by position, and a braced list is evaluated from left to right. The
  // reads must therefore stay in the order of the struct's members.
  floor.wallBeamRelations.push_back({r.Int("beam"), r.Ints("first"), r.Ints("second"), r.Number("length")});
}

void AddBrace(StandardFloor& floor, RecordReader& r) {
  HostBrace brace;
  brace.id = r.Int("id");
  brace.sect = r.Int("sect");
  brace.jointI = r.Int("i");
  // The bound is checked on the double that was read, before it is narrowed to float.
  brace.offsetXI = static_cast<float>(r.Bounded("dxi", 0, kOffsetBound));
  brace.offsetYI = static_cast<float>(r.Bounded("dyi", 0, kOffsetBound));
  brace.heightI = r.BoundedInt("hi", 1, kHeightBound);
  brace.jointJ = r.Int("j");
  brace.offsetXJ = static_cast<float>(r.Bounded("dxj", 0, kOffsetBound));
  brace.offsetYJ = static_cast<float>(r.Bounded("dyj", 0, kOffsetBound));
  brace.heightJ = r.BoundedInt("hj", 0, kHeightBound);
  brace.rotation = r.Float("rotation", 0);
  brace.valueA = r.Int("a", 0);
  brace.valueB = r.Int("b", 0);
  brace.valueC = r.Int("c", 0);
  floor.braces.push_back(brace);
}

// Appends the wall first and its openings after it, because each opening refers back to the wall
// by its place in floor.walls. The openings of all walls share the single list floor.openings.
void AddWall(StandardFloor& floor, RecordReader& r) {
  HostWall wall;
  wall.id = r.Int("id");
  wall.sect = r.Int("sect");
  wall.grid = r.Int("grid");
  wall.eccentricity = r.BoundedInt("e", 0, kOffsetBound);
  wall.bottom = r.BoundedInt("bottom", 0, kOffsetBound);
  wall.topI = r.BoundedInt("topi", 0, kOffsetBound);
  wall.topJ = r.BoundedInt("topj", 0, kOffsetBound);
  wall.offsetCode = r.Int("offsetCode", 0);
  wall.extensionI = r.BoundedInt("exti", 0, kOffsetBound);
  wall.extensionJ = r.BoundedInt("extj", 0, kOffsetBound);
  wall.offsetFlag = r.Int("offsetFlag", 0);
  floor.walls.push_back(wall);
  r.Each("openings", [&](RecordReader& o) {
    HostOpening opening;
    opening.id = o.Int("id");
    opening.sect = o.Int("sect");
    opening.position = o.Int("position");
    opening.sill = o.Int("sill", 0);
    opening.grid = wall.grid;
    // The wall is already in the vector, so the size is its position counted from 1: openings of
    // the third wall get 3. Moving the push_back of the wall below this loop would make them point
    // one wall too low.
    opening.wall = static_cast<std::int32_t>(floor.walls.size());
    floor.openings.push_back(opening);
  });
}

// The ends are plan coordinates of the beam's own, not joints; the grid numbers are optional and 0
// when not given.
void AddSecondaryBeam(StandardFloor& floor, RecordReader& r) {
  SecondaryBeam beam;
  beam.id = r.Int("id");
  beam.sect = r.Int("sect");
  beam.x1 = r.Coordinate("x1");
  beam.y1 = r.Coordinate("y1");
  beam.x2 = r.Coordinate("x2");
  beam.y2 = r.Coordinate("y2");
  beam.gridI = r.Int("gridi", 0);
  beam.gridJ = r.Int("gridj", 0);
  beam.dzI = r.BoundedInt("dzi", 0, kOffsetBound);
  beam.dzJ = r.BoundedInt("dzj", 0, kOffsetBound);
  floor.secondaryBeams.push_back(beam);
}

void AddInfillWall(StandardFloor& floor, RecordReader& r) {
  HostInfillWall wall;
  wall.id = r.Int("id");
  wall.carrierId = r.Int("carrier");
  // A wall counts as included unless its record says otherwise.
  wall.include = r.Int("include", 1);
  wall.bottom = r.Bounded("bottom", 0, kOffsetBound);
  wall.topI = r.Bounded("topi", 0, kOffsetBound);
  wall.topJ = r.Bounded("topj", 0, kOffsetBound);
  wall.thickness = r.Bounded("thickness", kSectionSizeBound);
  wall.elasticModulus = r.Number("modulus", 0);
  wall.poissonRatio = r.Number("poisson", 0);
  wall.firstOpening = r.Int("firstOpening", 0);
  floor.infillWalls.push_back(wall);
}

// A record without the field gets the automatic mode. The match is exact, including upper and
// lower case, so "twoway" throws instead of falling back to a default.
RoomTransferMode TransferModeOf(RecordReader& r) {
  const std::wstring mode = r.Text("transfer", L"auto");
  if (mode == L"auto") return RoomTransferMode::kAuto;
  if (mode == L"twoWay") return RoomTransferMode::kTwoWay;
  if (mode == L"oneWay") return RoomTransferMode::kOneWay;
  if (mode == L"perimeter") return RoomTransferMode::kPerimeter;
  throw ModelError(r.place().Key("transfer"), "one of \"auto\", \"twoWay\", \"oneWay\" and \"perimeter\" is expected");
}

// Fills a local Room and moves it into the floor at the very end, so a record that throws on the
// way adds no half-read room.
void AddRoom(StandardFloor& floor, RecordReader& r) {
  Room room;
  room.id = r.Int("id");
  room.thickness = r.BoundedInt("thickness", 0, kSectionSizeBound);
  room.hole = r.Bool("hole", false);
  room.precast = r.Bool("precast", false);
  room.dead = r.Bounded("dead", 0, kLoadBound);
  room.live = r.Bounded("live", 0, kLoadBound);
  room.airDefence = r.Bounded("airDefence", 0, kLoadBound);
  room.edges = r.Ints("edges");
  room.corners = r.Ints("corners");
  room.outline = r.Points("outline");
  room.hollowSlab = r.Int("hollowSlab", 0);
  room.boxes = r.Points("boxes");
  // The boxes come as one flat list of points, cut into fours: 8 points are two boxes, 6 throw,
  // and none at all is allowed.
  if (room.boxes.size() % 4 != 0) throw ModelError(r.place().Key("boxes"), "four points a box are expected");
  room.customLoads = CaseValues(r, "customLoads");
  room.transfer = TransferModeOf(r);
  // Read only where the record gives it; otherwise the Room keeps its initial value, and no
  // direction is made up.
  if (r.Has("spanDirection")) room.spanDirection = r.Number("spanDirection");
  r.Each("haunches", [&](RecordReader& h) {
    room.haunches.push_back(
        {h.Int("member"), h.BoundedInt("width", kSectionSizeBound), h.BoundedInt("height", kSectionSizeBound)});
  });
  floor.rooms.push_back(std::move(room));
}

void AddMidSlab(StandardFloor& floor, RecordReader& r) {
  MidSlab slab;
  slab.id = r.Int("id");
  slab.thickness = r.BoundedInt("thickness", 0, kSectionSizeBound);
  slab.memberIds = r.Ints("members");
  slab.outline = r.Points("outline");
  slab.dead = r.Bounded("dead", 0, kLoadBound);
  slab.live = r.Bounded("live", 0, kLoadBound);
  floor.midSlabs.push_back(std::move(slab));
}

void AddStair(StandardFloor& floor, RecordReader& r) {
  floor.stairs.push_back({r.Int("def"), r.Int("room"), r.Int("corner", 1), r.Int("direction", 0)});
}

void AddRaft(StandardFloor& floor, RecordReader& r) {
  Raft raft;
  raft.thickness = r.BoundedInt("thickness", kSectionSizeBound);
  raft.elevation = r.Bounded("elevation", 0, kElevationBound);
  r.Each("pieces", [&](RecordReader& p) {
    RaftPiece piece;
    piece.outline = p.Points("outline");
    auto values = p.Numbers("values");
    // Must come before the copy, which writes as many values as were read into a fixed array. With
    // fewer than 4, the remaining places keep their initial values.
    if (values.size() > 4) throw ModelError(p.place().Key("values"), "at most 4 values are expected");
    std::copy(values.begin(), values.end(), piece.values);
    // Read through the piece's own reader, so errors name the piece and not just the raft.
    piece.loads = CaseValues(p, "loads");
    raft.pieces.push_back(std::move(piece));
  });
  floor.rafts.push_back(std::move(raft));
}

void AddFoundationBeam(StandardFloor& floor, RecordReader& r) {
  floor.foundationBeams.push_back(
      {r.Int("key"), r.Int("member"), r.Bounded("elevation", 0, kElevationBound), r.Number("value", 0)});
}

void AddSkin(StandardFloor& floor, RecordReader& r) {
  Skin skin;
  skin.id = r.Int("id");
  skin.materialType = r.Int("material", 0);
  skin.grade = r.Int("grade", 0);
  skin.customMaterial = r.Int("customMaterial", 0);
  skin.thickness = r.BoundedInt("thickness", 0, kSectionSizeBound);
  skin.direction = r.Int("direction", 0);
  const std::vector<double> surface = r.Numbers("surfaceDirection");
  if (!surface.empty() && surface.size() != 3)
    throw ModelError(r.place().Key("surfaceDirection"), "three numbers are expected");
  // Runs zero times when no direction is given, which leaves the Skin's initial one in place.
  for (std::size_t k = 0; k < surface.size(); ++k) skin.surfaceDirection[k] = surface[k];
  skin.loads = r.Ints("loads");
  skin.triangles = r.Points("triangles");
  // A flat list again, three points to a triangle in sequence: 6 points make two triangles, 7
  // throw.
  if (skin.triangles.size() % 3 != 0)
    throw ModelError(r.place().Key("triangles"), "three points a triangle are expected");
  r.Each("corners", [&](RecordReader& c) {
    skin.corners.push_back({c.Int("joint"), c.Coordinate("x"), c.Coordinate("y"), c.Coordinate("z")});
  });
  floor.skins.push_back(std::move(skin));
}

void AddPetroDevice(StandardFloor& floor, RecordReader& r) {
  PetroDevice device;
  device.id = r.Int("id");
  device.def = r.Int("def");
  device.jointId = r.Int("joint", 0);
  device.x = r.Number("x", 0);
  device.y = r.Number("y", 0);
  device.angle = r.Number("angle", 0);
  device.valid = r.Bool("valid", true);
  device.connectJoints = r.Ints("connect");
  floor.petroDevices.push_back(std::move(device));
}

void AddCrane(StandardFloor& floor, RecordReader& r) {
  auto values = r.Floats("values");
  // Exactly 30, not at most: the copy below fills a fixed array whose places are told apart by
  // index alone.
  if (values.size() != 30) throw ModelError(r.place().Key("values"), "30 values are expected");
  HostCrane crane;
  std::copy(values.begin(), values.end(), crane.values);
  floor.cranes.push_back(crane);
}

void AddMovingLoad(StandardFloor& floor, RecordReader& r) {
  floor.movingLoads.push_back({r.Int("def"), r.Points("points")});
}

void AddWallWindLoad(StandardFloor& floor, RecordReader& r) {
  floor.wallWindLoads.push_back({r.Int("wall"), r.Int("case"), r.Int("def")});
}

// Point and line loads have the same fields; which of the two a load is shows only in the list it
// came from, and so in the vector it is added to.
SlabLoad ReadSlabLoad(RecordReader& r) {
  SlabLoad load;
  load.room = r.Int("room");
  load.loadCase = r.Int("case");
  load.footprint = r.Points("footprint");
  load.value = r.Bounded("value", kLoadBound);
  return load;
}

void AddSlabPointLoad(StandardFloor& floor, RecordReader& r) { floor.slabPointLoads.push_back(ReadSlabLoad(r)); }
void AddSlabLineLoad(StandardFloor& floor, RecordReader& r) { floor.slabLineLoads.push_back(ReadSlabLoad(r)); }

// Names as string views (of literals: each ends in a NUL), so that a list is told by its length first.
struct FloorList {
  std::string_view name;
  void (*add)(StandardFloor&, RecordReader&);
};

// The one place where a list name is tied to its function. IsFloorList, AddFloorRecord and
// ReadFloorFields all go through this table, so a new list needs only an Add function and a row
// here. The names must match the JSON keys exactly.
constexpr FloorList kFloorLists[] = {
    {"joints", AddJoint},
    {"grids", AddGrid},
    {"axes", AddAxis},
    {"columns", AddColumn},
    {"beams", AddBeam},
    {"wallBeamRelations", AddWallBeamRelation},
    {"braces", AddBrace},
    {"walls", AddWall},
    {"secondaryBeams", AddSecondaryBeam},
    {"infillWalls", AddInfillWall},
    {"rooms", AddRoom},
    {"midSlabs", AddMidSlab},
    {"stairs", AddStair},
    {"rafts", AddRaft},
    {"foundationBeams", AddFoundationBeam},
    {"skins", AddSkin},
    {"petroDevices", AddPetroDevice},
    {"cranes", AddCrane},
    {"movingLoads", AddMovingLoad},
    {"wallWindLoads", AddWallWindLoad},
    {"slabPointLoads", AddSlabPointLoad},
    {"slabLineLoads", AddSlabLineLoad},
};

}  // namespace

bool IsFloorList(const std::string& name) {
  for (const auto& entry : kFloorLists)
    if (name == entry.name) return true;
  return false;
}

// Returns false, with the floor untouched, when no list has this name. A bad record of a known
// list is reported by a ModelError, not by the return value.
bool AddFloorRecord(StandardFloor& floor, const std::string& list, const JsonValue& record, const Place& place) {
  for (const auto& entry : kFloorLists) {
    if (list != entry.name) continue;
    RecordReader reader(record, place);
    entry.add(floor, reader);
    // Comes after the Add function, which has asked for its fields by then; the new element is
    // already in the floor at this point.
    reader.Finish();
    return true;
  }
  return false;
}

void ReadFloorFields(StandardFloor& floor, const JsonValue& object, const Place& place) {
  RecordReader r(object, place);
  floor.hostId = r.Int("hostId");
  floor.height = r.Int("height");
  floor.airDefenceLoad = r.Bounded("airDefenceLoad", 0, kLoadBound);
  floor.layerPara = r.Ints("layerPara");
  // The lists were streamed; what is left of them are empty arrays.
  for (const auto& entry : kFloorLists)
    if (const JsonValue* list = r.Child(entry.name.data())) AsArray(*list, place.Key(entry.name.data()));
  // Must stay last: by now the floor's own fields and the leftover lists have all been asked for.
  r.Finish();
}

}  // namespace kvqhost
