/*
 * Reduces the loaded challenge records to what one tile shows. LoadDataAsync hands them to Show,
 * which makes two separate selections: the open records give the three flags of DidLoadData, and
 * the running groups give the reward list of DidLoadPlayers. The helpers that read a mission or
 * its content untested rely on the filter applied before them.
 */
#include "game/missions/challenges/presentation/ChallengeTilePresenter.h"

#include <algorithm>

namespace VNT::Missions {

namespace {

constexpr std::int32_t kPlayerType = 3;

// A null record, mission or content counts as not open, so whatever passes can be read down to its
// content without further tests.
bool IsOpen(const UserChallengeViewModelPtr& challenge) {
  if (!challenge || !challenge->mission || !challenge->mission->content) return false;
  const auto& content = *challenge->mission->content;
  return content.groupMissionId == 0 && !content.isRepeatable && !challenge->mission->isClaimed() && !challenge->IsLocked();
}

// Expects a record that IsOpen let through, as the mission is read untested. Members have passed
// no such filter, hence their null tests.
bool IsClaimable(const UserChallengeViewModelPtr& challenge) {
  if (challenge->mission->isClaimable()) return true;
  return std::any_of(challenge->challenges.begin(), challenge->challenges.end(),
                     [](const UserChallengeViewModelPtr& member) { return member && member->mission && member->mission->isClaimable(); });
}

// 0: the first reward is a player, 1: it is something else, 2: no rewards.
int RewardRank(const UserChallengeViewModelPtr& challenge) {
  // Needs a mission with content. A null first reward ranks 1, like a reward of another type; a
  // missing list and an empty one both rank 2.
  const auto& entities = challenge->mission->content->entities;
  if (!entities || entities->empty()) return 2;
  const auto& first = entities->front();
  return first && first->typeId == kPlayerType ? 0 : 1;
}

}  // namespace

ChallengeTilePresenter::ChallengeTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                               std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime,
                                               std::shared_ptr<IUserMissionGetAllByCollectionTypeAction> userMissionGetAllAction,
                                               std::shared_ptr<IUserChallengeProgressGetAllAction> challengeProgressGetAllAction,
                                               std::shared_ptr<IUserMissionViewModelMapper> missionViewModelMapper,
                                               std::shared_ptr<IUserChallengeViewModelMapper> userChallengeViewModelMapper)
    : BaseChallengePresenter(std::move(messageBus), std::move(userMissionGetAllAction), std::move(challengeProgressGetAllAction),
                             std::move(missionViewModelMapper), std::move(userChallengeViewModelMapper)),
      _serverDateTime(std::move(serverDateTime)) {}

Engine::Task<void> ChallengeTilePresenter::LoadDataAsync() {
  // Both callbacks capture this, so keep holds the presenter until the await below has ended.
  auto keep = Self();
  auto loading = LoadAllChallengesAsync();
  auto onLoaded = [this](const std::vector<UserChallengeViewModelPtr>& challenges) { Show(challenges); };
  auto onFailed = [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  };
  co_await ExecuteAsync(loading, onLoaded, onFailed);
}

void ChallengeTilePresenter::Show(const std::vector<UserChallengeViewModelPtr>& challenges) {
  std::vector<UserChallengeViewModelPtr> open;
  std::copy_if(challenges.begin(), challenges.end(), std::back_inserter(open), IsOpen);
  const bool isClaimable = std::any_of(open.begin(), open.end(), IsClaimable);
  const bool hasTemporaryChallenges =
      std::any_of(open.begin(), open.end(), [](const UserChallengeViewModelPtr& c) { return c->mission->endTimestamp > 0; });
  auto view = _view();
  if (!view) return;
  view->DidLoadData(hasTemporaryChallenges, isClaimable, open.empty());

  // Starts again from the full list, because open has already dropped the locked and claimed
  // groups. Without a clock the groups are tested at second 0.
  const std::int64_t now = _serverDateTime ? _serverDateTime->GetCurrentTimestamp() : 0;
  std::vector<UserChallengeViewModelPtr> shown;
  for (const auto& challenge : challenges)
    if (challenge && challenge->mission && challenge->mission->content && challenge->mission->content->isGroup &&
        challenge->mission->IsActiveAndAvailable(now))
      shown.push_back(challenge);
  // Player groups started at 100 and 200 and a group with another first reward started at 300 come
  // out as 200, 100, 300: the rank decides before the start does.
  std::stable_sort(shown.begin(), shown.end(), [](const UserChallengeViewModelPtr& a, const UserChallengeViewModelPtr& b) {
    const int ra = RewardRank(a), rb = RewardRank(b);
    if (ra != rb) return ra < rb;
    return a->mission->startTimestamp > b->mission->startTimestamp;
  });
  std::vector<Orvex::Content::EntityReferenceViewModelPtr> players;
  for (const auto& challenge : shown)
    if (const auto& entities = challenge->mission->content->entities) players.insert(players.end(), entities->begin(), entities->end());
  view->DidLoadPlayers(players);
}

}  // namespace VNT::Missions
