/*
 * Loads the plug-in library, finds its three entry functions and passes events to it. Load comes
 * first, then Identify, which asks for the name and version and sends the load and init events.
 * Unload, also run by the destructor, sends the closing events only if Identify succeeded.
 */
#include "PluginLoader.h"

#include "host/PluginBase.h"

#include <dlfcn.h>

namespace corehost {

PluginLoader::~PluginLoader() { Unload(); }

bool PluginLoader::Load(const std::string& path, std::string& error) {
  // RTLD_NOW makes an unresolved symbol fail here, with a message, instead of in the middle of a
  // command.
  library_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library_) {
    const char* why = dlerror();
    error = "cannot load the module " + path + ": " + (why ? why : "unknown reason");
    return false;
  }
  registry_ = reinterpret_cast<RegistryFn>(dlsym(library_, "kvqPluginRegistry"));
  vmclFn_ = reinterpret_cast<VmclFn>(dlsym(library_, "kvqVMCL"));
  entry_ = reinterpret_cast<EntryFn>(dlsym(library_, "kvqEntryPoint"));
  if (!registry_ || !vmclFn_ || !entry_) {
    error = "the module " + path + " lacks the plug-in entry functions";
    dlclose(library_);
    library_ = nullptr;
    return false;
  }
  return true;
}

// A refused registry call returns before any event is sent, so loaded_ stays false.
bool PluginLoader::Identify(std::string& error) {
  const wchar_t* name = nullptr;
  int reserved = 0;
  if (registry_(&version_, &reserved, &name) != 0 || !name) {
    error = "the module refused the registry call";
    return false;
  }
  name_ = name;
  vmcl_ = vmclFn_();
  kvqhost::LoadArgs load;
  entry_(kvqhost::kEventLoad, &load);
  entry_(kvqhost::kEventInit, nullptr);
  loaded_ = true;
  return true;
}

unsigned long PluginLoader::Send(unsigned long event, void* data) { return entry_ ? entry_(event, data) : 0; }

// The events must go out before dlclose, while the module's code is still mapped. Clearing loaded_
// and library_ makes a second call do nothing.
void PluginLoader::Unload() {
  if (loaded_) {
    entry_(kvqhost::kEventUnregisterCommands, nullptr);
    entry_(kvqhost::kEventTerm, nullptr);
    entry_(kvqhost::kEventUnload, nullptr);
    loaded_ = false;
  }
  if (library_) dlclose(library_);
  library_ = nullptr;
}

}  // namespace corehost
