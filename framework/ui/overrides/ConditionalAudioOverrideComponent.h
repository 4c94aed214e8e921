#pragma once
// Audio overrides: the collection swaps a publisher's clip group for the first definition (in list
// order) that targets it and whose condition holds. The component applies its collection once,
// when it wakes. Main thread only.
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/overrides/HeldAssetLink.h"
#include "framework/ui/overrides/AudioEventChannelPublisher.h"
#include "framework/ui/overrides/ConditionalOverrideConditions.h"

namespace Orvex::UI {

// Data file fields: "targetAudioClipGroupDefinition" and "overrideAudioClipGroupDefinition" (content
// keys of clip group definitions, both required), "condition" (the key of a condition asset;
// without one the definition never applies).
class ConditionalAudioOverrideDefinition : public Core::BaseConfigAsset {
 public:
  void Deserialize(const Engine::AssetReader& fields) override;

  std::shared_ptr<AudioClipGroupDefinition> targetAudioClipGroupDefinition;
  std::shared_ptr<AudioClipGroupDefinition> overrideAudioClipGroupDefinition;
  std::shared_ptr<ConditionalOverrideConditionBase> condition;

 private:
  HeldAssetLink<AudioClipGroupDefinition> targetLink_;
  HeldAssetLink<AudioClipGroupDefinition> overrideLink_;
};

// Data file: {"items": [...]}, each item a definition's key or an inline definition object.
class ConditionalAudioOverrideDefinitionCollection
    : public Core::CollectionConfigAssetBase<ConditionalAudioOverrideDefinition> {
 public:
  using Core::CollectionConfigAssetBase<ConditionalAudioOverrideDefinition>::_items;
  void ApplyConditionalOverride(AudioEventChannelPublisher& audioEventChannelPublisher) const {
    for (const auto& definition : _items) {
      if (!definition || definition->targetAudioClipGroupDefinition != audioEventChannelPublisher.definition) continue;
      if (!definition->condition || !definition->condition->HasOverride()) continue;
      audioEventChannelPublisher.definition = definition->overrideAudioClipGroupDefinition;
      return;
    }
  }
};

class ConditionalAudioOverrideComponent : public UIComponent {
 public:
  std::shared_ptr<ConditionalAudioOverrideDefinitionCollection> _conditionalAudioOverrideDefinitionCollection;
  Engine::ComponentRef<AudioEventChannelPublisher> _targetAudioEventChannelPublisher;

 protected:
  void Awake() override {
    UIComponent::Awake();
    auto* publisher = _targetAudioEventChannelPublisher.get();
    if (publisher && _conditionalAudioOverrideDefinitionCollection)
      _conditionalAudioOverrideDefinitionCollection->ApplyConditionalOverride(*publisher);
  }
};

}  // namespace Orvex::UI
