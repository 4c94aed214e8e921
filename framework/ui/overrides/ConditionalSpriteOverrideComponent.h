#pragma once
// Sprite overrides: a definition replaces one target sprite with a random one of its replacements
// while its condition holds; the collection applies the first definition (in list order) for the
// image's current sprite whose condition holds. The component applies its collection when it wakes
// (unless _checkConditionsOnAwake is off) and after every announced sprite change of its image; the
// replacement itself is not announced, so overrides never cascade. Only while the application is
// playing. Main thread only; a replacement not loaded yet is loaded within the call.
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/overrides/ConditionalOverrideConditions.h"
#include "framework/ui/overrides/HeldAssetLink.h"
#include "framework/ui/overrides/OrvexSpriteAssetReference.h"

namespace Orvex::UI {

// Data file fields: "targetSprite" (the content key of the sprite to replace, required),
// "overrideSprite" (asset ids of the replacements, "<id>" or "<atlas id>[<sprite name>]"),
// "condition" (the key of a condition asset; without one the definition never applies).
class ConditionalSpriteOverrideDefinition : public Core::BaseConfigAsset {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;

  std::shared_ptr<Engine::Sprite> targetSprite;
  std::vector<std::shared_ptr<OrvexSpriteAssetReference>> overrideSprite;
  std::shared_ptr<ConditionalOverrideConditionBase> condition;

 private:
  HeldAssetLink<Engine::Sprite> targetSpriteLink_;
};

// Data file: {"items": [...]}, each item a definition's key or an inline definition object.
class ConditionalSpriteOverrideDefinitionCollection
    : public Core::CollectionConfigAssetBase<ConditionalSpriteOverrideDefinition> {
 public:
  void ApplyConditionalOverride(UIImageView& imageView) const;
  using Core::CollectionConfigAssetBase<ConditionalSpriteOverrideDefinition>::_items;
};

class ConditionalSpriteOverrideComponent : public UIComponent {
 public:
  Engine::ComponentRef<UIImageView> _targetImageView;
  std::shared_ptr<ConditionalSpriteOverrideDefinitionCollection> _conditionalSpriteOverrideDefinitionCollection;
  bool _checkConditionsOnAwake = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply();
  Engine::Event<>::Token token_ = 0;
};

}  // namespace Orvex::UI
