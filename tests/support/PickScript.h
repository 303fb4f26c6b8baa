#pragma once
// What a command test lets the engineer do: answer the host's next questions with a script
// (docs/corehost-script.md), and put an entity carrying a member's identity into the drawing to pick.
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/DrawingDatabase.h"
#include "host/XData.h"

#include <gtest/gtest.h>

#include <string>

namespace kvqtest {

inline void Answer(const std::wstring& script) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
}

// A line with the identity "QOTAR" (kind, number); answers its id as the script writes it.
inline std::wstring PlanEntity(int kind, int number) {
  DrawingEntity entity;
  entity.type = L"line";
  entity.layer = L"members";
  entity.xdata.SetXDataset(kQotarSet, {kind, number});
  return std::to_wstring(CurrentDrawing().Add(entity));
}

}  // namespace kvqtest
