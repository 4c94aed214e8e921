/*
 * Loads the trackers and balances, works out the balance to expect after the reset and turns taps
 * into navigation messages. The view controller starts the load in ViewDidLoad and forwards clicks
 * to the presenter, which answers through the view's DidLoad calls. DidLoad stores the two amounts
 * that the projected balance and the tooltip share; both are zero until it has run. The presenter
 * opens and closes screens by publishing routing messages instead of holding a router. The
 * controller's listener tokens tie AddListeners to RemoveListeners.
 */
#include "game/progression/season-reset/presentation/SeasonResetTrackerScreen.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayTooltipMessage.h"
#include "framework/ui/contracts/ITooltipView.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::SeasonReset {

namespace Content = Orvex::Content;
using Orvex::Economy::BalanceList;

// Shows the countdown first, since it needs neither request, and hands both results to DidLoad
// once they are in. View calls go through _view() with a null test, so a load that ends with no
// view bound still updates the amounts.
Engine::Task<void> SeasonResetTrackerPresenter::LoadDataAsync(std::int64_t currencyId) {
  if (auto view = _view()) view->DidLoadSeasonReset(_seasonResetMapper->MapSingle());
  auto trackers = _trackerGetAction->ProcessAsync();
  auto balances = _balanceGetAllAction->ProcessAsync();
  auto running = ExecuteAsync<SeasonResetTrackerList, BalanceList>(
      trackers, balances,
      [this, currencyId](const SeasonResetTrackerList& loadedTrackers, const BalanceList& loadedBalances) {
        DidLoad(currencyId, loadedTrackers, loadedBalances);
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await running;
}

void SeasonResetTrackerPresenter::DidLoad(std::int64_t currencyId, const SeasonResetTrackerList& trackers, const BalanceList& balances) {
  auto view = _view();
  // A null list counts as an empty one. Returning here keeps the stored amounts as they were.
  if (!trackers || trackers->empty() || !balances || balances->empty()) {
    if (view) view->DidLoadNoData();
    return;
  }
  const SeasonResetTrackerViewModelList models = _trackerMapper->MapMany(trackers);
  // The trackers go out before the balance is looked up, so the lists are already filled if one of
  // the errors below is thrown.
  if (view) view->DidLoadTrackers(models);

  // Null entries are passed over and the first balance of the currency wins.
  auto balance = std::find_if(balances->begin(), balances->end(), [currencyId](const auto& b) { return b && b->currencyId == currencyId; });
  if (balance == balances->end())
    throw Engine::InvalidOperationException("No balance of currency " + std::to_string(currencyId) + ".");
  _currentAmount = (*balance)->amount;

  // Summed in a local, so a missing coin stack leaves _amountAfterSeasonReset unchanged. An amount
  // of 2 of a 500 stack and 1 of a 100 stack give 2 x 500 + 1 x 100 = 1100; with a balance of 200
  // the view gets 1300.
  std::int64_t afterReset = 0;
  for (const auto& tracker : models) {
    // A tracker without a current level adds nothing to the sum.
    if (!tracker || !tracker->currentRewardViewModel) continue;
    for (const auto& reward : tracker->currentRewardViewModel->rewardViewModels) {
      if (!reward || !reward->entities) continue;
      for (const auto& entity : *reward->entities) {
        // Other entity types are skipped before the lookup, so only a coin stack can raise the
        // missing-stack error.
        if (!entity || entity->typeId != static_cast<std::int32_t>(Content::VNTEntityType::CoinStack)) continue;
        auto stack = _coinStacks ? _coinStacks->GetByIdentifier(entity->id) : nullptr;
        if (!stack) throw Engine::KeyNotFoundException("No coin stack " + std::to_string(entity->id) + " in the collection.");
        afterReset += stack->stackSize * entity->amount;
      }
    }
  }
  _amountAfterSeasonReset = afterReset;
  if (view) view->DidLoadProjectedBalance(_amountAfterSeasonReset + _currentAmount);
}

void SeasonResetTrackerPresenter::OpenRewardProgressWithKey(const std::string& key) {
  Orvex::Presentation::RoutingRequestMessage message;
  // The key is captured by value, so the builder does not depend on the caller's string outliving
  // this call.
  message.builder = [key](Orvex::Presentation::IRouter& router) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("key", Orvex::Core::Value(key));
    router.Route<ISeasonResetTrackerRewardProgressView>(parameters);
  };
  _messageBus->Publish(message);
}

std::string SeasonResetTrackerPresenter::GetTooltipText() const {
  Engine::LocalizedString text(kTooltipTable, kTooltipEntry);
  // The arguments are positional: with 200 held and 1100 to come the entry receives 200, 1100 and
  // 1300, in that order.
  return text.GetLocalizedString({_currentAmount, _amountAfterSeasonReset, _currentAmount + _amountAfterSeasonReset});
}

void SeasonResetTrackerPresenter::DisplayBalanceTooltip(Orvex::UI::UIButton& target) {
  Orvex::Presentation::DisplayTooltipMessage message;
  message.target = target.rectTransform().SharedAs<Engine::RectTransform>();
  message.id = std::to_string(target.GetInstanceID());
  // The text is built now and stored in the builder, so a later load does not change a tooltip
  // already requested.
  message.builder = [text = GetTooltipText()](Orvex::Presentation::ITooltipView& tooltip) { tooltip.SetText(text); };
  _messageBus->Publish(message);
}

void SeasonResetTrackerPresenter::OpenEventShop() {
  Orvex::Presentation::RoutingRequestMessage message;
  // Only takes the tracker off the router; the way to the shop is the deeplink on the button whose
  // click leads here.
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<ISeasonResetTrackerView>(true); };
  _messageBus->Publish(message);
}

// ---- View ---------------------------------------------------------------------------------------

void SeasonResetTrackerView::Awake() {
  BaseViewControllerView::Awake();
  if (_contextCanvasGroup) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*_contextCanvasGroup, false);
  if (balanceButton) {
    // The balance button shows as busy until DidLoadProjectedBalance hides the indicator.
    balanceButton->ToggleIndicator(true);
    balanceButton->ShowIndicator();
  }
}

void SeasonResetTrackerView::DidLoadSeasonReset(SeasonResetViewModelPtr model) {
  if (_seasonResetBindableView) _seasonResetBindableView->Bind(std::move(model));
}

void SeasonResetTrackerView::DidLoadTrackers(const SeasonResetTrackerViewModelList& trackers) {
  using Items = std::vector<SeasonResetTrackerViewModelPtr>;
  // Each list gets a vector of its own, but both point to the same view models in the same order,
  // so row n means the same tracker in both.
  if (seasonResetTrackerCollectionView) seasonResetTrackerCollectionView->SetDataSource(std::make_shared<Items>(trackers));
  if (seasonResetTrackerStepCollectionView) seasonResetTrackerStepCollectionView->SetDataSource(std::make_shared<Items>(trackers));
  if (_contextCanvasGroup) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*_contextCanvasGroup, true, 0.2f, Engine::Ease::InOutSine);
}

void SeasonResetTrackerView::DidLoadProjectedBalance(std::int64_t amount) {
  if (!balanceButton) return;
  balanceButton->HideIndicator();
  balanceButton->SetTitle(std::to_string(amount));
}

void SeasonResetTrackerView::ShowEmptyStates() {
  if (seasonResetTrackerCollectionView) seasonResetTrackerCollectionView->ShowEmptyState(true);
  if (seasonResetTrackerStepCollectionView) seasonResetTrackerStepCollectionView->ShowEmptyState(true);
}

// ---- View controller ----------------------------------------------------------------------------

void SeasonResetTrackerViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const std::int64_t currencyId = _currency.identifier;
  if (view && view->eventShopDeeplinkButton) {
    auto data = std::make_shared<Orvex::Core::Dictionary>();
    data->Set("CurrencyIdentifier", Orvex::Core::Value(currencyId));
    view->eventShopDeeplinkButton->SetData(data);
  }
  // Nothing awaits the load; its outcome reaches the screen only through the view's callbacks.
  if (_presenter) _presenter->LoadDataAsync(currencyId).Forget();
}

void SeasonResetTrackerViewController::AddListeners() {
  Base::AddListeners();
  if (!view) return;
  // Handlers hold the presenter weakly, so a click subscription does not keep it alive.
  std::weak_ptr<ISeasonResetTrackerPresenter> presenter = _presenter;
  if (view->eventShopDeeplinkButton) _eventShopToken = view->eventShopDeeplinkButton->onClick.Add([presenter] {
      if (auto p = presenter.lock()) p->OpenEventShop();
    });
  if (view->seasonResetTrackerCollectionView)
    _selectToken = view->seasonResetTrackerCollectionView->onDidSelectItem.Add(
        [presenter](SeasonResetTrackerViewModelPtr model, Orvex::CollectionView::IndexPath) {
          if (auto p = presenter.lock(); p && model) p->OpenRewardProgressWithKey(model->key);
        });
  if (view->balanceButton) {
    // Weak as well: the button owns this handler, and a strong pointer to itself would form a
    // cycle.
    std::weak_ptr<UI::BaseButton> button = view->balanceButton;
    _balanceToken = view->balanceButton->onClick.Add([presenter, button] {
      auto p = presenter.lock();
      auto b = button.lock();
      if (p && b) p->DisplayBalanceTooltip(*b);
    });
  }
}

void SeasonResetTrackerViewController::RemoveListeners() {
  if (view) {
    if (view->eventShopDeeplinkButton && _eventShopToken) view->eventShopDeeplinkButton->onClick.Remove(_eventShopToken);
    if (view->seasonResetTrackerCollectionView && _selectToken) view->seasonResetTrackerCollectionView->onDidSelectItem.Remove(_selectToken);
    if (view->balanceButton && _balanceToken) view->balanceButton->onClick.Remove(_balanceToken);
  }
  // Zero stands for "not registered", so a second call removes nothing twice.
  _eventShopToken = _selectToken = _balanceToken = 0;
  Base::RemoveListeners();
}

}  // namespace VNT::SeasonReset
