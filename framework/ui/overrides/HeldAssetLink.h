#pragma once
// HeldAssetLink<T>: a designer data file's direct reference to an asset by its content-delivery
// key. Reading it loads the asset within the call and keeps that load for as long as the link
// lives, so every holder of the key sees the very same object (overrides compare their targets
// by identity). A key that loads nothing is a FormatException naming the data file and the field.
// Main thread only.
#include <memory>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentDelivery.h"

namespace Orvex::UI {

template <class T>
class HeldAssetLink {
 public:
  HeldAssetLink() = default;
  HeldAssetLink(const HeldAssetLink&) = delete;
  HeldAssetLink& operator=(const HeldAssetLink&) = delete;
  ~HeldAssetLink() { Reset(); }

  // Loads `key` (releasing what was held); `origin` and `field` name it in errors.
  std::shared_ptr<T> Load(const std::string& key, const std::string& origin, const std::string& field) {
    Reset();
    auto handle = Engine::ContentDelivery::LoadAssetAsync<T>(key);
    std::shared_ptr<T> asset;
    try {
      asset = handle.WaitForCompletion();
    } catch (const std::exception& error) {
      handle.Release();
      throw Engine::FormatException("Asset " + origin + ": " + field + " '" + key + "' loads nothing (" + error.what() + ").");
    }
    handle_ = handle;
    return asset;
  }
  void Reset() {
    if (handle_.IsValid()) handle_.Release();
    handle_ = {};
  }

 private:
  Engine::AsyncOperationHandle<T> handle_;
};

}  // namespace Orvex::UI
