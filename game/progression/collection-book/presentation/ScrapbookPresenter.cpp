/*
 * Feeds the book screen and the main menu tile with reward data. On the book screen, LoadDataAsync
 * gathers four lists, prepares the points rewards and passes everything to MapAsync, whose result
 * goes to the view. ClaimAsync and the three message handlers come back to LoadDataAsync with
 * reload set, so a changed balance or claim is shown by loading afresh. Navigation leaves as
 * routing messages on the bus. The tile presenter reduces the same kind of data to one boolean.
 */
#include "game/progression/collection-book/presentation/ScrapbookPresenter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "framework/content/core/TaggableExtensions.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Progression {

namespace {

using Orvex::Content::RewardViewModelPtr;
using Orvex::Content::TaggableExtensions::ContainsTags;

}  // namespace

ScrapbookPresenter::ScrapbookPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                                       std::shared_ptr<Account::IFranchise> franchise,
                                       std::shared_ptr<IBaseCollectibleGroupGetAllAction> groupGetAll,
                                       std::shared_ptr<ICollectionGroupGetAllAction> collectionGroupGetAll,
                                       std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAll,
                                       std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaim,
                                       std::shared_ptr<Players::IPlayerGetAllAction> playerGetAll,
                                       std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                                       std::shared_ptr<IScrapbookViewModelMapper> mapper,
                                       std::shared_ptr<IScrapbookRewardViewModelMapper> rewardMapper,
                                       std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs)
    : Presenter(std::move(messageBus)),
      _user(std::move(user)),
      _franchise(std::move(franchise)),
      _groupGetAll(std::move(groupGetAll)),
      _collectionGroupGetAll(std::move(collectionGroupGetAll)),
      _userRewardGetAll(std::move(userRewardGetAll)),
      _userRewardClaim(std::move(userRewardClaim)),
      _playerGetAll(std::move(playerGetAll)),
      _rewards(std::move(rewards)),
      _mapper(std::move(mapper)),
      _rewardMapper(std::move(rewardMapper)),
      _prefs(std::move(prefs)) {}

// Static and passed everything by value, so the coroutine frame owns its inputs and mapping never
// touches the presenter, even if that goes away during the await.
Engine::Task<ScrapbookPresenter::Mapped> ScrapbookPresenter::MapAsync(
    std::shared_ptr<IScrapbookViewModelMapper> mapper, std::shared_ptr<IScrapbookRewardViewModelMapper> rewardMapper,
    std::vector<RewardViewModelPtr> pointsRewards, std::int64_t points, CollectionGroupList userGroups, Orvex::Content::UserRewardList userRewards,
    Players::PlayerList cards, BaseCollectibleGroupList groups) {
  auto definitions = mapper->LoadDefinitionsAsync();
  co_await definitions;
  Mapped mapped;
  mapped.groups = mapper->MapMany(userGroups, userRewards, cards, groups);
  mapped.track = rewardMapper->MapMany(pointsRewards, userRewards, points);
  co_return mapped;
}

Engine::Task<void> ScrapbookPresenter::LoadDataAsync(bool reload) {
  // The message handlers start this task with Forget, so the presenter holds itself here; the
  // callbacks below use a raw this and run after suspensions.
  auto keepAlive = Self();
  auto userGroupsTask = _collectionGroupGetAll->ProcessAsync();
  auto cardsTask = _playerGetAll->ProcessAsync();
  auto userRewardsTask = _userRewardGetAll->ProcessAsync();
  auto groupsTask = _groupGetAll->ProcessAsync();
  // Starts as failed and is cleared only in the success callback, so an error needs no flag of its
  // own. The callback may capture these locals by reference because the coroutine awaits it before
  // leaving their scope.
  bool failed = true;
  CollectionGroupList userGroups;
  Players::PlayerList cards;
  Orvex::Content::UserRewardList userRewards;
  BaseCollectibleGroupList groups;
  auto loading = ExecuteAsync(
      userGroupsTask, cardsTask, userRewardsTask, groupsTask,
      [&](const CollectionGroupList& g, const Players::PlayerList& c, const Orvex::Content::UserRewardList& r, const BaseCollectibleGroupList& b) {
        userGroups = g;
        cards = c;
        userRewards = r;
        groups = b;
        failed = false;
      },
      [this](std::exception_ptr) { Close(); });
  co_await loading;
  // The error callback has already asked for Close, so nothing more is sent to the view.
  if (failed) co_return;

  // Tested before the preference is touched, so a user without cards does not use up the first
  // showing of the foreword.
  if (cards.empty()) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  const bool hasSeenForeword = _prefs->GetBool(kScrapbookForewordPreference);
  // hasSeenForeword keeps the value from before this write. On the first load the view gets false
  // while the stored preference is already true; the next load reads true.
  if (!hasSeenForeword) _prefs->SetBool(kScrapbookForewordPreference, true);
  if (!_view()) co_return;

  std::vector<RewardViewModelPtr> pointsRewards;
  // Null entries are dropped here, which lets the comparator below dereference without checks.
  for (const auto& reward : *_rewards)
    if (reward && ContainsTags(reward->tags, {kScrapbookPointsRewardTag})) pointsRewards.push_back(reward);
  // Stable, so rewards with equal thresholds keep their order in the collection: 300, 100 (a), 100
  // (b) becomes 100 (a), 100 (b), 300.
  std::stable_sort(pointsRewards.begin(), pointsRewards.end(), [](const auto& a, const auto& b) { return a->result < b->result; });
  // With no current user the track is mapped for 0 points.
  const auto& current = _user->current();
  const std::int64_t points = current ? current->collectionPoints : 0;

  // The lists are moved into the mapping coroutine; do not read these locals after this statement.
  auto mapping = MapAsync(_mapper, _rewardMapper, std::move(pointsRewards), points, std::move(userGroups), std::move(userRewards),
                          std::move(cards), std::move(groups));
  auto presenting = ExecuteAsync(
      mapping,
      [this, reload, hasSeenForeword](const Mapped& mapped) {
        // The view is fetched again because it may have been unbound while the mapping was
        // awaited.
        if (auto view = _view()) view->DidLoadData(mapped.groups, mapped.track, reload, hasSeenForeword);
      },
      [this](std::exception_ptr) { Close(); });
  co_await presenting;
}

Engine::Task<void> ScrapbookPresenter::ClaimAsync(std::int64_t id, ClaimContext) {
  auto keepAlive = Self();
  const auto& franchise = _franchise->current();
  // Without a current franchise the claim goes out with franchise id 0. The reward id travels as a
  // list of one.
  Orvex::Content::UserRewardClaimInput input{franchise ? franchise->id : 0, {id}};
  auto claiming = _userRewardClaim->ProcessAsync(std::move(input));
  bool failed = true;
  Orvex::Content::UserRewardClaimResult result;
  auto running = ExecuteAsync(
      claiming,
      [&](const Orvex::Content::UserRewardClaimResult& claimed) {
        result = claimed;
        failed = false;
      },
      [](std::exception_ptr) {});
  co_await running;
  // The error callback is empty and the flag carries the failure here, where the reload can be
  // awaited.
  if (failed) {
    auto reloading = LoadDataAsync(true);
    co_await reloading;
    co_return;
  }
  // Both must be unset to count as refused. A result that is claimed but has no grants still goes
  // on to publish the message.
  if (!result.claimed && !result.granted) {
    if (auto view = _view()) view->DidLoadNoData();
    co_return;
  }
  RoutingRewardRequestMessage message;
  message.entityReferences = result.granted;
  // The message may outlive the presenter, so it holds only a weak reference. A successful lock
  // shows that the captured this is still valid before it is used.
  std::weak_ptr<PresenterBase> weak = Self();
  message.onComplete = [this, weak] {
    if (auto alive = weak.lock()) LoadDataAsync(true).Forget();
  };
  _messageBus->Publish(message);
}

void ScrapbookPresenter::OpenPlayerFilter(Players::PlayerFilterViewModelPtr filter,
                                          std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplink) {
  Orvex::Presentation::RoutingRequestMessage message;
  // The builder owns the filter and the deep link, because it receives its router separately and
  // may run after this method's arguments are gone.
  message.builder = [filter = std::move(filter), deeplink = std::move(deeplink)](Orvex::Presentation::IRouter& router) {
    auto parameters = std::make_shared<Orvex::Core::Dictionary>();
    parameters->Set("filter", Orvex::Core::Value(filter));
    router.Route(deeplink, parameters);
  };
  _messageBus->Publish(message);
}

// Reached from the screen's close button and from both error callbacks of LoadDataAsync.
void ScrapbookPresenter::Close() {
  Orvex::Presentation::RoutingRequestMessage message;
  message.builder = [](Orvex::Presentation::IRouter& router) { router.Remove<IScrapbookView>(true); };
  _messageBus->Publish(message);
}

void ScrapbookPresenter::OnMessage(const CollectionPointsUpdatedMessage&) { LoadDataAsync(true).Forget(); }
void ScrapbookPresenter::OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) { LoadDataAsync(true).Forget(); }
void ScrapbookPresenter::OnMessage(const Orvex::Content::UserRewardsRefreshedMessage&) { LoadDataAsync(true).Forget(); }

Engine::Task<void> ScrapbookTilePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  auto reading = _userRewards->GetAllAsync();
  bool failed = true;
  Orvex::Content::UserRewardList userRewards;
  auto running = ExecuteAsync(
      reading,
      [&](const Orvex::Content::UserRewardList& list) {
        userRewards = list;
        failed = false;
      },
      [](std::exception_ptr) {});
  co_await running;
  // Stays false after a failed read, a null list or no match, so the view gets one answer in every
  // case.
  bool held = false;
  if (!failed && userRewards) {
    // A reward that matches both passes is listed twice, which only repeats a comparison.
    std::vector<RewardViewModelPtr> bookRewards;
    for (const auto& reward : *_rewards)
      if (reward && ContainsTags(reward->tags, {kScrapbookTileGroupTag})) bookRewards.push_back(reward);
    for (const auto& reward : *_rewards)
      if (reward && ContainsTags(reward->tags, {kScrapbookPointsRewardTag})) bookRewards.push_back(reward);
    for (const auto& userReward : *userRewards) {
      if (!userReward) continue;
      // Only ids are compared: with book rewards 4 and 9, user rewards for 2 and 9 give true.
      for (const auto& reward : bookRewards)
        if (reward->id == userReward->rewardId) held = true;
    }
  }
  if (auto view = _view()) view->DidLoadData(held);
}

}  // namespace VNT::Progression
