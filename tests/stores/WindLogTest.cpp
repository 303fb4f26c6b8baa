// The wind calculation log: nothing outside a run; inside one, lines in the ANSI code page with
// CR LF ends and no byte-order mark.
#include "StoreProject.h"

#include "wind/WindLog.h"

#include <filesystem>

namespace {

TEST(WindLogTest, WritersOutsideARunWriteNothing) {
  WriteWindLog(L"[第%d层]", 1);
  WriteWindLogText(L"x");
  EXPECT_TRUE(std::filesystem::is_empty(std::filesystem::current_path()));
}

TEST(WindLogTest, ARunWritesItsLinesInTheAnsiCodePage) {
  kvq::wind::OpenWindLog(L"kvqwindforce.txt");
  WriteWindLog(L"[第%d层]", 1);
  WriteWindLog(L"    %-16s%g", L"βz", 1.5f);
  WriteWindLog(L"%d个", static_cast<std::int64_t>(3));
  WriteWindLogText(L"\n");
  kvq::wind::CloseWindLog();
  WriteWindLog(L"after %d", 1);
  EXPECT_EQ(kvqtest::ReadBytes("kvqwindforce.txt"),
            "[\xB5\xDA"
            "1\xB2\xE3]\r\n    \xA6\xC2z              1.5\r\n3\xB8\xF6\r\n\r\n\r\n");
}

TEST(WindLogTest, ALogThatCannotBeCreatedIsNoFailure) {
  std::filesystem::create_directory("taken");
  kvq::wind::OpenWindLog(L"taken");
  WriteWindLog(L"[第%d层]", 1);
  kvq::wind::CloseWindLog();
  EXPECT_TRUE(std::filesystem::is_directory("taken"));
}

}  // namespace
