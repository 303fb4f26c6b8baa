#pragma once
// The host's plug-in base. The host reaches a plug-in only through its exported entry point, with
// an event code and a pointer to the event's arguments; EntryPoint turns that into a call of the
// virtual operation for the event. The base answers 0 to everything it is not told otherwise.
#include "win/WinTypes.h"

#include <cstdint>

struct hoxDocData;

namespace kvqhost {

// Event codes passed to the plug-in's entry point. The host chooses them; the plug-in only
// forwards them to PluginBase::EntryPoint.
enum PluginEvent : unsigned long {
  kEventLoad = 1,
  kEventUnload,
  kEventInit,
  kEventTerm,
  kEventGetDescription,
  kEventRegisterCommands,
  kEventUnregisterCommands,
  kEventRibbonSwitchInquire,
  kEventRibbonSwitching,
  kEventModuleSwitched,
  kEventHostQuery,
  kEventFloorSelected,
  kEventSaveOnClose,
  kEventRespondPluginEvent,
  kEventRibbonPageSwitched,
  kEventCreatePackage,
  kEventProjectChanging,
  kEventProjectChanged,
  kEventProjectChangeCanceled,
  kEventDocumentCreating,
  kEventDocumentCreated,
  kEventDocumentCreateCanceled,
  kEventDocumentDestroying,
  kEventDocumentDestroyed,
  kEventDocumentSaving,
  kEventDocumentSaved,
  kEventDocumentToBeActive,
  kEventDocumentToBeDeactive,
  kEventDocumentActivated,
  kEventDocumentBecameCurrent,
  kEventGetPluginName,
  kEventGetVersion,
};

// Argument blocks of the events that carry arguments.
struct LoadArgs {
  std::uint64_t host = 0;
  std::int64_t flags = 0;
};
struct SwitchArgs {  // module, ribbon and project switches: from, to
  const wchar_t* from = nullptr;
  const wchar_t* to = nullptr;
};
struct FloorArgs {
  int index = 0;
};
struct NameArgs {  // SaveOnClose
  const wchar_t* name = nullptr;
};
struct PluginEventArgs {
  const wchar_t* name = nullptr;
  unsigned long code = 0;
  void* data = nullptr;
};
struct PackageArgs {
  const wchar_t* name = nullptr;
  void* data = nullptr;
};
// Answer block of the events that return a text (description, plug-in name).
struct TextAnswer {
  const wchar_t* text = nullptr;
};

// Result of EntryPoint for an event code the base does not know.
constexpr unsigned long kUnknownEvent = 0x20000001;

}  // namespace kvqhost

class PluginBase {
 public:
  PluginBase();
  virtual ~PluginBase();
  virtual unsigned long EntryPoint(unsigned long reason, void* data);
  virtual unsigned long OnLoad(std::uint64_t host, std::int64_t flags);
  virtual unsigned long OnUnload();
  virtual unsigned long OnInit();
  virtual unsigned long OnTerm();
  virtual const wchar_t* OnGetDescription();
  virtual const wchar_t* GetPluginName();
  virtual PluginBase* GetSelf();
  virtual int GetVersion();
  virtual void RegisterCommands();
  virtual unsigned long UnregisterCommands();
  virtual unsigned long OnRibbonSwitchInquire(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnRibbonSwitching(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnModuleSwitched(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnHostQuery();
  virtual unsigned long OnFloorSelected(int index);
  virtual unsigned long SaveOnClose(const wchar_t* name);
  virtual unsigned long OnRespondPluginEvent(const wchar_t* name, unsigned long code, void* data);
  virtual unsigned long OnRibbonPageSwitched(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnCreatePackage(const wchar_t* name, void* data);
  virtual HINSTANCE GetResourceInstance(unsigned short language) const;
  virtual unsigned long RegisterUserWndClasses();
  virtual unsigned long OnProjectChanging(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnProjectChanged(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnProjectChangeCanceled(const wchar_t* from, const wchar_t* to);
  virtual unsigned long OnDocumentCreating(hoxDocData* doc);
  virtual unsigned long OnDocumentCreated(hoxDocData* doc);
  virtual unsigned long OnDocumentCreateCanceled(hoxDocData* doc);
  virtual unsigned long OnDocumentDestroying(hoxDocData* doc);
  virtual unsigned long OnDocumentDestroyed(hoxDocData* doc);
  virtual unsigned long OnDocumentSaving(hoxDocData* doc);
  virtual unsigned long OnDocumentSaved(hoxDocData* doc);
  virtual unsigned long OnDocumentToBeActive(hoxDocData* doc);
  virtual unsigned long OnDocumentToBeDeactive(hoxDocData* doc);
  virtual unsigned long OnDocumentActivated(hoxDocData* doc);
  virtual unsigned long OnDocumentBecameCurrent(hoxDocData* doc);

  PluginBase(const PluginBase&) = delete;
  PluginBase& operator=(const PluginBase&) = delete;
};
