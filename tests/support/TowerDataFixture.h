#pragma once
// Tower data made by hand for the analysis, assignment and plan-view tests: rectangles as
// enclosures, tower floors put on a floor, the scripted answers of the engineer.
#include "FloorPlanFixture.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "services/NaturalFloors.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <string>

namespace towertest {

inline kvq::tower::Polygon Rectangle(float x0, float y0, float x1, float y1) {
  return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Tower `tower` of natural floor `floor` with the enclosure, made (with the floor entries) when
// missing.
inline StructureTowerInfo::STow& PutTower(StructureTowerInfo::CPTowPre& data, int floor, int tower,
                                          kvq::tower::Polygon enclosure) {
  if (data.m_vFlrTow.size() < static_cast<std::size_t>(floor)) data.m_vFlrTow.resize(static_cast<std::size_t>(floor));
  StructureTowerInfo::STow& record = data.m_vFlrTow[static_cast<std::size_t>(floor) - 1][tower];
  record.nFlr = floor;
  record.nTow = tower;
  record.vPoly = std::move(enclosure);
  return record;
}

// One floor with one bay, (0..4000)².
inline PlanFloor OneBayFloor() {
  PlanFloor floor;
  AddBay(floor, 0, 0, 4000, 4000);
  return floor;
}

// The engineer's answers for the rest of the test.
inline void Answer(const wchar_t* script) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
}

}  // namespace towertest
