// The .pmd archive of an analysis data store, loaded from a file as a project's archive is. A file
// that loads must save, and what it saves must load and save again to the same bytes.
#include "FuzzSupport.h"

#include "mfc/MemFile.h"
#include "model/DataStore.h"
#include "model/archive/StoreArchive.h"

#include <memory>
#include <string>

namespace {

std::string Saved(const CPDataSS& store) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  kvq::model::pmd::WriteStore(ar, store);
  ar.Close();
  std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
  file.Seek(0, CFile::begin);
  file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  return bytes;
}

// The store the file loads into; null when the file was refused.
std::unique_ptr<CPDataSS> Loaded(std::string_view bytes) {
  kvq::fuzz::WriteFile("project.pmd", bytes);
  auto store = std::make_unique<CPDataSS>();
  if (!kvq::model::pmd::LoadStore(*store, "project.pmd").Succeeded()) return nullptr;
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  std::unique_ptr<CPDataSS> store = Loaded(kvq::fuzz::Bytes(data, size));
  if (!store) return 0;
  const std::string saved = Saved(*store);
  std::unique_ptr<CPDataSS> again = Loaded(saved);
  kvq::fuzz::Require(again != nullptr, "the archive a load saved does not load");
  kvq::fuzz::Require(Saved(*again) == saved, "the archive a load saved does not save back to the same bytes");
  return 0;
}
