#include "ProjectStore.h"

#include "core/Utf8.h"
#include "building/HostModel.h"
#include "host/Project.h"
#include "model/DataStore.h"
#include "services/LogManager.h"

#include <system_error>
#include <vector>

namespace kvqtest::mgt {
namespace {

// Keeps the texts the module logs while it is installed.
class LoggedTexts : public KVQLogNS::LogHandleInterface {
 public:
  LoggedTexts() { GetLogManager()->AddHandler(this); }
  ~LoggedTexts() override { GetLogManager()->RemoveHandler(this); }
  LoggedTexts(const LoggedTexts&) = delete;
  LoggedTexts& operator=(const LoggedTexts&) = delete;

  void Write(const KVQLogNS::LogRecord& record) override { text_ += " " + kvq::WideToUtf8(record.text.GetString()); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

bool LoadProjectStore(const std::filesystem::path& folder, CPDataSS& store, std::string& error) {
  std::error_code failure;
  std::vector<std::filesystem::path> archives;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
    const std::filesystem::path& path = entry.path();
    if (path.extension() == ".pmd" && !path.stem().string().ends_with("_esb")) archives.push_back(path);
  }
  if (failure) {
    error = "cannot read the folder " + folder.string() + ": " + failure.message();
    return false;
  }
  if (archives.size() != 1) {
    error = folder.string() + (archives.empty() ? " holds no .pmd archive" : " holds several .pmd archives");
    return false;
  }
  std::filesystem::current_path(folder, failure);
  if (failure) {
    error = "cannot enter " + folder.string() + ": " + failure.message();
    return false;
  }
  const std::filesystem::path absolute = std::filesystem::current_path() / archives.front().stem();
  // The building model, when the folder holds one, gives the analysis parameters the store's
  // members weigh by (the self weight the totals know by its value).
  std::string notOpened;
  kvqhost::OpenBuildingModel(std::filesystem::current_path(), notOpened);
  kvqhost::SetProjectName(kvq::Utf8ToWide(absolute.string()));
  LoggedTexts logged;
  store.Load();
  if (CurrentAnalysisData != &store) {
    error = "the archive " + archives.front().string() + " does not load:" + logged.Text();
    return false;
  }
  return true;
}

}  // namespace kvqtest::mgt
