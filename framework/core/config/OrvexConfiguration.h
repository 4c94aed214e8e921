#pragma once
#include <memory>

#include "engine/base/TypeName.h"
#include "framework/core/config/ConfigAssetRegistry.h"

namespace Orvex::Core {

// An asset reached through a static accessor, loaded on first use by its type's short name.
template <class T>
class OrvexConfiguration : public BaseConfigAsset {
 public:
  // The asset, or null when no asset could be loaded (the next access tries again).
  static std::shared_ptr<T> instance() {
    auto& stored = Storage();
    if (!stored) stored = std::dynamic_pointer_cast<T>(ConfigAssetRegistry::Load(Engine::ShortTypeName<T>()));
    return stored;
  }

 private:
  static std::shared_ptr<T>& Storage() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};

}  // namespace Orvex::Core
