/*
 * Swaps an image's sprite for a randomly chosen replacement while a condition holds. Awake
 * subscribes to the image's sprite changes; each change, and optionally Awake itself, runs Apply,
 * which hands the image to the collection. The collection decides by the sprite shown at that
 * moment.
 */
#include "framework/ui/overrides/ConditionalSpriteOverrideComponent.h"

#include <random>

#include "engine/core/Runtime.h"

namespace Orvex::UI {

namespace {
// Needs a count of at least 1, since 0 - 1 would wrap to the largest size_t; the caller rules out
// an empty list first.
size_t Pick(size_t count) {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_int_distribution<size_t>(0, count - 1)(generator);
}
}  // namespace

void ConditionalSpriteOverrideDefinitionCollection::ApplyConditionalOverride(UIImageView& imageView) const {
  const auto current = imageView.sprite();
  for (const auto& definition : _items) {
    if (!definition || definition->targetSprite != current) continue;
    // A failed condition lets a later definition for the same sprite win. Past this line the
    // search ends, even when nothing gets swapped.
    if (!definition->condition || !definition->condition->HasOverride()) continue;
    if (definition->overrideSprite.empty()) return;  // nothing to swap in
    const auto& reference = definition->overrideSprite[Pick(definition->overrideSprite.size())];
    if (reference) imageView.SetSprite(reference->GetAsset(), false);
    return;
  }
}

void ConditionalSpriteOverrideComponent::Awake() {
  UIComponent::Awake();
  std::weak_ptr<ConditionalSpriteOverrideComponent> weak = SharedAs<ConditionalSpriteOverrideComponent>();
  if (auto* image = _targetImageView.get())
    token_ = image->onSpriteChanged.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Apply();
    });
  if (_checkConditionsOnAwake) Apply();
}

void ConditionalSpriteOverrideComponent::OnDestroy() {
  UIComponent::OnDestroy();
  if (auto* image = _targetImageView.get(); image && token_) image->onSpriteChanged.Remove(token_);
  token_ = 0;
}

void ConditionalSpriteOverrideComponent::Apply() {
  if (!Engine::Application::isPlaying()) return;
  auto* image = _targetImageView.get();
  if (image && _conditionalSpriteOverrideDefinitionCollection)
    _conditionalSpriteOverrideDefinitionCollection->ApplyConditionalOverride(*image);
}

}  // namespace Orvex::UI
