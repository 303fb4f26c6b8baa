// Which command a hook holds, and the host commands the module overloads while its views last.
#include "FrameFixture.h"

#include "diagrams/Diagrams.h"

#include <algorithm>

namespace {

void AnotherHandler() {}

TEST_F(FrameTest, AHookIsFoundByTheHandlerThatSetIt) {
  CPModuleInterface::ClearRedrawFunc();
  CPModuleInterface::SetCurFloorFunc(nullptr);
  CPModuleInterface::SetFloorComboFunc(nullptr);
  CPModuleInterface::SetFloorComboListFunc(nullptr);
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo));  // no hook at all

  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3dbo);
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo));
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(OnCmdJsjt3d));
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(AnotherHandler));
  // An argument or a hook that holds no plain function matches nothing.
  EXPECT_FALSE(CPModuleInterface::IsHookFunc([] { OnCmdJsjt3dbo(); }));
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(nullptr));
  CPModuleInterface::SetRedrawFunc([] { OnCmdJsjt3dbo(); });
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo));

  CPModuleInterface::SetRedrawFunc(OnCmdJsjt3d);  // the next diagram command takes the hook over
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(OnCmdJsjt3d));
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(OnCmdJsjt3dbo));
  CPModuleInterface::ClearRedrawFunc();
  EXPECT_FALSE(CPModuleInterface::IsHookFunc(OnCmdJsjt3d));
}

TEST_F(FrameTest, AnOverloadedHostCommandRunsTheModulesCommandUntilRemoved) {
  const std::wstring allFloors = std::wstring(kvq::frame::ThePluginEntry().GetPluginName()) + L"_jsjt3dall";
  // The all-floors diagram of this project without a calculation model says so once each time it
  // runs.
  const auto diagramRuns = [] {
    const std::vector<std::wstring>& lines = kvqhost::CommandLineLines();
    return std::count_if(lines.begin(), lines.end(), [](const std::wstring& line) {
      return line.find(L"没有计算模型可画") != std::wstring::npos;
    });
  };
  QAddRibbonCommandOverload(L"kvq_layers", allFloors.c_str());
  EXPECT_TRUE(CommandFunc::RunCommand(L"KVQ_LAYERS"));  // the engineer's button, in any case
  EXPECT_TRUE(CPModuleInterface::IsMode(kModeDiagram));  // the diagram command ran
  EXPECT_EQ(diagramRuns(), 1);

  QRemoveRibbonCommandOverload(L"kvq_layers", L"someone_else");  // not this overload: it stays
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvq_layers"));
  EXPECT_EQ(diagramRuns(), 2);

  QRemoveRibbonCommandOverload(L"kvq_layers", allFloors.c_str());
  kvqhost::ClearRecordedCalls();
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvq_layers"));  // the host's own layer command again
  EXPECT_TRUE(kvqhost::UnavailableCommands().empty());
  EXPECT_EQ(kvqhost::RecordedCalls(), std::vector<std::wstring>{L"RunCommand kvq_layers"});
}

}  // namespace
