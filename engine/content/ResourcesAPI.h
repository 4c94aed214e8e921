#pragma once
// The engine's resource loading (assets shipped among the built-in resources, asked for by path and
// type) with one installable override. Whoever loads a built-in resource calls
// ResourcesAPI::LoadResource, which asks the installed override, else the default loading.
//
//   ResourcesAPI::RegisterBuiltIn("Fonts/Default", TypeOf<FontAsset>(), [] { return font; });
//   ResourcesAPI::SetOverrideAPI(std::make_shared<MyResources>());   // MyResources : ResourcesAPI
//   auto font = ResourcesAPI::LoadResource("Fonts/Default", TypeOf<FontAsset>());
//
// An override answers by overriding Load and hands what it does not serve to the base Load (the
// default loading: the built-in resource registered under exactly that path and type, else none).
// Main thread.
#include <functional>
#include <memory>
#include <string>

#include "engine/base/TypeName.h"

namespace Engine {

class ResourcesAPI {
 public:
  virtual ~ResourcesAPI() = default;

  // The default loading; overrides call it for what they leave to the engine.
  virtual std::shared_ptr<void> Load(const std::string& path, TypeId type);

  static void SetOverrideAPI(std::shared_ptr<ResourcesAPI> api);
  static std::shared_ptr<ResourcesAPI> overrideAPI();
  // Through the override when one is installed, else the default loading.
  static std::shared_ptr<void> LoadResource(const std::string& path, TypeId type);
  template <class T>
  static std::shared_ptr<T> LoadResource(const std::string& path) {
    return std::static_pointer_cast<T>(LoadResource(path, TypeOf<T>()));
  }

  static void RegisterBuiltIn(std::string path, TypeId type, std::function<std::shared_ptr<void>()> factory);
  // Forgets the built-in resources and the override (tests).
  static void Reset();
};

}  // namespace Engine
