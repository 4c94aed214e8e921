#pragma once
// The game's look of franchises (VNT.Content.Presentation): a franchise style gives a logo in two
// sizes and four colours under a style id. A franchise's logo is a collectible whose definition
// carries a CollectibleFranchiseStyleMetadata pointing at its style, so every screen reaches a
// franchise's logo and colours through the collectible.
//
// FranchiseStyleCollection (data file: "items" as style keys or inline styles, "fallbackDefinition"
// a style key, "_maxDefaultStyleId"; a key named in both is one object):
//   GetByFranchiseStyleId(id)  the style of that id, else the fallback; the lookup is built on the
//                              first call and kept (two styles of one id: the first wins)
//   GetAllItems()              every style but the fallback object itself, in order
//   GetAllDefaultItems()       the styles numbered 1 to `_maxDefaultStyleId`, in order
// Read on the main thread.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Sprite.h"
#include "framework/content/presentation/collectibles/CollectiblePresentation.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"

namespace VNT::Content {

enum class LogoSection : std::int32_t {
  All = -1,
  Free = 0,
  Franchise = 1,
  CollectionBook = 2,
  Season2024 = 3,
  Season2025 = 4,
  Season2026 = 5,
};

class FranchiseStyleDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int32_t styleId = 0;
  LogoSection logoSection = LogoSection::Free;
  std::shared_ptr<Engine::Sprite> sprite;       // the small logo
  std::shared_ptr<Engine::Sprite> largeSprite;  // the large logo
  std::shared_ptr<Orvex::UI::OrvexSpriteAssetReference> largeSpriteAssetReference;  // loaded by key
  Engine::Color primaryColor;
  Engine::Color secondaryColor;
  Engine::Color contrastColor;
  Engine::Color cutoutColor;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using FranchiseStyleDefinitionPtr = std::shared_ptr<FranchiseStyleDefinition>;

class IFranchiseStyleCollection {
 public:
  virtual ~IFranchiseStyleCollection() = default;
  virtual FranchiseStyleDefinitionPtr GetByFranchiseStyleId(std::int32_t id) = 0;
  virtual std::vector<FranchiseStyleDefinitionPtr> GetAllItems() = 0;
  virtual std::vector<FranchiseStyleDefinitionPtr> GetAllDefaultItems() = 0;
};

class FranchiseStyleCollection : public Orvex::Core::CollectionConfigAssetBase<FranchiseStyleDefinition>,
                                 public IFranchiseStyleCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IFranchiseStyleCollection>;

  FranchiseStyleDefinitionPtr _fallbackDefinition;
  std::int32_t _maxDefaultStyleId = 85;

  std::vector<FranchiseStyleDefinitionPtr>& styles() { return _items; }

  FranchiseStyleDefinitionPtr GetByFranchiseStyleId(std::int32_t id) override;
  std::vector<FranchiseStyleDefinitionPtr> GetAllItems() override;
  std::vector<FranchiseStyleDefinitionPtr> GetAllDefaultItems() override;
  // Whether the lookup has been built (it is built once, on the first lookup).
  bool HasLookup() const { return _lookupBuilt; }

  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  std::unordered_map<std::int32_t, FranchiseStyleDefinitionPtr> _lookup;
  bool _lookupBuilt = false;
};

class FranchiseStyleCollectionAssetReference : public Orvex::UI::OrvexAssetReferenceT<FranchiseStyleCollection> {
 public:
  using Orvex::UI::OrvexAssetReferenceT<FranchiseStyleCollection>::OrvexAssetReferenceT;
};

// A logo collectible's style. Data: {"type": "CollectibleFranchiseStyleMetadata",
// "franchiseStyleDefinition": "<style key>"}.
class CollectibleFranchiseStyleMetadata : public Orvex::Content::ICollectibleMetadata {
 public:
  CollectibleFranchiseStyleMetadata() = default;
  explicit CollectibleFranchiseStyleMetadata(FranchiseStyleDefinitionPtr style) : franchiseStyleDefinition(std::move(style)) {}
  FranchiseStyleDefinitionPtr franchiseStyleDefinition;
};

// The small (CollectibleUserLogoSmallSpriteBinding) or large (CollectibleUserLogoSpriteBinding)
// logo of the collectible's franchise style; without franchise-style metadata (or a definition)
// the image stays as it was.
class CollectibleUserLogoSmallSpriteBinding : public Orvex::Presentation::SpriteBinding<Orvex::Content::CollectibleViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Orvex::Content::CollectibleViewModel> model) override;
};
class CollectibleUserLogoSpriteBinding : public Orvex::Presentation::SpriteBinding<Orvex::Content::CollectibleViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Orvex::Content::CollectibleViewModel> model) override;
};

}  // namespace VNT::Content
