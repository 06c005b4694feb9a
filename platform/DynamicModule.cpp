// What DynamicModule does the same way on every system: ownership of the handle.
#include "platform/DynamicModule.h"

#include <utility>

namespace lumora::platform {

DynamicModule::~DynamicModule() { Release(); }

DynamicModule::DynamicModule(DynamicModule&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}

DynamicModule& DynamicModule::operator=(DynamicModule&& other) noexcept {
  if (this != &other) {
    Release();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

}  // namespace lumora::platform
