#pragma once
// A typed reference to an asset of the content-delivery system by its GUID, optionally to one
// sub-object of it (a sprite of an atlas): what designer data stores in place of a direct reference.
//
//   AssetReferenceT<Texture2D> background("3f2a9c…");
//   auto handle = background.LoadAssetAsync();    // owned by the reference
//   co_await handle.Task();
//   background.Asset();                           // the loaded asset while the load is held
//   background.ReleaseAsset();
//
// A reference holds at most one load of its own: loading again while that load is valid is an
// InvalidOperationException; ReleaseAsset with nothing loaded does nothing. Destroying a reference
// releases nothing. Main thread only.
#include <memory>
#include <string>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentDelivery.h"

namespace Engine {

class AssetReference {
 public:
  AssetReference() = default;
  explicit AssetReference(std::string guid) : guid_(std::move(guid)) {}
  virtual ~AssetReference() = default;

  const std::string& AssetGUID() const noexcept { return guid_; }
  const std::string& SubObjectName() const noexcept { return subObjectName_; }
  void SetSubObjectName(std::string name) { subObjectName_ = std::move(name); }
  // The key it loads: the GUID, or "<GUID>[<sub-object>]".
  std::string RuntimeKey() const { return subObjectName_.empty() ? guid_ : guid_ + "[" + subObjectName_ + "]"; }
  bool RuntimeKeyIsValid() const noexcept { return !guid_.empty(); }

  template <class T>
  AsyncOperationHandle<T> LoadAssetAsync() {
    if (handle_.IsValid())
      throw InvalidOperationException("Attempting to load AssetReference that has already been loaded. Handle is exposed "
                                      "through getter OperationHandle");
    auto handle = ContentDelivery::LoadAssetAsync<T>(RuntimeKey());
    handle_ = handle;
    loadedType_ = TypeOf<T>();
    return handle;
  }
  // A new instance; the reference does not own it (release it with ContentDelivery::ReleaseInstance).
  template <class T>
  AsyncOperationHandle<T> InstantiateAsync() const {
    return ContentDelivery::InstantiateAsync<T>(RuntimeKey());
  }
  // Releases the reference's own load, when it holds a valid one.
  void ReleaseAsset() {
    if (handle_.IsValid()) handle_.Release();
    handle_ = {};
  }

  const AsyncOperationHandle<>& OperationHandle() const noexcept { return handle_; }
  bool IsValid() const noexcept { return handle_.IsValid(); }
  bool IsDone() const noexcept { return handle_.IsDone(); }
  // The loaded asset of the reference's own load, or nullptr.
  template <class T>
  std::shared_ptr<T> Asset() const {
    if (!handle_.IsValid() || handle_.Operation()->status != AsyncOperationStatus::Succeeded) return nullptr;
    if (loadedType_ != TypeOf<T>()) throw InvalidCastException();
    return std::static_pointer_cast<T>(handle_.Operation()->result);
  }

 private:
  std::string guid_;
  std::string subObjectName_;
  AsyncOperationHandle<> handle_;
  TypeId loadedType_ = nullptr;
};

template <class T>
class AssetReferenceT : public AssetReference {
 public:
  using AssetReference::AssetReference;
  AsyncOperationHandle<T> LoadAssetAsync() { return AssetReference::LoadAssetAsync<T>(); }
  AsyncOperationHandle<T> InstantiateAsync() const { return AssetReference::InstantiateAsync<T>(); }
  std::shared_ptr<T> Asset() const { return AssetReference::Asset<T>(); }
};

}  // namespace Engine
