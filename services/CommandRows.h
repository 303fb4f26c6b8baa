#pragma once
// A row of the module's command table: the command's name, its handler, the host's flags for it
// and its place in the host's command list (from 1). Each subsystem lists the rows of its own
// commands; the frame registers all of them by place.
#include "host/CommandFunc.h"

#include <span>

namespace kvq {

// The host's flags of a command (their meaning belongs to the host).
constexpr unsigned int kCommandFlagsPlain = 0x1000000;
constexpr unsigned int kCommandFlagsExtended = 0x1800000;

struct CommandRow {
  int place;
  const wchar_t* name;
  CommandHandler handler;
  const wchar_t* handlerName;
  unsigned int flags;
};

using CommandRows = std::span<const CommandRow>;

// Runs a command's handler; a failure it throws stops the command, is reported on the command line
// and in the log, and is handed to the host, which keeps running.
void RunGuarded(CommandHandler handler);

template <CommandHandler Handler>
void GuardedCommand() {
  RunGuarded(Handler);
}

}  // namespace kvq

// A row whose handler, named by the code that handles it, runs guarded.
#define KVQ_COMMAND(place, name, handler, flags) \
  ::kvq::CommandRow { place, name, &::kvq::GuardedCommand<&handler>, L## #handler, flags }
