/*
 * Turns one entity reference into the data of a pack opening and then guards the order of its
 * steps. LoadDataAsync runs as a chain of coroutines: a pack is opened first, its references pass
 * to LoadPlayersAsync, and the sorted players and mapped entities leave together in one message.
 * Every failed check ends in Close, which asks the router over the bus to remove the view. Loading
 * never touches the state; requests from the bus and from the skip button both go through
 * SetState, which accepts only a later state.
 */
#include "game/packs/experience/presentation/PackExperiencePresenter.h"

#include <algorithm>
#include <string>

#include "framework/core/api/UnknownOutcome.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/packs/experience/presentation/PackExperienceAssign.h"
#include "game/packs/experience/presentation/PackExperienceReveal.h"
#include "game/players/data/PlayerCollection.h"

namespace VNT::Packs {

namespace {

constexpr std::int32_t kPackType = 1;
constexpr std::int32_t kPlayerType = 3;

void LogError(const std::string& message) { Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, message); }

}  // namespace

// The franchise and the read-again service are tested before use and may be null. The bus, both
// actions and both mappers are dereferenced without a test, so they must be present.
PackExperiencePresenter::PackExperiencePresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::IUserPackOpenAction> userPackOpenAction,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
    std::shared_ptr<Players::IUserPlayerViewModelMapper> userPlayerViewModelMapper,
    std::shared_ptr<Orvex::Content::IUserEntityReferenceViewModelMapper> userEntityReferenceViewModelMapper,
    std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IPackOpenReadAgain> readAgain)
    : Presenter(std::move(messageBus)),
      _userPackOpenAction(std::move(userPackOpenAction)),
      _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _userPlayerViewModelMapper(std::move(userPlayerViewModelMapper)),
      _userEntityReferenceViewModelMapper(std::move(userEntityReferenceViewModelMapper)),
      _franchise(std::move(franchise)),
      _readAgain(std::move(readAgain)) {}

Engine::Task<void> PackExperiencePresenter::LoadDataAsync(Orvex::Content::UserEntityReferencePtr userEntityReference) {
  // The coroutine frame holds this reference across every co_await, so the presenter outlives a
  // screen that goes while the server is still answering.
  auto keepAlive = Self();
  if (!userEntityReference || !userEntityReference->entity) {
    Close();
    co_return;
  }
  const std::int32_t typeId = userEntityReference->entity->typeId;
  if (typeId == kPackType) {
    // The opening is awaited before the collection is read, because LoadPlayersAsync searches that
    // collection for the ids the opening returns.
    auto references = co_await OpenPackAsync(userEntityReference);
    co_await LoadPlayersAsync(std::move(references));
  } else if (typeId == kPlayerType) {
    // A granted player is wrapped in a list of one, so both kinds share the same loading, sorting
    // and publishing.
    auto references = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
    references->push_back(userEntityReference);
    co_await LoadPlayersAsync(std::move(references));
  } else {
    Close();
  }
}

Engine::Task<Orvex::Content::UserEntityReferenceList> PackExperiencePresenter::OpenPackAsync(
    Orvex::Content::UserEntityReferencePtr reference) {
  auto keepAlive = Self();
  // The flag and the exception live on the heap because the error handler holds its own copies of
  // the pointers; both sides then see the same values, however long the handler is kept.
  auto failed = std::make_shared<bool>(false);
  std::shared_ptr<Account::FranchiseViewModel> franchise;
  if (_franchise) franchise = _franchise->current();
  // Without a current franchise the request goes out with owner id 0.
  Orvex::Content::UserPackOpenInput input{.ownerId = franchise ? franchise->id : 0, .packId = reference->id};
  auto failure = std::make_shared<std::exception_ptr>();
  auto task = _userPackOpenAction->ProcessAsync(input);
  auto settled = ExecuteAsync(task, {}, [failed, failure](std::exception_ptr error) {
    *failed = true;
    *failure = error;
  });
  auto granted = co_await settled;
  // The flag means something only after the await above. A failure cannot be told from the
  // returned value alone, since a null list without a failure is accepted below as an empty grant.
  if (*failed) {
    // The server may have opened it: what it holds is shown, never a guess.
    if (_readAgain && Orvex::Core::IsOutcomeUnknown(*failure)) co_await _readAgain->ReadAgainAsync(reference->id);
    // The repeated read, where there is one, has finished by now, so the screen is asked to close
    // only after it.
    LogError("PackExperiencePresenter - Failed to open UserPack with entityId: " + std::to_string(reference->id));
    Close();
    // The caller does not stop here: the empty list carries LoadPlayersAsync to its exit for no
    // valid player, so no entities are published.
    co_return std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  }
  if (!granted) granted = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>();
  co_return granted;
}

Engine::Task<void> PackExperiencePresenter::LoadPlayersAsync(Orvex::Content::UserEntityReferenceList references) {
  auto keepAlive = Self();
  auto failed = std::make_shared<bool>(false);
  auto task = _userPlayerGetAllWithContentAction->ProcessAsync();
  auto settled = ExecuteAsync(task, {}, [failed](std::exception_ptr) { *failed = true; });
  auto pairs = co_await settled;
  if (*failed) {
    Close();
    co_return;
  }

  // A null list counts as an empty one.
  const std::vector<Orvex::Content::UserEntityReferencePtr> granted = references ? *references : std::vector<Orvex::Content::UserEntityReferencePtr>{};
  // Only the cards of the granted entity ids are mapped (in the owned order, against the whole
  // collection by position): a card's model depends on the collection, not on the other cards
  // mapped with it, and mapping every owned card made the open grow with the collection.
  std::vector<std::int64_t> grantedIds;
  grantedIds.reserve(granted.size());
  for (const auto& reference : granted)
    if (reference && reference->entity) grantedIds.push_back(reference->entity->id);
  // binary_search needs sorted input. Repeated ids do no harm, as it only tests membership:
  // granted ids 9, 4, 9 become 4, 9, 9, and of the owned cards 4, 7, 9 the cards 4 and 9 are
  // mapped once each.
  std::sort(grantedIds.begin(), grantedIds.end());
  Players::PlayerList cards;
  for (const auto& pair : pairs)
    if (const auto& card = std::get<1>(pair); card && std::binary_search(grantedIds.begin(), grantedIds.end(), card->id))
      cards.push_back(card);
  // Built from all owned pairs, not from the filtered cards, and passed by address, so it has to
  // live through the MapMany call.
  const auto byPosition = Players::PlayerCollection::ToPositionDictionary(pairs);
  const auto viewModels = _userPlayerViewModelMapper->MapMany(cards, &byPosition);

  std::vector<Players::UserPlayerViewModelPtr> players;
  players.reserve(granted.size());
  // Each reference gets one slot, empty when it is null, has no entity or matches no model. An id
  // granted twice puts the same view model in two slots.
  for (const auto& reference : granted) {
    Players::UserPlayerViewModelPtr found;
    if (reference && reference->entity) {
      const auto match = std::find_if(viewModels.begin(), viewModels.end(),
                                      [id = reference->entity->id](const auto& model) { return model && model->id == id; });
      if (match != viewModels.end()) found = *match;
    }
    players.push_back(std::move(found));
  }
  // Highest rating first; entries without a player sort below any rating.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    // Two empty entries compare as equal, which keeps the ordering valid for the sort. Ratings 80,
    // none, 91, 80 come out as 91, 80, 80, none, with the two 80s in granted order.
    if (!a || !b) return a && !b;
    return a->primaryRating() > b->primaryRating();
  });
  // After the sort an empty first slot means that all slots are empty, so testing the front is
  // enough. Some empty slots behind a valid player are let through.
  if (players.empty() || !players.front()) {
    LogError("PackExperiencePresenter - Contains no valid UserPlayerViewModel");
    Close();
    co_return;
  }

  PackExperienceEntitiesReceivedMessage message;
  message.players = std::move(players);
  message.entities.reserve(granted.size());
  // Entities keep the granted order while the players were sorted, so the two lists have equal
  // length but must not be paired by index. Nothing is published until every reference is mapped,
  // so no receiver gets a partial list.
  for (const auto& reference : granted) {
    auto mapped = _userEntityReferenceViewModelMapper->MapSingle(reference);
    if (!mapped) {
      LogError("PackExperiencePresenter - A UserEntityReferenceViewModel is null");
      Close();
      co_return;
    }
    message.entities.push_back(std::move(mapped));
  }
  _messageBus->Publish(message);
}

void PackExperiencePresenter::SetState(PackExperienceState state) {
  // Equal states are refused too, so a second request for RevealCompleted, such as a walk-out
  // finishing after a skip, has no effect. A jump over several states is accepted.
  if (static_cast<std::int32_t>(_currentState) >= static_cast<std::int32_t>(state)) return;
  // Stored before the view and the bus are told, so a request nested inside either call is
  // compared with the new state and cannot repeat it.
  _currentState = state;
  if (auto view = _view()) view->DidChangeState(state);
  if (state == PackExperienceState::Completed) {
    Close();
    return;
  }
  PackExperienceStateUpdateMessage update;
  update.state = state;
  _messageBus->Publish(update);
}

void PackExperiencePresenter::SkipState() {
  switch (_currentState) {
    case PackExperienceState::RevealStarted:
      SetState(PackExperienceState::RevealCompleted);
      break;
    case PackExperienceState::AssignWillAppear:
      SetState(PackExperienceState::AssignDidAppear);
      break;
    // A click that arrives after the state has moved on is dropped here.
    default:
      break;
  }
}

// This only publishes a request and does not stop a running load, so each caller has to return by
// itself.
void PackExperiencePresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IPackExperienceView>(true); };
  _messageBus->Publish(message);
}

}  // namespace VNT::Packs
