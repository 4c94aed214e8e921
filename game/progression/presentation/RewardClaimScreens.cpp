#include "game/progression/presentation/RewardClaimScreens.h"

#include <algorithm>
#include <charconv>
#include <string>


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

}  // namespace

std::int32_t RewardOverviewPresenter::TierLevelOf(const Orvex::Content::TagList& tags) {
  // The first "TierLevel" tag counts: the tag dictionary refuses a group named twice, and one
  // reward with a doubled tag must not take the whole overview down.
  for (const auto& tag : tags) {
    const auto colon = tag.find(':');
    if (colon == std::string::npos || tag.compare(0, colon, "TierLevel") != 0) continue;
    const auto first = tag.find_first_not_of(" \t", colon + 1);
    const auto last = tag.find_last_not_of(" \t");
    if (first == std::string::npos || last < first) return 0;
    std::int32_t level = 0;
    const char* begin = tag.data() + first;
    const char* end = tag.data() + last + 1;
    const auto [stop, error] = std::from_chars(begin, end, level);
    return error == std::errc() && stop == end ? level : 0;
  }
  return 0;
}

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
