/*
 * Loads the invite milestones and the register reward, claims them, and publishes the data for an
 * invite link. Both presenters pick rewards by tag, match them with the unclaimed rewards through
 * the definition id, and hand mapped models to their view. A successful claim is published as a
 * routing message, and its completion callback leads back to the presenter: the invite screen
 * reloads, the panel tells its view. The invite presenter also keeps a set of ids being claimed,
 * which blocks repeated claims of the same one.
 */
#include "game/friends/screens/presentation/IncentivizedFriendInvite.h"

#include <string_view>

#include "engine/base/Exceptions.h"
#include "game/friends/logic/FriendMessages.h"
#include "game/progression/presentation/RoutingRewardRequestMessage.h"

namespace VNT::Friends {

namespace Content = Orvex::Content;

// ---- Shared pieces ------------------------------------------------------------------------------

namespace InviteRewards {

bool HasTag(const Content::RewardViewModel& reward, const char* tag) {
  for (const auto& t : reward.tags)
    if (t == std::string_view(tag)) return true;
  return false;
}

// Returns null both for a missing list and for a list without this currency; the caller decides
// whether that is an error.
Orvex::Economy::BalancePtr ProgressBalance(const Orvex::Economy::BalanceList& balances) {
  if (balances)
    for (const auto& balance : *balances)
      if (balance && balance->currencyId == kProgressCurrencyId) return balance;
  return nullptr;
}

// A reward must carry all the tags. The result keeps the collection's order, skips null entries,
// and is empty for a null collection.
std::vector<Content::RewardViewModelPtr> RewardsTagged(const Content::IRewardViewModelCollection* collection,
                                                       std::initializer_list<const char*> tags) {
  std::vector<Content::RewardViewModelPtr> out;
  if (!collection) return out;
  for (const auto& reward : collection->ViewModels()) {
    if (!reward) continue;
    bool all = true;
    for (const char* tag : tags) all = all && HasTag(*reward, tag);
    if (all) out.push_back(reward);
  }
  return out;
}

// A null list and an empty one mean the same: the request succeeded but granted nothing.
bool ClaimedNothing(const Content::UserRewardClaimResult& result) { return !result.claimed || result.claimed->empty(); }

}  // namespace InviteRewards

namespace {
std::int64_t DefinitionId(const Content::RewardViewModel& reward) { return reward.definition ? reward.definition->id : 0; }

// The claim's wish list holds the ids as they are; the context (the tapped origin) stays here.
Content::UserRewardClaimInput ClaimInput(const std::shared_ptr<Account::IFranchise>& franchise, std::vector<std::int64_t> ids) {
  Content::UserRewardClaimInput input;
  const auto& current = franchise ? franchise->current() : nullptr;
  // The owner is the franchise, not the user, and is 0 when there is no current franchise.
  input.ownerId = current ? current->id : 0;
  input.userRewardIds = std::move(ids);
  return input;
}
}  // namespace

// ---- Mapper -------------------------------------------------------------------------------------

IncentivizedFriendInviteRewardViewModelPtr IncentivizedFriendInviteMapper::MapSingle(const Content::RewardViewModelPtr& rewardViewModel,
                                                                                     const Content::UserRewardList& rewards,
                                                                                     const Orvex::Economy::BalancePtr& balance) {
  if (!rewardViewModel) throw Engine::ArgumentNullException("rewardViewModel");
  // Progress is read from the balance; reading a missing one would give no progress at all.
  if (!balance) throw Engine::ArgumentNullException("balance", "No invite progress balance (currency 14).");
  const std::int64_t progress = balance->amount;
  const std::int64_t result = rewardViewModel->result;
  auto model = std::make_shared<IncentivizedFriendInviteRewardViewModel>();
  // At most one of the three flags is set. With a balance of 3, the milestone with result 4 is
  // next, 3 is current, 2 is unlocked, and 5 has no flag.
  model->isNext = progress + 1 == result;
  model->isCurrent = progress == result;
  model->isUnlocked = progress > result;
  model->rewardViewModel = rewardViewModel;
  // Unclaimed rewards refer to the definition, so its id is compared here and not the view model's
  // own.
  const std::int64_t definitionId = DefinitionId(*rewardViewModel);
  if (rewards)
    for (const auto& reward : *rewards)
      if (reward && reward->rewardId == definitionId) {
        // The first match wins. Without one the field stays unset, which marks a milestone that
        // has nothing to claim.
        model->userRewardViewModel = _mapper->MapSingle(reward);
        break;
      }
  return model;
}

IncentivizedFriendInviteRewardViewModelList IncentivizedFriendInviteMapper::MapMany(const std::vector<Content::RewardViewModelPtr>& rewardViewModels,
                                                                                    const Content::UserRewardList& rewards,
                                                                                    const Orvex::Economy::BalancePtr& balance) {
  IncentivizedFriendInviteRewardViewModelList out;
  out.reserve(rewardViewModels.size());
  // An exception from one reward abandons the whole list. An empty input never reads the balance,
  // so a null balance is accepted then.
  for (const auto& reward : rewardViewModels) out.push_back(MapSingle(reward, rewards, balance));
  return out;
}

// ---- Invite screen ------------------------------------------------------------------------------

Engine::Task<void> IncentivizedFriendInvitePresenter::LoadDataAsync() {
  auto keepAlive = Self();
  auto rewards = _rewardGetAllAction->ProcessAsync();
  auto balances = _balanceGetAllAction->ProcessAsync();
  co_await ExecuteAsync(
      rewards, balances,
      [this](const Content::UserRewardList& unclaimed, const Orvex::Economy::BalanceList& balanceList) {
        const auto milestones = InviteRewards::RewardsTagged(_rewardDefinitionCollection.get(), {InviteRewards::kInviteTag});
        const auto progress = InviteRewards::ProgressBalance(balanceList);
        // A missing balance is tolerated when there are no milestones: `MapMany` then returns an
        // empty list and the view is still told.
        if (!milestones.empty() && !progress) throw Engine::InvalidOperationException("No invite progress balance (currency 14).");
        auto models = _mapper->MapMany(milestones, unclaimed, progress);
        if (auto view = _view()) view->DidLoadData(std::move(models));
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToLoadData();
      });
}

Engine::Task<void> IncentivizedFriendInvitePresenter::ClaimAsync(std::int64_t id, std::shared_ptr<Orvex::Core::Dictionary>) {
  auto keepAlive = Self();
  // `insert` reports false when the id is already held, so a second tap during a claim sends no
  // request. Other ids can be claimed meanwhile.
  if (!_claiming.insert(id).second) co_return;
  // The parentheses matter: they build one element with the value `id`, whereas `{1, id}` would
  // build a list of two ids.
  std::vector<std::int64_t> ids(1, id);
  auto claim = _rewardClaimAction->ProcessAsync(ClaimInput(_franchise, std::move(ids)));
  auto failed = std::make_shared<bool>(false);
  // The completion callback travels inside a published message, so it holds the presenter weakly
  // and does not extend its life.
  std::weak_ptr<Orvex::Presentation::PresenterBase> weak = keepAlive;
  // The callbacks are named, not made in the co_await: gcc 12 destroys the copied captures of a
  // lambda made there twice (here the flag and the weak reference, freed while still in use).
  auto granted = [this, weak, id](const Content::UserRewardClaimResult& result) {
    if (InviteRewards::ClaimedNothing(result)) {
      // Nothing was spent, so the id is released and can be claimed again. No reload follows,
      // since `failed` stays false.
      _claiming.erase(id);
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    Progression::RoutingRewardRequestMessage message;
    message.entityReferences = result.granted;
    message.onComplete = [weak] {
      // If the presenter is gone, `lock` gives null, the cast passes it on, and nothing happens.
      // Otherwise `LoadDataAsync` takes its own strong reference.
      if (auto self = std::dynamic_pointer_cast<IncentivizedFriendInvitePresenter>(weak.lock())) self->LoadDataAsync().Forget();
    };
    _messageBus->Publish(message);
  };
  // This plain callback cannot `co_await`, so it only sets a flag, and the coroutine does the
  // reload after the wait.
  auto refused = [failed](std::exception_ptr) { *failed = true; };
  co_await ExecuteAsync(claim, granted, refused);
  // A refused claim gives the milestone back; a granted one stays held, its reward being spent.
  if (*failed) {
    // Released before the reload, so that the milestone can already be claimed when the view
    // receives the fresh data.
    _claiming.erase(id);
    co_await LoadDataAsync();
  }
}

Engine::Task<void> IncentivizedFriendInvitePresenter::CreateShareLinkAsync() {
  auto keepAlive = Self();
  auto token = _generateTokenAction->ProcessAsync();
  // Shared between the callback and the coroutine, so that the reload below runs only after a
  // token was published.
  auto fetched = std::make_shared<bool>(false);
  // Named, not made in the co_await (see ClaimAsync).
  auto published = [this, fetched](const std::string& friendToken) {
    FriendExternalInviteMessage message;
    const auto& current = _user ? _user->current() : nullptr;
    message.userId = current ? current->id : 0;
    // An empty token does not stop the invite: the message goes out with the constant for an
    // invalid token in its place.
    message.friendToken = friendToken.empty() ? std::string(OrvexSocialPresentationConstants::invalidFriendToken) : friendToken;
    _messageBus->Publish(message);
    if (auto view = _view()) view->DidFetchFriendToken();
    *fetched = true;
  };
  // This lambda can stay inline because it captures only a raw pointer, which needs no
  // destruction.
  co_await ExecuteAsync(token, published, [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToLoadData();
  });
  if (*fetched) co_await LoadDataAsync();
}

// ---- Invited-reward panel -----------------------------------------------------------------------

Engine::Task<void> FriendInvitedRewardPresenter::LoadDataAsync() {
  auto keepAlive = Self();
  auto rewards = _rewardGetAllAction->ProcessAsync();
  co_await ExecuteAsync(
      rewards,
      [this](const Content::UserRewardList& unclaimed) {
        const auto registers = InviteRewards::RewardsTagged(_rewardDefinitionCollection.get(), {InviteRewards::kRegisterTag});
        std::vector<Content::UserRewardPtr> waiting;
        if (!registers.empty() && unclaimed) {
          // Only the first register reward counts; further ones with the same tag are ignored.
          const std::int64_t definitionId = DefinitionId(*registers.front());
          // Gathers every unclaimed entry of that definition, unlike the mapper's lookup, which
          // stops at the first.
          for (const auto& reward : *unclaimed)
            if (reward && reward->rewardId == definitionId) waiting.push_back(reward);
        }
        // The view is also called with an empty list, so it learns that nothing is waiting.
        if (auto view = _view()) view->DidLoadData(_mapper->MapMany(waiting));
      },
      [](std::exception_ptr) {});
}

Engine::Task<void> FriendInvitedRewardPresenter::ClaimAsync(std::vector<std::int64_t> ids, std::shared_ptr<Orvex::Core::Dictionary>) {
  auto keepAlive = Self();
  // All ids go out in one request, so the single result below answers for the whole group.
  auto claim = _rewardClaimAction->ProcessAsync(ClaimInput(_franchise, std::move(ids)));
  std::weak_ptr<Orvex::Presentation::PresenterBase> weak = keepAlive;
  // Named, not made in the co_await (see IncentivizedFriendInvitePresenter::ClaimAsync).
  auto granted = [this, weak](const Content::UserRewardClaimResult& result) {
    if (InviteRewards::ClaimedNothing(result)) {
      if (auto view = _view()) view->DidLoadNoData();
      return;
    }
    Progression::RoutingRewardRequestMessage message;
    message.entityReferences = result.granted;
    message.onComplete = [weak] {
      auto self = weak.lock();
      if (!self) return;
      auto presenter = std::dynamic_pointer_cast<FriendInvitedRewardPresenter>(self);
      // The view is looked up when the reward route completes, not when the claim was granted,
      // because it may have been unbound in between.
      if (auto view = presenter ? presenter->_view() : nullptr) view->DidClaim();
    };
    _messageBus->Publish(message);
  };
  // A failed claim is only reported; unlike on the invite screen, no reload follows.
  co_await ExecuteAsync(claim, granted, [this](std::exception_ptr) {
    if (auto view = _view()) view->DidFailToClaim();
  });
}

}  // namespace VNT::Friends
