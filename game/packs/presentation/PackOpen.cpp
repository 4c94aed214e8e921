/*
 * Opens one owned pack and routes to the screen that follows, with a presenter that loads and a
 * view that shows the walk-out. The presenter finds the pack, opens it, picks the walk-out player
 * and hands the view that player and the granted items. The view raises `onContinue` with the
 * items and its page-close action, at once or after the walk-out, and these are the arguments
 * Continue takes. `_foreignId` and `_onComplete` carry values between these steps, so they must be
 * set before the step that reads them. Failed loads end in FailAndClose, which also runs the
 * page-close action.
 */
#include "game/packs/presentation/PackOpen.h"

#include <algorithm>

#include "framework/core/api/UnknownOutcome.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackAssign.h"

namespace VNT::Packs {

namespace Content = Orvex::Content;
using Orvex::Core::Dictionary;
using Orvex::Core::Value;

namespace {
// Grants of another type take no part in choosing the walk-out player but still reach the assign
// screen.
constexpr std::int32_t kPlayerType = 3;
}  // namespace

PackOpenPresenter::PackOpenPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                     std::shared_ptr<Players::IUserPlayerGetAllAction> userPlayerGetAllAction,
                                     std::shared_ptr<Content::IUserPackOpenAction> userPackOpenAction,
                                     std::shared_ptr<Content::IUserPackGetAllAction> userPackGetAllAction,
                                     std::shared_ptr<Content::IUserEntityReferenceViewModelMapper> mapper,
                                     std::shared_ptr<Content::IUserPackViewModelMapper> userPackViewModelMapper,
                                     std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                                     std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IPackOpenReadAgain> readAgain)
    : Presenter(std::move(messageBus)),
      _userPlayerGetAllAction(std::move(userPlayerGetAllAction)),
      _userPackOpenAction(std::move(userPackOpenAction)),
      _userPackGetAllAction(std::move(userPackGetAllAction)),
      _mapper(std::move(mapper)),
      _userPackViewModelMapper(std::move(userPackViewModelMapper)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _franchise(std::move(franchise)),
      _readAgain(std::move(readAgain)) {}

Engine::Task<void> PackOpenPresenter::LoadDataAsync(std::int64_t itemId, std::int64_t entityId) {
  // Keeps the presenter alive across the awaits, even if the screen lets go of it meanwhile.
  auto keepAlive = Self();
  auto failed = std::make_shared<bool>(false);
  auto packsTask = _userPackGetAllAction->ProcessAsync();
  auto packsSettled = ExecuteAsync(packsTask, {}, [failed](std::exception_ptr) { *failed = true; });
  auto packs = co_await packsSettled;
  if (*failed) {
    FailAndClose();
    co_return;
  }
  Content::UserPackPtr pack;
  if (packs)
    for (const auto& owned : *packs)
      if (owned && owned->id == entityId) {
        pack = owned;
        break;
      }
  // Also reached when the list itself is null or holds no entry with this id.
  if (!pack) {
    FailAndClose();
    co_return;
  }
  if (pack->type == Content::Pack::Type::Pick) {
    // Must come before OpenDraft. With no player the view raises `onContinue` at once with an
    // empty list; Continue then stores the completion and stops, and OpenDraft passes that
    // completion on.
    if (auto view = _view()) view->DidLoadData(nullptr, {});
    OpenDraft(pack);
    co_return;
  }
  // Set before the open because DidLoadData at its end can lead straight to Continue, which sends
  // this value as the product id.
  _foreignId = itemId;
  co_await OpenAsync(entityId);
}

Engine::Task<void> PackOpenPresenter::OpenAsync(std::int64_t entityId) {
  auto keepAlive = Self();
  auto failed = std::make_shared<bool>(false);
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  if (_franchise) franchise = _franchise->current();
  // Without a current franchise the owner id is sent as 0.
  Content::UserPackOpenInput input{.ownerId = franchise ? franchise->id : 0, .packId = entityId};
  // The exception is kept beside the flag because the read-again decision depends on the kind of
  // failure, not just on there being one.
  auto openFailure = std::make_shared<std::exception_ptr>();
  auto openTask = _userPackOpenAction->ProcessAsync(input);
  auto openSettled = ExecuteAsync(openTask, {}, [failed, openFailure](std::exception_ptr error) {
    *failed = true;
    *openFailure = error;
  });
  auto granted = co_await openSettled;
  if (*failed) {
    // The server may have opened it: what it holds is shown, never a guess.
    if (_readAgain && Orvex::Core::IsOutcomeUnknown(*openFailure)) co_await _readAgain->ReadAgainAsync(entityId);
    FailAndClose();
    co_return;
  }
  // Read after the open, since the cards just drawn have to be in the list to be matched below.
  auto playersTask = _userPlayerGetAllAction->ProcessAsync();
  auto playersSettled = ExecuteAsync(playersTask, {}, [failed](std::exception_ptr) { *failed = true; });
  auto owned = co_await playersSettled;
  if (*failed) {
    FailAndClose();
    co_return;
  }

  const std::vector<Content::UserEntityReferencePtr> references = granted ? *granted : std::vector<Content::UserEntityReferencePtr>{};
  Players::UserPlayerList drawn;
  for (const auto& reference : references) {
    if (!reference || !reference->entity || reference->entity->typeId != kPlayerType) continue;
    // Matches on the reference's own id, not the entity's, so two copies of one player stay
    // distinct. A granted player missing from the owned list is left out of the walk-out choice
    // only.
    const auto match = std::find_if(owned.begin(), owned.end(), [id = reference->id](const auto& player) { return player && player->id == id; });
    if (match != owned.end()) drawn.push_back(*match);
  }
  auto players = _userPlayerViewModelMapper->MapMany(drawn, nullptr);
  // The null entries must go before the sort and the search, which dereference every element.
  std::erase(players, nullptr);
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a->primaryRating() > b->primaryRating(); });
  Players::UserPlayerViewModelPtr walkOut;
  // The list is sorted by now, so the first hit is the best-rated special card. Ratings 80 Normal,
  // 92 Normal and 85 special sort to 92, 85, 80, and the 85 walks out; with no special card it
  // would be the 92. A player without content does not count as special.
  const auto special = std::find_if(players.begin(), players.end(), [](const auto& player) {
    return player->content && player->content->rarity != Content::Rarity::Normal;
  });
  if (special != players.end()) {
    walkOut = *special;
  } else if (!players.empty()) {
    walkOut = players.front();
  }

  std::vector<Content::UserEntityReferenceViewModelPtr> models;
  if (auto mapped = _mapper->MapMany(granted))
    for (const auto& model : *mapped)
      if (model) models.push_back(model);
  // Nothing granted: the assign screen needs an item, so the screen would wait for ever.
  if (models.empty()) {
    FailAndClose();
    co_return;
  }
  // The player is null when no granted player was matched and mapped; the view then continues
  // without a walk-out.
  if (auto view = _view()) view->DidLoadData(std::move(walkOut), std::move(models));
}

void PackOpenPresenter::OpenDraft(const Content::UserPackPtr& pack) {
  auto chosen = std::make_shared<std::vector<Content::UserPackViewModelPtr>>();
  if (auto mapped = _userPackViewModelMapper->MapSingle(pack)) chosen->push_back(std::move(mapped));
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set(RewardOverlayKeys::kUserPackViewModel, Value(UserPackViewModelList(chosen)));
  parameters->Set(RewardOverlayKeys::kOnComplete, Value(_onComplete));
  Orvex::Presentation::RoutingRequestMessage message;
  // Captures the parameters and not the presenter, so the message does not depend on the
  // presenter's lifetime.
  message.builder = [parameters](Orvex::Presentation::IRouter& router) {
    router.Force().Route<IDraftView>(parameters);
    router.Remove<IPackOpenView>(true);
  };
  _messageBus->Publish(message);
}

void PackOpenPresenter::Continue(std::vector<Content::UserEntityReferenceViewModelPtr> models, PackOpenCompletion onComplete) {
  _onComplete = std::move(onComplete);
  // The completion is already stored at this point; the pick path relies on that.
  if (models.empty()) return;
  auto entities = std::make_shared<std::vector<Content::UserEntityReferenceViewModelPtr>>(std::move(models));
  auto parameters = std::make_shared<Dictionary>();
  parameters->Set(RewardOverlayKeys::kEntities, Value(Content::UserEntityReferenceViewModelList(entities)));
  parameters->Set(RewardOverlayKeys::kProductId, Value(static_cast<std::int64_t>(_foreignId)));
  parameters->Set(RewardOverlayKeys::kOnComplete, Value(_onComplete));
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [parameters](Orvex::Presentation::IRouter& router) {
    router.Route<IPackAssignView>(parameters);
    router.Remove<IPackOpenView>(false);
  };
  _messageBus->Publish(message);
}

void PackOpenPresenter::FailAndClose() {
  // The view is held locally because removing the screen may unbind it from the presenter, and it
  // is still needed after the publish.
  auto view = _view();
  if (view) view->DidFailToLoadData();
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IPackOpenView>(true); };
  _messageBus->Publish(message);
  // The opener learns that this pack's chain has ended.
  if (view) view->HandlePackAssigned();
}

void PackOpenView::Awake() {
  BaseViewControllerView::Awake();
  if (!Engine::IsNullOrDestroyed(_indicator)) _indicator->SetEnabledWithDelay(0.2f, true);
  // There is nothing to skip until DidLoadData binds a player and turns the button on.
  if (!Engine::IsNullOrDestroyed(_walkOutView)) _walkOutView->EnableSkipButton(false);
}

void PackOpenView::AddListeners() {
  BaseViewControllerView::AddListeners();
  // A token of 0 means "not subscribed", so a second call does not add a second handler, which
  // would raise `onContinue` twice.
  if (Engine::IsNullOrDestroyed(_walkOutView) || _completionToken != 0) return;
  // The view owns the walk-out view and so its event; a strong capture here would be a cycle that
  // keeps both alive.
  std::weak_ptr<PackOpenView> weak = SharedAs<PackOpenView>();
  _completionToken = _walkOutView->onCompletion.Add([weak] {
    if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onContinue.Raise(self->_models, self->_onPageClose);
  });
}

void PackOpenView::RemoveListeners() {
  if (!Engine::IsNullOrDestroyed(_walkOutView) && _completionToken != 0) _walkOutView->onCompletion.Remove(_completionToken);
  // Cleared even when the walk-out view is already gone, so that a later AddListeners can
  // subscribe again.
  _completionToken = 0;
  BaseViewControllerView::RemoveListeners();
}

void PackOpenView::DidLoadData(Players::UserPlayerViewModelPtr walkOutUserPlayer, std::vector<Content::UserEntityReferenceViewModelPtr> models) {
  // Stored first because the walk-out's completion handler reads the items from here later.
  _models = std::move(models);
  if (!walkOutUserPlayer) {
    onContinue.Raise(_models, _onPageClose);
    return;
  }
  if (!Engine::IsNullOrDestroyed(_walkOutView)) {
    _walkOutView->EnableSkipButton(true);
    _walkOutView->Bind(walkOutUserPlayer);
    _walkOutView->Play();
  }
  if (!Engine::IsNullOrDestroyed(_indicator)) _indicator->SetDisabled(true);
}

void PackOpenView::DidFailToLoadData() {
  if (!Engine::IsNullOrDestroyed(_indicator)) _indicator->SetDisabled(true);
}

void PackOpenView::HandlePackAssigned() {
  // The action is taken out before it runs, so a repeated or nested call finds none and the opener
  // is not told twice.
  auto action = std::move(_onPageClose);
  _onPageClose = nullptr;
  internal::RunRewardOverlayCompletion(action, this);
}

}  // namespace VNT::Packs
