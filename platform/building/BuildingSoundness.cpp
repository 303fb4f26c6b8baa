// Checks that a model whose references hold describes something that can be built: members of a
// size, materials the host knows, no two members in one place, openings within their walls.
#include "building/MemberExtents.h"
#include "building/ModelError.h"
#include "building/ModelReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace kvqhost {
namespace {

// Material codes of the host's section tables: 0 none given (concrete), 6 concrete, 5 steel, and
// the masonry-type codes of walls 1, 2, 3 and 17. A code above 1000 names a custom material.
constexpr std::int32_t kKnownMaterialCodes[] = {0, 1, 2, 3, 5, 6, 17};
constexpr std::int32_t kCustomMaterialFrom = 1000;
constexpr std::int32_t kAtSecondEnd = -1;  // an opening's position: against the wall's second end

std::string Text(std::int32_t value) { return std::to_string(value); }

void CheckMaterial(const BuildingModel& model, std::int32_t code, const Place& place) {
  if (code > kCustomMaterialFrom) {
    bool defined = std::any_of(model.customMaterials.begin(), model.customMaterials.end(),
                               [code](const CustomMaterial& m) { return m.id == code; });
    if (!defined) throw ModelError(place, "custom material " + Text(code) + " does not exist");
    return;
  }
  if (std::find(std::begin(kKnownMaterialCodes), std::end(kKnownMaterialCodes), code) == std::end(kKnownMaterialCodes))
    throw ModelError(
        place, "unknown material code " + Text(code) + " (0, 1, 2, 3, 5, 6, 17, or a custom material's id above 1000)");
}

void CheckSections(const BuildingModel& model) {
  Place root;
  auto members = [&](const char* list, const std::vector<HostSection>& sections) {
    Place listPlace = root.Key(list);
    for (std::size_t k = 0; k < sections.size(); ++k) {
      Place item = listPlace.Index(k);
      CheckMaterial(model, sections[k].material, item.Key("material"));
    }
  };
  members("columnSections", model.columnSections);
  members("beamSections", model.beamSections);
  members("braceSections", model.braceSections);
  Place walls = root.Key("wallSections");
  for (std::size_t k = 0; k < model.wallSections.size(); ++k) {
    Place item = walls.Index(k);
    const HostWallSect& section = model.wallSections[k];
    if (section.thickness <= 0)
      throw ModelError(item.Key("thickness"), "a wall must be thicker than 0 mm, found " + Text(section.thickness));
    CheckMaterial(model, section.material, item.Key("material"));
  }
  Place openings = root.Key("openingSections");
  for (std::size_t k = 0; k < model.openingSections.size(); ++k) {
    Place item = openings.Index(k);
    const HostOpeningSect& section = model.openingSections[k];
    if (section.width <= 0)
      throw ModelError(item.Key("width"), "an opening's width must be above 0 mm, found " + Text(section.width));
    if (section.height <= 0)
      throw ModelError(item.Key("height"), "an opening's height must be above 0 mm, found " + Text(section.height));
  }
}

// The length of a grid line, mm: its chord, or along its arc (the shorter way round) on an arc axis.
double GridLength(const StandardFloor& floor, const HostGrid& grid) {
  const HostJoint& i = floor.joints[grid.jointI - 1];
  const HostJoint& j = floor.joints[grid.jointJ - 1];
  const double chord = std::hypot(j.x - i.x, j.y - i.y);
  if (grid.axis == 0 || !floor.axes[grid.axis - 1].IsArc()) return chord;
  const HostJoint& centre = floor.joints[-floor.axes[grid.axis - 1].first - 1];
  const double radius = std::hypot(i.x - centre.x, i.y - centre.y);
  if (radius <= 0 || chord >= 2 * radius) return std::max(chord, std::numbers::pi * radius);
  return 2 * radius * std::asin(chord / (2 * radius));
}

// One member of a list in each place (a column on a joint, a wall on a grid line): the second is
// refused, naming the first. places: how many there are; placeOf: a member's place (1-based);
// taken: the words for "<place> <n> already ..." ("joint", "has a column").
template <class Members, class PlaceOf>
void CheckOnePerPlace(const Members& members, std::size_t places, const Place& list, const char* field, PlaceOf placeOf,
                      const char* placeName, const char* taken) {
  std::vector<std::size_t> first(places + 1, 0);  // 1-based member number, 0 none
  for (std::size_t k = 0; k < members.size(); ++k) {
    const std::int32_t at = placeOf(members[k]);
    Place item = list.Index(k);
    if (first[at] != 0)
      throw ModelError(item.Key(field), std::string(placeName) + " " + Text(at) + " already " + taken + " (" +
                                            list.Index(first[at] - 1).Pointer() + ")");
    first[at] = k + 1;
  }
}

void CheckColumns(const StandardFloor& floor, const Place& place) {
  Place list = place.Key("columns");
  CheckOnePerPlace(
      floor.columns, floor.joints.size(), list, "joint", [](const HostColumn& c) { return c.joint; }, "joint",
      "has a column");
}

struct OpeningBox {
  double start, end, sill, head;
  std::size_t index;  // in the wall's list
};

bool Overlap(const OpeningBox& a, const OpeningBox& b) {
  return a.start < b.end && b.start < a.end && a.sill < b.head && b.sill < a.head;
}

// Each wall on a grid line of its own; its openings inside it and apart from each other.
void CheckWalls(const BuildingModel& model, const StandardFloor& floor, const Place& place) {
  Place list = place.Key("walls");
  CheckOnePerPlace(
      floor.walls, floor.grids.size(), list, "grid", [](const HostWall& w) { return w.grid; }, "grid",
      "carries a wall");
  std::vector<std::vector<OpeningBox>> boxes(floor.walls.size());
  for (const HostOpening& opening : floor.openings) {
    const HostWall& wall = floor.walls[opening.wall - 1];
    const HostOpeningSect& size = model.openingSections[opening.sect - 1];
    std::vector<OpeningBox>& ofWall = boxes[opening.wall - 1];
    const double length = GridLength(floor, floor.grids[wall.grid - 1]);
    // Position -1 is the host's mark of an opening against the wall's second end.
    const double start = opening.position == kAtSecondEnd ? length - size.width : double(opening.position);
    const OpeningBox box{start, start + size.width, double(opening.sill), double(opening.sill) + size.height,
                         ofWall.size()};
    Place wallPlace = list.Index(opening.wall - 1);
    Place openings = wallPlace.Key("openings");
    Place item = openings.Index(box.index);
    if (opening.position < 0 && opening.position != kAtSecondEnd)
      throw ModelError(item.Key("position"), "an opening must start within its wall, found " + Text(opening.position));
    if (opening.sill < 0)
      throw ModelError(item.Key("sill"), "an opening's sill must not be below the wall, found " + Text(opening.sill));
    if (box.start < 0 || box.end > length + 0.5)
      throw ModelError(item, "the opening reaches " + Text(static_cast<std::int32_t>(box.end)) +
                                 " mm along a wall of " + Text(static_cast<std::int32_t>(std::lround(length))) + " mm");
    const double height = static_cast<double>(floor.height) - wall.bottom;
    if (box.head > height)
      throw ModelError(item, "the opening reaches " + Text(static_cast<std::int32_t>(box.head)) + " mm up a wall of " +
                                 Text(static_cast<std::int32_t>(height)) + " mm");
    for (const OpeningBox& other : ofWall)
      if (Overlap(box, other))
        throw ModelError(
            item, "the opening overlaps opening " + Text(static_cast<std::int32_t>(other.index + 1)) + " of its wall");
    ofWall.push_back(box);
  }
}

// A room has edges or an outline; its edges follow each other round: each shares a joint with the
// next, the last with the first. (An outline of fewer than three points is the host's: such a slab
// spans nothing.)
void CheckRooms(const StandardFloor& floor, const Place& place) {
  Place list = place.Key("rooms");
  auto shareJoint = [&](std::int32_t a, std::int32_t b) {
    const HostGrid& g = floor.grids[a - 1];
    const HostGrid& h = floor.grids[b - 1];
    return g.jointI == h.jointI || g.jointI == h.jointJ || g.jointJ == h.jointI || g.jointJ == h.jointJ;
  };
  for (std::size_t k = 0; k < floor.rooms.size(); ++k) {
    const Room& room = floor.rooms[k];
    Place item = list.Index(k);
    if (room.thickness < 0)
      throw ModelError(item.Key("thickness"), "a slab's thickness must not be negative, found " + Text(room.thickness));
    if (room.edges.empty() && room.outline.empty()) throw ModelError(item, "a room needs its edges and outline");
    Place edges = item.Key("edges");
    const std::size_t n = room.edges.size();
    if (n == 1) throw ModelError(edges, "the edges do not close round the room");
    for (std::size_t e = 0; n > 1 && e < n; ++e)
      if (!shareJoint(room.edges[e], room.edges[(e + 1) % n]))
        throw ModelError(edges.Index((e + 1) % n), "the edges do not close round the room: grid " +
                                                       Text(room.edges[e]) + " and grid " +
                                                       Text(room.edges[(e + 1) % n]) + " share no joint");
  }
  Place slabs = place.Key("midSlabs");
  for (std::size_t k = 0; k < floor.midSlabs.size(); ++k) {
    Place item = slabs.Index(k);
    if (floor.midSlabs[k].thickness < 0)
      throw ModelError(item.Key("thickness"),
                       "a slab's thickness must not be negative, found " + Text(floor.midSlabs[k].thickness));
  }
}

}  // namespace

void CheckBuildingSoundness(const BuildingModel& model) {
  CheckSections(model);
  Place root;
  Place floors = root.Key("standardFloors");
  for (std::size_t f = 0; f < model.standardFloors.size(); ++f) {
    Place floor = floors.Index(f);
    const StandardFloor& records = model.standardFloors[f];
    CheckColumns(records, floor);
    CheckWalls(model, records, floor);
    CheckRooms(records, floor);
  }
  CheckMemberExtents(model);
}

}  // namespace kvqhost
