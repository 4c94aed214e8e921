#pragma once
// A currency's balance widget: its icon, the amount (with "/" and the refill ceiling for refilling
// currencies), a purchase button that opens the shop at `_shopLocation`, the refill countdown and
// the flying-icons trail.
//
//   DidLoadBalance     the amount written; the first load of a refilling currency registers the
//                      ticker (main menu); no running cycle: the refill text is "-"
//   DidUpdateBalance   delta = new − previous. Below 1, or without a trail: counted directly from the
//                      previous amount (both events raised). Otherwise queued: the increases add up,
//                      the count starts from the first one's previous amount, the trail from the
//                      screen centre; the trail is started (below)
//   BalanceAnimateMessage  an "origin" rectangle in its context moves the trail's start there; then
//                      the trail is started
//   the trail          nothing while one is scheduled or nothing positive is queued; else at the end
//                      of the frame: onAnimationStarted, the trail flies the queued amount; when it
//                      starts the amount counts up by it and the queue empties; when it ends
//                      onAnimationFinished
//   Tick               a running cycle below the ceiling: the container shown, the time until the
//                      refill ("-" once overdue) in `_localizationFormat` with the per-cycle amount;
//                      otherwise the container hidden
//
// Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "engine/base/Event.h"
#include "engine/base/Vector2.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/presentation/BalanceViewModels.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/time/ITimeTextFormatter.h"
#include "framework/ui/tooltips/UITooltipView.h"
#include "framework/ui/tweening/TrailTween.h"
#include "game/shop/presentation/BalanceAnimateMessage.h"
#include "game/shop/presentation/BalancePresenters.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {

class BalanceView : public Orvex::UI::BaseView,
                    public IBalanceView,
                    public Orvex::Core::ITimestampTickListener,
                    public Orvex::Core::ISubscriber<BalanceAnimateMessage> {
 public:
  struct Queue {
    std::int64_t amount = 0;
    std::int64_t startAmount = 0;
    Engine::Vector2 startPosition{0, 0};
  };

  Orvex::UI::UIImageView* _iconImageView = nullptr;
  Orvex::UI::UITextView* _amountTextView = nullptr;
  Orvex::UI::UIButton* _purchaseButton = nullptr;
  Orvex::UI::TrailTween* _trailTween = nullptr;
  Engine::LocalizedString _localizationFormat;
  Engine::GameObject* _replenishmentContainer = nullptr;
  Orvex::UI::UITextView* _replenishmentDurationText = nullptr;
  Orvex::Economy::CurrencyIdentifier _currency;
  ShopLocation _shopLocation = ShopLocation::Unset;
  float _amountAnimationDuration = 0.75f;

  Engine::Event<> onAnimationStarted;
  Engine::Event<> onAnimationFinished;

  void Constructor(std::shared_ptr<IBalancePresenter> presenter, std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                   std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                   std::shared_ptr<Orvex::UI::ITimeTextFormatter> timeTextFormatter);

  // Shows another currency: loads it and applies its definition.
  void SetCurrency(std::int64_t currencyId);
  std::int64_t currencyId() const noexcept { return _currency.identifier; }
  // The tooltip's own text with the time until the next refill, or "-" at or above the ceiling.
  void SetTooltipText(Orvex::UI::UITooltipView& tooltip);

  void DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) override;
  void DidUpdateBalance(Orvex::Economy::BalanceViewModelPtr newBalance, std::shared_ptr<Orvex::Core::Dictionary> context) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
  void Tick(std::int64_t timestamp) override;
  void OnMessage(const BalanceAnimateMessage& message) override;

  const Orvex::Economy::BalanceViewModelPtr& balance() const { return _balance; }
  const Queue& queue() const { return _queue; }
  bool isQueued() const { return _isQueued; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;

 private:
  void ApplyDefinition();
  void WriteAmount(std::int64_t amount);
  void SetUpReplenishmentText();
  void CountAmount(std::int64_t from, std::int64_t change, std::function<void()> completion);
  void StartTrail();
  void PlayTrail();
  bool CanReplenish() const;

  std::shared_ptr<IBalancePresenter> _presenter;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
  std::shared_ptr<Orvex::Core::ITimestampTicker> _timestampTicker;
  std::shared_ptr<Orvex::UI::ITimeTextFormatter> _timeTextFormatter;
  Orvex::Economy::BalanceViewModelPtr _balance;
  Queue _queue;
  bool _isQueued = false;
  bool _isTicking = false;
  std::int64_t _secondsRemainingTillReplenishment = 0;
};

}  // namespace VNT::Shop
