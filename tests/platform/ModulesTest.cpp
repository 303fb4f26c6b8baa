// Libraries loaded at run time: only what the process registered in-process is there.
#include "core/ProcessState.h"
#include "win/FileApi.h"
#include "win/Paths.h"
#include "win/Modules.h"

#include <gtest/gtest.h>

#include <filesystem>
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

int ModulesTestWindForce() { return 7; }

// A sibling library asked for by its bare name is the one registered in the host executable's
// folder; every load is counted until FreeLibrary gives it back, and the handle outlives the count.
TEST(Modules, BareNamesResolveBesideTheExecutableAndLoadsAreGivenBack) {
  wchar_t path[2048];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, 2048), 0u);
  const std::filesystem::path beside = kvq::ToFsPath(path).parent_path() / "membercalc.dll";

  // By default the member library is provided with the steel temperature only; the wind routine
  // is missing.
  const HMODULE provided = LoadLibraryW(L"membercalc.dll");
  ASSERT_NE(provided, nullptr);
  EXPECT_NE(GetProcAddress(provided, "get_steel_ts"), nullptr);
  EXPECT_EQ(GetProcAddress(provided, "get_wind_force"), nullptr);
  EXPECT_EQ(FreeLibrary(provided), TRUE);

  kvq::RegisterInProcessLibrary(beside, {{"get_wind_force", reinterpret_cast<FARPROC>(&ModulesTestWindForce)}});
  const HMODULE library = LoadLibraryW(L"membercalc.dll");
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(library, provided) << "registering at the same path keeps the handle";
  EXPECT_EQ(LoadLibraryW(kvq::FromFsPath(beside).c_str()), library) << "the full path names the same library";
  EXPECT_EQ(kvq::InProcessLibraryLoads(beside), 2);
  EXPECT_EQ(reinterpret_cast<int (*)()>(GetProcAddress(library, "get_wind_force"))(), 7);

  struct Lookup {
    const char* what;
    HMODULE module;
    const char* name;
  } const missing[] = {
      {"no such export", library, "get_steel_ts"},
      {"no name", library, nullptr},
      {"no library", nullptr, "get_wind_force"},
      {"a handle of no library", reinterpret_cast<HMODULE>(&modulesTestCalls), "get_wind_force"},
  };
  for (const Lookup& lookup : missing) {
    EXPECT_EQ(GetProcAddress(lookup.module, lookup.name), nullptr) << lookup.what;
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND) << lookup.what;
  }

  EXPECT_EQ(FreeLibrary(library), TRUE);
  EXPECT_EQ(FreeLibrary(library), TRUE);
  EXPECT_EQ(kvq::InProcessLibraryLoads(beside), 0);
  EXPECT_EQ(FreeLibrary(library), FALSE) << "every load was given back";
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(FreeLibrary(nullptr), FALSE);
  EXPECT_EQ(GetProcAddress(library, "get_wind_force"), reinterpret_cast<FARPROC>(&ModulesTestWindForce))
      << "the registration stays after the last load is given back";
  EXPECT_EQ(LoadLibraryW(L"membercalc.dll"), library);

  // A bare name registered as given (not beside the executable) is found as given.
  kvq::RegisterInProcessLibrary("other.dll", {});
  EXPECT_NE(LoadLibraryW(L"other.dll"), nullptr);
  EXPECT_EQ(kvq::InProcessLibraryLoads("other.dll"), 1);
  EXPECT_EQ(kvq::InProcessLibraryLoads("unknown.dll"), 0);
}

}  // namespace
