#include "model/ElementTypeCode.h"

#include "model/AnalysisHost.h"
#include "model/AnalysisObject.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

using namespace kvq::model;

namespace {

struct ClassKind {
  const char* className;
  int32_t code;
};

// In the order the names are compared.
constexpr ClassKind kClassKinds[] = {
    {"CPSB", kSlabTypeCode},  {"CPJD", kNodeTypeCode},   {"CPWA", kWallTypeCode},
    {"CPBR", kBraceTypeCode}, {"CPCL", kColumnTypeCode}, {"CPBE", kBeamTypeCode},
};

std::string RuntimeClassName(const CPObj& object) {
  const char* mangled = typeid(object).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                        &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

bool EqualNoCase(const std::string& a, const char* b) {
  std::string other(b);
  if (a.size() != other.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(other[i])) return false;
  }
  return true;
}

}  // namespace

namespace kvq::model {

int32_t KindCodeOf(const CPObj& object) {
  const std::string name = RuntimeClassName(object);
  for (const ClassKind& kind : kClassKinds) {
    if (EqualNoCase(name, kind.className)) return kind.code;
  }
  return kUnknownTypeCode;
}

}  // namespace kvq::model

int32_t ElementTypeCode(const CPObj& object) {
  const int32_t code = KindCodeOf(object);
  if (code == kUnknownTypeCode) AnalysisHost().ShowMessage(LoadResString(kStrUnhandledComponentLoad));
  return code;
}
