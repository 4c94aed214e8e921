/*
 * Loads the player's challenges, orders them into sections for the overview, and runs the claim
 * and refresh of one group challenge. Both presenters wait for loaded or claimed data in a
 * coroutine and handle it in callbacks, which ask for the view only then, as it may be gone. All
 * sorting for the overview happens in Show, fed by the remote order text and by small helpers that
 * accept missing links. The group presenter keeps the challenge given to its LoadDataAsync, and
 * later refreshes find their challenge by that mission's id.
 */
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Missions {

namespace {

constexpr std::int32_t kChallengeCollectionType = 2;
// The warning in ParseChallengeCollectionOrder spells this name out itself, so the two change
// together.
constexpr const char* kOrderVariable = "PTC.Order";

std::string_view Trim(std::string_view text) {
  constexpr std::string_view blanks = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A missing id gives -1, which sorts ahead of index 0; of duplicates the first counts.
std::int64_t PositionOf(const std::vector<std::int64_t>& ids, std::int64_t id) {
  auto found = std::find(ids.begin(), ids.end(), id);
  return found == ids.end() ? -1 : found - ids.begin();
}

// Returns a pointer to the shared_ptr held inside the view model, so it is good only while that
// object lives and keeps its collection. Null means some link of the chain is missing; otherwise
// the collection pointed to is set.
const MissionCollectionViewModelPtr* CollectionOf(const UserChallengeViewModelPtr& challenge) {
  if (!challenge || !challenge->mission || !challenge->mission->content || !challenge->mission->content->collection) return nullptr;
  return &challenge->mission->content->collection;
}

ChallengeGroupingIndex GroupingOf(const UserChallengeViewModelPtr& challenge) {
  const auto* collection = CollectionOf(challenge);
  if (!collection || !(*collection)->definition) return ChallengeGroupingIndex::None;
  std::shared_ptr<MissionChallengeGroupByIndexMetadata> metadata;
  if (!(*collection)->definition->metadata.TryGetMetaData(metadata) || !metadata) return ChallengeGroupingIndex::None;
  return metadata->challengeGroupingIndex;
}

bool IsClaimed(const UserChallengeViewModelPtr& challenge) { return challenge && challenge->mission && challenge->mission->isClaimed(); }

bool IsMember(const UserChallengeViewModelPtr& challenge) {
  return challenge && challenge->mission && challenge->mission->content && challenge->mission->content->groupMissionId != 0;
}

}  // namespace

// Walks from comma to comma: "30, x,10" gives 30 and 10 and reports "x". Order and duplicates stay
// as written.
std::vector<std::int64_t> ParseChallengeCollectionOrder(std::string_view text) {
  std::vector<std::int64_t> ids;
  std::string skipped;
  std::size_t skippedCount = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    const std::string_view piece = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    std::int64_t id = 0;
    const char* end = piece.data() + piece.size();
    // from_chars needs no terminating zero and skips no blanks, hence the Trim before it. It stops
    // without an error at the first character that does not fit, so only parsed == end refuses
    // "12a"; a number too large for 64 bits comes back as an error.
    auto [parsed, error] = std::from_chars(piece.data(), end, id);
    if (!piece.empty() && error == std::errc() && parsed == end) {
      ids.push_back(id);
    } else {
      skipped += (skippedCount++ ? ", \"" : "\"") + std::string(piece) + "\"";
    }
    // The last piece has no comma behind it. After a trailing comma start equals the size of the
    // text, where substr still gives an empty piece.
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // An unset variable is the empty text: no order, nothing to report.
  if (skippedCount && !(skippedCount == 1 && Trim(text).empty()))
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI, "\"PTC.Order\" holds pieces that are no collection id, skipped: " + skipped);
  return ids;
}

ChallengeOverviewPresenter::ChallengeOverviewPresenter(
    std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<IMissionCollectionViewModelCollection> missionCollectionDefinitionCollection,
    std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection,
    std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
    std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
    std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper, std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper)
    : BaseChallengePresenter(std::move(messageBus), std::move(userMissionGetAllAction), std::move(challengeProgressGetAllAction),
                             std::move(missionViewModelMapper), std::move(userChallengeViewModelMapper)),
      _missionCollectionDefinitionCollection(std::move(missionCollectionDefinitionCollection)),
      _remoteConfigCollection(std::move(remoteConfigCollection)) {}

// Messages start this with Forget(), so they do not wait for it; keep holds the presenter in the
// coroutine frame because the callbacks use this after the wait.
Engine::Task<void> ChallengeOverviewPresenter::LoadDataAsync() {
  auto keep = Self();
  auto loading = LoadAllChallengesAsync();
  auto onLoaded = [this](const std::vector<UserChallengeViewModelPtr>& challenges) {
    if (challenges.empty()) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    Show(challenges);
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(loading, onLoaded, onFailed);
}

// Challenges are sorted before they are grouped, so push_back carries their order into the
// sections and only the sections themselves need sorting afterwards.
void ChallengeOverviewPresenter::Show(const std::vector<UserChallengeViewModelPtr>& loaded) {
  const std::string orderText = _remoteConfigCollection ? _remoteConfigCollection->GetValue<std::string>(kOrderVariable) : std::string();
  const std::vector<std::int64_t> order = ParseChallengeCollectionOrder(orderText);

  std::vector<MissionCollectionViewModelPtr> collections = _missionCollectionDefinitionCollection->GetByType(kChallengeCollectionType);
  // With order 30,10 and collections 10, 20, 30 the positions are 1, -1, 0, so the result is 20,
  // 30, 10. With no order all are -1 and the stable sort leaves them as they came.
  std::stable_sort(collections.begin(), collections.end(), [&order](const MissionCollectionViewModelPtr& a, const MissionCollectionViewModelPtr& b) {
    return PositionOf(order, a ? a->id : 0) < PositionOf(order, b ? b->id : 0);
  });
  std::vector<std::int64_t> collectionIds;
  for (const auto& collection : collections) collectionIds.push_back(collection ? collection->id : 0);

  auto position = [&collectionIds](const UserChallengeViewModelPtr& challenge) {
    const auto* collection = CollectionOf(challenge);
    return collection ? PositionOf(collectionIds, (*collection)->id) : -1;
  };
  std::vector<UserChallengeViewModelPtr> challenges = loaded;
  // A claimed challenge moves back within its collection only. Where position and claim state
  // agree, both directions return false, as a strict weak ordering needs, and the loaded order
  // stays.
  std::stable_sort(challenges.begin(), challenges.end(), [&position](const UserChallengeViewModelPtr& a, const UserChallengeViewModelPtr& b) {
    const auto pa = position(a), pb = position(b);
    if (pa != pb) return pa < pb;
    return !IsClaimed(a) && IsClaimed(b);
  });

  ChallengeGroups groups;
  for (const auto& challenge : challenges) {
    const ChallengeGroupingIndex grouping = GroupingOf(challenge);
    auto group = std::find_if(groups.begin(), groups.end(), [grouping](const auto& entry) { return entry.first == grouping; });
    // insert may reallocate the vector, so group is taken from its result; the old iterator would
    // be invalid.
    if (group == groups.end()) group = groups.insert(groups.end(), {grouping, {}});
    // The section is made before this test, so one whose challenges are all members still reaches
    // the view, with an empty list.
    if (!IsMember(challenge)) group->second.push_back(challenge);
  }
  // The enumeration's numbers decide this order, so renumbering it reorders the sections.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return static_cast<std::int32_t>(a.first) > static_cast<std::int32_t>(b.first);
  });
  if (auto view = _view()) view->DidLoadData(groups, collections);
}

void ChallengeOverviewPresenter::OnMessage(const UserMissionClaimedMessage& message) {
  if (!message.content) return;
  const auto collection = _missionCollectionDefinitionCollection->GetByIdentifier(message.content->collectionId);
  if (collection && collection->collectionGroupId == kChallengeCollectionType) LoadDataAsync().Forget();
}

ChallengeGroupPresenter::ChallengeGroupPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                 std::shared_ptr<IUserMissionClaimAction> userMissionClaimAction,
                                                 std::shared_ptr<Account::IFranchise> franchise,
                                                 std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                                                 std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                                                 std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                                                 std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper)
    : BaseChallengePresenter(std::move(messageBus), std::move(userMissionGetAllAction), std::move(challengeProgressGetAllAction),
                             std::move(missionViewModelMapper), std::move(userChallengeViewModelMapper)),
      _userMissionClaimAction(std::move(userMissionClaimAction)),
      _franchise(std::move(franchise)) {}

// Not a coroutine: the work is done before the finished task is returned. The challenge is tracked
// even without a view, and that copy has to precede the move.
Engine::Task<void> ChallengeGroupPresenter::LoadDataAsync(UserChallengeViewModelPtr model) {
  _trackedChallenge = model;
  if (auto view = _view()) view->DidLoadData(std::move(model));
  return Engine::CompletedTask();
}

Engine::Task<void> ChallengeGroupPresenter::ClaimAsync(UserChallengeViewModelPtr model) {
  auto keep = Self();
  UserMissionClaimInput input;
  const auto franchise = _franchise ? _franchise->current() : nullptr;
  input.franchiseId = franchise ? franchise->id : 0;
  input.userMissionId = model && model->mission ? model->mission->id : 0;
  auto claiming = _userMissionClaimAction->ProcessAsync(input);
  auto onClaimed = [this](const UserMissionClaimOutput& output) {
    // A claim that goes through but brings no references is reported like a failed one, and the
    // screens are not closed.
    if (!output.references || output.references->empty()) {
      if (auto view = _view()) view->DidFailToClaimGroupChallenge();
      return;
    }
    // The reward request goes out before the request to close. The view is asked for again only
    // after both, as the removal may have taken it away.
    Progression::RoutingRewardRequestMessage reward;
    reward.entityReferences = output.references;
    _messageBus->Publish(reward);
    Orvex::Presentation::RoutingRequestMessage close;
    close.builder = [](Orvex::Presentation::IRouter& router) { router.Force().Remove<IChallengeGroupView>(true); };
    _messageBus->Publish(close);
    if (auto view = _view()) view->DidClaimGroupChallenge();
  };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToClaimGroupChallenge();
  };
  co_await ExecuteAsync(claiming, onClaimed, onFailed);
}

Engine::Task<void> ChallengeGroupPresenter::RefreshAsync() {
  auto keep = Self();
  auto loading = LoadAllChallengesAsync();
  auto onLoaded = [this](const std::vector<UserChallengeViewModelPtr>& challenges) {
    // Read when the load is done, not when it starts: if another challenge was given to the screen
    // meanwhile, that one is updated.
    const std::int64_t missionId = _trackedChallenge && _trackedChallenge->mission ? _trackedChallenge->mission->id : 0;
    auto found = std::find_if(challenges.begin(), challenges.end(), [missionId](const UserChallengeViewModelPtr& c) {
      return c && c->mission && c->mission->id == missionId;
    });
    if (found == challenges.end()) return;
    if (auto view = _view()) view->DidUpdateChallenge(*found);
  };
  co_await ExecuteAsync(loading, onLoaded);
}

}  // namespace VNT::Missions
