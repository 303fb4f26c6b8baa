#include "host/PluginBase.h"

using namespace kvqhost;

PluginBase::PluginBase() = default;
PluginBase::~PluginBase() = default;

namespace {
template <class T>
const T& Args(void* data) {
  static const T empty{};
  return data ? *static_cast<const T*>(data) : empty;
}
}  // namespace

unsigned long PluginBase::EntryPoint(unsigned long reason, void* data) {
  switch (reason) {
    case kEventLoad: {
      const auto& a = Args<LoadArgs>(data);
      return OnLoad(a.host, a.flags);
    }
    case kEventUnload: return OnUnload();
    case kEventInit: return OnInit();
    case kEventTerm: return OnTerm();
    case kEventGetDescription:
      if (data) static_cast<TextAnswer*>(data)->text = OnGetDescription();
      return 0;
    case kEventGetPluginName:
      if (data) static_cast<TextAnswer*>(data)->text = GetPluginName();
      return 0;
    case kEventGetVersion: return static_cast<unsigned long>(GetVersion());
    case kEventRegisterCommands: RegisterCommands(); return 0;
    case kEventUnregisterCommands: return UnregisterCommands();
    case kEventRibbonSwitchInquire: {
      const auto& a = Args<SwitchArgs>(data);
      return OnRibbonSwitchInquire(a.from, a.to);
    }
    case kEventRibbonSwitching: {
      const auto& a = Args<SwitchArgs>(data);
      return OnRibbonSwitching(a.from, a.to);
    }
    case kEventModuleSwitched: {
      const auto& a = Args<SwitchArgs>(data);
      return OnModuleSwitched(a.from, a.to);
    }
    case kEventHostQuery: return OnHostQuery();
    case kEventFloorSelected: return OnFloorSelected(Args<FloorArgs>(data).index);
    case kEventSaveOnClose: return SaveOnClose(Args<NameArgs>(data).name);
    case kEventRespondPluginEvent: {
      const auto& a = Args<PluginEventArgs>(data);
      return OnRespondPluginEvent(a.name, a.code, a.data);
    }
    case kEventRibbonPageSwitched: {
      const auto& a = Args<SwitchArgs>(data);
      return OnRibbonPageSwitched(a.from, a.to);
    }
    case kEventCreatePackage: {
      const auto& a = Args<PackageArgs>(data);
      return OnCreatePackage(a.name, a.data);
    }
    case kEventProjectChanging: {
      const auto& a = Args<SwitchArgs>(data);
      return OnProjectChanging(a.from, a.to);
    }
    case kEventProjectChanged: {
      const auto& a = Args<SwitchArgs>(data);
      return OnProjectChanged(a.from, a.to);
    }
    case kEventProjectChangeCanceled: {
      const auto& a = Args<SwitchArgs>(data);
      return OnProjectChangeCanceled(a.from, a.to);
    }
    case kEventDocumentCreating: return OnDocumentCreating(static_cast<hoxDocData*>(data));
    case kEventDocumentCreated: return OnDocumentCreated(static_cast<hoxDocData*>(data));
    case kEventDocumentCreateCanceled: return OnDocumentCreateCanceled(static_cast<hoxDocData*>(data));
    case kEventDocumentDestroying: return OnDocumentDestroying(static_cast<hoxDocData*>(data));
    case kEventDocumentDestroyed: return OnDocumentDestroyed(static_cast<hoxDocData*>(data));
    case kEventDocumentSaving: return OnDocumentSaving(static_cast<hoxDocData*>(data));
    case kEventDocumentSaved: return OnDocumentSaved(static_cast<hoxDocData*>(data));
    case kEventDocumentToBeActive: return OnDocumentToBeActive(static_cast<hoxDocData*>(data));
    case kEventDocumentToBeDeactive: return OnDocumentToBeDeactive(static_cast<hoxDocData*>(data));
    case kEventDocumentActivated: return OnDocumentActivated(static_cast<hoxDocData*>(data));
    case kEventDocumentBecameCurrent: return OnDocumentBecameCurrent(static_cast<hoxDocData*>(data));
    default: return kUnknownEvent;
  }
}

unsigned long PluginBase::OnLoad(std::uint64_t, std::int64_t) { return 0; }
unsigned long PluginBase::OnUnload() { return 0; }
unsigned long PluginBase::OnInit() { return 0; }
unsigned long PluginBase::OnTerm() { return 0; }
const wchar_t* PluginBase::OnGetDescription() { return L""; }
const wchar_t* PluginBase::GetPluginName() { return L""; }
PluginBase* PluginBase::GetSelf() { return this; }
int PluginBase::GetVersion() { return 0; }
void PluginBase::RegisterCommands() {}
unsigned long PluginBase::UnregisterCommands() { return 0; }
unsigned long PluginBase::OnRibbonSwitchInquire(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnRibbonSwitching(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnModuleSwitched(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnHostQuery() { return 0; }
unsigned long PluginBase::OnFloorSelected(int) { return 0; }
unsigned long PluginBase::SaveOnClose(const wchar_t*) { return 0; }
unsigned long PluginBase::OnRespondPluginEvent(const wchar_t*, unsigned long, void*) { return 0; }
unsigned long PluginBase::OnRibbonPageSwitched(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnCreatePackage(const wchar_t*, void*) { return 0; }
HINSTANCE PluginBase::GetResourceInstance(unsigned short) const { return nullptr; }
unsigned long PluginBase::RegisterUserWndClasses() { return 0; }
unsigned long PluginBase::OnProjectChanging(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnProjectChanged(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnProjectChangeCanceled(const wchar_t*, const wchar_t*) { return 0; }
unsigned long PluginBase::OnDocumentCreating(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentCreated(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentCreateCanceled(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentDestroying(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentDestroyed(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentSaving(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentSaved(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentToBeActive(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentToBeDeactive(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentActivated(hoxDocData*) { return 0; }
unsigned long PluginBase::OnDocumentBecameCurrent(hoxDocData*) { return 0; }
