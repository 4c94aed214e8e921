#pragma once
// The claim screens' presenters and view interfaces that the season progression owns:
//
//   DefaultRewardClaimPresenter   the shared claim presenter, nothing added
//   TierUpRewardClaimPresenter    once the rewards are loaded, DidLoadData(tier) on its bound view
//   RewardOverviewPresenter       LoadDataAsync(): the catalogue's rewards of the overview, at once:
//       six queries (all tags each), concatenated: "MatchMode:1"+"Match:Result", "MatchMode:1"+
//       "League:Rank", "MatchMode:3", "MatchMode:2"+"Match:Result", "MatchMode:2"+"Season:Points",
//       "MatchMode:4"+"Season:Points" (a reward two queries select occurs twice); sorted stably by
//       "TierLevel" descending as text, "MatchMode" ascending as text, then result; grouped by
//       GetIndex (the groups in the order of their first reward), within a group by tier level (highest first), there one row per reward id of
//       (first reward, occurrences). A selected reward without "MatchMode" or "TierLevel" fails the
//       load with KeyNotFoundException, an unreadable level with FormatException; the view hears
//       nothing then
// Main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "framework/content/core/TagFilter.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/core/foundation/InsertionOrderedMap.h"
#include "framework/presentation/presenters/Presenter.h"
#include "framework/ui/contracts/IView.h"
#include "game/content/presentation/Tiers.h"
#include "game/progression/presentation/RewardClaimPresenter.h"

namespace VNT::Progression {

// ---- default claim -----------------------------------------------------------------------------------

class IDefaultRewardClaimView : public virtual IRewardClaimView {};
class IDefaultRewardClaimPresenter : public virtual IRewardClaimPresenter<IDefaultRewardClaimView> {};

class DefaultRewardClaimPresenter final : public RewardClaimPresenter<IDefaultRewardClaimView>, public virtual IDefaultRewardClaimPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardClaimAction, Account::IFranchise, Orvex::Core::IMessageBus,
                                         Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::IUserRewardGetAllAction>;
  using RewardClaimPresenter::RewardClaimPresenter;
};

// ---- tier-up claim ----------------------------------------------------------------------------------

class ITierUpRewardClaimView : public virtual IRewardClaimView {
 public:
  virtual void DidLoadData(std::shared_ptr<Orvex::Content::ITier> tier) = 0;
};
class ITierUpRewardClaimPresenter : public virtual IRewardClaimPresenter<ITierUpRewardClaimView> {};

// Once the rewards are loaded, DidLoadData(the tier session) on the bound view.
class TierUpRewardClaimPresenter final : public RewardClaimPresenter<ITierUpRewardClaimView>, public virtual ITierUpRewardClaimPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IUserRewardClaimAction, Account::IFranchise, Orvex::Core::IMessageBus,
                                         Orvex::Content::IUserRewardViewModelMapper, Orvex::Content::IUserRewardGetAllAction,
                                         Orvex::Content::ITier>;
  TierUpRewardClaimPresenter(std::shared_ptr<Orvex::Content::IUserRewardClaimAction> userRewardClaimAction,
                             std::shared_ptr<Account::IFranchise> franchise, std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                             std::shared_ptr<Orvex::Content::IUserRewardViewModelMapper> userRewardViewModelMapper,
                             std::shared_ptr<Orvex::Content::IUserRewardGetAllAction> userRewardGetAllAction,
                             std::shared_ptr<Orvex::Content::ITier> tier)
      : RewardClaimPresenter(std::move(userRewardClaimAction), std::move(franchise), std::move(messageBus),
                             std::move(userRewardViewModelMapper), std::move(userRewardGetAllAction)),
        _tier(std::move(tier)) {}

 protected:
  Engine::Task<void> OnRewardsLoaded(UserRewardsById rewards) override;

 private:
  std::shared_ptr<Orvex::Content::ITier> _tier;
};

// ---- reward overview --------------------------------------------------------------------------------

// One row of the overview: a reward with how many times the group holds it.
struct RewardOverviewRow {
  std::vector<std::pair<Orvex::Content::RewardViewModelPtr, std::int32_t>> rewards;
};
using RewardOverviewRowPtr = std::shared_ptr<RewardOverviewRow>;
// A reward group: its rows by tier level, the highest level first.
using RewardOverviewGroup = std::map<std::int32_t, std::vector<RewardOverviewRowPtr>, std::greater<>>;
// The overview: the groups by reward-group key, in the order of each group's first reward.
using RewardOverviewData = Orvex::Core::InsertionOrderedMap<std::int32_t, RewardOverviewGroup>;

class IRewardOverviewView : public virtual Orvex::Presentation::IView {
 public:
  virtual void DidLoadData(const RewardOverviewData& models) = 0;
};

class IRewardOverviewPresenter : public virtual Orvex::Presentation::IPresenter<IRewardOverviewView> {
 public:
  virtual void LoadDataAsync() = 0;
};

class RewardOverviewPresenter final : public Orvex::Presentation::Presenter<IRewardOverviewView>, public IRewardOverviewPresenter {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Core::IMessageBus, Orvex::Content::IRewardViewModelCollection>;
  RewardOverviewPresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                          std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards)
      : Presenter(std::move(messageBus)), _rewards(std::move(rewards)) {}
  void Bind(std::shared_ptr<IRewardOverviewView> view) override { Presenter::Bind(std::move(view)); }
  void Unbind() override { Presenter::Unbind(); }
  void LoadDataAsync() override;

  // The overview of `rewards` (exposed for the view's own tests).
  static RewardOverviewData Build(const std::vector<Orvex::Content::RewardViewModelPtr>& rewards);
  // The integer value of the first "TierLevel" tag (its value trimmed); 0 without one or when the
  // value is no whole number.
  static std::int32_t TierLevelOf(const Orvex::Content::TagList& tags);
  // The tab of a reward: mode 1 or 2 with a "Match" tag, and mode 3, 1; mode 1 without 2; mode 2
  // without 3; mode 4, 4; any other mode 6. KeyNotFoundException without "MatchMode".
  static std::int32_t GetIndex(const Orvex::Content::TagList& tags);

 private:
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
};

}  // namespace VNT::Progression
