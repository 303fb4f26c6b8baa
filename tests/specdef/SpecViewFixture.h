#pragma once
// A definition-view test: a project the test builds (or an example) open in the host, the
// definition view's mode current on its first standard floor, and what the view drew.
#include "PlanBuilder.h"
#include "SpecDefTestSupport.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class SpecViewTest : public ::testing::Test {
 protected:
  // Opens the document as the project and makes the definition view own the view on floor 1.
  void Open(const nlohmann::json& document) {
    project_.reset();  // the project open before is closed first
    project_ = std::make_unique<specdeftest::OpenProject>(document);
    Get()->ReadModel();
    Get()->ReadFlr(1);
    wepProjectInfo::Instance().LoadProjectInfo();
    CPModuleInterface::SetMode(kModeSpecDef);
    CPModuleInterface::SetCurFloorFunc([] { return 1; });
  }
  void TearDown() override { project_.reset(); }

  static void SetDrawMode(int mode) { SpecDrawMode = mode; }
  // What the engineer does next (docs/corehost-script.md).
  static void Answer(const std::wstring& script) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(script, error)) << kvq::WideToUtf8(error);
  }

  // The entities on a layer, in id order.
  static std::vector<const DrawingEntity*> OnLayer(const std::wstring& layer) {
    std::vector<const DrawingEntity*> found;
    for (const auto& [id, e] : CurrentDrawing().entities())
      if (e.layer == layer) found.push_back(&e);
    return found;
  }
  // The entities registered for a member, labels or marks.
  static std::vector<const DrawingEntity*> Registered(const std::multimap<int, hoxEntityId>& registry, int hostId) {
    std::vector<const DrawingEntity*> found;
    auto [first, last] = registry.equal_range(hostId);
    for (auto it = first; it != last; ++it)
      if (const DrawingEntity* e = CurrentDrawing().Find(it->second)) found.push_back(e);
    return found;
  }
  // The first member entity of a kind and host id the view drew (by its "QOTAR"); 0 for none.
  static hoxEntityId DrawnMemberEntity(int kind, int hostId) {
    for (const auto& [id, e] : CurrentDrawing().entities())
      if (const hoxXDataArray* q = e.xdata.GetXDataset(kQotarSet);
          q && q->at(0).I32() == kind && q->at(1).I32() == hostId)
        return id;
    return 0;
  }
  static std::vector<const DrawingEntity*> Labels(int hostId) {
    return Registered(GetSpecText()->labelEntities, hostId);
  }
  static std::vector<const DrawingEntity*> Marks(int hostId) { return Registered(GetSpecText()->markEntities, hostId); }

 private:
  std::unique_ptr<specdeftest::OpenProject> project_;
};
