#pragma once
// What the tests of the coefficient pages share: the page's project opened from a model document
// with natural floor 1 current, the engineer's answers from a script, entities to pick that carry
// a member's "QOTAR" data, and the texts the view wrote on a layer.
#include "PickScript.h"
#include "StoreProject.h"

#include "host/DrawingDatabase.h"
#include "services/ModuleInterface.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace storetest {

class PageFixture : public ::testing::Test {
 protected:
  static void OpenPageProject(const nlohmann::json& document) {
    InstallDocument(document.dump());
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  static void Answer(const std::wstring& script) { kvqtest::Answer(script); }
  // An entity carrying the member's "QOTAR" data, for a pick: its id as the script names it.
  static std::wstring Picked(int kind, int id) { return kvqtest::PlanEntity(kind, id); }
  // The texts on a layer, single- and multi-line, in entity order.
  static std::vector<std::wstring> Texts(const wchar_t* layer) {
    std::vector<std::wstring> texts;
    for (const auto& [id, entity] : CurrentDrawing().entities())
      if (entity.layer == layer && (entity.type == L"text" || entity.type == L"mtext")) texts.push_back(entity.text);
    return texts;
  }
};

}  // namespace storetest
