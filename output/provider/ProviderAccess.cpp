#include "output/provider/ProviderAccess.h"

#include "core/ProcessState.h"
#include "output/provider/CToQelmOld.h"
#include "output/provider/CToQelmSS.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace {

constexpr const char* kFeaDat = "fea.dat";
constexpr int kOldBrand = 0;

struct ProviderState {
  std::optional<int> brand;  // CheckFeaDatBrand on the first FP call
  std::unique_ptr<CToQelmOld> old;
  std::unique_ptr<CToQelmSS> recordSet;
};

ProviderState& State() {
  static ProviderState state;
  return state;
}

// A fresh provider read from the current folder becomes the class's current one; the one it
// replaces goes.
template <class Provider>
Provider* Replace(std::unique_ptr<Provider>& current) {
  current = std::make_unique<Provider>();
  return current.get();
}

template <class Provider>
Provider* CurrentOrMade(std::unique_ptr<Provider>& current) {
  return current ? current.get() : Replace(current);
}

// Module unload in tests: the providers go and the brand is decided anew.
const kvq::core::ResetRegistration kResetProviders(L"design-data providers", kvq::core::ResetOrder::kModule,
                                                   [] { State() = ProviderState(); });

}  // namespace

int CheckFeaDatBrand() {
  std::error_code error;
  if (!std::filesystem::is_regular_file(kFeaDat, error)) return -1;
  std::ifstream file(kFeaDat, std::ios::binary);
  if (!file) return -1;
  std::string firstLine;
  std::getline(file, firstLine);
  return firstLine.find("KVQ") != std::string::npos ? 1 : 0;
}

CToQelmOld* GetToQelmOld() { return CurrentOrMade(State().old); }
CToQelmSS* GetToQelmSS() { return CurrentOrMade(State().recordSet); }

extern "C" CToQelm* FP() {
  ProviderState& state = State();
  if (!state.brand) state.brand = CheckFeaDatBrand();
  if (*state.brand == kOldBrand) return GetToQelmOld();
  return GetToQelmSS();
}

// Nothing of this object is used once Replace has run: it may be the one replaced.
void CToQelmOld::Reload() { Replace(State().old); }
void CToQelmSS::Reload() { Replace(State().recordSet); }

namespace kvq::output {

namespace {
std::function<CPDataSS*()>& ModelSource() {
  static std::function<CPDataSS*()> source;
  return source;
}
}  // namespace

void SetProviderModel(std::function<CPDataSS*()> model) { ModelSource() = std::move(model); }

CPDataSS* ProviderModel() { return ModelSource() ? ModelSource()() : nullptr; }

}  // namespace kvq::output
