#include "services/DesignControlKeys.h"

#include "host/CommandFunc.h"
#include "host/Project.h"
#include "services/ProblemReport.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/Paths.h"
#include "win/PrivateProfile.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

using kvq::services::ReportFileNotWritten;
using kvq::services::ReportProblem;

namespace {

constexpr DWORD kValueBytes = 260;
constexpr int kProjectNameChars = 512;

const std::array kKnownKeys = std::to_array<kvq::services::DesignControlKey>({
    {L"实体元尺寸", L"300", true},
    {L"墙长忽略", L"180", true},
    {L"构件标高忽略", L"300", true},
    {L"斜杆标高忽略", L"100", true},
    {L"空间层构件按标高分层", L"0", true},
    {L"空心板刚度折减方式", L"2", true},
    {L">C80混凝土弹模取值按线性外推", L"0", true},
    {L"考虑楼梯本身计算", L"1", true},
    {L"移动荷载与吊车荷载自动组合", L"1", true},
    {L"回填土单压弹簧刚度计算方式", L"1", true},
    {L"地下室侧土约束计算考虑室外地坪标高", L"0", true},
    {L"地下室顶板自动计算地下水压力", L"0", true},
    {L"强制约束基础节点的面内平动", L"1", true},
    {L"填充墙刚度系数", L"1", true},
    {L"自动计算越层墙高度", L"0", true},
    {L"短梁转换为刚性连接控制长度(mm)", L"200", true},
    {L"梁间冗余节点不凝聚质量", L"1", true},
    {L"实体元构件参与刚性板约束", L"0", true},
    {L"墙洞边距忽略", L"180", true},
    {L"框架节点上层有墙时不调整坐标", L"0", true},
    {L"节点荷载调整", L"0", true},
    {L"墙单元使用板元划分方式的两端高差最大值", L"300", true},
    {L"单缝连梁在楼面位置分缝", L"0", true},
    {L"楼梯板网格细分尺度(m)", L".5", false},
    {L"实体单元划分接口", L"2", true},
    {L"斜墙实体单元划分", L"1", true},
    {L"墙梁网格纵向加密", L"1", true},
    {L"墙梁网格横向加密", L"1", true},
    {L"连接单元考虑剪切位置", L"1", true},
    {L"组合梁施工验算自动默认梁端铰接", L"1", true},
    {L"组合梁施工验算恒载仅考虑梁板自重", L"1", true},
    {L"位移存储的0值阈值", L"1e-6", true},
    {L"实体约束刚度放大", L"10", true},
    {L"框支柱内梁壳元厚度折减系数", L"0.2", true},
    {L"实体梁刚度折减系数", L"0.8", true},
    {L"实体柱刚度折减系数", L"1", true},
    {L"实体墙刚度折减系数", L"1", true},
    {L"刚性板块容许高差", L"500", true},
    {L"腹杆自动设置铰接", L"1", true},
    {L"柱计算长度系数自动判断挑梁", L"1", true},
    {L"空间层自动计算风荷载", L"0", true},
    {L"风荷载按高耸结构计算", L"0", true},
    {L"风荷载按宽度沿高度规律变化的高耸结构计算", L"0", true},
    {L"多塔围区外扩", L"100", true},
    {L"空间层网架下连多塔", L"0", true},
});

// A project without its own dsnctrl.ini starts from the host's template; an existing file is
// never overwritten.
void CopyTemplateIfMissing() {
  if (PathFileExistsW(kvq::services::kDesignControlFile)) return;
  const wchar_t* configFolder = CommandFunc::GetConfigPath();
  if (!configFolder || !*configFolder) return;
  std::wstring templateFile = std::wstring(configFolder) + kvq::services::kDesignControlFile;
  if (PathFileExistsW(templateFile.c_str()) &&
      !CopyFileW(templateFile.c_str(), kvq::services::kDesignControlFile, TRUE))
    ReportFileNotWritten(kvq::services::kDesignControlFile, kStrDesignControlTemplateNotCopied, templateFile.c_str());
}

// The stored value as the module takes it: read into 260 bytes, so that a longer value is cut to
// 259 and a double-byte character cut in half at the end is dropped rather than spoiling the whole
// value. A value holding a NUL, or one that does not decode in the ANSI code page, is unreadable.
std::optional<std::wstring> DecodeValue(std::string bytes) {
  if (bytes.find('\0') != std::string::npos) return std::nullopt;
  if (bytes.size() < kValueBytes) return kvq::CodePageToWideString(bytes, CP_ACP);
  bytes.resize(kValueBytes - 1);
  for (int dropped = 0; dropped < 4 && !bytes.empty(); ++dropped, bytes.pop_back())
    if (auto wide = kvq::CodePageToWideString(bytes, CP_ACP)) return wide;
  return std::nullopt;
}

// A default written back: the key and its value in the ANSI code page, and the key's name for a
// report.
struct WrittenBack {
  std::string key, value;
  std::wstring name;
};

// What one content of dsnctrl.ini answers: its bytes, and the stored value found in them for each
// key name asked for as spelt, so that the bytes are parsed once for a key, not once for a read.
struct KeyAnswers {
  std::string bytes;
  std::map<std::string, std::optional<std::string>> answers;

  std::optional<std::string> StoredValue(const std::string& section, const std::string& key) {
    auto [answer, added] = answers.try_emplace(key);
    if (added) answer->second = kvq::PrivateProfileValueIn(bytes, section.c_str(), key.c_str());
    return answer->second;
  }
  // The bytes after a default was written back for an absent key. A key found before is found on
  // the same line after it (the write adds a line after the section's lines and changes none), so
  // its answer stays; a key that was absent may now be found, and is looked up again.
  void WrittenBack(std::string next) {
    bytes = std::move(next);
    std::erase_if(answers, [](const auto& answer) { return !answer.second; });
  }
};

// The copy of dsnctrl.ini a run reads its keys from (see kvq::services::DesignControlRun): the
// file's bytes with the defaults written back so far, and those defaults in the order written.
struct RunCopy {
  bool loaded = false;
  std::filesystem::path file;
  std::string read;  // the file's bytes when the run read it
  KeyAnswers copy;   // and with the defaults written back since
  std::vector<WrittenBack> writtenBack;
};

std::optional<RunCopy>& ActiveRun() {
  static std::optional<RunCopy> run;
  return run;
}

// What reads keep between them: the path of the current folder's dsnctrl.ini with the folder it
// was made from, and, for reads outside a run, the file as last read with its answers.
struct ReadCache {
  std::optional<std::string> folder;
  std::filesystem::path file;
  KeyAnswers lastRead;
};

ReadCache& Cache() {
  static ReadCache cache;
  return cache;
}

// The project's dsnctrl.ini in the current folder. The folder is asked for on every read, as the
// host may change it between reads; the path is made again only when it changed. A folder the
// system cannot give leaves the bare file name.
const std::filesystem::path& CurrentFile(ReadCache& cache) {
  const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
  const std::string_view now = folder ? std::string_view(folder.get()) : std::string_view();
  if (!cache.folder || *cache.folder != now) {
    cache.folder = std::string(now);
    cache.file = std::filesystem::path(now) / kvq::ToFsPath(kvq::services::kDesignControlFile);
  }
  return cache.file;
}

// A missing or unreadable file reads as empty, as the profile reader takes it.
std::string FileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Outside a run: the answers of the file as it is now, kept from the last read while its bytes are
// the same.
KeyAnswers& FileAsItIs(ReadCache& cache, const std::filesystem::path& file) {
  std::string bytes = FileBytes(file);
  if (bytes != cache.lastRead.bytes) cache.lastRead = KeyAnswers{std::move(bytes), {}};
  return cache.lastRead;
}

void ReportNotWritten(const wchar_t* keyName) {
  ReportFileNotWritten(kvq::services::kDesignControlFile, kStrDesignControlNotWritten,
                       kvq::services::kDesignControlFile, keyName);
}

}  // namespace

CString& ReadDesignControlKey(CString& value, const wchar_t* key, const wchar_t* defaultValue, int writeBack) {
  std::optional<RunCopy>& run = ActiveRun();
  if (!run || !run->loaded) CopyTemplateIfMissing();
  ReadCache& cache = Cache();
  const std::filesystem::path& file = CurrentFile(cache);
  RunCopy* copy = run ? &*run : nullptr;
  if (copy && !copy->loaded) {
    copy->file = file;
    copy->read = FileBytes(file);
    copy->copy.bytes = copy->read;
    copy->loaded = true;
  }
  // A key of another folder's file is read and written as outside a run.
  if (copy && copy->file != file) copy = nullptr;
  const wchar_t* keyName = key ? key : L"";
  const wchar_t* fallback = defaultValue ? defaultValue : L"";
  const std::string section = kvq::WideToAnsi(kvq::services::kDesignControlSection);
  const std::string keyAnsi = kvq::WideToAnsi(keyName);
  KeyAnswers& keys = copy ? copy->copy : FileAsItIs(cache, file);
  const std::optional<std::string> stored = keys.StoredValue(section, keyAnsi);
  if (!stored) {
    // Only an absent key is written back: a stored one stays exactly as the engineer wrote it.
    value = fallback;
    if (!writeBack) return value;
    const std::string written = kvq::WideToAnsi(fallback);
    if (!copy) {
      if (!kvq::WritePrivateProfileStringAt(section.c_str(), keyAnsi.c_str(), written.c_str(), file))
        ReportNotWritten(keyName);
    } else if (std::optional<std::string> next =
                   kvq::PrivateProfileWithString(keys.bytes, section.c_str(), keyAnsi.c_str(), written.c_str())) {
      keys.WrittenBack(std::move(*next));
      copy->writtenBack.push_back({keyAnsi, written, keyName});
    } else {
      ReportNotWritten(keyName);
    }
    return value;
  }
  if (std::optional<std::wstring> decoded = DecodeValue(*stored)) {
    value = std::move(*decoded);
  } else {
    ReportProblem(kStrDesignControlValueUnreadable, kvq::services::kDesignControlFile, keyName, fallback);
    value = fallback;
  }
  return value;
}

const wchar_t* GetPrjShortName() {
  static wchar_t name[kProjectNameChars];
  int capacity = kProjectNameChars;
  name[0] = L'\0';
  kvqGetPrjName(name, &capacity);
  name[kProjectNameChars - 1] = L'\0';
  // The host may give the name with its folder, in Windows or in local form.
  const wchar_t* lastSeparator = nullptr;
  for (const wchar_t* at = name; *at; ++at)
    if (*at == L'\\' || *at == L'/') lastSeparator = at;
  if (lastSeparator) {
    std::size_t rest = std::wcslen(lastSeparator + 1);
    std::copy_n(lastSeparator + 1, rest + 1, name);
  }
  return name;
}

namespace kvq::services {

std::span<const DesignControlKey> KnownDesignControlKeys() { return kKnownKeys; }

DesignControlRun::DesignControlRun() : owner_(!ActiveRun()) {
  if (owner_) ActiveRun().emplace();
}

// The defaults go into the file as it is now, each where it is still absent, so that an edit the
// engineer saved during the run stays; a file still as the run read it takes the run's copy, which
// is what that gives.
DesignControlRun::~DesignControlRun() {
  if (!owner_) return;
  std::optional<RunCopy>& run = ActiveRun();
  if (!run->writtenBack.empty()) {
    const std::string section = kvq::WideToAnsi(kDesignControlSection);
    const std::string current = FileBytes(run->file);
    std::string next = current == run->read ? run->copy.bytes : current;
    if (current != run->read)
      for (const WrittenBack& key : run->writtenBack)
        if (!kvq::PrivateProfileValueIn(next, section.c_str(), key.key.c_str()))
          if (auto written = kvq::PrivateProfileWithString(next, section.c_str(), key.key.c_str(), key.value.c_str()))
            next = std::move(*written);
    if (next != current && !kvq::ReplaceFileContent(run->file, next))
      for (const WrittenBack& key : run->writtenBack) ReportNotWritten(key.name.c_str());
  }
  run.reset();
}

const wchar_t* DesignControlKeyDefault(const wchar_t* key) {
  if (!key) return nullptr;
  auto found = std::find_if(kKnownKeys.begin(), kKnownKeys.end(),
                            [key](const DesignControlKey& known) { return std::wcscmp(known.key, key) == 0; });
  return found == kKnownKeys.end() ? nullptr : found->defaultValue;
}

}  // namespace kvq::services
