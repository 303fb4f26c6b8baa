#include "BuildingGenerator.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace kvqbench {
namespace {

constexpr int kBay = 6000;

struct Sep {
  bool last;
};

// Appends text and integers without going through a locale.
class Writer {
 public:
  Writer& operator<<(const char* text) {
    out_ += text;
    return *this;
  }
  Writer& operator<<(long long value) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out_.append(buffer, static_cast<std::size_t>(end - buffer));
    return *this;
  }
  Writer& operator<<(int value) { return *this << static_cast<long long>(value); }
  // Closes a list element: a comma unless it is the last one.
  Writer& operator<<(struct Sep sep);
  std::string& text() { return out_; }

 private:
  std::string out_;
};

Writer& Writer::operator<<(Sep sep) {
  out_ += sep.last ? "\n" : ",\n";
  return *this;
}

struct Plan {
  int nx, ny;  // joints along x and y
  int Joint(int i, int j) const { return j * nx + i + 1; }
  int GridsX() const { return (nx - 1) * ny; }
  // Grid along x from joint (i, j) to (i+1, j), then grids along y from (i, j) to (i, j+1).
  int GridX(int i, int j) const { return j * (nx - 1) + i + 1; }
  int GridY(int i, int j) const { return GridsX() + i * (ny - 1) + j + 1; }
  int Grids() const { return GridsX() + nx * (ny - 1); }
};

// Four walls around the central bay, one with a door.
void WriteCore(Writer& w, const Plan& plan, long long& id) {
  int ci = (plan.nx - 1) / 2, cj = (plan.ny - 1) / 2;
  long long wallId = ++id, openingId = ++id;
  w << "    {\"id\": " << wallId << ", \"sect\": 1, \"grid\": " << plan.GridX(ci, cj)
    << ", \"openings\": [{\"id\": " << openingId << ", \"sect\": 1, \"position\": 2000}]},\n";
  w << "    {\"id\": " << ++id << ", \"sect\": 1, \"grid\": " << plan.GridX(ci, cj + 1) << "},\n";
  w << "    {\"id\": " << ++id << ", \"sect\": 1, \"grid\": " << plan.GridY(ci, cj) << "},\n";
  w << "    {\"id\": " << ++id << ", \"sect\": 1, \"grid\": " << plan.GridY(ci + 1, cj) << "}\n";
}

void WriteWallOnEveryGrid(Writer& w, const Plan& plan, bool openings, long long& id) {
  for (int g = 1; g <= plan.Grids(); ++g) {
    w << "    {\"id\": " << ++id << ", \"sect\": 1, \"grid\": " << g;
    if (openings) w << ", \"openings\": [{\"id\": " << ++id << ", \"sect\": 1, \"position\": 2000}]";
    w << "}" << Sep{g == plan.Grids()};
  }
}

// The rooms' entity ids are added to rooms.
void WriteFloor(Writer& w, const Plan& plan, int storey, const BuildingSize& size, bool last,
                std::vector<long long>& rooms) {
  long long base = static_cast<long long>(storey) * 1000000;
  long long id = base;
  w << "  {\"hostId\": " << storey << ", \"height\": " << (storey == 1 ? 4500 : 3300) << ",\n   \"joints\": [\n";
  for (int j = 0; j < plan.ny; ++j)
    for (int i = 0; i < plan.nx; ++i)
      w << "    {\"id\": " << ++id << ", \"x\": " << i * kBay << ", \"y\": " << j * kBay
        << (storey == 1 ? ", \"support\": true}" : "}") << Sep{i == plan.nx - 1 && j == plan.ny - 1};
  w << "   ],\n   \"grids\": [\n";
  for (int j = 0; j < plan.ny; ++j)
    for (int i = 0; i + 1 < plan.nx; ++i)
      w << "    {\"id\": " << ++id << ", \"i\": " << plan.Joint(i, j) << ", \"j\": " << plan.Joint(i + 1, j) << "}"
        << ",\n";
  for (int i = 0; i < plan.nx; ++i)
    for (int j = 0; j + 1 < plan.ny; ++j)
      w << "    {\"id\": " << ++id << ", \"i\": " << plan.Joint(i, j) << ", \"j\": " << plan.Joint(i, j + 1) << "}"
        << Sep{i == plan.nx - 1 && j == plan.ny - 2};
  w << "   ],\n   \"columns\": [\n";
  for (int k = 1; k <= plan.nx * plan.ny; ++k)
    w << "    {\"id\": " << ++id << ", \"sect\": 1, \"joint\": " << k << "}" << Sep{k == plan.nx * plan.ny};
  w << "   ],\n   \"beams\": [\n";
  for (int g = 1; g <= plan.Grids(); ++g)
    w << "    {\"id\": " << ++id << ", \"sect\": 1, \"grid\": " << g << "}" << Sep{g == plan.Grids()};
  w << "   ],\n   \"walls\": [\n";
  if (size.wallOnEveryGrid)
    WriteWallOnEveryGrid(w, plan, size.openingInEveryWall, id);
  else
    WriteCore(w, plan, id);
  w << "   ],\n   \"rooms\": [\n";
  for (int j = 0; j + 1 < plan.ny; ++j)
    for (int i = 0; i + 1 < plan.nx; ++i) {
      int x = i * kBay, y = j * kBay;
      rooms.push_back(++id);
      w << "    {\"id\": " << id << ", \"thickness\": 120, \"dead\": 1.5, \"live\": 2, \"edges\": [" << plan.GridX(i, j)
        << ", " << plan.GridY(i + 1, j) << ", " << plan.GridX(i, j + 1) << ", " << plan.GridY(i, j)
        << "], \"outline\": [[" << x << ", " << y << "], [" << x + kBay << ", " << y << "], [" << x + kBay << ", "
        << y + kBay << "], [" << x << ", " << y + kBay << "]]}" << Sep{i == plan.nx - 2 && j == plan.ny - 2};
    }
  w << "   ]}";
  w << Sep{last};
}

}  // namespace

std::size_t MemberCount(const BuildingSize& size) {
  Plan plan{size.baysX + 1, size.baysY + 1};
  const int walls = size.wallOnEveryGrid ? plan.Grids() : 4;
  return static_cast<std::size_t>(size.storeys) * (plan.nx * plan.ny + plan.Grids() + walls);
}

std::string GenerateBuilding(const BuildingSize& size) {
  Plan plan{size.baysX + 1, size.baysY + 1};
  Writer w;
  w << "{\n \"format\": \"kvq-building-model\",\n \"version\": 1,\n \"distanceTolerance\": 10,\n";
  // Wall meshes 2 m; elastic slabs are meshed only when the project gives their size (1 m).
  w << " \"parameters\": {\"101\": {\"int\": 10101}, \"106\": {\"int\": 0}, \"109\": {\"float\": 0}, \"605\": "
       "{\"float\": 2}"
    << (size.elasticSlabs ? ", \"637\": {\"float\": 1}" : "") << "},\n";
  w << " \"naturalFloors\": [\n";
  double base = 0;
  for (int s = 1; s <= size.storeys; ++s) {
    int height = s == 1 ? 4500 : 3300;
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, base);
    *end = '\0';
    w << "  {\"std\": " << s << ", \"height\": " << height << ", \"base\": " << text << "}";
    w << Sep{s == size.storeys};
    base = (static_cast<long long>(base * 1000 + 0.5) + height) / 1000.0;
  }
  w << " ],\n";
  w << " \"columnSections\": [{\"type\": 1, \"material\": 6, \"b\": 600, \"h\": 600}],\n";
  w << " \"beamSections\": [{\"type\": 1, \"material\": 6, \"b\": 300, \"h\": 700}],\n";
  w << " \"wallSections\": [{\"type\": 1, \"thickness\": 300, \"material\": 6}],\n";
  w << " \"openingSections\": [{\"width\": 1200, \"height\": 2400}],\n";
  w << " \"loadDefs\": [{\"type\": 1, \"r\": [8.5]}, {\"type\": 1, \"r\": [4]}],\n";
  w << " \"memberLoads\": [\n";
  for (int s = 1; s <= size.storeys; ++s)
    for (int b = 1; b <= plan.Grids(); ++b)
      for (int c = 1; c <= 2; ++c)
        w << "  {\"kind\": 12, \"std\": " << s << ", \"no\": " << b << ", \"case\": " << c << ", \"def\": " << c << "}"
          << Sep{s == size.storeys && b == plan.Grids() && c == 2};
  w << " ],\n \"standardFloors\": [\n";
  std::vector<long long> rooms;
  for (int s = 1; s <= size.storeys; ++s) WriteFloor(w, plan, s, size, s == size.storeys, rooms);
  w << " ]";
  // An elastic slab: the slab code of its special definition is 2 (set by the engineer).
  if (size.elasticSlabs) {
    w << ",\n \"properties\": [\n";
    for (std::size_t k = 0; k < rooms.size(); ++k)
      w << "  {\"entity\": " << rooms[k] << ", \"name\": \"SpSlab\", \"type\": 27, \"values\": [2]}"
        << Sep{k + 1 == rooms.size()};
    w << " ]";
  }
  w << "\n}\n";
  return std::move(w.text());
}

}  // namespace kvqbench
