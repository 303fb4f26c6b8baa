// Libraries loaded at run time: only what the process registered in-process is there.
#include "core/ProcessState.h"
#include "win/FileApi.h"
#include "win/Modules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

int modulesTestCalls = 0;
void CountCall() { ++modulesTestCalls; }

TEST(Modules, OnlyRegisteredLibrariesLoadAndEachKeepsItsHandle) {
  wchar_t path[2048];
  const DWORD length = GetModuleFileNameW(nullptr, path, 2048);
  ASSERT_GT(length, 0u);
  EXPECT_NE(std::wstring(path).find(L"test_platform"), std::wstring::npos);
  // A buffer too small gets the path cut and terminated, and the answer says so.
  wchar_t small[4];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
  EXPECT_EQ(std::wstring(small).size(), 3u);

  EXPECT_EQ(LoadLibraryW(L"C:\\host\\design.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);

  kvq::RegisterInProcessLibrary("/host/design.dll", {{"Run", &CountCall}});
  const HMODULE library = LoadLibraryW(L"\\host\\design.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(LoadLibraryW(L"/host/./design.dll"), library);
  wchar_t name[64];
  ASSERT_GT(GetModuleFileNameW(library, name, 64), 0u);
  EXPECT_EQ(std::wstring(name), L"/host/design.dll");

  FARPROC run = GetProcAddress(library, "Run");
  ASSERT_NE(run, nullptr);
  run();
  EXPECT_EQ(modulesTestCalls, 1);
  EXPECT_EQ(GetProcAddress(library, "Other"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);

  // A new registration at the same path keeps the handle; a reset forgets every library.
  kvq::RegisterInProcessLibrary("/host/design.dll", {});
  EXPECT_EQ(LoadLibraryW(L"/host/design.dll"), library);
  EXPECT_EQ(GetProcAddress(library, "Run"), nullptr);
  kvq::core::ResetProcessState();
  EXPECT_EQ(LoadLibraryW(L"/host/design.dll"), nullptr);
}

}  // namespace
