/*
 * Shows one market listing with its price on a buy button and passes the purchase to the
 * presenter. The listing and the currency id are read from the route's dictionary each time they
 * are needed, so the controller keeps no copy of them. The button stays disabled from Awake until
 * SetPrice enables it, which happens when the screen is about to appear and both listing and
 * currency are known. A tap starts the button's indicator, and DidFailToBuyPlayer stops it again.
 */
#include "game/market/screens/buy/MarketPlayerBuyScreen.h"

#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Market {

namespace Fade = Orvex::UI::CanvasGroupExtensions;

// ---- View ---------------------------------------------------------------------------------------

void MarketPlayerBuyView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = buyButton())
    if (auto* root = button->rootCanvasGroup()) Fade::DisableCanvasGroup(*root, false);
}

void MarketPlayerBuyView::SetPlayer(Players::UserPlayerViewModelPtr userPlayer) {
  if (auto* view = userPlayerBindableView.get()) view->Bind(std::move(userPlayer));
}

void MarketPlayerBuyView::SetPrice(const Orvex::Economy::CurrencyDefinition& currencyDefinition, std::int32_t price) {
  auto* button = buyButton();
  if (button == nullptr) return;
  const std::int64_t amount = price;
  // The title is set before the button fades in, so no empty or old price is seen.
  button->SetTitle(Engine::Format(currencyDefinition.format, {amount}, Engine::Culture::Current()));
  if (auto* root = button->rootCanvasGroup())
    Fade::EnableCanvasGroup(*root, true, Fade::kDefaultDuration, Engine::Ease::InOutSine, 0);
}

void MarketPlayerBuyView::DidFailToBuyPlayer() {
  if (auto* button = buyButton()) button->HideIndicator();
}

Engine::Sequence MarketPlayerBuyView::GenerateAppearSequence() {
  // A missing animation controller gives an empty sequence, so the animations are optional.
  return _appearAnimationController ? _appearAnimationController->GenerateSequence() : Engine::Sequence();
}
Engine::Sequence MarketPlayerBuyView::GenerateDisappearSequence() {
  return _disappearAnimationController ? _disappearAnimationController->GenerateSequence() : Engine::Sequence();
}

// ---- Controller ---------------------------------------------------------------------------------

MarketPlayerViewModelPtr MarketPlayerBuyViewController::marketPlayer() const {
  Orvex::Core::Value routed;
  // A missing route, a missing key and a value of another type all end as null: the cast's
  // exception is swallowed here, so callers need only a null check.
  if (const auto& route = context(); route && route->TryGetValue("marketPlayer", routed)) {
    try {
      return routed.As<MarketPlayerViewModelPtr>();
    } catch (const Engine::InvalidCastException&) {
    }
  }
  return nullptr;
}

std::int64_t MarketPlayerBuyViewController::currencyId() const {
  Orvex::Core::Value routed;
  // Same rule as for the listing, with 0 as the answer, which CurrencyDefinition then passes on to
  // the collection's lookup.
  if (const auto& route = context(); route && route->TryGetValue("currencyId", routed)) {
    try {
      return routed.As<std::int64_t>();
    } catch (const Engine::InvalidCastException&) {
    }
  }
  return 0;
}

Orvex::Economy::CurrencyDefinitionPtr MarketPlayerBuyViewController::CurrencyDefinition() const {
  return _currencyDefinitionCollection ? _currencyDefinitionCollection->GetById(currencyId()) : nullptr;
}

void MarketPlayerBuyViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const auto listing = marketPlayer();
  // A missing listing is passed on as a null player, to the roster context as well as to the view.
  const auto player = listing ? listing->userPlayer : nullptr;
  if (auto* roster = rosterContextViewController.get()) roster->SetPlayer(player);
  if (view) view->SetPlayer(player);
}

void MarketPlayerBuyViewController::ViewWillAppear(bool animated) {
  Base::ViewWillAppear(animated);
  const auto listing = marketPlayer();
  const auto definition = CurrencyDefinition();
  // Without a listing or its currency there is no price to show: the button stays hidden.
  if (view && listing && definition) view->SetPrice(*definition, listing->price);
}

void MarketPlayerBuyViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<MarketPlayerBuyViewController> weak = SharedAs<MarketPlayerBuyViewController>();
  // Builds the click handler for a member function. The weak pointer keeps the button from owning
  // the controller, and the destroyed check covers a controller that is still referenced but
  // already torn down.
  auto hook = [weak](void (MarketPlayerBuyViewController::*handler)()) {
    return [weak, handler] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) ((*self).*handler)();
    };
  };
  if (auto* button = view->buyButton()) {
    // The button itself is kept beside its token, so RemoveListeners detaches from the same object
    // even if the view is gone or returns another button by then.
    _buy = button->SharedAs<UI::BaseButton>();
    _buyToken = _buy->onClick.Add(hook(&MarketPlayerBuyViewController::HandleOnBuyButtonClicked));
  }
  if (auto* button = view->informationButton()) {
    _information = button->SharedAs<UI::BaseButton>();
    _informationToken = _information->onClick.Add(hook(&MarketPlayerBuyViewController::HandleOnInformationButtonClicked));
  }
  if (auto* button = view->closeButton()) {
    _close = button->SharedAs<UI::BaseButton>();
    _closeToken = _close->onClick.Add(hook(&MarketPlayerBuyViewController::HandleOnCloseButtonClicked));
  }
}

void MarketPlayerBuyViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (_buy) _buy->onClick.Remove(_buyToken);
  if (_information) _information->onClick.Remove(_informationToken);
  if (_close) _close->onClick.Remove(_closeToken);
  _buy.reset();
  _information.reset();
  _close.reset();
  _buyToken = _informationToken = _closeToken = 0;
}

void MarketPlayerBuyViewController::HandleOnBuyButtonClicked() {
  auto* button = view ? view->buyButton() : nullptr;
  // A busy button takes no taps (its root canvas group stops them); one purchase at a time.
  if (button != nullptr)
    if (auto* root = button->rootCanvasGroup(); root && !root->interactable()) return;
  const auto listing = marketPlayer();
  // Both are checked before the indicator starts, so an incomplete route does not reach the
  // presenter.
  if (!listing || !CurrencyDefinition()) {
    if (view) view->DidFailToBuyPlayer();
    return;
  }
  // Shown before the purchase starts, since a failure arriving at once would otherwise hide it
  // first and leave it running.
  if (button != nullptr) button->ShowIndicator();
  if (presenter()) presenter()->BuyPlayerAsync(listing, currencyId()).Forget();
}

void MarketPlayerBuyViewController::HandleOnInformationButtonClicked() {
  auto stack = navigationController.lock();
  if (!stack) return;
  const auto listing = marketPlayer();
  auto data = std::make_shared<Orvex::Core::Dictionary>();
  // Without a listing the information screen is still opened, with a null player.
  data->Set("player", Orvex::Core::Value(listing ? listing->userPlayer : nullptr));
  stack->Open(_playerInformationDeeplinkDefinition, std::move(data), true, {}, false);
}

void MarketPlayerBuyViewController::HandleOnCloseButtonClicked() {
  if (auto stack = navigationController.lock()) stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

}  // namespace VNT::Market
