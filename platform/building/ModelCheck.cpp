#include "building/ModelCheck.h"

#include "core/ProcessState.h"

#include "host/CommandFunc.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/Format.h"

namespace {

struct ModelCheckState {
  std::vector<StructModelCheck::SYME> entries;
  StructModelCheck::CustomErrNameFunc nameFunc = nullptr;
  int mode = 0;
  int shownMode = 0;
  kvqhost::NaturalFloorTableSource floorTable = nullptr;
};

ModelCheckState& CheckState() {
  static ModelCheckState state;
  return state;
}

const kvq::core::ResetRegistration kResetModelCheck(L"model check", kvq::core::ResetOrder::kHost, [] {
  ModelCheckState& state = CheckState();
  state.entries.clear();
  state.nameFunc = nullptr;
  state.mode = state.shownMode = 0;
});

std::wstring EntryLine(const StructModelCheck::SYME& entry) {
  return kvq::FormatWide(L"%d\t%s\t%d\t%d\t%d\t%d", entry.errorCode,
                         kvqhost::ModelCheckErrName(entry.errorCode).c_str(), entry.standardFloor, entry.elementKind,
                         entry.elementNumber, entry.elementId);
}

}  // namespace

namespace StructModelCheck {

void AddErr(const SYME& entry) { CheckState().entries.push_back(entry); }
void SetCustomErrNameFunc(CustomErrNameFunc nameFunc) { CheckState().nameFunc = nameFunc; }
void SetCheckMode(int mode) { CheckState().mode = mode; }
void Clear() { CheckState().entries.clear(); }

bool Save() {
  std::wstring text = L"# code\tname\tstandard floor\tkind\tnumber\tid\n";
  for (const std::wstring& line : kvqhost::ModelCheckListLines()) text += line + L"\n";
  std::string error;
  if (kvq::ReplaceFileContent("modelcheck.txt", kvq::WideToUtf8(text), &error)) return true;
  kvqhost::ReportFileNotWritten(L"modelcheck.txt", kvq::Utf8ToWide(error));
  return false;
}

void ShowCheck(int mode) { CheckState().shownMode = mode; }
// The host's own checks of the model are not part of this stand-in: they add no entries.
void Check() {}
void CloseCheckBar() { CheckState().shownMode = 0; }

}  // namespace StructModelCheck

namespace kvqhost {

const std::vector<StructModelCheck::SYME>& ModelCheckEntries() { return CheckState().entries; }
int ModelCheckMode() { return CheckState().mode; }
int ModelCheckShownMode() { return CheckState().shownMode; }

std::wstring ModelCheckErrName(int errorCode) {
  const wchar_t* name = CheckState().nameFunc ? CheckState().nameFunc(errorCode) : nullptr;
  return name ? name : L"";
}

std::vector<std::wstring> ModelCheckListLines() {
  std::vector<std::wstring> lines;
  for (const StructModelCheck::SYME& entry : CheckState().entries) lines.push_back(EntryLine(entry));
  return lines;
}

void PrintModelCheckList(std::FILE* out) {
  if (!out) return;
  std::fprintf(out, "model check: %zu entries\n", CheckState().entries.size());
  for (const std::wstring& line : ModelCheckListLines()) std::fprintf(out, "  %s\n", kvq::WideToUtf8(line).c_str());
}

void SetNaturalFloorTableSource(NaturalFloorTableSource source) { CheckState().floorTable = source; }

std::span<const int> NaturalFloorTable() { return CheckState().floorTable ? CheckState().floorTable() : std::span<const int>(); }

}  // namespace kvqhost
