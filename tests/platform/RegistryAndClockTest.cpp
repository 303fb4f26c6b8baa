// The registry stand-in (a private-profile file, none by default), the settable local clock and
// the progress window of module runs.
#include "TempFolder.h"
#include "host/ProcessUI.h"
#include "win/LocalTime.h"
#include "win/Registry.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Reads one value with room for `capacity` wide characters. The API counts bytes both ways, so the
// capacity is multiplied going in, and on success the size coming back must cover the text and its
// terminator: "6.14-1" answers seven characters' worth. The '#' filling shows whether the
// terminator was really written, because otherwise the text would run on into it. On failure
// `text` is emptied, so a value from an earlier call cannot pass for a new one.
LONG Query(HKEY key, const wchar_t* name, std::wstring& text, DWORD capacity = 260) {
  std::vector<wchar_t> buffer(capacity, L'#');
  DWORD size = capacity * sizeof(wchar_t);
  DWORD type = 0;
  const LONG status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  text = status == static_cast<LONG>(ERROR_SUCCESS) ? std::wstring(buffer.data()) : std::wstring();
  if (status == static_cast<LONG>(ERROR_SUCCESS)) {
    EXPECT_EQ(size, (text.size() + 1) * sizeof(wchar_t));
  }
  return status;
}

// Until SetRegistryFile names a file, every open here fails and leaves the key null. After that,
// each open looks for a section whose header is the root's name joined to the subkey.
TEST(RegistryStandIn, KeysAreSectionsOfTheRegistryFileAndThereIsNoneByDefault) {
  HKEY key = nullptr;
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\SIMULIA\\Abaqus", 0, KEY_READ, &key),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(key, nullptr);

  // Each section serves one case below: a header in lower case, a value with no text, the default
  // value written as "@", a section with no values, and a header followed by a note.
  kvqtest::WriteBytes(
      "reg.ini",
      "[hkey_local_machine\\software\\simulia\\abaqus]\r\nDefVer = 6.14-1\r\nEmpty=\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\KVQSoft]\r\n@=D:\\KVQ\\kvq.exe\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Bare]\r\n"
      "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Noted] ; a note after the header\r\nPath=C:\\Noted\r\n");
  kvq::SetRegistryFile("reg.ini");
  // The path is asked for in mixed case while the header is in lower case, so names match whatever
  // their case. The 32-bit view flag does not lead to another section.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\SIMULIA\\Abaqus", 0, KEY_READ | KEY_WOW64_32KEY, &key),
            static_cast<LONG>(ERROR_SUCCESS));
  std::wstring text;
  EXPECT_EQ(Query(key, L"defver", text), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(text, L"6.14-1");
  // A value with no text is found and read as empty, unlike AbaqusDir below, which is not there at
  // all.
  EXPECT_EQ(Query(key, L"Empty", text), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(text, L"");
  EXPECT_EQ(Query(key, L"AbaqusDir", text), static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // Seven characters and the terminator do not fit in seven.
  EXPECT_EQ(Query(key, L"DefVer", text, 6), static_cast<LONG>(ERROR_MORE_DATA));
  EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_SUCCESS));
  // A handle is good for one close only; the second is refused.
  EXPECT_EQ(RegCloseKey(key), static_cast<LONG>(ERROR_INVALID_HANDLE));

  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\KVQSoft", 0, KEY_READ, &key),
            static_cast<LONG>(ERROR_SUCCESS));
  // A null name asks for the key's default value, the "@" line of the file.
  EXPECT_EQ(Query(key, nullptr, text), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(text, L"D:\\KVQ\\kvq.exe");
  RegCloseKey(key);
  // A section without values is a key all the same; a missing one is not.
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Bare", 0, KEY_READ, &key), static_cast<LONG>(ERROR_SUCCESS));
  RegCloseKey(key);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Other", 0, KEY_READ, &key),
            static_cast<LONG>(ERROR_FILE_NOT_FOUND));
  // A key is found as its values are: a header with text after its "]" names the section all the same.
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Noted", 0, KEY_READ, &key), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(Query(key, L"Path", text), static_cast<LONG>(ERROR_SUCCESS));
  EXPECT_EQ(text, L"C:\\Noted");
  RegCloseKey(key);
}

TEST(LocalClockStandIn, TestsSetTheClockTheMachineIsSixtyFourBit) {
  SYSTEMTIME set;
  set.wHour = 23;
  set.wMinute = 59;
  set.wSecond = 50;
  // The lambda holds its own copy of the time, so it does not depend on the local variable.
  kvq::SetLocalTimeSource([set] { return set; });
  SYSTEMTIME now;
  GetLocalTime(&now);
  EXPECT_EQ(now.wHour, 23);
  EXPECT_EQ(now.wSecond, 50);
  // Null takes the fixed source away again. The time is then not known in advance, so only its
  // ranges can be checked.
  kvq::SetLocalTimeSource(nullptr);
  GetLocalTime(&now);
  EXPECT_LT(now.wHour, 24);
  EXPECT_GE(now.wMonth, 1);

  SYSTEM_INFO info;
  GetNativeSystemInfo(&info);
  // The expected processor follows the pointer size of the test build: 8 bytes mean AMD64,
  // otherwise INTEL.
  EXPECT_EQ(info.wProcessorArchitecture,
            sizeof(void*) == 8 ? PROCESSOR_ARCHITECTURE_AMD64 : PROCESSOR_ARCHITECTURE_INTEL);
  EXPECT_GE(info.dwNumberOfProcessors, 1u);
}

TEST(ProcessWindowStandIn, CallsAreRecordedInOrder) {
  QStartProcessUI();
  QProcessUI_SetProcessBar(0, 100, 1);
  QProcessUI_SetStageInfo(L"stage");
  QProcessUI_SetPos(12);
  QUpdateProcessUI();
  using Call = kvqhost::ProcessUICall;
  // The whole list is compared, so a missing, extra or swapped call fails. Each record has the
  // call's name, a text and three numbers; what a call does not use stays empty or 0, as in
  // SetPos(12), which fills only the first number.
  EXPECT_EQ(kvqhost::ProcessUICalls(), (std::vector<Call>{{L"Start", L"", 0, 0, 0},
                                                          {L"SetProcessBar", L"", 0, 100, 1},
                                                          {L"SetStageInfo", L"stage", 0, 0, 0},
                                                          {L"SetPos", L"", 12, 0, 0},
                                                          {L"Update", L"", 0, 0, 0}}));
}

}  // namespace
