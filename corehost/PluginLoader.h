#pragma once
// Loads the module as the host application loads a plug-in: the library, its registry call, and
// the life-cycle events through its entry point.
#include <string>

namespace corehost {

class PluginLoader {
 public:
  PluginLoader() = default;
  ~PluginLoader();
  PluginLoader(const PluginLoader&) = delete;
  PluginLoader& operator=(const PluginLoader&) = delete;

  // Opens the library and finds its entry functions; false and a message when it cannot.
  bool Load(const std::string& path, std::string& error);
  // The registry call: false when the plug-in refuses it.
  bool Identify(std::string& error);
  // Sends a life-cycle event to the plug-in's entry point.
  unsigned long Send(unsigned long event, void* data);
  // Unregisters, terminates and unloads the plug-in.
  void Unload();

  const std::wstring& name() const { return name_; }
  int version() const { return version_; }
  int vmcl() const { return vmcl_; }

 private:
  using RegistryFn = unsigned long (*)(int*, int*, const wchar_t**);
  using VmclFn = int (*)();
  using EntryFn = unsigned long (*)(unsigned long, void*);

  void* library_ = nullptr;
  RegistryFn registry_ = nullptr;
  VmclFn vmclFn_ = nullptr;
  EntryFn entry_ = nullptr;
  std::wstring name_;
  int version_ = 0;
  int vmcl_ = 0;
  bool loaded_ = false;
};

}  // namespace corehost
