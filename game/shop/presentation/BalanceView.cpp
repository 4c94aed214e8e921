/*
 * Turns the balances a presenter delivers into text, written at once on a load and counted up or
 * down by a tween on an update. Constructor has to run before Awake for the load there to happen,
 * since a null presenter is skipped. Increases gather in _queue until the end of the frame;
 * PlayTrail then copies the queue, and it is cleared together with _isQueued. Tick stores the
 * remaining seconds that SetTooltipText reads later. The callbacks handed out here hold the view
 * weakly and do nothing to it once it is gone.
 */
#include "game/shop/presentation/BalanceView.h"

#include <limits>

#include "engine/anim/Tweening.h"
#include "engine/base/Exceptions.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::Shop {

namespace {

// Saturates instead of wrapping, for the calls here that take an int: 3,000,000,000 becomes
// 2,147,483,647 rather than a negative number.
int ClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

void BalanceView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  methods.Add(&BalanceView::Constructor);
}

void BalanceView::Constructor(std::shared_ptr<IBalancePresenter> presenter,
                              std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                              std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                              std::shared_ptr<Orvex::UI::ITimeTextFormatter> timeTextFormatter) {
  _presenter = std::move(presenter);
  _timestampTicker = std::move(timestampTicker);
  _messageBus = std::move(messageBus);
  _timeTextFormatter = std::move(timeTextFormatter);
  // Both registrations hand out the view itself, so OnDestroy has to undo them.
  if (_messageBus) _messageBus->Subscribe(SharedAs<BalanceView>());
  if (_presenter) _presenter->Bind(SharedAs<BalanceView>());
}

void BalanceView::Awake() {
  BaseView::Awake();
  if (_purchaseButton) {
    // The button keeps this handler, so it holds the view weakly and does not extend its life.
    std::weak_ptr<BalanceView> weak = SharedAs<BalanceView>();
    _purchaseButton->onClick.Add([weak] {
      auto view = weak.lock();
      if (!view || !view->_messageBus) return;
      DeepLinkToStoreMessage message;
      message.location = view->_shopLocation;
      view->_messageBus->Publish(message);
    });
  }
  // An identifier of 0 or below counts as no currency chosen; the view then stays as it is until
  // SetCurrency is called.
  if (_currency.identifier > 0) {
    if (_presenter) _presenter->LoadDataAsync(_currency.identifier).Forget();
    ApplyDefinition();
  }
}

void BalanceView::OnDestroy() {
  BaseView::OnDestroy();
  if (_presenter) _presenter->Unbind();
  if (_messageBus) _messageBus->Unsubscribe(static_cast<Orvex::Core::ISubscriber<BalanceAnimateMessage>*>(this));
  // _isTicking mirrors the registration made in DidLoadBalance, so a view that never registered
  // does not try to remove itself.
  if (_isTicking && _timestampTicker) _timestampTicker->RemoveListener(SharedAs<BalanceView>());
  _isTicking = false;
}

void BalanceView::SetCurrency(std::int64_t currencyId) {
  // Starts from a fresh identifier, so nothing the previous one held carries over to the new
  // currency.
  _currency = Orvex::Economy::CurrencyIdentifier();
  _currency.identifier = currencyId;
  if (_presenter) _presenter->LoadDataAsync(currencyId).Forget();
  ApplyDefinition();
}

void BalanceView::ApplyDefinition() {
  const auto currency = _currency.GetData();
  if (!currency || !currency->definition) return;
  if (_iconImageView) _iconImageView->SetSprite(currency->definition->smallIcon);
  if (_purchaseButton)
    if (auto* object = _purchaseButton->GetGameObject()) object->SetActive(currency->definition->isPurchasable);
}

// Also vouches that _balance and its currency are set, which lets callers dereference _balance
// after a true result.
bool BalanceView::CanReplenish() const { return _balance && _balance->currency && _balance->currency->settings.canReplenish(); }

void BalanceView::WriteAmount(std::int64_t amount) {
  if (!_amountTextView) return;
  const auto currency = _currency.GetData();
  const std::string format = currency && currency->definition ? currency->definition->numberFormat : std::string("{0:N0}");
  // A maximum of 0 stands for no ceiling and leaves the suffix out. With the default format, 5 of
  // 30 gives "5/30", while 5 with no maximum gives "5".
  const std::int64_t maximum = _balance && _balance->currency ? _balance->currency->settings.replenishmentMaximum : 0;
  std::string text = Engine::Format(format, {amount});
  if (maximum != 0) text += "/" + Engine::Format(format, {maximum});
  _amountTextView->SetText(text);
}

void BalanceView::SetUpReplenishmentText() {
  if (CanReplenish() && !_balance->replenishment && _replenishmentDurationText) _replenishmentDurationText->SetText("-");
}

void BalanceView::DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) {
  if (!value) return;
  // Has to be read before the move below, after which _balance is always set.
  const bool first = !_balance;
  _balance = std::move(value);
  if (first && CanReplenish() && _timestampTicker && !_isTicking) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, SharedAs<BalanceView>());
    _isTicking = true;
  }
  WriteAmount(_balance->amount);
  SetUpReplenishmentText();
}

// Works on the difference to the balance held so far. A drop from 100 to 70 gives a delta of -30
// and counts straight down; a rise from 100 to 110 gives 10 and goes to the queue if there is a
// trail.
void BalanceView::DidUpdateBalance(Orvex::Economy::BalanceViewModelPtr newBalance, std::shared_ptr<Orvex::Core::Dictionary>) {
  if (!newBalance) return;
  // Read before _balance is replaced; with nothing loaded yet the count starts from 0.
  const std::int64_t previous = _balance ? _balance->amount : 0;
  const std::int64_t delta = newBalance->amount - previous;
  _balance = std::move(newBalance);
  SetUpReplenishmentText();
  if (delta < 1 || !_trailTween) {
    std::weak_ptr<BalanceView> weak = SharedAs<BalanceView>();
    CountAmount(previous, delta, [weak] {
      if (auto view = weak.lock()) view->onAnimationFinished.Raise();
    });
    return;
  }
  // Only the first increase sets the start. Going 100 to 110 to 125 in one frame leaves
  // startAmount 100 and amount 25, so the count ends at 125.
  if (_queue.amount <= 0) _queue.startAmount = previous;
  _queue.amount += delta;
  // Each queued increase resets the start to the centre, so an origin message takes effect when it
  // arrives after this and before PlayTrail copies the queue.
  _queue.startPosition = {static_cast<float>(Engine::Screen::width() / 2), static_cast<float>(Engine::Screen::height() / 2)};
  StartTrail();
}

void BalanceView::OnMessage(const BalanceAnimateMessage& message) {
  Orvex::Core::Value origin;
  if (_trailTween && message.context && message.context->TryGetValue("origin", origin)) {
    std::shared_ptr<Engine::RectTransform> rect;
    try {
      rect = origin.As<std::shared_ptr<Engine::RectTransform>>();
    } catch (const Engine::InvalidCastException&) {
      // not a rectangle of the interface: the start stays
    }
    // A missing origin, one of another type or a null rectangle leaves rect null and the start
    // position unchanged.
    if (rect) _queue.startPosition = _trailTween->ConvertTransformToAbsoluteScreenCoordinate(*rect);
  }
  StartTrail();
}

void BalanceView::StartTrail() {
  // _isQueued lets one trail be pending at a time; it is released where the queue is emptied.
  if (_isQueued || _queue.amount <= 0) return;
  _isQueued = true;
  auto self = SharedAs<BalanceView>();
  std::weak_ptr<BalanceView> weak = self;
  // Waiting for the end of the frame lets further increases and the origin message of the same
  // frame join this trail.
  StartCoroutine(Orvex::Core::Extensions::RunAtEndOfFrame(self, [weak] {
    if (auto view = weak.lock()) view->PlayTrail();
  }));
}

void BalanceView::PlayTrail() {
  onAnimationStarted.Raise();
  if (!_trailTween) {
    // The trail went away meanwhile: count at once.
    const Queue queued = _queue;
    _queue = {};
    _isQueued = false;
    CountAmount(queued.startAmount, queued.amount, {});
    onAnimationFinished.Raise();
    return;
  }
  const auto currency = _currency.GetData();
  std::shared_ptr<Engine::Sprite> icon = currency && currency->definition ? currency->definition->smallIcon : nullptr;
  const Queue queued = _queue;
  std::weak_ptr<BalanceView> weak = SharedAs<BalanceView>();
  _trailTween->Play(
      icon, ClampToInt(queued.amount), queued.startPosition,
      [weak, queued] {
        auto view = weak.lock();
        if (!view) return;
        view->CountAmount(queued.startAmount, queued.amount, {});
        view->_queue = {};
        view->_isQueued = false;
      },
      [weak] {
        if (auto view = weak.lock()) view->onAnimationFinished.Raise();
      });
}

// Animates the text from one amount to another over _amountAnimationDuration. The running value
// lives on the heap, shared by the tween's getter, setter and update callback, because they run
// after this method has returned.
void BalanceView::CountAmount(std::int64_t from, std::int64_t change, std::function<void()> completion) {
  auto current = std::make_shared<std::int64_t>(from);
  const std::int64_t target = from + change;
  std::weak_ptr<BalanceView> weak = SharedAs<BalanceView>();
  auto tween = Engine::Tweening::To<std::int64_t>([current] { return *current; },
                                                  [current](std::int64_t value) { *current = value; }, target,
                                                  _amountAnimationDuration);
  if (auto object = GameObjectPtr()) tween.SetLink(*object);
  tween.OnStart([weak] {
    if (auto view = weak.lock()) view->onAnimationStarted.Raise();
  });
  tween.OnUpdate([weak, current] {
    if (auto view = weak.lock()) view->WriteAmount(*current);
  });
  tween.OnComplete([weak, target, completion = std::move(completion)] {
    // Writes the exact target, so the final text does not depend on the last interpolated value.
    if (auto view = weak.lock()) view->WriteAmount(target);
    // Runs even when the view is gone, so a completion that needs the view must lock it itself, as
    // the one in DidUpdateBalance does.
    if (completion) completion();
  });
}

void BalanceView::Tick(std::int64_t timestamp) {
  if (!_balance || !_balance->currency) return;
  const auto& settings = _balance->currency->settings;
  // Both conditions matter: at 30 of 30 the countdown is hidden even if a cycle is still set.
  if (_balance->replenishment && _balance->amount < settings.replenishmentMaximum) {
    if (_replenishmentContainer) _replenishmentContainer->SetActive(true);
    const std::int64_t seconds = _balance->GetTimeUntilReplenishment(timestamp);
    // Kept for SetTooltipText, which gets no timestamp and cannot work out the time itself.
    _secondsRemainingTillReplenishment = seconds;
    const std::string time =
        seconds < 0 || !_timeTextFormatter ? std::string("-") : _timeTextFormatter->FormatSecondsToLocalizedText(ClampToInt(seconds), true);
    if (_replenishmentDurationText)
      _replenishmentDurationText->SetText(_localizationFormat.GetLocalizedString({settings.replenishmentPerCycle, time}));
    return;
  }
  if (_replenishmentContainer) _replenishmentContainer->SetActive(false);
}

void BalanceView::SetTooltipText(Orvex::UI::UITooltipView& tooltip) {
  std::string time = "-";
  // Tick leaves the stored seconds alone once the ceiling is reached, so the amount is checked
  // again here to keep an old time out of the tooltip.
  if (_balance && _balance->currency && _balance->amount < _balance->currency->settings.replenishmentMaximum && _timeTextFormatter)
    time = _timeTextFormatter->FormatSecondsToLocalizedText(ClampToInt(_secondsRemainingTillReplenishment), true);
  const auto& localization = tooltip.localization();
  // Without a localization the bare time becomes the whole tooltip.
  tooltip.SetText(localization ? localization->GetLocalizedString({time}) : time);
}

}  // namespace VNT::Shop
