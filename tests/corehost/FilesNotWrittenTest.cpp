#include "FilesNotWritten.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Printed(const std::vector<kvqhost::FileNotWritten>& files, const std::filesystem::path& project) {
  std::FILE* out = std::tmpfile();
  corehost::PrintFilesNotWritten(files, project, out);
  std::string text(static_cast<size_t>(std::ftell(out)), '\0');
  std::rewind(out);
  text.resize(std::fread(text.data(), 1, text.size(), out));
  std::fclose(out);
  return text;
}

// A file the module reported twice (each key of a settings file it could not write, say) is told
// once, with the first reason given.
TEST(FilesNotWritten, EachFileIsToldOnce) {
  kvqtest::TempFolder project;
  const std::vector<kvqhost::FileNotWritten> files{
      {L"设计结果\\check.out", L"disk full"}, {L"dsnctrl.ini", L"disk full"}, {L"设计结果\\check.out", L"again"}};
  EXPECT_EQ(Printed(files, project.path()),
            "corehost: 设计结果\\check.out was not written: disk full\n"
            "corehost: dsnctrl.ini was not written: disk full\n");
}

}  // namespace
