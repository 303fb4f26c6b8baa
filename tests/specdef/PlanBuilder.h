#pragma once
// A small building model written by a test: one natural floor per standard floor (3300 mm), the
// sections the wall-chain and slab tests use, and the joints, grid lines, walls, beams, rooms and
// mid slabs the test adds, numbered in the order added. Entity ids are 100000 × floor + a counter.
#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace specdeftest {

class PlanBuilder {
 public:
  // Wall sections: 1 200 thick, 2 180 thick, 3 300 thick, 4 200 thick of another kind.
  static constexpr int k200 = 1, k180 = 2, k300 = 3, kOtherKind200 = 4;
  // Opening sections: 1 1000 x 2000, 2 300 x 900.
  static constexpr int kDoor = 1, kNarrowDoor = 2;

  explicit PlanBuilder(int standardFloors = 1) {
    document = {{"format", "kvq-building-model"},
                {"version", 1},
                {"naturalFloors", nlohmann::json::array()},
                {"beamSections", {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
                {"wallSections",
                 {{{"id", 1}, {"type", 1}, {"thickness", 200}, {"material", 6}},
                  {{"id", 2}, {"type", 1}, {"thickness", 180}, {"material", 6}},
                  {{"id", 3}, {"type", 1}, {"thickness", 300}, {"material", 6}},
                  {{"id", 4}, {"type", 2}, {"thickness", 200}, {"material", 6}}}},
                {"openingSections", {{{"width", 1000}, {"height", 2000}}, {{"width", 300}, {"height", 900}}}},
                {"standardFloors", nlohmann::json::array()}};
    for (int s = 1; s <= standardFloors; ++s) {
      document["naturalFloors"].push_back({{"std", s}, {"height", 3300}, {"base", 3.3 * (s - 1)}});
      document["standardFloors"].push_back({{"hostId", s}, {"height", 3300}});
    }
  }

  int Joint(double x, double y, int floor = 1) { return Add(floor, "joints", {{"x", x}, {"y", y}}); }
  int Grid(int i, int j, int floor = 1) { return Add(floor, "grids", {{"i", i}, {"j", j}}); }
  // A joint at distance `length` from joint `from` in direction `degrees`, and the grid line there.
  int GridTowards(int from, double length, double degrees, int floor = 1) {
    const nlohmann::json& start = Floor(floor)["joints"][static_cast<std::size_t>(from - 1)];
    const double radians = degrees * std::numbers::pi / 180.0;
    const int to = Joint(start["x"].get<double>() + length * std::cos(radians),
                         start["y"].get<double>() + length * std::sin(radians), floor);
    return Grid(from, to, floor);
  }
  int Wall(int grid, int sect = k200, nlohmann::json fields = nlohmann::json::object(), int floor = 1) {
    fields["grid"] = grid;
    fields["sect"] = sect;
    return Add(floor, "walls", std::move(fields));
  }
  // An opening of a wall (its fields), of an opening section at a position along the wall.
  nlohmann::json Opening(int sect, int position) {
    return {{"id", 900000 + ++counter_}, {"sect", sect}, {"position", position}};
  }
  int Beam(int grid, int floor = 1) { return Add(floor, "beams", {{"grid", grid}, {"sect", 1}}); }
  int Column(int joint, int floor = 1) { return Add(floor, "columns", {{"joint", joint}, {"sect", 1}}); }
  // A brace between two joints, its end heights as the host codes them (1 the joint's top, else mm).
  int Brace(int i, int hi, int j, int hj, int floor = 1) {
    return Add(floor, "braces", {{"i", i}, {"hi", hi}, {"j", j}, {"hj", hj}, {"sect", 1}});
  }
  // A room bounded by the grid lines, its outline the given points (x, y, height).
  int Room(const std::vector<int>& edges, const std::vector<std::vector<double>>& outline,
           nlohmann::json fields = nlohmann::json::object(), int floor = 1) {
    fields["edges"] = edges;
    fields["outline"] = outline;
    if (!fields.contains("thickness")) fields["thickness"] = 120;
    return Add(floor, "rooms", std::move(fields));
  }
  int MidSlab(const std::vector<std::vector<double>>& outline, int thickness = 120, int floor = 1) {
    return Add(floor, "midSlabs", {{"thickness", thickness}, {"outline", outline}});
  }

  // The entity id of record `number` of a list of a standard floor.
  std::int32_t Id(const char* list, int number, int floor = 1) const {
    return Floor(floor)[list][static_cast<std::size_t>(number - 1)]["id"].get<std::int32_t>();
  }
  nlohmann::json& Floor(int floor) { return document["standardFloors"][static_cast<std::size_t>(floor - 1)]; }
  const nlohmann::json& Floor(int floor) const {
    return document["standardFloors"][static_cast<std::size_t>(floor - 1)];
  }
  // A per-entity property array.
  void Property(std::int32_t entity, const char* name, std::vector<double> values) {
    document["properties"].push_back({{"entity", entity}, {"name", name}, {"type", 27}, {"values", std::move(values)}});
  }
  void Parameter(int number, int value) { document["parameters"][std::to_string(number)] = {{"int", value}}; }

  nlohmann::json document;

 private:
  int Add(int floor, const char* list, nlohmann::json record) {
    record["id"] = 100000 * floor + ++counter_;
    nlohmann::json& records = Floor(floor)[list];
    records.push_back(std::move(record));
    return static_cast<int>(records.size());
  }
  int counter_ = 0;
};

}  // namespace specdeftest
