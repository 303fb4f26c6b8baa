// Which command a hook holds, and the host commands the module overloads while its views last.
#include "FrameFixture.h"

#include "diagrams/Diagrams.h"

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
  QAddRibbonCommandOverload(L"kvq_layers", allFloors.c_str());
  EXPECT_TRUE(CommandFunc::RunCommand(L"KVQ_LAYERS"));  // the engineer's button, in any case
  ASSERT_EQ(kvqhost::UnavailableCommands().size(), 1u);  // the diagram command ran (and said it is not built)
  EXPECT_EQ(kvqhost::UnavailableCommands()[0], allFloors);

  QRemoveRibbonCommandOverload(L"kvq_layers", L"someone_else");  // not this overload: it stays
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvq_layers"));
  EXPECT_EQ(kvqhost::UnavailableCommands().size(), 2u);

  QRemoveRibbonCommandOverload(L"kvq_layers", allFloors.c_str());
  kvqhost::ClearRecordedCalls();
  EXPECT_TRUE(CommandFunc::RunCommand(L"kvq_layers"));  // the host's own layer command again
  EXPECT_EQ(kvqhost::UnavailableCommands().size(), 2u);
  EXPECT_EQ(kvqhost::RecordedCalls(), std::vector<std::wstring>{L"RunCommand kvq_layers"});
}

}  // namespace
