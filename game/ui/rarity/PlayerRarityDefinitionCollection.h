#pragma once
// How a player card looks for its edition (rarity) and quality. A BasePlayerCardRarityDefinition
// carries the card's colours, layers, effects and names; PlayerRarityDefinitionCollection (data
// file: "items", inline definitions or keys of definition files) finds the one for a card. Every
// lookup walks the list in order and the first match wins; none is answered as null:
//
//   GetByRating(rarity, min, max)        the rarity with exactly these bounds (no containment test)
//   GetByQuality(quality)                the quality
//   GetByRarity(rarity)                  the rarity
//   GetByRarityTag(tag)                  the rarity's member name, case-sensitive ("TeamOfTheWeek")
//   GetByQualityAndRarity(quality, r)    both; else the rarity's first; else GetByQuality(quality)
//
// In a definition file `rarity` and `quality` are member names ("Halloween", "Gold"); sprites are
// sprite names, colours {"r","g","b","a"}, localizations {"table","key"},
// `packOpenBackgroundSpriteAssetReference` an asset key and `overrideBackgroundMaterial` a
// material name. Read on the main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/ui/assets/AssetReferenceSprite.h"
#include "game/content/GameContent.h"

namespace VNT::UI {

class BasePlayerCardRarityDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::string identifier;
  Orvex::Content::Rarity rarity = Orvex::Content::Rarity::Unknown;
  Orvex::Content::Quality quality = Orvex::Content::Quality::Unknown;
  std::int32_t minRating = 0;
  std::int32_t maxRating = 0;
  Engine::Color mainStatsTextColor{1, 1, 1, 1};
  Engine::Color subStatsTextColor{1, 1, 1, 1};
  Engine::Color namesTextColor{1, 1, 1, 1};
  bool shouldPlayTween = false;
  bool shouldPlayShine = false;
  Engine::Color packOpenTextColor{1, 1, 1, 1};
  bool enabledEffectsOverlay = false;
  bool enabledConfetti = false;
  std::shared_ptr<Engine::Sprite> background;
  std::optional<Orvex::UI::AssetReferenceSprite> packOpenBackgroundSpriteAssetReference;
  std::shared_ptr<Engine::Sprite> sideBackground;
  std::shared_ptr<Engine::Sprite> foreground;
  std::shared_ptr<Engine::Sprite> primaryRatingIndicator;
  std::shared_ptr<Engine::Sprite> profilePlaceholder;
  std::shared_ptr<Engine::Sprite> smallPreviewCard;
  Engine::LocalizedString qualityLocalization;
  Engine::LocalizedString rarityLocalization;
  bool hasOverrideBackgroundMaterial = false;
  std::shared_ptr<Engine::Material> overrideBackgroundMaterial;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using BasePlayerCardRarityDefinitionPtr = std::shared_ptr<BasePlayerCardRarityDefinition>;

class IPlayerRarityDefinitionCollection {
 public:
  virtual ~IPlayerRarityDefinitionCollection() = default;
  virtual BasePlayerCardRarityDefinitionPtr GetByRating(Orvex::Content::Rarity rarity, std::int32_t minRating,
                                                        std::int32_t maxRating) = 0;
  virtual BasePlayerCardRarityDefinitionPtr GetByQuality(Orvex::Content::Quality quality) = 0;
  virtual BasePlayerCardRarityDefinitionPtr GetByRarity(Orvex::Content::Rarity rarity) = 0;
  virtual BasePlayerCardRarityDefinitionPtr GetByRarityTag(const std::string& tag) = 0;
  virtual BasePlayerCardRarityDefinitionPtr GetByQualityAndRarity(Orvex::Content::Quality quality,
                                                                  Orvex::Content::Rarity rarity) = 0;
};

class PlayerRarityDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<BasePlayerCardRarityDefinition>,
                                         public IPlayerRarityDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerRarityDefinitionCollection>;

  BasePlayerCardRarityDefinitionPtr GetByRating(Orvex::Content::Rarity rarity, std::int32_t minRating,
                                                std::int32_t maxRating) override;
  BasePlayerCardRarityDefinitionPtr GetByQuality(Orvex::Content::Quality quality) override;
  BasePlayerCardRarityDefinitionPtr GetByRarity(Orvex::Content::Rarity rarity) override;
  BasePlayerCardRarityDefinitionPtr GetByRarityTag(const std::string& tag) override;
  BasePlayerCardRarityDefinitionPtr GetByQualityAndRarity(Orvex::Content::Quality quality,
                                                          Orvex::Content::Rarity rarity) override;
};

}  // namespace VNT::UI
