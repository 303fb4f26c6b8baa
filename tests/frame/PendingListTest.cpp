// What is still pending: the list kept in the source tree is the list of stubs that link, and every
// command whose handler is a stub says that it is not available.
#include "FrameFixture.h"

#include "plugin/CommandTable.h"
#include "services/Pending.h"
#include "win/CodePage.h"

#include <fstream>
#include <string>

namespace {

std::vector<std::wstring> ListedPending() {
  std::ifstream file(std::string(KVQ_SOURCE_DIR) + "/module/pending.txt");
  std::vector<std::wstring> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(kvq::Utf8ToWide(line));
  return lines;
}

TEST_F(FrameTest, ThePendingListIsTheStubsThatLink) {
  const std::vector<std::wstring> listed = ListedPending();
  ASSERT_FALSE(listed.empty());
  EXPECT_EQ(listed, kvq::PendingList());
}

TEST_F(FrameTest, EveryPendingCommandSaysItIsNotAvailableAndNoBuiltOneIsListed) {
  int pending = 0;
  for (const kvq::CommandRow& row : kvq::frame::ModuleCommandTable()) {
    if (!kvq::IsPending(row.handlerName)) continue;
    ++pending;
    kvqhost::ClearCommandLine();
    ASSERT_TRUE(CommandFunc::RunCommand((std::wstring(L"kvqVorn_") + row.name).c_str()));
    const auto& lines = kvqhost::CommandLineLines();
    ASSERT_EQ(lines.size(), 1u) << row.name;
    EXPECT_NE(lines[0].find(L"此功能尚未提供"), std::wstring::npos) << row.name;
  }
  // 301 commands: 300 are built (the generation's, the frame's own, the host's, saving and loading the wind data, the
  // three exported ABAQUS entries and the exporter commands, whose dialogs and writers are pending themselves, the
  // six slab-kind commands of one or all floors, the floor copy, 181 definition commands: fixed changes, typed
  // values (importance factors, performance types, seismic grades, materials), the wall and wall-column commands,
  // the slab models of picked slabs, the steel and performance-level picks,
  // deletes and resets, the custom delete, beam-end releases, beam lines, end stiffness, the automatic definitions
  // and the composite beams, the brace dampers, the node masses, constraints, supports, support displacements
  // and local axes, the solid-element and vertical-earthquake switches, the single pick
  // and the analysis-parameter dialog, the reset of the tower floor attributes, the automatic tower analysis, the
  // tower plan, 3D and elevation views, the twelve tower property commands, the automatic construction order, the
  // floor and member construction steps and the step table, the tower-area input, addition, shielding, split-area,
  // cut-area and clearing commands, sixteen wind commands: the automatic wind of all floors and of the portal
  // frames, clearing all data or a case's node loads, the room-factor direction, the node, device, room-factor,
  // member-deletion and member-load picks, the custom-direction list, the view's redraw and the
  // wind-load file import, the seven
  // calculation diagrams, the eight effective-length commands, the ten live-load reduction commands, the eight
  // temperature commands, the tower materials and parameters dialogs and the four envelope commands).
  EXPECT_EQ(pending, 1);
}

}  // namespace
