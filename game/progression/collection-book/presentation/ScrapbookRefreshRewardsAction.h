#pragma once
// Refetches the user's rewards when the collection points passed a points reward's threshold. Over
// the reward view models tagged "CollectionBookType:Points" in ascending `result` (the threshold):
// the reward before is the first whose threshold is at least the previous points, the reward after
// the first whose threshold is at least the current points. Both none, or the same reward: nothing;
// else IUserRewardRefreshAllAction, awaited. Always answers true. A total landing exactly on a
// threshold keeps that reward as the one after, so the refetch comes once the total passes it.
#include <cstdint>
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/presentation/rewards/RewardPresentation.h"
#include "framework/content/rewards/RewardActions.h"

namespace VNT::Progression {

struct ScrapbookRefreshRewardsInput {
  std::int64_t previousPoints = 0;
  std::int64_t currentPoints = 0;
};

class IScrapbookRefreshRewardsAction : public virtual Orvex::Actions::IScriptableActionInputOutput<ScrapbookRefreshRewardsInput, bool> {};

class ScrapbookRefreshRewardsAction final : public Orvex::Actions::ScriptableActionInputOutput<ScrapbookRefreshRewardsInput, bool>,
                                            public IScrapbookRefreshRewardsAction {
 public:
  static constexpr const char* kPointsTag = "CollectionBookType:Points";
  using Dependencies = Orvex::Core::Deps<Orvex::Content::IRewardViewModelCollection, Orvex::Content::IUserRewardRefreshAllAction>;
  ScrapbookRefreshRewardsAction(std::shared_ptr<Orvex::Content::IRewardViewModelCollection> rewards,
                                std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> refreshAll)
      : _rewards(std::move(rewards)), _refreshAll(std::move(refreshAll)) {}

 protected:
  Engine::Task<bool> GenerateOutputAsync(ScrapbookRefreshRewardsInput input) override;

 private:
  std::shared_ptr<Orvex::Content::IRewardViewModelCollection> _rewards;
  std::shared_ptr<Orvex::Content::IUserRewardRefreshAllAction> _refreshAll;
};

}  // namespace VNT::Progression
