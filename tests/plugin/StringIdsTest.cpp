// The ids the module declares in resources/strings/*StringIds.h all have a text, and where a text
// has an English version, both versions take the same printf arguments in the same order.
#include "host/CommandFunc.h"
#include "services/ProblemReport.h"
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/CodePage.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Every "constexpr unsigned int kStrName = id;" of the id headers, by name.
std::map<std::string, unsigned int> DeclaredIds() {
  const std::regex declaration(R"(constexpr\s+unsigned\s+int\s+(\w+)\s*=\s*(\d+)\s*;)");
  std::map<std::string, unsigned int> ids;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(KVQ_SOURCE_DIR) + "/resources/strings")) {
    if (!entry.path().filename().string().ends_with("StringIds.h")) continue;
    std::ifstream file(entry.path());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
      ids[(*it)[1]] = static_cast<unsigned int>(std::stoul((*it)[2]));
  }
  return ids;
}

// The printf conversions of a format, without flags and widths: "%-5.2f %s %I64d %%" gives "f s I64d".
std::vector<std::wstring> Conversions(const std::wstring& format) {
  const std::wregex conversion(LR"(%[-+ #0]*(\*|\d+)?(\.(\*|\d+))?((?:I64|ll|l|h)?[a-zA-Z%]))");
  std::vector<std::wstring> found;
  for (std::wsregex_iterator it(format.begin(), format.end(), conversion), end; it != end; ++it)
    if ((*it)[4] != L"%") found.push_back((*it)[4]);
  return found;
}

TEST(StringIds, EveryDeclaredIdHasATextAndBothLanguagesTakeTheSameArguments) {
  const auto ids = DeclaredIds();
  ASSERT_GT(ids.size(), 50u);
  std::map<unsigned int, std::string> names;
  for (const auto& [name, id] : ids) {
    EXPECT_TRUE(names.emplace(id, name).second) << name << " and " << names[id] << " share id " << id;
    kvq::res::SetUiLanguage(kvq::res::kLanguageChinese);
    const wchar_t* chinese = kvq::res::FindString(id);
    kvq::res::SetUiLanguage(kvq::res::kLanguageEnglish);
    const wchar_t* shown = kvq::res::FindString(id);
    ASSERT_NE(chinese, nullptr) << name << " (" << id << ") is not in the string table";
    EXPECT_NE(*chinese, L'\0') << name;
    EXPECT_EQ(Conversions(chinese), Conversions(shown)) << name << ": " << kvq::WideToUtf8(shown);
  }
  EXPECT_TRUE(kvq::res::DuplicateIds().empty());
}

TEST(StringIds, ProblemsAreReportedInTheUiLanguage) {
  kvq::services::ReportProblem(kStrPartWithoutFolder, 7);
  kvq::res::SetUiLanguage(kvq::res::kLanguageEnglish);
  kvq::services::ReportProblem(kStrPartWithoutFolder, 7);
  EXPECT_EQ(kvqhost::CommandLineLines(),
            (std::vector<std::wstring>{L"子模型 7 没有工作目录。", L"Part 7 has no work folder."}));
}

}  // namespace
