#include "game/progression/presentation/RewardClaimScreens.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "framework/content/core/TagStringExtensions.h"

namespace VNT::Progression {

using Orvex::Content::RewardViewModelPtr;

Engine::Task<void> TierUpRewardClaimPresenter::OnRewardsLoaded(UserRewardsById) {
  if (auto view = _view()) view->DidLoadData(_tier);
  co_return;
}

namespace {

bool Has(const Orvex::Content::TagList& tags, const char* tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// The reward-group key of a reward, or none when the overview does not take it.
std::optional<std::int32_t> GroupOf(const Orvex::Content::TagList& tags) {
  const bool result = Has(tags, "Match:Result"), points = Has(tags, "Season:Points");
  if (Has(tags, "MatchMode:1") && result) return 1;
  if (Has(tags, "MatchMode:1") && Has(tags, "League:Rank")) return 2;
  if (Has(tags, "MatchMode:3")) return 1;
  if (Has(tags, "MatchMode:2") && result) return 1;
  if (Has(tags, "MatchMode:2") && points) return 3;
  if (Has(tags, "MatchMode:4") && points) return 4;
  return std::nullopt;
}

// The integer value of the reward's "TierLevel" tag; 0 without one or when it is no number.
std::int32_t TierLevelOf(const Orvex::Content::TagList& tags) {
  const auto values = Orvex::Content::TagStringExtensions::GetTags(tags);
  const auto found = values.find("TierLevel");
  if (found == values.end()) return 0;
  std::int32_t level = 0;
  const auto& text = found->second;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
  return error == std::errc() && end == text.data() + text.size() ? level : 0;
}

}  // namespace

RewardOverviewData RewardOverviewPresenter::Build(const std::vector<RewardViewModelPtr>& rewards) {
  RewardOverviewData data;
  for (const auto& reward : rewards) {
    if (!reward) continue;
    const auto group = GroupOf(reward->tags);
    if (!group) continue;
    auto& rows = data[*group][TierLevelOf(reward->tags)];
    auto row = std::find_if(rows.begin(), rows.end(), [&](const RewardOverviewRowPtr& r) {
      return !r->rewards.empty() && r->rewards.front().first->id == reward->id;
    });
    if (row != rows.end()) {
      ++(*row)->rewards.front().second;
    } else {
      auto added = std::make_shared<RewardOverviewRow>();
      added->rewards.emplace_back(reward, 1);
      rows.push_back(std::move(added));
    }
  }
  return data;
}

void RewardOverviewPresenter::LoadDataAsync() {
  auto view = _view();
  if (!view) return;
  view->DidLoadData(Build(_rewards ? _rewards->ViewModels() : std::vector<RewardViewModelPtr>{}));
}

}  // namespace VNT::Progression
