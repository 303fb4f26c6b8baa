#pragma once
// Tower data made by hand for the analysis, assignment and plan-view tests: rectangles as
// enclosures, tower floors put on a floor, the scripted answers of the engineer.
#include "FloorPlanFixture.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/DrawingDatabase.h"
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

// The texts of the entities on a layer of the current drawing, in drawing order.
inline std::vector<std::wstring> TextsOn(const wchar_t* layer) {
  std::vector<std::wstring> texts;
  for (hoxEntityId id : CurrentDrawing().EntitiesOnLayer(layer)) texts.push_back(CurrentDrawing().Find(id)->text);
  return texts;
}

// The entity of the current drawing that stands for the member ("QOTAR" kind and host id).
inline hoxEntityId MemberEntity(int kind, int hostId) {
  for (const auto& [id, entity] : CurrentDrawing().entities()) {
    const hoxXDataArray* qotar = entity.xdata.GetXDataset(kQotarSet);
    if (qotar && qotar->at(0).I32() == kind && qotar->at(1).I32() == hostId) return id;
  }
  ADD_FAILURE() << "no entity of member " << hostId;
  return 0;
}

}  // namespace towertest
