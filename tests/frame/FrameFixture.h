#pragma once
// A frame test: the process state is fresh (the test main resets it), and the module's commands
// are registered.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "host/Selection.h"
#include "mfc/Dialog.h"
#include "mfc/MessageBox.h"
#include "plugin/PluginEntry.h"
#include "services/FrameTrace.h"
#include "services/ModuleInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvq::frame::ThePluginEntry().UnregisterCommands();
    kvq::frame::ThePluginEntry().RegisterCommands();
  }

  // A member entity: "QOTAR" kind and number, drawn on the plan.
  static hoxEntityId AddMember(int kind, int number, const wchar_t* set = kQotarSet) {
    DrawingEntity entity;
    entity.type = L"line";
    entity.layer = L"members";
    entity.xdata.SetXDataset(set, {kind, number});
    return CurrentDrawing().Add(entity);
  }

  static kvqhost::PickAnswer Picked(std::vector<hoxEntityId> ids) {
    kvqhost::PickAnswer pick;
    pick.result = kvqhost::kPickPicked;
    pick.entities = std::move(ids);
    return pick;
  }

  static int Count(const std::vector<std::wstring>& lines, const std::wstring& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
};
