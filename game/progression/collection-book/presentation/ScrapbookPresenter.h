#pragma once
// The collection book's presenters.
//
// ScrapbookPresenter (one per book screen):
//   LoadDataAsync(reload)  the user's collection groups, the content cards, the user's rewards and
//                          the book's groups together through the task policy. No content cards:
//                          DidLoadNoData. Then the foreword preference is read (missing: false)
//                          and set true; unbound: nothing more. Otherwise the groups are mapped
//                          (definitions awaited first) and the points track from the rewards tagged
//                          "CollectionBookType:Points" by threshold with the user's collection
//                          points; DidLoadData(groups, track, reload, the preference as read). Any
//                          failure, of the reads or of the mapping: the policy's toast, then Close.
//   ClaimAsync(id, context)  claims the user reward for the current franchise; granted: a
//                          RoutingRewardRequestMessage with the grants and a reload as onComplete;
//                          refused (nothing claimed, nothing granted): DidLoadNoData; failed: a
//                          reload. The context is not used.
//   OpenPlayerFilter       routes the deep link with {"filter": the filter}.
//   Close                  removes the book screen, animated.
// While bound, CollectionPointsUpdatedMessage, UserRewardsClaimedMessage and
// UserRewardsRefreshedMessage each start a reload without awaiting it; reloads are not serialised
// and the last to finish wins.
//
// ScrapbookTilePresenter (the main menu's tile): LoadDataAsync reads the cached user rewards through
// the task policy and tells the tile whether one of them is a book reward: those tagged
// "CollectionBookType:Group:" (the tile's own tag, with its colon) or "CollectionBookType:Points".
// None, or a failure: false. Reloads on UserRewardsClaimedMessage and UserRewardsRefreshedMessage.
// Main thread.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/Reward.h"
#include "framework/content/rewards/RewardActions.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/presenters/Presenter.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/progression/collection-book/logic/ScrapbookActions.h"
#include "game/progression/collection-book/presentation/ScrapbookMessages.h"
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"
#include "game/progression/collection-book/presentation/ScrapbookViewModelMappers.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Progression {

inline constexpr const char* kScrapbookForewordPreference = "com.quorvane.vnt.scrapbook.foreword";
// The tag the tile looks for (with its trailing colon, unlike the group rewards' own tag).
inline constexpr const char* kScrapbookTileGroupTag = "CollectionBookType:Group:";

class ScrapbookPresenter final : public Orvex::Presentation::Presenter<IScrapbookView>,
                                 public IScrapbookPresenter,
                                 public Orvex::Core::ISubscriber<CollectionPointsUpdatedMessage>,
                                 public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage>,
                                 public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsRefreshedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Account::IUser, Account::IFranchise, IBaseCollectibleGroupGetAllAction,
                        ICollectionGroupGetAllAction, Orvex::Content::IUserRewardGetAllAction, Orvex::Content::IUserRewardClaimAction,
                        Players::IPlayerGetAllAction, Orvex::Content::IRewardViewModelCollection, IScrapbookViewModelMapper,
                        IScrapbookRewardViewModelMapper, Orvex::Core::IPlayerPrefWrapper>;
  ScrapbookPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Account::IUser> user,
                     std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<IBaseCollectibleGroupGetAllAction> groupGetAll,
                     std::shared_ptr<ICollectionGroupGetAllAction> collectionGroupGetAll,
                     std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAll,
                     std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaim,
                     std::shared_ptr<Players::IPlayerGetAllAction> playerGetAll,
                     std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                     std::shared_ptr<IScrapbookViewModelMapper> mapper, std::shared_ptr<IScrapbookRewardViewModelMapper> rewardMapper,
                     std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> prefs);

  Engine::Task<void> LoadDataAsync(bool reload) override;
  Engine::Task<void> ClaimAsync(std::int64_t id, ClaimContext context) override;
  void OpenPlayerFilter(Players::PlayerFilterViewModelPtr filter, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> deeplink) override;
  void Close() override;

  void OnMessage(const CollectionPointsUpdatedMessage&) override;
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) override;
  void OnMessage(const Orvex::Content::UserRewardsRefreshedMessage&) override;

 private:
  struct Mapped {
    std::vector<ScrapbookViewModelPtr> groups;
    std::vector<ScrapbookRewardViewModelPtr> track;
  };
  static Engine::Task<Mapped> MapAsync(std::shared_ptr<IScrapbookViewModelMapper> mapper, std::shared_ptr<IScrapbookRewardViewModelMapper> rewardMapper,
                                       std::vector<Orvex::Content::RewardViewModelPtr> pointsRewards, std::int64_t points,
                                       CollectionGroupList userGroups, Orvex::Content::UserRewardList userRewards, Players::PlayerList cards,
                                       BaseCollectibleGroupList groups);

  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::IFranchise> _franchise;
  std::shared_ptr<IBaseCollectibleGroupGetAllAction> _groupGetAll;
  std::shared_ptr<ICollectionGroupGetAllAction> _collectionGroupGetAll;
  std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> _userRewardGetAll;
  std::shared_ptr<Orvex::Content::IUserRewardClaimAction> _userRewardClaim;
  std::shared_ptr<Players::IPlayerGetAllAction> _playerGetAll;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<IScrapbookViewModelMapper> _mapper;
  std::shared_ptr<IScrapbookRewardViewModelMapper> _rewardMapper;
  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _prefs;
};

class IScrapbookTileView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(bool hasUnclaimedRewards) = 0;
};

class IScrapbookTilePresenter : public virtual Orvex::Presentation::IPresenter<IScrapbookTileView> {
 public:
  virtual Engine::Task<void> LoadDataAsync() = 0;
};

class ScrapbookTilePresenter final : public Orvex::Presentation::Presenter<IScrapbookTileView>,
                                     public IScrapbookTilePresenter,
                                     public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsClaimedMessage>,
                                     public Orvex::Core::ISubscriber<Orvex::Content::UserRewardsRefreshedMessage> {
 public:
  using Dependencies =
      Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IUserRewardDataSource, Orvex::Content::IRewardViewModelCollection>;
  ScrapbookTilePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus, std::shared_ptr<Orvex::Content::IUserRewardDataSource> userRewards,
                         std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards)
      : Presenter(std::move(messageBus)), _userRewards(std::move(userRewards)), _rewards(std::move(rewards)) {}

  Engine::Task<void> LoadDataAsync() override;
  void OnMessage(const Orvex::Content::UserRewardsClaimedMessage&) override { LoadDataAsync().Forget(); }
  void OnMessage(const Orvex::Content::UserRewardsRefreshedMessage&) override { LoadDataAsync().Forget(); }

 private:
  std::shared_ptr<Orvex::Content::IUserRewardDataSource> _userRewards;
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
};

}  // namespace VNT::Progression
