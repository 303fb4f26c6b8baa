#pragma once
// A small file system of its own (a tmpfs mounted on a fresh folder) that a test fills up, to see
// what a writer does when the disk is full. Mounting needs the right to mount (root); a test skips
// when it is not permitted here:
//   kvqtest::FullDisk disk;
//   KVQ_SKIP_WITHOUT(disk);
//   kvqtest::WriteBytes(disk / "a.pre", old);  // what is there before
//   disk.Fill();                                // now no write finds room
#include "TempFolder.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kvqtest {

class FullDisk {
 public:
  // Mounts a tmpfs of sizeBytes; enter makes its root the current directory for the test.
  explicit FullDisk(std::size_t sizeBytes = 64 * 1024, bool enter = false);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return root_; }
  std::filesystem::path operator/(const std::string& name) const { return root_ / name; }

  // Fills the space left with a file of its own, leaving leaveBytes (rounded down to whole pages).
  void Fill(std::size_t leaveBytes = 0);
  // The names in the root apart from the filler, in name order: what a failed write left behind.
  std::vector<std::string> Names() const;

 private:
  TempFolder folder_;
  std::filesystem::path root_;
  std::filesystem::path previous_;
  bool mounted_ = false;
  bool entered_ = false;
};

}  // namespace kvqtest

#define KVQ_SKIP_WITHOUT(disk) \
  if (!(disk).Mounted()) GTEST_SKIP() << "mounting a small tmpfs is not permitted here"
