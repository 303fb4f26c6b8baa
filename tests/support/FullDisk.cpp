#include "FullDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace kvqtest {

namespace {
constexpr const char* kFiller = ".filler";
}

FullDisk::FullDisk(std::size_t sizeBytes, bool enter) : root_(folder_ / "disk") {
  std::filesystem::create_directory(root_);
  const std::string options = "size=" + std::to_string(sizeBytes);
  mounted_ = ::mount("tmpfs", root_.c_str(), "tmpfs", 0, options.c_str()) == 0;
  if (mounted_ && enter) {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    entered_ = true;
  }
}

FullDisk::~FullDisk() {
  std::error_code ec;
  if (entered_) std::filesystem::current_path(previous_, ec);
  if (mounted_) ::umount2(root_.c_str(), MNT_DETACH);
}

void FullDisk::Fill(std::size_t leaveBytes) {
  if (!mounted_) return;
  const int fd = ::open((root_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (fd < 0) return;
  struct statvfs disk {};
  const std::string page(4096, 'f');
  while (::fstatvfs(fd, &disk) == 0 && disk.f_bavail * disk.f_frsize > leaveBytes &&
         ::write(fd, page.data(), page.size()) > 0) {
  }
  ::close(fd);
}

std::vector<std::string> FullDisk::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_))
    if (entry.path().filename() != kFiller) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace kvqtest
