#pragma once
// A view that flies a currency's large icons (its TrailTween) for the amounts reported to it once
// the reward router asks balances to animate.
//
//   DidUpdateAmount(a, ctx)  the running total grows by a (any sign). With a >= 1 and a context, a
//                            is queued: the first queued amount fixes the start amount (the total
//                            after it); the start position is the screen centre, or the context's
//                            "origin" rectangle in the trail's container
//   BalanceAnimateMessage    nothing while a trail is scheduled or nothing is queued; else the trail
//                            is scheduled for the end of the frame: the queued amount as icons
//   trail started            AnimateAmount(start amount, amount), onAnimationStarted, the queue
//                            cleared and unscheduled; trail completed: onAnimationFinished
//
// Subscribed to the injected bus when it wakes. Main thread.
#include <cstdint>
#include <memory>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/foundation/Value.h"
#include "framework/economy/presentation/CurrencyProductViewModels.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/tweening/TrailTween.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"

namespace VNT::Profile {

class BaseTrailTweenView : public Orvex::UI::UIView,
                           public Orvex::Core::IInjectable,
                           public Orvex::Core::ISubscriber<Shop::BalanceAnimateMessage> {
 public:
  struct Queue {
    std::int64_t amount = 0;
    std::int64_t startAmount = 0;
    Engine::Vector2 startPosition{0, 0};
  };

  Engine::Event<> onAnimationStarted;
  Engine::Event<> onAnimationFinished;
  Orvex::UI::TrailTween* _trailTween = nullptr;
  Orvex::Economy::CurrencyIdentifier _currencyIdentifier;

  void Constructor(std::shared_ptr<Orvex::Core::IMessageBus> messageBus);

  void OnMessage(const Shop::BalanceAnimateMessage& message) override;
  // The hook when a trail starts, with its start amount and amount.
  virtual void AnimateAmount(std::int64_t startAmount, std::int64_t amount) = 0;
  virtual void TrailTweenAmount();

  // Reports an amount; `context` none stands for no context (nothing flies).
  void DidUpdateAmount(std::int64_t amount, const std::shared_ptr<Orvex::Core::Dictionary>& context);

  const Queue& queue() const { return _queue; }
  bool isQueued() const { return _isQueued; }
  std::int64_t currentAmount() const { return _currentAmount; }

 protected:
  void Awake() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;

 private:
  Queue _queue;
  bool _isQueued = false;
  std::int64_t _currentAmount = 0;
};

}  // namespace VNT::Profile
