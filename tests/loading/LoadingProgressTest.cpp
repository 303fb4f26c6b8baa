// The floor counter of the loading stage on the host's progress display: floor n of N reads "(n/N)"
// whatever position an earlier stage of the run left behind.
#include "LoadingFixture.h"

#include "core/HostRecord.h"
#include "host/VornProgress.h"

#include <sstream>
#include <string>
#include <vector>

using namespace loadingtest;

TEST_F(LoadingTest, EachFloorLineCountsItsOwnFloor) {
  // An earlier stage of the run ended at the top of a long range.
  VornProc()->SetRange(1, 500);
  VornProc()->SetPos(480);
  kvqhost::SetHostEcho(true);
  testing::internal::CaptureStdout();
  Load(FrameDocument(3));
  const std::string shown = testing::internal::GetCapturedStdout();
  kvqhost::SetHostEcho(false);

  std::vector<std::string> floorLines;
  std::istringstream lines(shown);
  for (std::string line; std::getline(lines, line);)
    if (line.find("层结构模型...") != std::string::npos) floorLines.push_back(line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(floorLines, (std::vector<std::string>{"(1/3)", "(2/3)", "(3/3)"})) << shown;
}
