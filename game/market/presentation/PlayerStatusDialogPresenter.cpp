/*
 * Drives a dialog that sells, lists, withdraws or substitutes one player. The server actions fill
 * an input and hand the collaborator's task to ExecuteAsync with a success and a failure handler;
 * the success handler still checks the result, because an empty one counts as a refusal. Success
 * leaves through Close, a refusal through Fail. LoadDataAsync has to run first: it records the
 * shown player, which OnMessage compares against, and that player's listing, which a withdrawal
 * depends on. Alerts, toasts and routes go out as messages on the bus.
 */
#include "game/market/presentation/PlayerStatusDialogPresenter.h"

#include "game/market/presentation/MarketViewModels.h"

#include <chrono>
#include <utility>
#include <vector>

#include "engine/text/Culture.h"
#include "engine/text/LocalizedString.h"
#include "engine/text/TextFormat.h"
#include "framework/content/entities/EntityReference.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/ui/contracts/DisplayAlertMessage.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Market {

using Orvex::Presentation::AlertViewButtonColor;
using Orvex::Presentation::IAlertView;
using Orvex::Presentation::IRouter;
using Players::UserPlayerViewModelPtr;

namespace {

constexpr const char* kStatusTable = "PlayerStatus";
constexpr const char* kMarketTable = "Market";
constexpr float kAlertTextSize = 36.0f;

// Gives an empty string when the player or its content card is missing, so a toast or alert is
// still built, with a blank in place of the name.
std::string FullName(const UserPlayerViewModelPtr& player) {
  return player && player->content ? player->content->fullName : std::string();
}

// Wraps a navigation step in a message. The builder runs when a receiver calls it with a router,
// so it must own what it captures; references to a caller's locals could dangle by then.
void Route(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, std::function<void(IRouter&)> builder) {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = std::move(builder);
  bus->Publish(message);
}

// The question before a sale or a listing: cancel (or any other way out) fails, confirm runs `go`
// once the alert is gone.
void Confirm(const std::shared_ptr<Orvex::Core::IMessageBus>& bus, Engine::LocalizedString title, std::vector<Engine::FormatArg> titleArgs,
             Engine::LocalizedString text, std::vector<Engine::FormatArg> textArgs, Engine::LocalizedString cancel,
             Engine::LocalizedString confirm, std::function<void()> fail, std::function<void()> go) {
  Orvex::Presentation::DisplayAlertMessage message;
  message.builder = [=](IAlertView& alert) {
    // One flag is shared by the completion handler and both buttons, so an alert gives at most one
    // outcome: cancel sets it and fails, and a completion that follows finds it set and does not
    // fail a second time.
    auto answered = std::make_shared<bool>(false);
    alert.SetOnComplete([answered, fail] {
      if (!*answered) {
        *answered = true;
        fail();
      }
    });
    alert.SetTitle(title, titleArgs);
    alert.AddText(text, kAlertTextSize, textArgs);
    alert.AddButton(AlertViewButtonColor::DarkBlue, cancel, [answered, fail](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
      if (!*answered) {
        *answered = true;
        fail();
      }
      shown.Dismiss({});
    });
    alert.AddButton(AlertViewButtonColor::Green, confirm, [answered, go](IAlertView& shown, std::shared_ptr<Orvex::UI::UIButton>) {
      // A second tap, or one after cancel, is dropped here. The flag is set before Dismiss,
      // because the completion handler would otherwise take the closing alert for a cancellation
      // and call fail although go was chosen.
      if (*answered) return;
      *answered = true;
      shown.Dismiss(go);
    });
  };
  bus->Publish(message);
}

}  // namespace

namespace {

// The dialog reads only the listing's state: active while the device's now is before its expiry.
Players::MarketStatusViewModelPtr StatusOf(const MarketPlayer& listing) {
  auto status = std::make_shared<Players::MarketStatusViewModel>();
  status->marketPlayerId = listing.id;
  status->price = listing.price;
  status->acquiredPrice = listing.acquiredPrice;
  status->expirationTimestamp = listing.expirationTimestamp;
  // The expiry moment itself already counts as expired: with an expiry of 1000, a now of 999 gives
  // Active and 1000 gives Expired. The state is worked out once per load and does not follow the
  // clock afterwards.
  status->state = MarketNowSeconds() < listing.expirationTimestamp ? Players::MarketStatusViewModel::State::Active
                                                                   : Players::MarketStatusViewModel::State::Expired;
  return status;
}

}  // namespace

PlayerStatusDialogPresenter::PlayerStatusDialogPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Players::IQuickSellPlayerAction> quickSell,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper, std::shared_ptr<IMarketPlayerGetAllByFranchiseAction> listings,
    std::shared_ptr<IMarketPlayerCreateAction> create, std::shared_ptr<IMarketPlayerDeleteAction> remove,
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAction> quickSellPrice,
    std::shared_ptr<Players::IUserPlayerSubstituteAction> substitute, std::shared_ptr<Account::IFranchise> franchise,
    std::shared_ptr<Orvex::Economy::ICurrencyViewModelCollection> currencies)
    : Presenter(std::move(messageBus)),
      _with{std::move(quickSell), std::move(mapper),         std::move(listings),  std::move(create),    std::move(remove),
            std::move(quickSellPrice), std::move(substitute), std::move(franchise), std::move(currencies)} {}

// Falls back to 0 when there is no franchise service or no current franchise; the substitute
// request is then still sent, with that 0.
std::int64_t PlayerStatusDialogPresenter::FranchiseId() const {
  const auto current = _with.franchise ? _with.franchise->current() : nullptr;
  return current ? current->id : 0;
}

// The view is looked up at call time, since a task or an alert can finish after it is gone; the
// failure is then dropped silently.
void PlayerStatusDialogPresenter::Fail() {
  if (auto view = _view()) view->DidFailToChangePlayerStatus();
}

void PlayerStatusDialogPresenter::Close() {
  Route(_messageBus, [](IRouter& router) { router.Remove<Players::IPlayerStatusDialogView>(true); });
}

// An empty id keeps the message's default id, and an empty title leaves the title unset. Title and
// text are formatted with the same argument list, so their placeholders share one numbering: in
// the withdrawal toast, argument 0 is the player's name for both.
void PlayerStatusDialogPresenter::Toast(const std::string& id, const std::string& table, const std::string& title,
                                        const std::string& text, std::vector<Engine::FormatArg> arguments, bool high) {
  Orvex::Presentation::DisplayToastMessage message;
  if (!id.empty()) message.id = id;
  if (high) message.priority = Orvex::Presentation::OverlayPriority::High;
  message.builder = [table, title, text, arguments](Orvex::Presentation::IToastView& toast) {
    if (!title.empty()) toast.SetTitle(Engine::LocalizedString(table, title), arguments);
    toast.SetText(Engine::LocalizedString(table, text), arguments);
  };
  _messageBus->Publish(message);
}

Engine::Task<void> PlayerStatusDialogPresenter::LoadDataAsync(UserPlayerViewModelPtr userPlayer) {
  // Set before the requests, so a change message that arrives during the load is already compared
  // with the new player.
  _userPlayer = userPlayer;
  Orvex::Content::BaseQuickSellPriceQuery query;
  query.entityType = Orvex::Content::VNTEntityType::Player;
  if (userPlayer && userPlayer->content) query.rarity = userPlayer->content->rarity;
  query.rating = userPlayer ? userPlayer->primaryRating() : 0;
  auto price = _with.quickSellPrice->ProcessAsync(query);
  auto listings = _with.listings->ProcessAsync();
  auto onLoaded = [this, userPlayer](const Orvex::Content::BaseQuickSellPricePtr& quickSell, const MarketPlayerList& own) {
    auto view = _view();
    if (!view) return;
    view->DidLoadRosterData(userPlayer);
    view->DidLoadSubstituteData(userPlayer);
    view->DidLoadQuickSellData(userPlayer, quickSell ? quickSell->amount : 0);
    const auto& content = userPlayer ? userPlayer->content : nullptr;
    view->DidLoadMinMaxValue(content ? content->sellMinValue : 0, content ? content->sellMaxValue : 0);
    // Cleared before the search, so a player without a listing cannot keep the one found for the
    // player before it.
    _listing.reset();
    std::int32_t count = 0;
    if (own) {
      // The count covers the franchise's whole list, while the loop stops at the shown player's
      // first entry. With three listings of which the second is this player's at 500, the view
      // gets that listing's status, 500 and 3; with no match it gets null, -1 and 3.
      count = static_cast<std::int32_t>(own->size());
      for (const auto& listing : *own)
        if (listing && listing->player && userPlayer && listing->player->id == userPlayer->id) {
          _listing = listing;
          break;
        }
    }
    view->DidLoadMarketData(userPlayer, _listing ? StatusOf(*_listing) : nullptr,
                            _listing ? _listing->price : -1, count);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(price, listings, onLoaded, onFailed);
}

Engine::Task<void> PlayerStatusDialogPresenter::QuickSellPlayerAsync(UserPlayerViewModelPtr userPlayer,
                                                                     std::shared_ptr<Orvex::Core::Dictionary> context) {
  // Without a confirmation the sale is awaited here, so the caller's task covers it. With one,
  // this task ends once the alert is published and the sale runs later as a detached task, so the
  // end of this task says nothing about the outcome; that comes through the view.
  if (!userPlayer || !userPlayer->ProcessMoveWithConfirmation()) {
    auto selling = SellAsync(std::move(userPlayer), std::move(context));
    co_await selling;
    co_return;
  }
  auto self = std::static_pointer_cast<PlayerStatusDialogPresenter>(Self());
  // The alert's handlers hold the presenter weakly: the alert does not keep it alive, and an
  // answer given after it is gone does nothing.
  std::weak_ptr<PlayerStatusDialogPresenter> weak = self;
  const std::string name = FullName(userPlayer);
  auto fail = [weak] {
    if (auto presenter = weak.lock()) presenter->Fail();
  };
  auto go = [weak, userPlayer, context] {
    if (auto presenter = weak.lock()) presenter->SellAsync(userPlayer, context).Forget();
  };
  Confirm(_messageBus, Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Title"), {name},
          Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Message"), {name, userPlayer->primaryRating()},
          Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Cancel"), Engine::LocalizedString(kStatusTable, "QuickSellConfirm_Sell"),
          fail, go);
}

Engine::Task<void> PlayerStatusDialogPresenter::SellAsync(UserPlayerViewModelPtr userPlayer, std::shared_ptr<Orvex::Core::Dictionary> context) {
  Players::QuickSellPlayerInput input;
  input.userPlayerId = userPlayer ? userPlayer->id : 0;
  input.context = context;
  auto selling = _with.quickSell->ProcessAsync(input);
  auto onSold = [this, context](const Players::QuickSellPlayerResult& result) {
    // The player in the result is the proof of a sale: a completed request without it is treated
    // as a failure, and no reward is shown.
    if (!result.userPlayer) {
      Fail();
      return;
    }
    Progression::RoutingRewardRequestMessage reward;
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = 0;
    reference->entity = result.entity;
    reward.entityReferences = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, reference);
    reward.context = context;
    _messageBus->Publish(reward);
    Close();
  };
  auto onFailed = [this](std::exception_ptr) { Fail(); };
  co_await ExecuteAsync(selling, onSold, onFailed);
}

Engine::Task<void> PlayerStatusDialogPresenter::ReListOnTransferMarketAsync(UserPlayerViewModelPtr userPlayer, std::int64_t price,
                                                                            std::int64_t) {
  // Checked before any question is asked: 0 and negative prices stop here, and 1 is the lowest
  // that passes.
  if (price < 1) {
    Toast("InvalidPrice", kMarketTable, "", "Market_Add_Player_Invalid_Price", {});
    Fail();
    co_return;
  }
  if (!userPlayer || !userPlayer->ProcessMoveWithConfirmation()) {
    auto listing = ListAsync(std::move(userPlayer), price);
    co_await listing;
    co_return;
  }
  std::weak_ptr<PlayerStatusDialogPresenter> weak = std::static_pointer_cast<PlayerStatusDialogPresenter>(Self());
  const std::string name = FullName(userPlayer);
  const std::string shownPrice = Engine::Format("<sprite name=SC> {0:N0}", {price}, Engine::Culture::Current());
  auto fail = [weak] {
    if (auto presenter = weak.lock()) presenter->Fail();
  };
  auto go = [weak, userPlayer, price] {
    if (auto presenter = weak.lock()) presenter->ListAsync(userPlayer, price).Forget();
  };
  Confirm(_messageBus, Engine::LocalizedString(kStatusTable, "MarketListConfirm_Title"), {name},
          Engine::LocalizedString(kStatusTable, "MarketListConfirm_Message"), {name, shownPrice},
          Engine::LocalizedString(kStatusTable, "MarketListConfirm_Button_Cancel"),
          Engine::LocalizedString(kStatusTable, "MarketListConfirm_Button_List"), fail, go);
}

Engine::Task<void> PlayerStatusDialogPresenter::ListAsync(UserPlayerViewModelPtr userPlayer, std::int64_t price) {
  MarketPlayerCreateInput input;
  input.playerId = userPlayer ? userPlayer->id : 0;
  input.price = price;
  auto creating = _with.create->ProcessAsync(input);
  auto onListed = [this, userPlayer](const MarketPlayerPtr& listing) {
    if (!listing) {
      Toast("IMarketPlayerCreateAction.MaximumPlayerAmountReached", kMarketTable, "", "Maximum_Player_Amount_Reached", {}, true);
      Fail();
      return;
    }
    if (auto view = _view()) view->DidChangePlayerStatus();
    // The toast shows the price of the returned listing, not the requested one. Plain digits are
    // the fallback: without the currency collection, the currency or its definition, a price of
    // 12500 appears as 12500.
    std::string shown = std::to_string(listing->price);
    if (auto currency = _with.currencies ? _with.currencies->GetByIdentifier(1) : nullptr; currency && currency->definition)
      shown = Engine::Format(currency->definition->format, {std::int64_t{listing->price}}, Engine::Culture::Current());
    Toast("", kMarketTable, "", "Player_Market_Add_Toast", {FullName(userPlayer), shown});
    Close();
  };
  auto onFailed = [this](std::exception_ptr) { Fail(); };
  co_await ExecuteAsync(creating, onListed, onFailed);
}

Engine::Task<void> PlayerStatusDialogPresenter::RemoveFromTransferMarketAsync(UserPlayerViewModelPtr userPlayer) {
  // Only a listing of the shown player can be withdrawn; without one there is nothing to send.
  if (!userPlayer || !_listing || !_listing->player || _listing->player->id != userPlayer->id) {
    Fail();
    co_return;
  }
  MarketPlayerDeleteInput input;
  input.emplace_back(_listing->id, userPlayer->id);
  auto removing = _with.remove->ProcessAsync(input);
  auto onRemoved = [this, userPlayer](const MarketPlayerList& removed) {
    if (!removed || removed->empty()) {
      Fail();
      return;
    }
    // Cleared so that a second withdrawal before the next load stops at the guard above and sends
    // nothing.
    _listing.reset();
    if (auto view = _view()) view->DidChangePlayerStatus();
    Toast("", kStatusTable, "ToCollection_Toast_Title", "ToCollection_Toast_Text", {FullName(userPlayer)});
    Close();
  };
  auto onFailed = [this](std::exception_ptr) { Fail(); };
  co_await ExecuteAsync(removing, onRemoved, onFailed);
}

Engine::Task<void> PlayerStatusDialogPresenter::SubstituteAsync(UserPlayerViewModelPtr userPlayer) {
  Players::UserPlayerSubstituteInput input;
  input.franchiseId = FranchiseId();
  input.playerAId = userPlayer ? userPlayer->id : 0;
  input.playerBId = userPlayer && userPlayer->substituteUserPlayer ? userPlayer->substituteUserPlayer->id : 0;
  auto swapping = _with.substitute->ProcessAsync(input);
  auto onSwapped = [this, userPlayer](const Players::UserPlayerSubstituteOutput& output) {
    // One non-empty half of the output is enough for success; only a result with both halves empty
    // is a refusal.
    if (!std::get<0>(output) && !std::get<1>(output)) {
      Fail();
      return;
    }
    if (auto view = _view()) view->DidChangePlayerStatus();
    Toast("", kStatusTable, "Substitute_Toast_Title", "Substitute_Toast_Text",
          {FullName(userPlayer), FullName(userPlayer ? userPlayer->substituteUserPlayer : nullptr)});
    Close();
  };
  auto onFailed = [this](std::exception_ptr) { Fail(); };
  co_await ExecuteAsync(swapping, onSwapped, onFailed);
}

Engine::Task<void> PlayerStatusDialogPresenter::SubstitutePlayerAsync(UserPlayerViewModelPtr userPlayer) {
  auto parameters = std::make_shared<Orvex::Core::Dictionary>();
  // The selection screen gets the player through this dictionary, which the route's lambda keeps
  // alive until the builder has run. The route is published before the dialog's own removal.
  parameters->Set("player", Orvex::Core::Value(std::move(userPlayer)));
  Route(_messageBus, [parameters](IRouter& router) { router.Route<Players::IPlayerSubstituteSelectView>(parameters); });
  Close();
  co_return;
}

void PlayerStatusDialogPresenter::OnMessage(const Players::UserPlayerModifiedMessage& message) {
  // Another player's change is not this dialog's: it would switch the dialog to that player.
  if (!message.userPlayer || !_with.mapper || !_userPlayer || message.userPlayer->id != _userPlayer->id) return;
  auto model = _with.mapper->MapSingle(message.userPlayer, nullptr);
  if (!model) return;
  // LoadDataAsync makes the mapped model the shown player, so later messages are compared with it.
  // The load is detached because this handler returns void and cannot await it; its failure
  // reaches the view through DidFailToLoadData.
  LoadDataAsync(model).Forget();
  if (auto view = _view()) view->SetPlayer(model);
}

}  // namespace VNT::Market
