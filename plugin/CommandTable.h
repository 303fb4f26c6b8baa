#pragma once
// The module's command table and its registration with the host.
#include "host/CommandFunc.h"

#include <span>

namespace kvqframe {

// The host's flags of a command (their meaning belongs to the host).
constexpr unsigned int kCommandFlagsPlain = 0x1000000;
constexpr unsigned int kCommandFlagsExtended = 0x1800000;

struct CommandRow {
  const wchar_t* name;
  CommandHandler handler;
  unsigned int flags;
};

// The 301 commands in registration order.
std::span<const CommandRow> ModuleCommandTable();

}  // namespace kvqframe
