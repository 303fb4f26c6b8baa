#include "host/Project.h"

#include <algorithm>

namespace {
std::wstring& StoredName() {
  static std::wstring name;
  return name;
}
}  // namespace

int kvqGetPrjName(wchar_t* name, int* capacity) {
  if (!name || !capacity || *capacity <= 0) return 0;
  const std::wstring& stored = StoredName();
  std::size_t count = std::min<std::size_t>(stored.size(), static_cast<std::size_t>(*capacity - 1));
  std::copy_n(stored.begin(), count, name);
  name[count] = L'\0';
  return static_cast<int>(count);
}

namespace kvqhost {
void SetProjectName(const std::wstring& name) { StoredName() = name; }
const std::wstring& ProjectName() { return StoredName(); }
}  // namespace kvqhost
