// A stair slab's own loads are told once: where OpenSees writes them onto the stair's nodes they
// are not also told as left out, and PERFORM-3D, whose files hold neither slabs nor nodal loads,
// tells them with the rest of what it leaves out.
#include "Corehost.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

TEST(StairLoadsToldRun, OnceWhereWrittenAndWithTheRestWhereLeftOut) {
  kvqtest::TempFolder project(true);
  fs::copy(fs::path(KVQ_FIXTURES_DIR) / "export" / "stair-frame", project.path(), fs::copy_options::recursive);
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "opensees", "perform3d"}, output), 0) << output;

  EXPECT_EQ(output.find("OpenSEES文件未含的荷载"), std::string::npos) << output;
  // The report file (in the ANSI code page, CP936) names no case: it says nothing was left out.
  const std::string report = kvqtest::ReadBytes(project / "OpenSEES\xE6\x96\x87\xE4\xBB\xB6" / "未导出荷载.txt");
  EXPECT_EQ(report.rfind("OpenSEES", 0), 0u) << report;
  EXPECT_EQ(report.find("DEAD"), std::string::npos) << report;
  EXPECT_EQ(report.find("LIVE"), std::string::npos) << report;
  EXPECT_NE(output.find("生成OpenSEES数据成功"), std::string::npos) << output;

  // fea.dat of the fixture carries 1079.0 kN dead and 261.8 kN live; PERFORM-3D's files 608.2 and
  // 144.0 (the engineer's check's figures): the rest is told, the stair slabs' loads included.
  EXPECT_NE(output.find("PERFORM-3D文件未含的荷载：工况DEAD，竖向合力470.8 kN"), std::string::npos) << output;
  EXPECT_NE(output.find("PERFORM-3D文件未含的荷载：工况LIVE，竖向合力117.8 kN"), std::string::npos) << output;
}

}  // namespace
