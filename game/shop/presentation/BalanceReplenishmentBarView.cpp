/*
 * Draws one currency's refill progress from two inputs that share the stored balance. Start reads
 * the balance, subscribes and draws it; afterwards balance and refill updates go through Apply and
 * the clock through Tick. Apply draws the full state and Tick the running one, divided by the
 * amount against Maximum().
 */
#include "game/shop/presentation/BalanceReplenishmentBarView.h"

#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Shop {

namespace Groups = Orvex::UI::CanvasGroupExtensions;

// Constructor is an ordinary method despite its name: registered here for injection, it supplies
// the services, which are null until it runs.
void BalanceReplenishmentBarView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  methods.Add(&BalanceReplenishmentBarView::Constructor);
}

void BalanceReplenishmentBarView::Constructor(std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                              std::shared_ptr<Orvex::Economy::IUserBalances> userBalances) {
  _timestampTicker = std::move(timestampTicker);
  _userBalances = std::move(userBalances);
}

void BalanceReplenishmentBarView::Awake() {
  BaseView::Awake();
  if (_canvasGroup) Groups::DisableCanvasGroup(*_canvasGroup, false);
}

void BalanceReplenishmentBarView::Start() {
  BaseView::Start();
  const std::int64_t currencyId = _currencyDefinition.identifier;
  if (_userBalances) _balance = _userBalances->GetBalanceByCurrency(currencyId);
  auto self = SharedAs<BalanceReplenishmentBarView>();
  if (_timestampTicker) _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu, self);
  if (_userBalances) {
    _userBalances->AddBalanceListener(self, currencyId);
    _userBalances->AddBalanceReplenishmentListener(self, currencyId);
  }
  _isListening = true;
  // Draws the balance just read without waiting for a listener call.
  Apply(_balance);
}

void BalanceReplenishmentBarView::OnDestroy() {
  BaseView::OnDestroy();
  // If Start never ran, nothing was added and there is nothing to remove.
  if (!_isListening) return;
  _isListening = false;
  auto self = SharedAs<BalanceReplenishmentBarView>();
  // Has to be the id used in Start, so the currency definition must not change while listening.
  const std::int64_t currencyId = _currencyDefinition.identifier;
  if (_userBalances) {
    _userBalances->RemoveBalanceListener(self, currencyId);
    _userBalances->RemoveBalanceReplenishmentListener(self, currencyId);
  }
  if (_timestampTicker) _timestampTicker->RemoveListener(self);
}

// With no balance or currency this is 0, which makes an amount of 0 or more count as full.
std::int64_t BalanceReplenishmentBarView::Maximum() const {
  return _balance && _balance->currency ? _balance->currency->settings.replenishmentMaximum : 0;
}

void BalanceReplenishmentBarView::WriteAmount() {
  if (_balanceAmountTextView && _balance)
    _balanceAmountTextView->SetText(_balanceAmountLocalizedString.GetLocalizedString({_balance->amount, Maximum()}));
}

// A null balance is stored too: it stops Tick from drawing and leaves the last picture in place.
void BalanceReplenishmentBarView::Apply(const Orvex::Economy::BalanceViewModelPtr& balance) {
  _balance = balance;
  if (!_balance) return;
  if (_balanceBindableView) _balanceBindableView->Bind(_balance);
  // Below the ceiling the slider and texts wait for the next Tick, which brings the timestamp they
  // need.
  if (_balance->amount < Maximum()) return;
  if (_timerSliderView) {
    _timerSliderView->SetMinValue(0);
    _timerSliderView->SetMaxValue(1);
    _timerSliderView->SetValueWithoutNotify(1);
  }
  WriteAmount();
  if (_timerInformationTextView) _timerInformationTextView->SetText("");
}

void BalanceReplenishmentBarView::Tick(std::int64_t timestamp) {
  // The interactable flag doubles as the hidden marker; once it is set, the fade is not started
  // again.
  if (_canvasGroup && !_canvasGroup->interactable() && _balance)
    Groups::EnableCanvasGroup(*_canvasGroup, true, 0.1f, Engine::Ease::InOutSine);
  // Without a running cycle the last drawn texts and slider stay.
  if (!_balance || !_balance->replenishment || _balance->amount >= Maximum()) return;
  WriteAmount();
  if (_timerInformationTextView) {
    const auto currency = _currencyDefinition.GetData();
    const std::string glyph = currency && currency->definition ? currency->definition->glyph : std::string();
    _timerInformationTextView->SetText(_timerLocalizedString.GetLocalizedString({glyph}));
  }
  if (_timerSliderView) {
    // The slider works in timestamps: a cycle starting at 1000 and lasting 600 gives the range
    // 1000 to 1600, so a tick at 1150 stands at a quarter.
    const auto start = static_cast<float>(_balance->replenishment->cycleStartTimestamp);
    const auto duration = _balance->currency ? _balance->currency->settings.replenishmentCycleDuration : 0;
    _timerSliderView->SetMinValue(start);
    _timerSliderView->SetMaxValue(static_cast<float>(_balance->replenishment->cycleStartTimestamp + duration));
    _timerSliderView->SetValueWithoutNotify(static_cast<float>(timestamp));
  }
}

}  // namespace VNT::Shop
