#include "host/Project.h"

#include "win/CodePage.h"
#include "win/Paths.h"
#include "win/VerbatimFolder.h"

#include <algorithm>

namespace {

struct StoredProject {
  std::wstring hostName;
  kvqhost::ProjectLocation location;
};

StoredProject& Stored() {
  static StoredProject project;
  return project;
}

}  // namespace

int kvqGetPrjName(wchar_t* name, int* capacity) {
  if (!name || !capacity || *capacity <= 0) return 0;
  const std::wstring& stored = Stored().hostName;
  std::size_t count = std::min<std::size_t>(stored.size(), static_cast<std::size_t>(*capacity - 1));
  std::copy_n(stored.begin(), count, name);
  name[count] = L'\0';
  return static_cast<int>(count);
}

namespace kvqhost {

void SetProjectLocation(const std::filesystem::path& folder, const std::wstring& name) {
  std::wstring hostName = kvq::Utf8ToWide(folder.string());
  while (hostName.size() > 1 && hostName.back() == L'/') hostName.pop_back();
  if (!hostName.empty()) hostName += L'/';
  hostName += name;
  std::replace(hostName.begin(), hostName.end(), L'/', L'\\');
  Stored() = {std::move(hostName), {folder, name}};
  kvq::SetVerbatimFolder(folder);
}

void SetProjectName(const std::wstring& name) {
  kvq::SetVerbatimFolder({});
  const std::size_t cut = name.find_last_of(L"\\/");
  ProjectLocation location;
  if (cut != std::wstring::npos) location.folder = kvq::ToFsPath(name.substr(0, std::max<std::size_t>(cut, 1)));
  location.name = cut == std::wstring::npos ? name : name.substr(cut + 1);
  Stored() = {name, std::move(location)};
}

const std::wstring& ProjectName() { return Stored().hostName; }
const ProjectLocation& CurrentProjectLocation() { return Stored().location; }

}  // namespace kvqhost
