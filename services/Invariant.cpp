#include "services/Invariant.h"

#include "services/LogManager.h"
#include "resources/StringTable.h"

#include <cstdarg>

namespace kvq {

namespace {
std::string Describe(const char* condition, const char* file, int line) {
  return std::string(file) + ":" + std::to_string(line) + ": " + condition;
}
}  // namespace

InvariantBroken::InvariantBroken(const char* condition, const char* file, int line)
    : std::logic_error(Describe(condition, file, line)) {}

bool VerifyFailed(UINT stringId, ...) {
  CString format = LoadResString(stringId);
  va_list args;
  va_start(args, stringId);
  GetLogManager()->LogV(KVQLogNS::ERRO, format.GetString(), args);
  va_end(args);
  return false;
}

}  // namespace kvq
