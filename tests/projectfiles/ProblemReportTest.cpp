#include "services/ProblemReport.h"

#include "host/CommandFunc.h"
#include "resources/strings/ServicesStringIds.h"

#include <gtest/gtest.h>

namespace {

// A folder that cannot be written into refuses every key of the design-control file: the file is
// told once, with the first key's reason, on the command line and to the host.
TEST(ProblemReport, AFileThatWasNotWrittenIsToldOnce) {
  kvq::services::ReportFileNotWritten(L"dsnctrl.ini", kStrDesignControlNotWritten, L"dsnctrl.ini", L"墙长忽略");
  kvq::services::ReportFileNotWritten(L"dsnctrl.ini", kStrDesignControlNotWritten, L"dsnctrl.ini", L"梁长忽略");
  kvq::services::ReportFileNotWritten(L"$auto", kStrAutoFileUnwritable, L"$auto");
  ASSERT_EQ(kvqhost::FilesNotWritten().size(), 2u);
  EXPECT_EQ(kvqhost::FilesNotWritten()[0].file, L"dsnctrl.ini");
  EXPECT_NE(kvqhost::FilesNotWritten()[0].reason.find(L"墙长忽略"), std::wstring::npos);
  EXPECT_EQ(kvqhost::FilesNotWritten()[1].file, L"$auto");
  EXPECT_EQ(kvqhost::CommandLineLines().size(), 2u);
}

}  // namespace
