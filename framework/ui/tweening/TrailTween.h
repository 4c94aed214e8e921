#pragma once
// The reward fly-to effect: icons from a pool burst out of a start point, spread into a cloud, then
// fly one after another to a destination; every arrival raises onHit (onFirstHit before the first,
// onLastHit after the last, then the caller's onComplete).
//
//   trail->Play(coinSprite, 12, trail->ConvertTransformToAbsoluteScreenCoordinate(rewardView),
//               [] { /* cloud shown */ }, [] { /* all arrived */ });
//
// Positions are in the container's space measured from its bottom-left corner (the icons' anchored
// positions; the template is anchored there). Each trail is its own sequence, linked to this
// component's object, so arrivals never run after the component and its pool are gone. An amount
// of 0 or less flies nothing and completes at the start. Hooks: Awake = BaseComponent's, then the
// pool is made; OnDestroy clears it. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "engine/anim/Sequence.h"
#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/base/ObjectPool.h"
#include "engine/base/Vector2.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/ui/components/UIImageView.h"

namespace Orvex::UI {

class TrailTween : public BaseComponent {
 public:
  using Callback = std::function<void()>;

  void Play(std::shared_ptr<Engine::Sprite> sprite, int amount, Engine::Vector2 startPosition, Callback onStart,
            Callback onComplete);
  void Play(std::shared_ptr<Engine::Sprite> sprite, int amount, Engine::Vector2 startPosition, Callback onStart,
            Callback onComplete, Engine::Color spriteColor);
  // Where `rect` stands, in the container's space from its bottom-left corner.
  Engine::Vector2 ConvertTransformToAbsoluteScreenCoordinate(const Engine::RectTransform& rect) const;

  Engine::RectTransform* container() const { return _container.get(); }
  void SetContainer(Engine::RectTransform* value) { _container = value; }
  void SetDestination(Engine::RectTransform* value) { _destination = value; }
  void SetStartDelayRange(Engine::Vector2 range) { _randomStartDelayMax = range; }
  // Pool statistics for callers and tests.
  int pooledIcons() const { return _objectPool ? _objectPool->countAll() : 0; }
  void SeedRandom(unsigned seed) { random_.seed(seed); }

  Engine::ComponentRef<Engine::RectTransform> _container;
  Engine::ComponentRef<UIImageView> _template;
  Engine::ComponentRef<Engine::RectTransform> _destination;
  Engine::Event<> onCloudExpand;
  Engine::Event<> onFirstHit;
  Engine::Event<> onHit;
  Engine::Event<> onLastHit;
  int _maxItems = 25;
  int _randomOffsetRadius = 0;
  int _singleOffsetY = 125;
  float _scaleDuration = 0.3f;
  float _moveMiddleDuration = 0.75f;
  float _moveEndDuration = 0.4f;
  Engine::Vector2 _randomStartDelayMax{0, 0.25f};
  std::function<void(Engine::Sequence)> onPlay;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  using Icon = std::shared_ptr<UIImageView>;
  Engine::Vector2 RandomInsideUnitCircle();

  std::optional<Engine::ObjectPool<Icon>> _objectPool;
  std::mt19937 random_{std::random_device{}()};
};

}  // namespace Orvex::UI
