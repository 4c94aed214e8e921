#pragma once
// The reward screens made in code where the game has editor templates:
// - the reward overview ("RewardOverview" at "vnt://rewardoverview"): a tab per reward group (what
//   a match pays, the league's ranks, the quick game's season, the weekend league), the tier
//   picker, and the list of the selected group's rewards by tier, a header per tier (its title and
//   emblem) and a row per reward (its name and its entities' names); the close button and the back
//   key close it;
// - the league's reward claim ("LeagueRewardClaim" at "vnt://leaguerewardclaim"): the season's
//   result (placing, rank, record, win bar), which its appear sequence fades in, the waiting rewards
//   side by side (amount and entities' names) and the claim button;
// - the quick game's season reward claim ("QuickGameSeasonRewardClaim" at
//   "vnt://quickgameseasonrewardclaim"): the season's points bar and its "{0}/{1}" count, the
//   waiting rewards and the claim button, which fades in once the count is done.
// The makers return the screens inactive, for a context set before they wake; the pack screens'
// registration (PackScreenTemplates.h) registers them with the others.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Packs {

std::shared_ptr<Engine::GameObject> MakeRewardOverviewTemplate();
std::shared_ptr<Engine::GameObject> MakeLeagueRewardClaimTemplate();
std::shared_ptr<Engine::GameObject> MakeQuickGameSeasonRewardClaimTemplate();

}  // namespace VNT::Packs
