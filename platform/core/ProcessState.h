#pragma once
// The state a process keeps between commands (the journal, the script, the drawing, the building
// model, the module's stores and switches) put back to what a freshly started host has, in one
// call. Each owner of such state registers how to reset it; tests reset before every test.
#include <functional>
#include <string>

namespace kvq::core {

// When a reset runs relative to the others: stores that are built on the host's state go first.
enum class ResetOrder {
  kModule = 0,    // the module's stores, switches and hooks
  kHost = 1,      // the host's drawing, command table state, building model
  kPlatform = 2,  // script answers and settings of the platform stand-ins
  kJournal = 3,   // the journal last, so that what the other resets recorded is gone too
};

// A reset registered for the life of the object (static objects in the owners' files).
class ResetRegistration {
 public:
  ResetRegistration(std::wstring name, ResetOrder order, std::function<void()> reset);
  ~ResetRegistration();
  ResetRegistration(const ResetRegistration&) = delete;
  ResetRegistration& operator=(const ResetRegistration&) = delete;
};

// Runs every registered reset, by order, then by registration.
void ResetProcessState();

}  // namespace kvq::core
