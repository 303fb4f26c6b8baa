#include "building/ParameterDialogs.h"

#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "mfc/Dialog.h"

#include <map>
#include <string>
#include <variant>

namespace {

constexpr int kIntParameter = 1;
constexpr int kFloatParameter = 2;

class ParameterDialog : public CDialog {
 public:
  explicit ParameterDialog(UINT templateId) : CDialog(templateId) {}

  // The values typed in are taken and, when one of them changes a parameter, saved into the
  // project's parameter file at once, as the host does (a failed save is reported as a file not
  // written; the values still hold for the session).
  void OnOK() override {
    if (!UpdateData(TRUE)) return;
    bool changed = false;
    for (const auto& [number, value] : entered_) {
      const PvelRecord before = *kvqGetPvel(number);
      std::visit([n = number](auto v) { kvqSetPvel(n, v); }, value);
      const PvelRecord& after = *kvqGetPvel(number);
      changed = changed || after.kind != before.kind || after.value != before.value;
    }
    if (changed) kvqPvelSave();
    EndDialog(IDOK);
  }

 protected:
  // Only on save: the fields start empty and show nothing of the parameters.
  void DoDataExchange(CDataExchange* dx) override {
    if (!dx->m_bSaveAndValidate) return;
    entered_.clear();
    for (const auto& [id, control] : controls()) {
      if (control.text.empty()) continue;
      const int number = static_cast<int>(id);
      const int kind = kvqGetPvel(number)->kind;
      if (kind == kFloatParameter) {
        float value = 0.0f;
        DDX_Text(dx, number, value);
        entered_[number] = value;
      } else if (kind == kIntParameter || kind == 0) {
        int value = 0;
        DDX_Text(dx, number, value);
        entered_[number] = value;
      } else {
        dx->Fail(id, L"参数" + std::to_wstring(number) + L"是表格，不能在此输入。");
      }
      if (dx->failed()) return;
    }
  }

 private:
  std::map<int, std::variant<int, float>> entered_;
};

int ShowParameterDialog(UINT templateId) {
  ParameterDialog dialog(templateId);
  return static_cast<int>(dialog.DoModal());
}

}  // namespace

int kvqShowParaDlg(int page) {
  kvqhost::RecordCall(L"kvqShowParaDlg(" + std::to_wstring(page) + L")");
  return ShowParameterDialog(kAnalysisParameterDialog);
}

int kvqShowParaDlgEur() {
  kvqhost::RecordCall(L"kvqShowParaDlgEur()");
  return ShowParameterDialog(kEurocodeParameterDialog);
}
