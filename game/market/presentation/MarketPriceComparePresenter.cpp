/*
 * Drives the screen where a player card is priced against comparable listings, then listed,
 * withdrawn or quick-sold. Loading fills the price range and listing count first and the
 * comparable listings second. The three actions share one first step, the withdrawal of a current
 * listing, and go on only if it succeeds. The market status kept from the last load decides
 * whether there is a listing to withdraw, and is cleared once that is done. Screens, toasts and
 * alerts are requested through the message bus, while results of loads and failures go straight to
 * the view.
 */
#include "game/market/presentation/MarketPriceComparePresenter.h"

#include <algorithm>
#include <utility>

#include "engine/text/Culture.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextFormat.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/market/logic/MarketPlayerCollection.h"
#include "game/market/presentation/MarketListPresenter.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Market {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Players::UserPlayerViewModelPtr;

namespace {

constexpr const char* kStatusTable = "PlayerStatus";
constexpr const char* kMarketTable = "Market";
constexpr float kAlertTextSize = 36.0f;

// Gives an empty string for a missing player or missing content, so messages can be built without
// further checks.
std::string FullName(const UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->fullName : std::string();
}

// An exception_ptr can't be inspected directly, so it is rethrown and caught by type. The
// catch-all keeps other exceptions from escaping and leads to false, as does a null pointer.
bool IsNotFound(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const Orvex::Core::NotFoundException&) {
    return true;
  } catch (...) {
  }
  return false;
}

}  // namespace

// The braced list fills _with by position, so its order has to follow that of the fields there; a
// new dependency must be added at the same place in both.
MarketPriceComparePresenter::MarketPriceComparePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Core::ITimestampTicker> timestampTicker,
    std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime, std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> own,
    std::shared_ptr<IMarketPlayerGetAllByFilterAction> search, std::shared_ptr<IMarketPlayerCreateAction> create,
    std::shared_ptr<IMarketPlayerDeleteAction> remove, std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice,
    std::shared_ptr<Players::IQuickSellPlayerAction> quickSell, std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerMapper,
    std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies, std::shared_ptr<IMarketPlayerViewModelMapper> mapper)
    : TimestampTickPresenter(std::move(messageBus), std::move(timestampTicker), std::move(serverDateTime)),
      _with{std::move(own),       std::move(search),           std::move(create),     std::move(remove), std::move(quickSellPrice),
            std::move(quickSell), std::move(userPlayerMapper), std::move(currencies), std::move(mapper)} {}

// Tells the view that the card's status did not change. Cancelling an alert ends here too, not
// just an error.
void MarketPriceComparePresenter::Fail() {
  if (auto view = _view()) view->DidFailToChangePlayerStatus();
}

// Takes away the status dialog and this screen in one routing request, the dialog first. Used when
// an action is over.
void MarketPriceComparePresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](IRouter& router) {
    router.Remove<Players::IPlayerStatusDialogView>(true).Remove<IMarketPriceCompareView>(true);
  };
  _messageBus->Publish(message);
}

// Removes this screen alone and leaves the status dialog in place, unlike Close. The callers use
// it when the server no longer knows the item.
void MarketPriceComparePresenter::RemoveScreen() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](IRouter& router) { router.Remove<IMarketPriceCompareView>(true); };
  _messageBus->Publish(message);
}

// Shown when creating a listing succeeds as a call but answers with no listing.
void MarketPriceComparePresenter::ShowMaximumMarketPlayerAmountReachedToast() {
  Orvex::Presentation::DisplayToastMessage message;
  message.id = "IMarketPlayerCreateAction.MaximumPlayerAmountReached";
  message.priority = Orvex::Presentation::OverlayPriority::High;
  message.builder = [](Orvex::Presentation::IToastView& toast) {
    toast.SetText(Engine::LocalizedString(kMarketTable, "Maximum_Player_Amount_Reached"), {});
  };
  _messageBus->Publish(message);
}

// Keeps the status and limit for later: RemoveFromMarketAsync needs the listing id from the
// status, and a modified player reloads with both. The two loads run one after the other, so the
// comparable search begins after the sellable data has been dealt with.
Engine::Task<void> MarketPriceComparePresenter::LoadDataAsync(UserPlayerViewModelPtr userPlayer,
                                                              Players::MarketStatusViewModelPtr marketStatus,
                                                              std::int32_t comparablePlayersLimit) {
  _marketStatus = std::move(marketStatus);
  _comparablePlayersLimit = comparablePlayersLimit;
  auto sellable = LoadSellableDataAsync(userPlayer);
  co_await sellable;
  auto comparable = LoadComparableMarketPlayersAsync(userPlayer, comparablePlayersLimit);
  co_await comparable;
}

// Looks up the quick-sell price by rarity and rating and reads the franchise's own listings in the
// same step; the view is updated when both have answered. Without a player the rating is 0, and
// without content the rarity keeps its default.
Engine::Task<void> MarketPriceComparePresenter::LoadSellableDataAsync(UserPlayerViewModelPtr userPlayer) {
  Orvex::Content::BaseQuickSellPriceQuery query;
  query.entityType = Orvex::Content::VNTEntityType::Player;
  if (userPlayer && userPlayer->content) query.rarity = userPlayer->content->rarity;
  query.rating = userPlayer ? userPlayer->primaryRating() : 0;
  auto price = _with.quickSellPrice->ProcessAsync(query);
  auto own = _with.own->ProcessAsync();
  auto onLoaded = [this, userPlayer](const Orvex::Content::BaseQuickSellPricePtr& quickSell, const MarketPlayerList& listings) {
    auto view = _view();
    if (!view) return;
    const auto& content = userPlayer ? userPlayer->content : nullptr;
    // A card without content gets the range 0 to 0.
    view->DidLoadMinMaxPrice(content ? content->sellMinValue : 0, content ? content->sellMaxValue : 0);
    // Only active listings are counted: with five own listings of which three are active, the view
    // gets 3. A null answer counts as 0.
    const auto active = listings ? MarketPlayerCollection::GetActive(*listings).size() : 0;
    view->UpdateMarketPlayersCount(static_cast<std::int32_t>(active));
    view->DidLoadQuickSellPrice(quickSell ? quickSell->amount : 0);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(price, own, onLoaded, onFailed);
}

// Searches by base id, so the result holds listings of the same base player whatever else differs
// between the cards. A missing player searches with base id 0.
Engine::Task<void> MarketPriceComparePresenter::LoadComparableMarketPlayersAsync(UserPlayerViewModelPtr userPlayer, std::int32_t limit) {
  MarketPlayerGetAllByFilterInput input;
  input.filter.baseId = userPlayer ? userPlayer->baseId : 0;
  input.limit = limit;
  auto found = _with.search->ProcessAsync(input);
  auto onLoaded = [this](const MarketPlayerList& listings) {
    auto view = _view();
    if (!view) return;
    if (!listings || listings->empty()) {
      view->DidLoadNoData();
      return;
    }
    // No squad is passed, so the mapper has nothing to compare ownership with; here the listings
    // serve as price examples.
    auto list = _with.mapper->MapMany(*listings, nullptr);
    MarketListPresenter::OrderByExpiry(list);
    view->DidLoadData(std::move(list));
    // The comparable listings show their remaining times: from here on they count down.
    if (!isTicking()) SetTickingEnabled(true);
  };
  auto onFailed = [this](std::exception_ptr) {
    // A failed search looks to the view like an empty one, whereas a failure in
    // LoadSellableDataAsync is reported as a failed load.
    if (auto view = _view()) view->DidLoadNoData();
  };
  co_await ExecuteAsync(found, onLoaded, onFailed);
}

// The result tells the caller whether to go on, not whether something was withdrawn. A card that
// is not on the market, a null model or a missing status gives true without a request. Otherwise
// it is true when the action answers with a list, even an empty one, and false when the answer is
// null.
Engine::Task<bool> MarketPriceComparePresenter::RemoveFromMarketAsync(UserPlayerViewModelPtr model) {
  if (!model || model->location != Players::UserPlayer::Location::Market || !_marketStatus) co_return true;
  MarketPlayerDeleteInput input;
  // Each entry pairs the listing's id with the card's id, in that order.
  input.emplace_back(_marketStatus->marketPlayerId, model->id);
  auto removing = _with.remove->ProcessAsync(input);
  auto onRemoved = [this](const MarketPlayerList& removed) {
    // With the status gone, a second call returns true at the guard above and doesn't try to
    // delete the same listing again.
    if (removed) _marketStatus.reset();
  };
  auto onFailed = [this](std::exception_ptr error) {
    // A listing that can't be found makes this screen pointless, so it is removed before the
    // failure is reported. Other errors leave it open.
    if (IsNotFound(error)) RemoveScreen();
    Fail();
  };
  auto removed = co_await ExecuteAsync(removing, onRemoved, onFailed);
  co_return removed != nullptr;
}

Engine::Task<void> MarketPriceComparePresenter::ReListOnTransferMarketAsync(UserPlayerViewModelPtr model, std::int64_t price,
                                                                            std::int64_t) {
  // Checked before the withdrawal, so a price of 0 or less leaves an existing listing untouched.
  if (price <= 0) {
    Orvex::Presentation::DisplayToastMessage message;
    message.id = "InvalidPrice";
    message.builder = [](Orvex::Presentation::IToastView& toast) {
      toast.SetText(Engine::LocalizedString(kMarketTable, "Market_Add_Player_Invalid_Price"), {});
    };
    _messageBus->Publish(message);
    Fail();
    co_return;
  }
  // When the card asks for confirmation, this task ends as soon as the alert is requested. The
  // listing itself then starts from the alert's button, and awaiting this method doesn't wait for
  // the answer.
  if (model && model->ProcessMoveWithConfirmation()) {
    ShowRelistConfirmation(std::move(model), price);
    co_return;
  }
  auto listing = DoReListOnTransferMarketAsync(std::move(model), price);
  co_await listing;
}

void MarketPriceComparePresenter::ShowRelistConfirmation(UserPlayerViewModelPtr model, std::int64_t price) {
  // The alert may outlive the presenter. Its handlers hold a weak pointer, so they neither keep
  // the presenter alive nor touch it after it is gone.
  std::weak_ptr<MarketPriceComparePresenter> weak = std::static_pointer_cast<MarketPriceComparePresenter>(Self());
  const std::string name = FullName(model);
  // N0 groups the digits by the current culture and shows no decimals: 12500 appears as 12,500
  // after the sprite where commas group thousands.
  const std::string shownPrice = Engine::Format("<sprite name=SC> {0:N0}", {price}, Engine::Culture::Current());
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [weak, model, price, name, shownPrice](IAlertView& alert) {
    alert.SetTitle(Engine::LocalizedString(kStatusTable, "MarketListConfirm_Title"), {name});
    alert.AddText(Engine::LocalizedString(kStatusTable, "MarketListConfirm_Message"), kAlertTextSize, {name, shownPrice});
    alert.AddButton(AlertViewButtonColor::DarkBlue, Engine::LocalizedString(kStatusTable, "MarketListConfirm_Button_Cancel"),
                    [weak](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      if (auto presenter = weak.lock()) presenter->Fail();
                      shown.Dismiss({});
                    });
    alert.AddButton(AlertViewButtonColor::Green, Engine::LocalizedString(kStatusTable, "MarketListConfirm_Button_List"),
                    [weak, model, price](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      // The work starts from the dismiss callback and not from the click itself.
                      // Nobody awaits it there, so the task is detached.
                      shown.Dismiss([weak, model, price] {
                        if (auto presenter = weak.lock()) presenter->DoReListOnTransferMarketAsync(model, price).Forget();
                      });
                    });
    alert.SetOnComplete([weak] {
      if (auto presenter = weak.lock()) presenter->Fail();
    });
  };
  _messageBus->Publish(message);
}

// Withdraws the old listing before creating the new one. If the withdrawal fails, nothing is
// created and both screens close.
Engine::Task<void> MarketPriceComparePresenter::DoReListOnTransferMarketAsync(UserPlayerViewModelPtr model, std::int64_t price) {
  auto withdrawing = RemoveFromMarketAsync(model);
  const bool withdrawn = co_await withdrawing;
  if (!withdrawn) {
    Close();
    co_return;
  }
  MarketPlayerCreateInput input;
  input.playerId = model ? model->id : 0;
  input.price = price;
  auto creating = _with.create->ProcessAsync(input);
  auto onListed = [this, model](const MarketPlayerPtr& listing) {
    // A null listing is treated as the limit being reached. The screen stays open, and the view's
    // market status is cleared because the earlier listing, if there was one, has been withdrawn
    // by now.
    if (!listing) {
      ShowMaximumMarketPlayerAmountReachedToast();
      if (auto view = _view()) {
        view->DidFailToChangePlayerStatus();
        view->SetMarketStatus(nullptr);
      }
      return;
    }
    // Whatever currency the screen lists in, the toast shows the price as currency 1 does.
    std::string shown = std::to_string(listing->price);
    // Without the currency or its definition the toast falls back to plain digits, such as 12500.
    if (auto currency = _with.currencies ? _with.currencies->GetByIdentifier(1) : nullptr; currency && currency->definition)
      shown = Engine::Format(currency->definition->format, {std::int64_t{listing->price}}, Engine::Culture::Current());
    const std::string name = FullName(model);
    Orvex::Presentation::DisplayToastMessage message;
    message.builder = [name, shown](Orvex::Presentation::IToastView& toast) {
      toast.SetText(Engine::LocalizedString(kMarketTable, "Player_Market_Add_Toast"), {name, shown});
    };
    _messageBus->Publish(message);
    Close();
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) {
      // The withdrawal has already gone through when creation fails, so the view must stop showing
      // the old listing.
      view->SetMarketStatus(nullptr);
      view->DidFailToChangePlayerStatus();
    }
  };
  co_await ExecuteAsync(creating, onListed, onFailed);
}

// The toast appears only after a successful withdrawal, which includes the case of nothing to
// withdraw. The screens close either way.
Engine::Task<void> MarketPriceComparePresenter::RemoveFromTransferMarketAsync(UserPlayerViewModelPtr model) {
  auto withdrawing = RemoveFromMarketAsync(model);
  const bool withdrawn = co_await withdrawing;
  if (withdrawn) {
    const std::string name = FullName(model);
    Orvex::Presentation::DisplayToastMessage message;
    message.builder = [name](Orvex::Presentation::IToastView& toast) {
      toast.SetTitle(Engine::LocalizedString(kStatusTable, "ToCollection_Toast_Title"), {});
      toast.SetText(Engine::LocalizedString(kStatusTable, "ToCollection_Toast_Text"), {name});
    };
    _messageBus->Publish(message);
  }
  Close();
}

Engine::Task<void> MarketPriceComparePresenter::QuickSellPlayerAsync(UserPlayerViewModelPtr model,
                                                                     std::shared_ptr<Orvex::Core::Dictionary> context) {
  // The withdrawal comes before the confirmation here, while relisting asks first. On failure this
  // method just returns, since RemoveFromMarketAsync has already informed the view.
  auto withdrawing = RemoveFromMarketAsync(model);
  const bool withdrawn = co_await withdrawing;
  if (!withdrawn) co_return;
  if (model && model->ProcessMoveWithConfirmation()) {
    ShowQuickSellConfirmation(std::move(model), std::move(context));
    co_return;
  }
  auto selling = DoQuickSellPlayerAsync(std::move(model), std::move(context));
  co_await selling;
}

void MarketPriceComparePresenter::ShowQuickSellConfirmation(UserPlayerViewModelPtr model, std::shared_ptr<Orvex::Core::Dictionary> context) {
  // Weak for the same reason as in ShowRelistConfirmation. The model and context are shared with
  // the handlers, so they last until the alert lets go of them.
  std::weak_ptr<MarketPriceComparePresenter> weak = std::static_pointer_cast<MarketPriceComparePresenter>(Self());
  const std::string name = FullName(model);
  const std::int32_t rating = model ? model->primaryRating() : 0;
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [weak, model, context, name, rating](IAlertView& alert) {
    alert.SetTitle(Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Title"), {name});
    alert.AddText(Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Message"), kAlertTextSize, {name, rating});
    alert.AddButton(AlertViewButtonColor::DarkBlue, Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Cancel"),
                    [weak](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      if (auto presenter = weak.lock()) presenter->Fail();
                      shown.Dismiss({});
                    });
    alert.AddButton(AlertViewButtonColor::Green, Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Sell"),
                    [weak, model, context](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
                      shown.Dismiss([weak, model, context] {
                        if (auto presenter = weak.lock()) presenter->DoQuickSellPlayerAsync(model, context).Forget();
                      });
                    });
    alert.SetOnComplete([weak] {
      if (auto presenter = weak.lock()) presenter->Fail();
    });
  };
  _messageBus->Publish(message);
}

// Sells the card and presents what the sale returned as a reward. The same context goes to the
// sale and on to the reward request, so both see one dictionary.
Engine::Task<void> MarketPriceComparePresenter::DoQuickSellPlayerAsync(UserPlayerViewModelPtr model,
                                                                       std::shared_ptr<Orvex::Core::Dictionary> context) {
  Players::QuickSellPlayerInput input;
  input.userPlayerId = model ? model->id : 0;
  input.context = context;
  auto selling = _with.quickSell->ProcessAsync(input);
  auto onSold = [this, context](const Players::QuickSellPlayerResult& result) {
    if (!result.userPlayer) return;
    Progression::RoutingRewardRequestMessage reward;
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = 0;
    reference->entity = result.entity;
    // Builds a list with one element, the reference made above; the reward message takes a list
    // even for a single entity.
    reward.entityReferences = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, reference);
    reward.context = context;
    _messageBus->Publish(reward);
    // Published after the reward request, so the bus gets the reward first and the removal of the
    // screens second.
    Close();
  };
  auto onFailed = [this](std::exception_ptr error) {
    // Handled as in RemoveFromMarketAsync: a card that can't be found takes this screen away, and
    // the view is told of the failure in either case.
    if (IsNotFound(error)) RemoveScreen();
    Fail();
  };
  co_await ExecuteAsync(selling, onSold, onFailed);
}

// Refreshes the listing count and leaves prices and comparable listings as they are. A null answer
// or a failure shows 0.
void MarketPriceComparePresenter::OnMessage(const PlayersSoldMessage&) {
  auto own = _with.own->ProcessAsync();
  auto onLoaded = [this](const MarketPlayerList& listings) {
    if (auto view = _view()) view->UpdateMarketPlayersCount(listings ? static_cast<std::int32_t>(listings->size()) : 0);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->UpdateMarketPlayersCount(0);
  };
  ExecuteAsync(own, onLoaded, onFailed).Forget();
}

// Maps the changed card without the squad and reloads the whole screen for it. The status is
// passed by value, so LoadDataAsync stores the same pointer again and the listing stays known. A
// message without a player, or a mapping that yields nothing, changes nothing.
void MarketPriceComparePresenter::OnMessage(const Players::UserPlayerModifiedMessage& message) {
  if (!message.userPlayer || !_with.userPlayerMapper) return;
  auto model = _with.userPlayerMapper->MapSingle(message.userPlayer, nullptr);
  if (!model) return;
  LoadDataAsync(model, _marketStatus, _comparablePlayersLimit).Forget();
  if (auto view = _view()) view->SetPlayer(model);
}

// Passes the time on unchanged; the view works out its own countdowns.
// LoadComparableMarketPlayersAsync turns ticking on once there are listings to show.
void MarketPriceComparePresenter::HandleOnTick(std::int64_t timestamp) {
  if (auto view = _view()) view->Tick(timestamp);
}

}  // namespace VNT::Market
