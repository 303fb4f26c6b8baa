#pragma once
// Loads tests: load definitions and loads added to a building document, and the line loads of a
// member compared with the shapes expected of them.
#include "LoadingFixture.h"

#include "model/CPLoad.h"

#include <array>
#include <string>
#include <vector>

namespace loadstest {

using nlohmann::json;

// Adds a load definition to the document; answers its 1-based number.
inline int AddDefinition(json& document, double type, const std::vector<double>& r) {
  document["loadDefs"].push_back({{"type", type}, {"r", r}});
  return static_cast<int>(document["loadDefs"].size());
}

// A load of definition `definition` on member `number` of a kind (12 beam, 11 column, 1 wall, -1
// joint) of standard floor 1.
inline void AddLoad(json& document, int kind, int number, int loadCase, int definition, int id = 0) {
  document["memberLoads"].push_back(
      {{"kind", kind}, {"std", 1}, {"no", number}, {"case", loadCase}, {"def", definition}, {"id", id}});
}

// What a line load should be: load type, coordinate flag, direction and its points.
struct LineShape {
  int32_t distribution;
  int32_t coordFlag;
  int32_t direction;
  std::vector<std::array<float, 2>> points;
};

inline void ExpectShape(const CPLoadLn& load, const LineShape& shape) {
  EXPECT_EQ(load.distribution, shape.distribution);
  EXPECT_EQ(load.coordFlag, shape.coordFlag);
  EXPECT_EQ(load.direction, shape.direction);
  ASSERT_EQ(load.pointCount, static_cast<int32_t>(shape.points.size()));
  for (std::size_t k = 0; k < shape.points.size(); ++k) {
    EXPECT_NEAR(load.points[k][CPLoadLn::kPosition], shape.points[k][0], 1e-5) << "point " << k;
    EXPECT_NEAR(load.points[k][CPLoadLn::kValue], shape.points[k][1], 1e-5) << "point " << k;
  }
}

// The column of host column `id` on natural floor `floor`, or null.
inline CPCL* ColumnOf(CPDataSS& store, int floor, int32_t id) {
  for (auto& [key, column] : store.columns)
    if (column.floor == floor && column.hostEntityId == id) return &column;
  return nullptr;
}

// The entries of a load list under one case.
template <class List>
List EntriesOfCase(const List& list, int32_t loadCase) {
  List entries;
  for (const auto& entry : list)
    if (entry.loadCase == loadCase) entries.push_back(entry);
  return entries;
}

}  // namespace loadstest
