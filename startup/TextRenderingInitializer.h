#pragma once
// The text-rendering component asks the engine's resource loading for its settings, fonts, sprite
// assets and its fonts' materials by path. The game keeps these in the content catalogue instead,
// so at start its own provider becomes the engine's resource-loading override.
//
// TextRenderingResourcesAPI::Load(path, type), in this order:
//   1. while one of its own loads is waited for: the default loading
//   2. the settings type: the catalogue asset whose key is `path` (load by key)
//   3. a font or sprite asset: lookup
//   4. a material under the settings' default font-asset path (ordinal prefix): lookup
//   5. anything else: the default loading
// Lookup: TextNameHash of the path's file name without extension (folders play no part); the table
//   is filled at the first lookup and never again; a hash found: load by key; else none.
// Load by key: start the load, keep the handle (ReleaseOperations releases them), wait for it at
//   once (blocking the main thread), answer the asset (a failed load: none, logged).
// Filling: the locations labelled "glf_fonts" and "glf_sprites" are queried and waited for; then the
//   fonts (".asset"), the materials (".mat") of the font locations and the sprite assets (".asset")
//   of the sprite locations, each of exactly its type and extension (case ignored), are added under
//   their name hash; a hash already present keeps the earlier entry and is logged as an error on
//   the Assets channel (0x200000) with the key, its type and the required type. Both query results
//   are released.
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/AsyncOperationHandle.h"
#include "engine/content/ContentDelivery.h"
#include "engine/content/ResourcesAPI.h"

namespace VNT::Startup {

// The text component's name hash: h = (h × 33) xor c over the UTF-16 code units of `name` (given in
// UTF-8), from 0, with 32-bit wrap-around.
std::uint32_t TextNameHash(std::string_view name);

class TextRenderingResourcesAPI : public Engine::ResourcesAPI {
 public:
  std::shared_ptr<void> Load(const std::string& path, Engine::TypeId type) override;
  void ReleaseOperations();

  bool locationsFilled() const noexcept { return _filled; }
  std::size_t locationCount() const noexcept { return _locations.size(); }
  std::size_t operationCount() const noexcept { return _operations.size(); }

 private:
  std::shared_ptr<void> Lookup(const std::string& path);
  std::shared_ptr<void> LoadByKey(const std::string& key, Engine::TypeId type);
  void FillLocations();
  void AddGroup(const std::vector<Engine::ContentDelivery::ResourceLocation>& locations, Engine::TypeId requiredType,
                std::string_view requiredExtension);

  bool _isLoading = false;
  bool _filled = false;
  std::unordered_map<std::uint32_t, Engine::ContentDelivery::ResourceLocation> _locations;
  std::vector<Engine::AsyncOperationHandle<>> _operations;
};

class TextRenderingInitializer {
 public:
  // Once, when the application starts.
  static void InitializeRuntime();
  static void RegisterAPI();
  static const std::shared_ptr<TextRenderingResourcesAPI>& api() noexcept { return _api; }

 private:
  static inline std::shared_ptr<TextRenderingResourcesAPI> _api;
};

}  // namespace VNT::Startup
