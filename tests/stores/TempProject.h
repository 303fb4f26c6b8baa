#pragma once
// Helpers of the temperature page's tests: three natural floors of 3000 mm on one standard floor
// of a 6 m square: four joints, an H column (400 x 200, web 8, flanges 12: A = 7808 mm²) at
// joints 1 and 4, a concrete column at joint 2 and a concrete-filled tube at joint 3; steel H
// beams along y = 0 and x = 6000 (the square's slab of 120 on one side) and one beyond it, from
// (6000, 0) to (12000, 0), without a slab; a steel box brace (300 x 500, walls 10 and 12) from
// joint 1 up to joint 3; the square's room.
#include "PageFixture.h"

namespace temptest {

inline constexpr int kSteelColumn = 1101, kConcreteColumn = 1102, kTubeColumn = 1103, kSteelColumn4 = 1104;
inline constexpr int kSlabBeam = 1201, kSideBeam = 1202, kBareBeam = 1203;
inline constexpr int kBrace = 1301;
inline constexpr int kJoints[] = {1011, 1012, 1013, 1014, 1015};
inline constexpr int kRoom = 6501;

inline nlohmann::json Document() {
  const nlohmann::json steelH = {{"type", 2}, {"material", 5}, {"b", 8}, {"h", 400}, {"dims", {200, 12, 200, 12}}};
  nlohmann::json joints = nlohmann::json::array();
  const double xy[5][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}, {12000, 0}};
  for (int i = 0; i < 5; ++i) joints.push_back({{"id", kJoints[i]}, {"x", xy[i][0]}, {"y", xy[i][1]}});
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors",
           {{{"std", 1}, {"height", 3000}, {"base", 0.0}},
            {{"std", 1}, {"height", 3000}, {"base", 3.0}},
            {{"std", 1}, {"height", 3000}, {"base", 6.0}}}},
          {"columnSections",
           {steelH,
            {{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}},
            {{"type", 12}, {"material", 5}, {"b", 400}, {"h", 12}}}},
          {"beamSections", {steelH}},
          {"braceSections", {{{"type", 7}, {"material", 5}, {"b", 300}, {"h", 500}, {"dims", {10, 12, 10, 12}}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3000},
             {"joints", joints},
             {"grids",
              {{{"id", 2001}, {"i", 1}, {"j", 2}},
               {{"id", 2002}, {"i", 2}, {"j", 3}},
               {{"id", 2003}, {"i", 4}, {"j", 3}},
               {{"id", 2004}, {"i", 1}, {"j", 4}},
               {{"id", 2005}, {"i", 2}, {"j", 5}}}},
             {"columns",
              {{{"id", kSteelColumn}, {"sect", 1}, {"joint", 1}},
               {{"id", kConcreteColumn}, {"sect", 2}, {"joint", 2}},
               {{"id", kTubeColumn}, {"sect", 3}, {"joint", 3}},
               {{"id", kSteelColumn4}, {"sect", 1}, {"joint", 4}}}},
             {"beams",
              {{{"id", kSlabBeam}, {"sect", 1}, {"grid", 1}},
               {{"id", kSideBeam}, {"sect", 1}, {"grid", 2}},
               {{"id", kBareBeam}, {"sect", 1}, {"grid", 5}}}},
             {"braces", {{{"id", kBrace}, {"sect", 1}, {"i", 1}, {"hi", 0}, {"j", 3}, {"hj", 1}}}},
             {"rooms",
              {{{"id", kRoom},
                {"thickness", 120},
                {"edges", {1, 2, 3, 4}},
                {"outline", {{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 0}, {0, 6000, 0}}}}}}}}}};
}

class TempPageFixture : public storetest::PageFixture {
 protected:
  void SetUp() override { OpenPageProject(Document()); }
};

}  // namespace temptest
