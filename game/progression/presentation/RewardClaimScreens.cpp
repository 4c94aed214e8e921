/*
 * Builds the reward overview from tagged rewards and passes the tier on to the tier-up claim view.
 * For the overview, LoadDataAsync takes the collection's view models, Build selects, checks, sorts
 * and groups them, and the view receives the finished structure in one call. Tags are parsed by
 * TagValuesOf and then read in two ways: Required and RequiredLevel throw on a bad reward, while
 * TierLevelOf falls back to 0. Apart from the fixed query list, Build keeps nothing between calls.
 */
#include "game/progression/presentation/RewardClaimScreens.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/base/Exceptions.h"
#include "framework/content/core/TaggableExtensions.h"

namespace VNT::Progression {

using Orvex::Content::RewardViewModelPtr;

Engine::Task<void> TierUpRewardClaimPresenter::OnRewardsLoaded(UserRewardsById) {
  if (auto view = _view()) view->DidLoadData(_tier);
  return Engine::CompletedTask();
}

namespace {

// A reward's tags by key, each tag split at its first ':' with the value trimmed; a key's first tag
// counts and a tag without ':' is skipped (the tag dictionary threw on both and took the overview
// down for one odd reward).
using TagValues = std::vector<std::pair<std::string, std::string>>;

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Text of blanks alone ends here; otherwise substr would get npos as its start and throw
  // std::out_of_range.
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

TagValues TagValuesOf(const Orvex::Content::TagList& tags) {
  TagValues values;
  for (const auto& tag : tags) {
    const auto colon = tag.find(':');
    if (colon == std::string::npos) continue;
    std::string key = tag.substr(0, colon);
    if (std::any_of(values.begin(), values.end(), [&key](const auto& v) { return v.first == key; })) continue;
    // Only the first colon splits, so "League:Rank: A" gives key "League" and value "Rank: A". The
    // key is stored untrimmed.
    values.emplace_back(std::move(key), Trimmed(std::string_view(tag).substr(colon + 1)));
  }
  return values;
}

// The result points into `values`, so it holds only while that list lives and is not changed;
// nullptr means no such key. Required returns a reference with the same limit.
const std::string* Find(const TagValues& values, std::string_view key) {
  for (const auto& [name, value] : values)
    if (name == key) return &value;
  return nullptr;
}

const std::string& Required(const TagValues& values, const char* key) {
  const std::string* value = Find(values, key);
  if (!value) throw Engine::KeyNotFoundException(std::string("The reward has no \"") + key + "\" tag.");
  return *value;
}

std::int32_t RequiredLevel(const TagValues& values) {
  const std::string& text = Required(values, "TierLevel");
  std::int32_t level = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, level);
  // The whole text must be a number in range: "12a" stops before the end, an oversized value sets
  // the error, and "+5" fails because from_chars takes no plus sign. "-3" passes.
  if (text.empty() || error != std::errc() || stop != end)
    throw Engine::FormatException("The reward's \"TierLevel\" \"" + text + "\" is no 32-bit integer.");
  return level;
}

// Keeps the parsed tags beside the reward so that the sort need not split strings again at each
// comparison.
struct Selected {
  RewardViewModelPtr reward;
  TagValues tags;
};

}  // namespace

std::int32_t RewardOverviewPresenter::TierLevelOf(const Orvex::Content::TagList& tags) {
  const TagValues values = TagValuesOf(tags);
  const std::string* text = Find(values, "TierLevel");
  if (!text || text->empty()) return 0;
  std::int32_t level = 0;
  const char* end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, level);
  // The end check matters because from_chars reads 12 from "12a" without an error; here that
  // yields 0, the same result as a real level 0.
  return error == std::errc() && stop == end ? level : 0;
}

std::int32_t RewardOverviewPresenter::GetIndex(const Orvex::Content::TagList& tags) {
  const TagValues values = TagValuesOf(tags);
  const std::string& mode = Required(values, "MatchMode");
  // Only the key's presence counts, whatever value the "Match" tag carries.
  const bool perMatch = Find(values, "Match") != nullptr;
  if (mode == "1") return perMatch ? 1 : 2;
  if (mode == "2") return perMatch ? 1 : 3;
  if (mode == "3") return 1;
  if (mode == "4") return 4;
  // Modes are compared as text, so "01" ends up here too and not with "1".
  return 6;
}

RewardOverviewData RewardOverviewPresenter::Build(const std::vector<RewardViewModelPtr>& rewards) {
  // The order of the queries matters: the stable sort leaves rewards with equal keys in query
  // order, then in collection order.
  static const std::vector<Orvex::Content::TagList> queries = {
      {"MatchMode:1", "Match:Result"}, {"MatchMode:1", "League:Rank"},  {"MatchMode:3"},
      {"MatchMode:2", "Match:Result"}, {"MatchMode:2", "Season:Points"}, {"MatchMode:4", "Season:Points"}};
  // A reward two queries select occurs twice, and counts twice in its tier.
  std::vector<Selected> selected;
  for (const auto& query : queries)
    for (const auto& reward : rewards)
      if (reward && Orvex::Content::TaggableExtensions::ContainsTags(reward->tags, query))
        selected.push_back({reward, TagValuesOf(reward->tags)});
  // Read every key first: a malformed reward fails the build wherever it would sort.
  for (const auto& entry : selected) {
    Required(entry.tags, "MatchMode");
    RequiredLevel(entry.tags);
  }
  std::stable_sort(selected.begin(), selected.end(), [](const Selected& a, const Selected& b) {
    // Dereferencing without a null check relies on the loop above, which has already thrown for a
    // reward lacking either tag.
    const std::string& tierA = *Find(a.tags, "TierLevel");
    const std::string& tierB = *Find(b.tags, "TierLevel");
    // This order decides which group comes first, not the level order inside one: a group starting
    // at level 9 precedes one starting at 10, yet within a group the map puts 10 before 9.
    if (tierA != tierB) return tierA > tierB;  // as text: "9" before "10"
    const std::string& modeA = *Find(a.tags, "MatchMode");
    const std::string& modeB = *Find(b.tags, "MatchMode");
    if (modeA != modeB) return modeA < modeB;
    return a.reward->result < b.reward->result;
  });
  RewardOverviewData data;
  for (const auto& entry : selected) {
    // The first reward of a group creates its entry, which is how the sort order becomes the group
    // order.
    auto& rows = data[GetIndex(entry.reward->tags)][RequiredLevel(entry.tags)];
    // Rows are matched by reward id within one group and level, so the same id at another level
    // gets a row of its own.
    auto row = std::find_if(rows.begin(), rows.end(), [&entry](const RewardOverviewRowPtr& r) {
      return !r->rewards.empty() && r->rewards.front().first->id == entry.reward->id;
    });
    if (row != rows.end()) {
      // A reward tagged "MatchMode:1", "Match:Result" and "League:Rank" is selected by the first
      // two queries and ends as one row with count 2.
      ++(*row)->rewards.front().second;
    } else {
      auto added = std::make_shared<RewardOverviewRow>();
      added->rewards.emplace_back(entry.reward, 1);
      rows.push_back(std::move(added));
    }
  }
  return data;
}

void RewardOverviewPresenter::LoadDataAsync() {
  auto view = _view();
  if (!view) return;
  // A null collection still reaches the view, as an empty overview. Build runs before the call, so
  // when it throws the view is not called.
  view->DidLoadData(Build(_rewards ? _rewards->ViewModels() : std::vector<RewardViewModelPtr>{}));
}

}  // namespace VNT::Progression
