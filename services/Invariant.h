#pragma once
// The two ways the module checks what it relies on.
//
// KVQ_VERIFY(condition, stringId, ...) checks input from outside (files, the host's model, the
// engineer's values): when the condition fails, the text of stringId from the string table,
// formatted with the arguments, goes into the log as an error, and the expression is false, so
// the caller can leave the input alone:  if (!KVQ_VERIFY(count >= 0, kStrBadCount, count)) return;
//
// KVQ_ASSERT(condition) checks the module's own invariants: when it fails, the running command is
// stopped with an InvariantBroken naming the place; the command table reports it and the host
// keeps running.
#include "win/WinTypes.h"

#include <stdexcept>
#include <string>

namespace kvq {

class InvariantBroken : public std::logic_error {
 public:
  InvariantBroken(const char* condition, const char* file, int line);
};

// Logs the string-table text of stringId with the arguments as an error; answers false.
bool VerifyFailed(UINT stringId, ...);

}  // namespace kvq

#define KVQ_VERIFY(condition, ...) ((condition) ? true : ::kvq::VerifyFailed(__VA_ARGS__))
#define KVQ_ASSERT(condition) \
  ((condition) ? static_cast<void>(0) : throw ::kvq::InvariantBroken(#condition, __FILE__, __LINE__))
