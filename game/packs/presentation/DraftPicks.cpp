/*
 * Carries a draft from its first reads to the route that hands the picks on, and turns the
 * contents of each pack into options for the view. LoadDataAsync has to come first, as it stores
 * the packs, the opener's completion and the owned players that the later steps use. After that
 * DraftPlayerAsync appends to _pickedPlayers and NextRoundAsync moves _currentItemIndex on, so a
 * round's pick must be made before the next round is asked for. The view is looked up again at
 * each report, because it may have been unbound while a task ran.
 */
#include "game/packs/presentation/DraftPicks.h"

#include <algorithm>
#include <string>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/packs/presentation/BaseRewardOverlayViewController.h"
#include "game/packs/presentation/PackAssign.h"

namespace VNT::Packs {

namespace Content = Orvex::Content;

// ---- Options -------------------------------------------------------------------------------------

DraftPickOptionViewModelPtr DraftPickOptionViewModelMapper::MapSingle(const Content::UserEntityReferencePtr& model,
                                                                      const Players::PlayerPtr& player,
                                                                      const Players::UserPlayersByPosition& allPlayers) {
  // The result is never null. A null reference gives id 0 and no player, a reference that is not a
  // player gives its id alone, and only a player reference with a card gets a userPlayer.
  auto option = std::make_shared<DraftPickOptionViewModel>();
  if (!model) return option;
  option->optionId = model->id;
  if (!model->entity || model->entity->typeId != static_cast<std::int32_t>(Content::VNTEntityType::Player) || !player) return option;
  const std::int64_t behaviourId = model->behaviour ? model->behaviour->id : 0;
  // The view-model mapper takes an owned-player record, so the content card is first turned into
  // one that carries the option's behaviour.
  auto record = player->ToPlayer(player->id, 0, behaviourId, Content::VNTEntityType::Player);
  option->userPlayer = _userPlayerViewModelMapper->MapSingle(record, &allPlayers);
  return option;
}

// Gives exactly one option per reference, in the same order, null references included. Three
// references with a logo in the middle give three options, the second without a userPlayer.
DraftPickOptionViewModelList DraftPickOptionViewModelMapper::MapMany(const std::vector<Content::UserEntityReferencePtr>& models,
                                                                     const Players::PlayerList& players,
                                                                     const Players::UserPlayersByPosition& allPlayers) {
  DraftPickOptionViewModelList options;
  options.reserve(models.size());
  for (const auto& model : models) {
    // Only a player option shows a card; any other option (a ticket, a logo) maps without one, as a
    // lookup by its id among the player cards would fail the whole round after the pack was opened.
    if (!model || !model->entity || model->entity->typeId != static_cast<std::int32_t>(Content::VNTEntityType::Player)) {
      options.push_back(MapSingle(model, nullptr, allPlayers));
      continue;
    }
    const std::int64_t entityId = model->entity->id;
    // Null entries in the card list are passed over, so a gap there does not stop the search.
    const auto card = std::find_if(players.begin(), players.end(), [entityId](const Players::PlayerPtr& p) { return p && p->id == entityId; });
    // One player without a card gives up the whole list, not just that option.
    if (card == players.end())
      throw Engine::InvalidOperationException("DraftPickOptionViewModelMapper - No content card for entity " + std::to_string(entityId));
    options.push_back(MapSingle(model, *card, allPlayers));
  }
  return options;
}

// ---- Presenter -----------------------------------------------------------------------------------

DraftPresenter::DraftPresenter(std::shared_ptr<Content::IUserPackOpenAction> userPackOpenAction,
                               std::shared_ptr<IDraftPickOptionPickAction> pickAction, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                               std::shared_ptr<IDraftPickOptionViewModelMapper> optionMapper,
                               std::shared_ptr<Content::IUserEntityReferenceViewModelMapper> entityReferenceViewModelMapper,
                               std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
                               std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
                               std::shared_ptr<Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction,
                               std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction, std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)),
      _userPackOpenAction(std::move(userPackOpenAction)),
      _pickAction(std::move(pickAction)),
      _optionMapper(std::move(optionMapper)),
      _entityReferenceViewModelMapper(std::move(entityReferenceViewModelMapper)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _baseQuickSellPriceGetAllAction(std::move(baseQuickSellPriceGetAllAction)),
      _playerGetAllAction(std::move(playerGetAllAction)),
      _franchise(std::move(franchise)) {}

// Read afresh at each use and not cached. It is 0 when there is no franchise service or no current
// franchise.
std::int64_t DraftPresenter::FranchiseId() const {
  auto current = _franchise ? _franchise->current() : nullptr;
  return current ? current->id : 0;
}

// Gives 0 for an index outside the list and for a null entry. With two packs, 0 and 1 give their
// ids and 2 gives 0. The negative test must come before the cast, because -1 as size_t would
// become a huge number.
std::int64_t DraftPresenter::PendingPackId(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _pendingItems.size() || !_pendingItems[static_cast<std::size_t>(index)]) return 0;
  return _pendingItems[static_cast<std::size_t>(index)]->id;
}

Engine::Task<void> DraftPresenter::LoadDataAsync(std::vector<Content::UserPackViewModelPtr> packViewModels, Completion onComplete) {
  // The coroutine holds the presenter itself, because the callbacks capture a bare this and must
  // not outlive it across the co_await.
  auto keepAlive = Self();
  _pendingItems = std::move(packViewModels);
  _onComplete = std::move(onComplete);
  auto task = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto settled = ExecuteAsync(
      task,
      [this](const Players::UserPlayerWithContentList& pairs) {
        // Set before the view is checked, since the option mapping of later rounds needs it even
        // when no view is bound now.
        _allPlayers = Players::PlayerCollection::ToPositionDictionary(pairs);
        auto roster = Players::PlayerCollection::GetByLocation(pairs, Players::UserPlayer::Location::Roster);
        // A pair without a card counts as sort key 0 and rating 0. Within one key the higher
        // rating comes first, so 91 stands before 80, and equal ratings keep the order they came
        // in.
        std::stable_sort(roster.begin(), roster.end(), [](const Players::UserPlayerWithContent& a, const Players::UserPlayerWithContent& b) {
          const auto& cardA = std::get<1>(a);
          const auto& cardB = std::get<1>(b);
          const std::int32_t sortA = cardA ? Players::Player::defaultSorter(cardA->position) : 0;
          const std::int32_t sortB = cardB ? Players::Player::defaultSorter(cardB->position) : 0;
          if (sortA != sortB) return sortA < sortB;
          return (cardA ? cardA->primaryRating() : 0) > (cardB ? cardB->primaryRating() : 0);
        });
        auto view = _view();
        if (!view) return;
        Players::UserPlayerList owned;
        owned.reserve(roster.size());
        for (const auto& pair : roster) owned.push_back(std::get<0>(pair));
        const auto rosterByPosition = Players::PlayerCollection::ToPositionDictionary(roster);
        const auto models = _userPlayerViewModelMapper->MapMany(owned, &rosterByPosition);
        DraftRoster grouped;
        for (const auto& model : models) {
          if (!model) continue;
          // A model without content is filed under Unknown, so it still reaches the view.
          grouped[model->content ? model->content->position : Players::Player::Position::Unknown].push_back(model);
        }
        view->DidLoadRoster(std::move(grouped));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await settled;
  // A failed read leaves _allPlayers as it was, empty on a first load, and the options are then
  // mapped against that.
  co_await LoadDraftPickOptionsAsync(PendingPackId(0), FranchiseId());
}

Engine::Task<void> DraftPresenter::LoadDraftPickOptionsAsync(std::int64_t packId, std::int64_t franchiseId) {
  auto keepAlive = Self();
  // Shared with the failure callback, which sets it, and read once the await is over. Being on the
  // heap, it does not depend on the coroutine frame.
  auto failed = std::make_shared<bool>(false);
  auto open = _userPackOpenAction->ProcessAsync(Content::UserPackOpenInput{.ownerId = franchiseId, .packId = packId});
  auto cards = _playerGetAllAction->ProcessAsync();
  auto settled = ExecuteAsync(
      open, cards,
      [this](const Content::UserEntityReferenceList& options, const Players::PlayerList& players) {
        // A null result is treated as an empty list, so the round still loads, with no options.
        const std::vector<Content::UserEntityReferencePtr> list = options ? *options : std::vector<Content::UserEntityReferencePtr>{};
        auto models = _optionMapper->MapMany(list, players, _allPlayers);
        // The mapping runs before the view is looked up, so an option without a card fails the
        // round whether or not a view is bound.
        if (auto view = _view()) view->DidLoadRound(_currentItemIndex, static_cast<std::int32_t>(_pendingItems.size()), std::move(models));
      },
      [this, failed](std::exception_ptr) {
        *failed = true;
        if (auto view = _view()) view->DidFailToLoadData();
      });
  co_await settled;
  // A round without cards offers no way on: the draft ends here for the opener.
  if (*failed) CloseAndComplete();
}

Engine::Task<void> DraftPresenter::DraftPlayerAsync(std::int64_t optionId) {
  auto keepAlive = Self();
  // The index is not moved here, so after a failed pick another call goes to the same pack.
  auto task = _pickAction->ProcessAsync(DraftPickOptionPickInput{FranchiseId(), PendingPackId(_currentItemIndex), optionId});
  auto settled = ExecuteAsync(
      task,
      [this](const Content::UserEntityReferencePtr& granted) {
        // Recorded before the view is told, because the view answers DidDraftPick by asking for
        // the next round, and after the last round that step reads this list.
        _pickedPlayers.push_back(granted);
        if (auto view = _view()) view->DidDraftPick();
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToDraftPick();
      });
  co_await settled;
}

Engine::Task<void> DraftPresenter::NextRoundAsync() {
  auto keepAlive = Self();
  // The index moves before the test. With three packs, leaving index 2 gives 3, which is not below
  // 3, so the draft goes on to the hand-over.
  _currentItemIndex += 1;
  if (static_cast<std::size_t>(_currentItemIndex) < _pendingItems.size()) {
    co_await LoadDraftPickOptionsAsync(PendingPackId(_currentItemIndex), FranchiseId());
    co_return;
  }
  auto withContent = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto cards = _playerGetAllAction->ProcessAsync();
  auto prices = _baseQuickSellPriceGetAllAction->ProcessAsync();
  auto failed = std::make_shared<bool>(false);
  // The callback ignores the values of the three reads; it matters only that all of them succeeded
  // before the picks are handed on.
  auto settled = ExecuteAsync(
      withContent, cards, prices,
      [this](const Players::UserPlayerWithContentList&, const Players::PlayerList&, const Content::BaseQuickSellPriceList&) {
        // A copy, so the list given to the mapper is separate from the presenter's own.
        auto picked = std::make_shared<std::vector<Content::UserEntityReferencePtr>>(_pickedPlayers);
        auto mapped = _entityReferenceViewModelMapper->MapMany(Content::UserEntityReferenceList(picked));
        auto parameters = std::make_shared<Orvex::Core::Dictionary>();
        parameters->Set(RewardOverlayKeys::kEntities, Orvex::Core::Value(mapped));
        // The bus and the opener's completion are captured by value instead of this, so the action
        // still works if the presenter is gone by the time the assign screen runs it.
        auto bus = _messageBus;
        auto opener = _onComplete;
        auto onComplete = std::make_shared<RewardOverlayCompletion>([bus, opener] {
          Orvex::Presentation::RoutingRequestMessage remove;
          remove.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IDraftView>(true); };
          bus->Publish(remove);
          if (opener && *opener) (*opener)();
        });
        parameters->Set(RewardOverlayKeys::kOnComplete, Orvex::Core::Value(onComplete));
        Orvex::Presentation::RoutingRequestMessage message;
        message.builder = [parameters](Orvex::Presentation::IRouter& router) { router.Route<IPackAssignView>(parameters); };
        _messageBus->Publish(message);
      },
      [failed](std::exception_ptr) { *failed = true; });
  co_await settled;
  // On success nothing is completed here: the opener's completion now runs through the action
  // handed to the assign screen.
  if (*failed) CloseAndComplete();
}

void DraftPresenter::CloseAndComplete() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IDraftView>(true); };
  _messageBus->Publish(message);
  // Taken out of the field before it is called, so a second or nested CloseAndComplete finds
  // nothing left to run.
  auto opener = std::move(_onComplete);
  _onComplete = nullptr;
  if (opener && *opener) (*opener)();
}

}  // namespace VNT::Packs
