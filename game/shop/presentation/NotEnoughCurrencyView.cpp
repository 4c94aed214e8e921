/*
 * Fills the screen shown when a currency runs short and keeps its countdown current. The
 * controller hands the currency to the view before it asks the presenter for the balance, because
 * the view takes icon, name and placement from that currency once the balance arrives. After that,
 * each tick makes the view compose the countdown text again. Flags record which listeners are
 * attached, so that none is added twice and teardown removes just what was added.
 */
#include "game/shop/presentation/NotEnoughCurrencyView.h"

#include <limits>
#include <string>

#include "framework/presentation/navigation/UINavigationController.h"
#include "game/shop/presentation/ShopNavigation.h"

namespace VNT::Shop {

namespace {
// The wait is passed on as an int, so a value beyond that range is pinned to the nearer end
// instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int ClampSeconds(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
}  // namespace

void NotEnoughCurrencyView::DidLoadBalance(Orvex::Economy::BalanceViewModelPtr value) {
  _balanceViewModel = std::move(value);
  const auto& definition = _currencyViewModel ? _currencyViewModel->definition : nullptr;
  if (auto* icon = _currencyIcon.get(); icon && definition) icon->SetSprite(definition->largeIcon);
  // A null balance is handled like one without a refill cycle: both fall through to the text that
  // needs only the currency's name.
  if (_balanceViewModel && _balanceViewModel->replenishment) {
    SetTimer();
    return;
  }
  auto* text = _contentText.get();
  if (!text) return;
  const std::string name = definition ? definition->localizedName.GetLocalizedString() : std::string();
  text->SetText(_contenWithOutBalanceReplenishmenttLocalizedString.GetLocalizedString({Engine::FormatArg(name)}));
}

void NotEnoughCurrencyView::SetTimer() {
  // A tick can come before the balance has loaded; the body then stays untouched.
  if (!_balanceViewModel || !_balanceViewModel->replenishment) return;
  auto* text = _contentText.get();
  if (!text) return;
  // The wait is worked out afresh from the server clock on each call, so missed ticks add no
  // drift.
  const std::int64_t seconds =
      _balanceViewModel->GetTimeUntilReplenishment(Orvex::Core::ServerDateTime::CurrentTimestamp());
  // Without a formatter the plain number of seconds is shown, so 90 seconds read "90".
  const std::string time = _timeTextFormatter ? _timeTextFormatter->FormatSecondsToLocalizedText(ClampSeconds(seconds), true)
                                              : std::to_string(seconds);
  const auto& definition = _currencyViewModel ? _currencyViewModel->definition : nullptr;
  const std::string placement = definition ? definition->placement : std::string();
  text->SetText(_contenWithBalanceReplenishmenttLocalizedString.GetLocalizedString(
      {Engine::FormatArg(placement), Engine::FormatArg(placement), Engine::FormatArg(time)}));
}

void NotEnoughCurrencyViewController::Constructor(std::shared_ptr<IBalancePresenter> balancePresenter,
                                                  std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
                                                  std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _presenter = std::move(balancePresenter);
  _timestampTicker = std::move(timestampTicker);
  _messageBus = std::move(messageBus);
  if (_timestampTicker && !_ticking) {
    _timestampTicker->AddListener(Orvex::Core::TimestampTickerUpdateMode::MainMenu,
                                  SharedAs<NotEnoughCurrencyViewController>());
    _ticking = true;
  }
}

void NotEnoughCurrencyViewController::ViewDidLoad() {
  ModalViewController::ViewDidLoad();
  // A route without the currency key leaves this null; the store button still gets its handler,
  // but no balance is requested.
  _currency = nullptr;
  if (auto route = context(); route && route->ContainsKey(UI::kNotEnoughCurrencyKey))
    _currency = route->At(UI::kNotEnoughCurrencyKey).As<Orvex::Economy::CurrencyViewModelPtr>();
  if (!view) return;
  if (auto* store = view->goToStoreButton(); store && !_storeListening) {
    _storeToken = store->onClick.Add([this] { GoToStore(); });
    _storeListening = true;
  }
  view->Configure(_currency);
  if (!_presenter || !_currency) return;
  // The view is bound before loading starts, so the result has somewhere to go.
  _presenter->Bind(view);
  _presenter->LoadDataAsync(_currency->id).Forget();
}

void NotEnoughCurrencyViewController::GoToStore() {
  auto stack = navigationController.lock();
  // The callback holds its own reference to the bus and not to the controller, which is being
  // removed when it runs.
  auto bus = _messageBus;
  auto announce = [bus] {
    if (!bus) return;
    DeepLinkToStoreMessage message;
    message.location = ShopLocation::GoldBars;
    bus->Publish(message);
  };
  // With no navigation stack there is nothing to remove, so the message goes out at once.
  if (!stack) {
    announce();
    return;
  }
  stack->Remove(SharedAs<NotEnoughCurrencyViewController>(), true, announce);
}

void NotEnoughCurrencyViewController::HandleDestroy() {
  // Both references are taken before the base teardown, so the listener removal below does not
  // depend on what that leaves in the members.
  auto self = SharedAs<NotEnoughCurrencyViewController>();
  auto screenView = view;
  ModalViewController::HandleDestroy();
  if (_storeListening && screenView)
    if (auto* store = screenView->goToStoreButton()) store->onClick.Remove(_storeToken);
  _storeListening = false;
  if (_ticking && _timestampTicker) _timestampTicker->RemoveListener(self);
  _ticking = false;
  if (_presenter) _presenter->Unbind();
}

void NotEnoughCurrencyViewController::Tick(std::int64_t) {
  if (view) view->SetTimer();
}

}  // namespace VNT::Shop
