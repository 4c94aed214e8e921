/*
 * Puts a randomly chosen sprite on the target image; a missing image or an empty list leaves
 * everything unchanged. When a different sprite is demanded, it draws from list positions with the
 * current sprite's position left out.
 */
#include "framework/ui/images/ImageSpriteRandomizerComponent.h"

#include <algorithm>
#include <random>

namespace Orvex::UI {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
// Needs a count of at least 1: 0 - 1 would wrap to the largest size_t.
size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(Generator()); }
}  // namespace

void ImageSpriteRandomizerComponent::Awake() {
  Engine::Component::Awake();
  if (_randomizeOnAwake) RandomizeSprite();
}

void ImageSpriteRandomizerComponent::RandomizeSprite() {
  auto* image = _targetImageView.get();
  if (!image || _spriteOptions.empty()) return;
  if (!_forceDifferentSprite) {
    image->SetSprite(_spriteOptions[Pick(_spriteOptions.size())]);
    return;
  }
  std::vector<size_t> indices(_spriteOptions.size());
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = i;
  if (_randomizedSpriteOnce) {
    auto current = std::find(_spriteOptions.begin(), _spriteOptions.end(), image->sprite());
    // A single option stays in the list, so Pick still has something to choose.
    if (current != _spriteOptions.end() && indices.size() > 1)
      indices.erase(indices.begin() + (current - _spriteOptions.begin()));
  }
  image->SetSprite(_spriteOptions[indices[Pick(indices.size())]]);
  _randomizedSpriteOnce = true;
}

}  // namespace Orvex::UI
