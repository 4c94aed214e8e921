/*
 * Carries an owned player and its listing status from the route to the view and the presenter, and
 * turns button taps into presenter requests. The controller fills the view first and starts the
 * load afterwards, so results arrive at a view that already shows the player. Answers come back
 * through the view's own methods, which share the listing permission and the input's text; the
 * list button's look follows from those two. A tap raises a busy indicator before its request goes
 * out, and a failed status change takes it down again.
 */
#include "game/market/screens/compare/MarketPriceCompareScreen.h"

#include <algorithm>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/anim/Ease.h"
#include "engine/core/GameObject.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/Value.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/kit/KitUtilities.h"

namespace VNT::Market {

namespace Fade = Orvex::UI::CanvasGroupExtensions;
using Players::Player;

namespace {

// Group separators follow the current culture and no decimals are shown: 12500 reads 12,500 in US
// English.
std::string Grouped(std::int64_t value) { return Engine::FormatNumber(value, "N0", Engine::Culture::Current()); }

// Switches the whole game object, so a hidden button is gone rather than grayed. A null button is
// skipped.
void SetShown(UI::BaseButton* button, bool shown) {
  if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

// Both calls pass false to switch the group without animation; ShowHeaderAndFooter uses the
// animated form.
void SetGroup(Engine::CanvasGroup* group, bool enabled) {
  if (group == nullptr) return;
  if (enabled) Fade::EnableCanvasGroup(*group, false);
  else Fade::DisableCanvasGroup(*group, false);
}

}  // namespace

// ---- View ---------------------------------------------------------------------------------------

void MarketPriceCompareView::Awake() {
  BaseViewControllerView::Awake();
  // Everything starts hidden: the status groups wait for SetMarketStatus to pick one of them, the
  // header and footer for ShowHeaderAndFooter.
  for (auto* group : {_headerCanvasGroup.get(), _footerCanvasGroup.get(), _marketStatusActiveCanvasGroup.get(),
                      _marketStatusInactiveCanvasGroup.get()})
    SetGroup(group, false);
  if (auto* input = priceInputView.get()) {
    // The handler holds the view weakly, so the subscription doesn't keep it alive. The
    // IsDestroyed check covers a view that is already destroyed but still has an owner somewhere.
    std::weak_ptr<MarketPriceCompareView> weak = SharedAs<MarketPriceCompareView>();
    _valueChangedToken = input->onValueChanged.Add([weak](const std::string& text) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleValueChanged(text);
    });
    // The subscription reports later changes only, so the first look is set by hand. While
    // _allowedToList has its initial false, the button is gray even if the input already holds
    // text.
    HandleValueChanged(input->text());
  }
}

void MarketPriceCompareView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  // A token of 0 means Awake found no input and subscribed nothing.
  if (auto* input = priceInputView.get(); input && _valueChangedToken) input->onValueChanged.Remove(_valueChangedToken);
  _valueChangedToken = 0;
}

// The passed text is ignored because the look is worked out from the input itself, which lets
// UpdateMarketPlayersCount use the same path without a text at hand.
void MarketPriceCompareView::HandleValueChanged(const std::string&) { ShowListButtonLook(); }

// Runs after a change to either condition, the text or the permission, and checks both afresh, so
// it doesn't matter which of them arrives first.
void MarketPriceCompareView::ShowListButtonLook() {
  auto* button = listButton.get();
  if (button == nullptr) return;
  auto* input = priceInputView.get();
  // The look only: a gray button still takes taps, and the presenter decides.
  const bool allowed = _allowedToList && input && !input->text().empty();
  button->SetColor(allowed ? button->_defaultColor : UI::BaseButton::ButtonColor::Gray);
}

void MarketPriceCompareView::SetPlayer(Players::UserPlayerViewModelPtr userPlayer) {
  // Binding has to come before the dictionary is filled, since userPlayer is moved away there.
  if (auto* view = userPlayerBindableView.get()) view->Bind(userPlayer);
  if (auto* button = playerDetailButton.get()) {
    // Every call hands the button a new dictionary, with the player under the same key that the
    // controller's player() reads from its route.
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("player", Orvex::Core::Value(std::move(userPlayer)));
    button->SetData(std::move(data));
  }
}

void MarketPriceCompareView::SetMarketStatus(Players::MarketStatusViewModelPtr marketStatus) {
  // A null status is a valid state here and means the player isn't listed. The buttons and groups
  // below are all set from this one flag, so the two sides can't show together.
  const bool listed = marketStatus != nullptr;
  SetShown(listButton.get(), !listed);
  SetShown(relistButton.get(), listed);
  SetShown(delistButton.get(), listed);
  SetGroup(_marketStatusActiveCanvasGroup.get(), listed);
  SetGroup(_marketStatusInactiveCanvasGroup.get(), !listed);
  // Writing without notifying skips HandleValueChanged; the list button it would recolor is hidden
  // in this state. For an unlisted player the input's text is left alone.
  if (listed)
    if (auto* input = priceInputView.get()) input->SetTextWithoutNotify(Grouped(marketStatus->price));
}

void MarketPriceCompareView::ShowPrices(std::int64_t lowest, std::int64_t highest) {
  const auto currency = _currencyIdentifier.GetData();
  // Without the currency or its definition the bare number is shown, so 1500 still appears as a
  // price, only without the currency's formatting.
  const std::string format = currency && currency->definition ? currency->definition->format : std::string("{0}");
  if (auto* text = _minimumPriceTextView.get()) text->SetText(Engine::Format(format, {lowest}, Engine::Culture::Current()));
  if (auto* text = _maximumPriceTextView.get()) text->SetText(Engine::Format(format, {highest}, Engine::Culture::Current()));
}

void MarketPriceCompareView::ShowHeaderAndFooter() {
  // Reached with and without results, so the header and footer appear over an empty list too.
  for (auto* group : {_headerCanvasGroup.get(), _footerCanvasGroup.get()})
    if (group) Fade::EnableCanvasGroup(*group, true, Fade::kDefaultDuration, Engine::Ease::InOutSine, 0);
  const auto fee = _transferFee.GetData();
  if (auto* text = _feeTextView.get()) text->SetText(_feeLocalizedString.GetLocalizedString({fee ? fee->value : std::int64_t{0}}));
}

void MarketPriceCompareView::DidLoadData(std::vector<MarketPlayerViewModelPtr> players) {
  std::int64_t lowest = 0, highest = 0;
  // The flag lets the first real player set both bounds, so the initial 0 never counts as a price.
  // For 300, null, 120, 500 the pair goes 300/300, unchanged, 120/300, 120/500. An empty list, or
  // one of nulls only, leaves 0 and 0.
  bool first = true;
  for (const auto& player : players) {
    if (!player) continue;
    lowest = first ? player->price : std::min<std::int64_t>(lowest, player->price);
    highest = first ? player->price : std::max<std::int64_t>(highest, player->price);
    first = false;
  }
  if (auto* view = collectionView.get()) {
    auto data = std::make_shared<MarketPlayerCollectionView::DataSource>();
    // The list is moved here, which is why the prices are gathered first. All rows go under
    // Position::Unknown because the collection's UpdateTimestamp looks for that key and does
    // nothing without it.
    data->Add(Player::Position::Unknown, std::make_shared<MarketPlayerCollectionView::ItemList>(std::move(players)));
    view->SetDataSource(std::move(data));
  }
  ShowPrices(lowest, highest);
  ShowHeaderAndFooter();
}

void MarketPriceCompareView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  if (auto* view = collectionView.get()) view->ShowEmptyState();
  ShowPrices(0, 0);
  ShowHeaderAndFooter();
}

void MarketPriceCompareView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  // The two zeros act differently: a count of 0 permits listing whenever the maximum is above 0,
  // while a quick-sell price of 0 makes that button non-interactive.
  UpdateMarketPlayersCount(0);
  DidLoadQuickSellPrice(0);
}

void MarketPriceCompareView::DidLoadQuickSellPrice(std::int64_t price) {
  auto* button = quickSellButton.get();
  if (button == nullptr) return;
  // The title is written even for 0, so the button shows a current figure while it is switched
  // off.
  button->SetTitleWithFormat(Grouped(price));
  button->SetInteractable(price > 0);
}

void MarketPriceCompareView::DidLoadMinMaxPrice(std::int32_t minPrice, std::int32_t maxPrice) {
  // Both bounds reach the localized string as finished texts, so 150 and 10000 arrive as 150 and
  // 10,000 in US English.
  if (auto* text = _placeholderTextView.get())
    text->SetText(_placeholderLocalizedString.GetLocalizedString({Grouped(minPrice), Grouped(maxPrice)}));
  if (auto* input = priceInputView.get()) {
    input->SetMinValueLimit(minPrice);
    input->SetMaxValueLimit(maxPrice);
  }
}

void MarketPriceCompareView::UpdateMarketPlayersCount(std::int32_t marketPlayersLength) {
  const auto maximum = _maxPlayersOnMarket.GetData();
  // The comparison is strict, as the new listing needs a free place: with a maximum of 5, a count
  // of 4 permits listing and 5 doesn't. A missing setting forbids it.
  _allowedToList = maximum && marketPlayersLength < maximum->value;
  ShowListButtonLook();
}

void MarketPriceCompareView::DidFailToChangePlayerStatus() {
  // The call doesn't say which request failed, so the indicator is ended on all four buttons.
  for (auto* button : {quickSellButton.get(), relistButton.get(), delistButton.get(), listButton.get()})
    if (button) button->HideIndicator();
  if (auto* input = priceInputView.get()) input->ResetInputFieldMinMaxPlaceHolder(_placeholderLocalizedString);
}

void MarketPriceCompareView::Tick(std::int64_t timestamp) {
  if (auto* view = collectionView.get()) view->UpdateTimestamp(timestamp);
}

// ---- Controller ---------------------------------------------------------------------------------

Players::UserPlayerViewModelPtr MarketPriceCompareViewController::player() const {
  Orvex::Core::Value routed;
  if (const auto& route = context(); route && route->TryGetValue("player", routed)) {
    // A value of another type under the key is treated like a missing one; the exception stops
    // here and the caller gets null.
    try {
      return routed.As<Players::UserPlayerViewModelPtr>();
    } catch (const Engine::InvalidCastException&) {
    }
  }
  return nullptr;
}

// Null covers both a route without a listing and a value of the wrong type, and SetMarketStatus
// then shows the player as unlisted.
Players::MarketStatusViewModelPtr MarketPriceCompareViewController::marketStatus() const {
  Orvex::Core::Value routed;
  if (const auto& route = context(); route && route->TryGetValue("marketStatus", routed)) {
    try {
      return routed.As<Players::MarketStatusViewModelPtr>();
    } catch (const Engine::InvalidCastException&) {
    }
  }
  return nullptr;
}

void MarketPriceCompareViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const auto status = marketStatus();
  const auto userPlayer = player();
  if (view) {
    if (auto* bindable = view->marketStatusBindableView.get()) bindable->Bind(status);
    view->SetMarketStatus(status);
    view->SetPlayer(userPlayer);
  }
  // Without a presenter the view still shows the player and its status; only the load is left out.
  if (!presenter()) return;
  const auto limit = _comparablePlayerLimitSettingIdentifier.GetData();
  // The task isn't awaited.
  presenter()->LoadDataAsync(userPlayer, status, limit ? static_cast<std::int32_t>(limit->value) : 0).Forget();
}

void MarketPriceCompareViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  std::weak_ptr<MarketPriceCompareViewController> weak = SharedAs<MarketPriceCompareViewController>();
  // Shared by all four click handlers: it yields the controller only while it exists and isn't
  // destroyed, so a late click does nothing.
  auto alive = [weak]() -> std::shared_ptr<MarketPriceCompareViewController> {
    auto self = weak.lock();
    return self && !self->isNullOrDestroyed() ? self : nullptr;
  };
  if (auto* button = view->listButton.get()) {
    // Keeping a shared pointer to the button lets RemoveListeners unsubscribe from this same
    // object, whatever the view's reference holds by then.
    _list = button->SharedAs<UI::BaseButton>();
    _listToken = _list->onClick.Add([alive, button] {
      if (auto self = alive()) self->HandleOnListButtonClicked(button);
    });
  }
  // Relist uses the same handler as list; passing the button along puts the busy indicator on the
  // one that was tapped.
  if (auto* button = view->relistButton.get()) {
    _relist = button->SharedAs<UI::BaseButton>();
    _relistToken = _relist->onClick.Add([alive, button] {
      if (auto self = alive()) self->HandleOnListButtonClicked(button);
    });
  }
  if (auto* button = view->delistButton.get()) {
    _delist = button->SharedAs<UI::BaseButton>();
    _delistToken = _delist->onClick.Add([alive] {
      if (auto self = alive()) self->HandleOnDelistButtonClicked();
    });
  }
  if (auto* button = view->quickSellButton.get()) {
    _quickSell = button->SharedAs<UI::BaseButton>();
    _quickSellToken = _quickSell->onClick.Add([alive] {
      if (auto self = alive()) self->HandleOnQuickSellButtonClicked();
    });
  }
}

void MarketPriceCompareViewController::RemoveListeners() {
  Base::RemoveListeners();
  // Each handler is removed while its button is still held; resetting first would lose the way to
  // it. Pointers are null for buttons that weren't there, and after a first run, so a repeated
  // call removes nothing.
  if (_list) _list->onClick.Remove(_listToken);
  if (_relist) _relist->onClick.Remove(_relistToken);
  if (_delist) _delist->onClick.Remove(_delistToken);
  if (_quickSell) _quickSell->onClick.Remove(_quickSellToken);
  _list.reset();
  _relist.reset();
  _delist.reset();
  _quickSell.reset();
  _listToken = _relistToken = _delistToken = _quickSellToken = 0;
}

std::int64_t MarketPriceCompareViewController::EnteredPrice() const {
  auto* input = view ? view->priceInputView.get() : nullptr;
  // A missing view, a missing input and an empty text all give 0, the same answer as an unreadable
  // text.
  if (!input || input->text().empty()) return 0;
  // A text that does not read as a whole number would end the tap in an exception and leave the
  // button busy; 0 gets the presenter's invalid-price answer instead.
  try {
    return UI::BaseInputViewExtensions::ParsePrice(input->text());
  } catch (const Engine::Exception&) {
    return 0;
  }
}

void MarketPriceCompareViewController::HandleOnListButtonClicked(UI::BaseButton* button) {
  // The indicator goes up before the request, so a failure reported during the call can still take
  // it down.
  if (button) button->ShowIndicator();
  // If the currency's content can't be found, the configured identifier is sent in its place.
  const auto currency = _currencyIdentifier.GetData();
  if (presenter())
    presenter()->ReListOnTransferMarketAsync(player(), EnteredPrice(), currency ? currency->id : _currencyIdentifier.identifier).Forget();
}

void MarketPriceCompareViewController::HandleOnDelistButtonClicked() {
  if (auto* button = view ? view->delistButton.get() : nullptr) button->ShowIndicator();
  if (presenter()) presenter()->RemoveFromTransferMarketAsync(player()).Forget();
}

void MarketPriceCompareViewController::HandleOnQuickSellButtonClicked() {
  auto* button = view ? view->quickSellButton.get() : nullptr;
  if (button) button->ShowIndicator();
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // Stays null when there is no button or no rectangle; the "origin" key is set either way, so a
  // reader must expect an empty pointer.
  std::shared_ptr<Engine::RectTransform> origin;
  if (button)
    if (auto* rect = Engine::RectTransform::Of(button->GetGameObject())) origin = rect->SharedAs<Engine::RectTransform>();
  context->Set("origin", Orvex::Core::Value(origin));
  if (presenter()) presenter()->QuickSellPlayerAsync(player(), std::move(context)).Forget();
}

}  // namespace VNT::Market
