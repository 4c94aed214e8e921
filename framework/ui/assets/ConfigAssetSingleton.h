#pragma once
// ConfigAssetSingleton<T>: a configuration asset (derived as `class T : public
// ConfigAssetSingleton<T>`) reached through the static `instance()`. The first read loads the asset
// whose key is T's short type name through the content-delivery system and blocks until it is
// there; later reads return that object, whose load is kept for the process. A failing load is
// released, stores nothing and reaches the caller, so the next read tries again. Main thread only.
#include <memory>

#include "engine/base/TypeName.h"
#include "engine/content/ContentDelivery.h"
#include "framework/core/config/BaseConfigAsset.h"

namespace Orvex::UI {

template <class T>
class ConfigAssetSingleton : public Core::BaseConfigAsset {
 public:
  static std::shared_ptr<T> instance() {
    if (_instance) return _instance;
    auto handle = Engine::ContentDelivery::LoadAssetAsync<T>(Engine::ShortTypeName<T>());
    try {
      _instance = handle.WaitForCompletion();
    } catch (...) {
      handle.Release();
      throw;
    }
    return _instance;
  }

 protected:
  static inline std::shared_ptr<T> _instance;
};

}  // namespace Orvex::UI
