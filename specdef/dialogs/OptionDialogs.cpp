#include "specdef/dialogs/OptionDialogs.h"

namespace {
constexpr int kFirstCheck = 1033;
constexpr int kSecondCheck = 1034;
constexpr int kScopeRadio = 1021;
}  // namespace

void CDlgAutoCombBeamOption::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kFirstCheck, removeExisting);
  DDX_Check(dx, kSecondCheck, subBeamsOnly);
}

void CDlgBeamHingeAuto::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Check(dx, kFirstCheck, concreteBeams);
  DDX_Check(dx, kSecondCheck, steelBeams);
  DDX_Radio(dx, kScopeRadio, scope);
}

void CDlgJZOption::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, kScopeRadio, scope);
}
