#pragma once
// How training looks: designer data kept in configuration assets. Pictures are sprites (data file:
// sprite names), colours {"r","g","b","a"}, texts {"table","key"}, references and fallbacks asset keys.
//
//   PlayerTrainingDefinitionCollection        a training type's definition by content id, else the
//                                             fallback definition; its `visualDefinition` is loaded on demand
//   PlayerTrainingVisualDefinitionCollection  GetByTrainingDuration: the first entry of that duration,
//                                             or none; GetFallback: `_fallback`
//   PlayerTrainingResultVisualDefinitionCollection  GetByQuality: the first entry (the fallback object
//                                             passed over) of the quality, else the fallback
//   PlayerTrainingConeVisualDefinitionCollection    GetByFocus: the first entry (fallback passed over)
//                                             with from <= focus < to, else the fallback
//   PlayerFitnessVisualDefinition::GetByFitness     the first band min <= fitness <= max; none or an
//                                             empty sprite: the last band's sprite; no bands: no sprite
//   PlayerTrainingTypeEfficiencyVisualDefinition::GetByScaledFocus  the sprite at that index, past the
//                                             end the last, below 0 the first; no sprites: none
//
// Read on the main thread; the lists do not change while the game runs.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/content/core/ContentDefinitionCollection.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"
#include "game/training/data/PlayerTrainingRecords.h"

namespace VNT::Training {

using SpritePtr = std::shared_ptr<Engine::Sprite>;

// ---- Training types -----------------------------------------------------------------------------

class PlayerTrainingVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int32_t durationInSeconds = 0;
  Engine::LocalizedString nameLocalizedString;
  Engine::LocalizedString descriptionLocalizedString;
  SpritePtr iconSprite;
  SpritePtr selectBackgroundSprite;
  SpritePtr selectHeaderSprite;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using PlayerTrainingVisualDefinitionPtr = std::shared_ptr<PlayerTrainingVisualDefinition>;

class PlayerTrainingVisualDefinitionAssetReference : public Orvex::UI::OrvexAssetReferenceT<PlayerTrainingVisualDefinition> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

class PlayerTrainingDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;  // the training type's content id
  PlayerTrainingVisualDefinitionAssetReference visualDefinition;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using PlayerTrainingDefinitionPtr = std::shared_ptr<PlayerTrainingDefinition>;

class IPlayerTrainingDefinitionCollection : public Orvex::Content::IContentCollectionGettable<PlayerTrainingDefinition> {};

class PlayerTrainingDefinitionCollection : public Orvex::Content::ContentDefinitionCollection<PlayerTrainingDefinition>,
                                           public IPlayerTrainingDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerTrainingDefinitionCollection>;
  std::vector<PlayerTrainingDefinitionPtr>& GetAll() override { return definitions(); }
  PlayerTrainingDefinitionPtr GetById(std::int64_t id) override { return ContentDefinitionCollection::GetById(id); }
  PlayerTrainingDefinitionPtr GetByIdOrFallback(std::int64_t id) override { return ContentDefinitionCollection::GetByIdOrFallback(id); }
  PlayerTrainingDefinitionPtr GetFallback() override { return ContentDefinitionCollection::GetFallback(); }

 protected:
  std::int64_t _getIdFunc(const PlayerTrainingDefinition& definition) const override { return definition.id; }
};

class IPlayerTrainingVisualDefinitionCollection {
 public:
  virtual ~IPlayerTrainingVisualDefinitionCollection() = default;
  virtual PlayerTrainingVisualDefinitionPtr GetByTrainingDuration(std::int32_t durationInSeconds) = 0;
  virtual PlayerTrainingVisualDefinitionPtr GetFallback() = 0;
};

class PlayerTrainingVisualDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<PlayerTrainingVisualDefinition>,
                                                 public IPlayerTrainingVisualDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerTrainingVisualDefinitionCollection>;
  PlayerTrainingVisualDefinitionPtr GetByTrainingDuration(std::int32_t durationInSeconds) override;
  PlayerTrainingVisualDefinitionPtr GetFallback() override { return _fallback; }
  // The items, and the fallback named by key under "fallback" (none without the field).
  void Deserialize(const Engine::AssetReader& fields) override;

  PlayerTrainingVisualDefinitionPtr _fallback;
};

class PlayerTrainingVisualDefinitionCollectionAssetReference
    : public Orvex::UI::OrvexAssetReferenceT<PlayerTrainingVisualDefinitionCollection> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

// ---- Results ------------------------------------------------------------------------------------

class PlayerTrainingResultVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  PlayerTrainingResult::Quality quality = PlayerTrainingResult::Quality::Good;
  SpritePtr nameBackground;
  SpritePtr arrowEffect;
  Engine::Color glowColor = Engine::Color::white();
  Engine::LocalizedString nameLocalizedString;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using PlayerTrainingResultVisualDefinitionPtr = std::shared_ptr<PlayerTrainingResultVisualDefinition>;

class IPlayerTrainingResultVisualDefinitionCollection {
 public:
  virtual ~IPlayerTrainingResultVisualDefinitionCollection() = default;
  virtual PlayerTrainingResultVisualDefinitionPtr GetByQuality(PlayerTrainingResult::Quality quality) = 0;
};

class PlayerTrainingResultVisualDefinitionCollection
    : public Orvex::Core::CollectionConfigAssetBase<PlayerTrainingResultVisualDefinition>,
      public IPlayerTrainingResultVisualDefinitionCollection {
 public:
  using Interfaces = Orvex::Core::Deps<IPlayerTrainingResultVisualDefinitionCollection>;
  PlayerTrainingResultVisualDefinitionPtr GetByQuality(PlayerTrainingResult::Quality quality) override;
  void Deserialize(const Engine::AssetReader& fields) override;

  PlayerTrainingResultVisualDefinitionPtr _fallback;
};

class PlayerTrainingResultVisualDefinitionCollectionAssetReference
    : public Orvex::UI::OrvexAssetReferenceT<PlayerTrainingResultVisualDefinitionCollection> {
 public:
  using OrvexAssetReferenceT::OrvexAssetReferenceT;
};

// ---- Focus cone ---------------------------------------------------------------------------------

class PlayerTrainingConeVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  Engine::Vector2 displayRange;  // scaled focus, x inclusive to y exclusive
  SpritePtr outlineImage;
  SpritePtr fillImage;
  SpritePtr trailTweenSprite;
  Engine::Color highlightColor = Engine::Color::white();

  void Deserialize(const Engine::AssetReader& fields) override;
};
using PlayerTrainingConeVisualDefinitionPtr = std::shared_ptr<PlayerTrainingConeVisualDefinition>;

class PlayerTrainingConeVisualDefinitionCollection : public Orvex::Core::CollectionConfigAssetBase<PlayerTrainingConeVisualDefinition> {
 public:
  PlayerTrainingConeVisualDefinitionPtr GetByFocus(float focus);
  void Deserialize(const Engine::AssetReader& fields) override;

  PlayerTrainingConeVisualDefinitionPtr _fallback;
};

// ---- Fitness and efficiency pictures ------------------------------------------------------------

struct PlayerFitnessVisual {
  SpritePtr sprite;
  std::int32_t maximumThreshold = 0;
  std::int32_t minimumThreshold = 0;
};

class PlayerFitnessVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  SpritePtr GetByFitness(std::int32_t fitness) const;
  // "visuals": [{"sprite", "minimumThreshold", "maximumThreshold"}], in order.
  void Deserialize(const Engine::AssetReader& fields) override;

  std::vector<PlayerFitnessVisual> visuals;
};

class PlayerTrainingTypeEfficiencyVisualDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  SpritePtr GetByScaledFocus(std::int32_t scaledFocus) const;
  // "sprites": sprite names, indexed by the focus steps a training adds.
  void Deserialize(const Engine::AssetReader& fields) override;

  std::vector<SpritePtr> sprites;
};

// Makes the training's asset types (these and the calculators) known to the configuration-asset
// loader, so data files can name them; idempotent.
void RegisterTrainingAssetTypes();

}  // namespace VNT::Training
