#pragma once
// A typed asset reference that can hand back its asset synchronously: GetAsset() returns the
// reference's loaded asset, or loads it and blocks the frame until it is there. The loaded asset
// stays owned by the reference. Main thread only.
#include <memory>
#include <string>

#include "engine/content/AssetReference.h"
#include "engine/ui/Sprite.h"

namespace Orvex::UI {

template <class T>
class OrvexAssetReferenceT : public Engine::AssetReferenceT<T> {
 public:
  using Engine::AssetReferenceT<T>::AssetReferenceT;

  std::shared_ptr<T> GetAsset() {
    const auto& handle = this->OperationHandle();
    if (handle.IsValid()) {
      if (auto asset = this->Asset()) return asset;
      Engine::AsyncOperationHandle<T>(handle.Operation()).WaitForCompletion();
      return this->Asset();
    }
    return this->LoadAssetAsync().WaitForCompletion();
  }
};

class OrvexSpriteAssetReference : public OrvexAssetReferenceT<Engine::Sprite> {
 public:
  using OrvexAssetReferenceT<Engine::Sprite>::OrvexAssetReferenceT;
};

}  // namespace Orvex::UI
