#pragma once
// The slot of a process-wide store of the module: the store is made empty on first use, can be
// freed (the next use makes a new one), and is dropped when the process state is reset.
#include "core/ProcessState.h"

#include <memory>

namespace kvq::services {

template <class Store>
class StoreSlot {
 public:
  explicit StoreSlot(const wchar_t* name) : reset_(name, kvq::core::ResetOrder::kModule, [this] { store_.reset(); }) {}
  StoreSlot(const StoreSlot&) = delete;
  StoreSlot& operator=(const StoreSlot&) = delete;

  Store* Get() {
    if (!store_) store_ = std::make_unique<Store>();
    return store_.get();
  }
  bool Exists() const { return store_ != nullptr; }
  void Free() { store_.reset(); }

 private:
  std::unique_ptr<Store> store_;
  kvq::core::ResetRegistration reset_;
};

}  // namespace kvq::services
