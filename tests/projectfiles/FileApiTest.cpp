/*
 * Exercises the Win32-style file calls and kvq::AtomicFile on real files in temporary folders. The
 * Win32 tests pass true to TempFolder, which makes the folder the current directory, so relative
 * names with backslashes resolve inside it; they check return values, GetLastError codes and what
 * is left on the disk. The AtomicFile tests use full paths instead and follow one path: bytes go
 * to Write, stay apart from the target, and replace it when Commit succeeds. Leaving a block
 * without Commit is how those tests give a file up.
 */
#include "win/FileApi.h"

#include "TempFolder.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(FileApi, CurrentDirectoryAsWin32GivesIt) {
  kvqtest::TempFolder folder(true);
  fs::create_directory(folder / "子目录");
  const std::wstring here = kvq::Utf8ToWide(fs::current_path().string());
  // A size of 0 asks for the room needed, which counts the terminating null; a successful call
  // returns the length without it. A path of 20 characters thus gives 21 here and 20 from the last
  // call.
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  EXPECT_EQ(needed, here.size() + 1);
  // The '?' filling makes a write by the call with too small a buffer visible.
  std::wstring buffer(needed, L'?');
  EXPECT_EQ(GetCurrentDirectoryW(needed - 1, buffer.data()), needed);  // too small: nothing written
  EXPECT_EQ(buffer[0], L'?');
  EXPECT_EQ(GetCurrentDirectoryW(needed, buffer.data()), needed - 1);
  EXPECT_EQ(std::wstring(buffer.c_str()), here);
  EXPECT_TRUE(SetCurrentDirectoryW((here + L"\\子目录").c_str()));
  EXPECT_EQ(fs::current_path(), folder / "子目录");
  EXPECT_FALSE(SetCurrentDirectoryW(L"no-such-folder"));
  EXPECT_EQ(fs::current_path(), folder / "子目录");
}

TEST(FileApi, FoldersAndFilesFailAsOnWindows) {
  kvqtest::TempFolder folder(true);
  EXPECT_TRUE(CreateDirectoryW(L"a", nullptr));
  EXPECT_FALSE(CreateDirectoryW(L"a", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
  // One level is created at a time: the parent x is missing, so this is a different error from the
  // existing folder above. GetLastError is read straight after each failure, before another call
  // can replace the code.
  EXPECT_FALSE(CreateDirectoryW(L"x\\y", nullptr));
  EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
  kvqtest::WriteBytes(folder / "f.txt", "one");
  kvqtest::WriteBytes(folder / "g.txt", "two");
  // TRUE as the last argument refuses an existing target, so the first copy works, the second
  // fails and "one" stays. FALSE lets g.txt overwrite it with "two".
  EXPECT_TRUE(CopyFileW(L"f.txt", L"a\\f.txt", TRUE));
  EXPECT_FALSE(CopyFileW(L"g.txt", L"a\\f.txt", TRUE));
  EXPECT_EQ(kvqtest::ReadBytes(folder / "a" / "f.txt"), "one");
  EXPECT_TRUE(CopyFileW(L"g.txt", L"a\\f.txt", FALSE));
  EXPECT_EQ(kvqtest::ReadBytes(folder / "a" / "f.txt"), "two");
  EXPECT_FALSE(CopyFileW(L"missing.txt", L"a\\m.txt", FALSE));
  EXPECT_EQ(GetFileAttributesW(L"a"), FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(GetFileAttributesW(L"a\\f.txt"), FILE_ATTRIBUTE_NORMAL);
  EXPECT_EQ(GetFileAttributesW(L"nothing"), INVALID_FILE_ATTRIBUTES);
  // The folder still holds f.txt, so it cannot go yet. DeleteFileW also refuses it, being for
  // files, so the file has to be deleted before the folder.
  EXPECT_FALSE(RemoveDirectoryW(L"a"));
  EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
  EXPECT_FALSE(DeleteFileW(L"a"));
  EXPECT_TRUE(DeleteFileW(L"a\\f.txt"));
  EXPECT_FALSE(DeleteFileW(L"a\\f.txt"));
  EXPECT_TRUE(RemoveDirectoryW(L"a"));
  EXPECT_FALSE(PathFileExistsW(L"a"));
}

TEST(FileApi, FolderListingsInNameOrder) {
  kvqtest::TempFolder folder(true);
  fs::create_directory(folder / "sub");
  // Created out of name order, so that a listing in creation order would fail; the mixed case of
  // the extensions shows that patterns ignore case.
  for (const char* name : {"b.dat", "A.txt", "c.DAT"}) kvqtest::WriteBytes(folder / name, "x");
  auto list = [](const wchar_t* pattern) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW data;
    HANDLE find = FindFirstFileW(pattern, &data);
    // Nothing matched: data was not filled and there is no handle to close.
    if (find == INVALID_HANDLE_VALUE) return names;
    // FindFirstFileW has already delivered the first match, so it is stored before the next one is
    // asked for.
    do names.push_back(data.cFileName);
    while (FindNextFileW(find, &data));
    // Checked before FindClose, which could replace the error code. It tells the normal end of a
    // listing from a failure.
    EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
    FindClose(find);
    return names;
  };
  // As on Windows, *.* also matches names without a dot such as sub, and the entries for the
  // folder itself and its parent are listed.
  EXPECT_EQ(list(L".\\*.*"), (std::vector<std::wstring>{L".", L"..", L"A.txt", L"b.dat", L"c.DAT", L"sub"}));
  EXPECT_EQ(list(L"*.dat"), (std::vector<std::wstring>{L"b.dat", L"c.DAT"}));
  EXPECT_EQ(list(L"?.txt"), (std::vector<std::wstring>{L"A.txt"}));
  EXPECT_TRUE(list(L"*.none").empty());
  EXPECT_TRUE(list(L"missing\\*").empty());
}

// A file written through AtomicFile replaces the target only on Commit; given up, or failed, it
// leaves the target and no temporary file.
TEST(AtomicFile, ReplacesTheTargetOnlyOnCommit) {
  kvqtest::TempFolder folder;
  kvqtest::WriteBytes(folder / "a.dat", "old");
  {
    kvq::AtomicFile out(folder / "a.dat");
    ASSERT_TRUE(out.Write("new, given up"));
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder / "a.dat"), "old");
  {
    kvq::AtomicFile out(folder / "a.dat");
    const std::string big(100'000, 'b');  // more than one write's worth
    // 4 + 100,000 + 4 bytes make the 100,008 that Size reports before Commit.
    ASSERT_TRUE(out.Write("new ") && out.Write(big) && out.Write(" end"));
    EXPECT_EQ(out.Size(), 100'008u);
    ASSERT_TRUE(out.Commit()) << out.Error();
    EXPECT_EQ(kvqtest::ReadBytes(folder / "a.dat"), "new " + big + " end");
  }
  std::string error;
  EXPECT_FALSE(kvq::ReplaceFileContent(folder / "missing" / "b.dat", "x", &error));
  // rfind with position 0 can match at the start alone, so this tests for a prefix.
  EXPECT_EQ(error.rfind("cannot create a temporary file for ", 0), 0u) << error;
  fs::create_directory(folder / "c.dat");  // a folder where the file should go: the rename fails
  EXPECT_FALSE(kvq::ReplaceFileContent(folder / "c.dat", "x", &error));
  EXPECT_EQ(error.rfind("cannot replace ", 0), 0u) << error;
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
  // Directory iteration has no fixed order. The full list also proves that neither failure left a
  // temporary file or a b.dat.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.dat", "c.dat"}));
}

// A file of several megabytes goes to the disk while it is still being written: the bytes arrive
// whole and in order whatever the sizes of the pieces, and giving the file up after part of it went
// to the disk still leaves the target as it was.
TEST(AtomicFile, LargeFilesArriveWholeFromPiecesOfAnySize) {
  kvqtest::TempFolder folder;
  std::string expected;
  {
    kvq::AtomicFile out(folder / "big.dat");
    // One round is 4,481,786 bytes, two are 8,963,572. The sizes include one byte below and one
    // above 65,536, and small pieces directly after large ones.
    const std::size_t pieceSizes[] = {1, 700, 65'535, 65'537, 3'000'000, 13, 1'100'000, 250'000};
    for (int round = 0; round < 2; ++round) {
      for (const std::size_t size : pieceSizes) {
        std::string piece(size, '\0');
        // Each letter follows from its offset in the whole file, not in its piece: the second
        // piece starts at offset 1 with 'b'. Pieces swapped or lost therefore show in the
        // comparison.
        for (std::size_t i = 0; i < size; ++i) piece[i] = static_cast<char>('a' + (expected.size() + i) % 26);
        expected += piece;
        ASSERT_TRUE(out.Write(piece)) << out.Error();
      }
    }
    ASSERT_TRUE(out.Commit()) << out.Error();
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder / "big.dat"), expected);
  {
    kvq::AtomicFile out(folder / "big.dat");
    ASSERT_TRUE(out.Write(std::string(5'000'000, 'x')));
  }
  EXPECT_EQ(kvqtest::ReadBytes(folder / "big.dat"), expected);
}

}  // namespace
