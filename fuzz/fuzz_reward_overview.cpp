// The reward overview's grouping of the server's reward tags: the six tag queries, the sort by tier
// level and match mode as text, the reward-group key from the mode and kind tags, the tier level
// from the "TierLevel" tag's value.
//
// Input: one reward per line, its tags separated by "|"; a line's reward id is its line number
// modulo 4, so repeats happen, and its result the line's length modulo 5. The build answers, or
// fails only with KeyNotFoundException or FormatException (a taken reward without a whole 32-bit
// "TierLevel"). In an answer every row lands in groups 1 to 4 (6: a first "MatchMode" of another
// value on a reward a query took by a later one) under the tab GetIndex names, levels
// run strictly downwards, a row is one (reward, count >= 1) pair of a reward some query takes, an
// id is one row per tier, and the counts add up to at most six per reward (a reward counts once
// per query that takes it).
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "framework/content/core/TaggableExtensions.h"
#include "fuzz/FuzzSupport.h"
#include "game/progression/presentation/RewardClaimScreens.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<Orvex::Content::RewardViewModelPtr> rewards;
  std::int64_t line = 0;
  size_t start = 0;
  while (start <= text.size() && rewards.size() < 64) {
    const size_t end = std::min(text.find('\n', start), text.size());
    auto reward = std::make_shared<Orvex::Content::RewardViewModel>();
    reward->id = line++ % 4;
    reward->result = static_cast<std::int32_t>((end - start) % 5);
    const std::string body = text.substr(start, end - start);
    size_t tagStart = 0;
    while (tagStart <= body.size()) {
      const size_t tagEnd = std::min(body.find('|', tagStart), body.size());
      reward->tags.push_back(body.substr(tagStart, tagEnd - tagStart));
      tagStart = tagEnd + 1;
    }
    rewards.push_back(reward);
    start = end + 1;
  }
  VNT::Progression::RewardOverviewData overview;
  const bool built = Fuzz::Run<Engine::KeyNotFoundException, Engine::FormatException>(
      "RewardOverviewPresenter::Build", [&] { overview = VNT::Progression::RewardOverviewPresenter::Build(rewards); });
  if (!built) return 0;
  static const std::vector<Orvex::Content::TagList> queries = {
      {"MatchMode:1", "Match:Result"}, {"MatchMode:1", "League:Rank"},  {"MatchMode:3"},
      {"MatchMode:2", "Match:Result"}, {"MatchMode:2", "Season:Points"}, {"MatchMode:4", "Season:Points"}};
  std::int64_t counted = 0;
  for (const auto& [key, group] : overview) {
    FUZZ_CHECK((key >= 1 && key <= 4) || key == 6);
    std::int32_t previous = 0;
    bool first = true;
    for (const auto& [level, rows] : group) {
      FUZZ_CHECK(first || level < previous);
      first = false;
      previous = level;
      std::set<std::int64_t> ids;
      for (const auto& row : rows) {
        FUZZ_CHECK(row && row->rewards.size() == 1 && row->rewards[0].second >= 1);
        const auto& reward = row->rewards[0].first;
        FUZZ_CHECK(ids.insert(reward->id).second);
        FUZZ_CHECK(VNT::Progression::RewardOverviewPresenter::GetIndex(reward->tags) == key);
        bool taken = false;
        for (const auto& query : queries) taken = taken || Orvex::Content::TaggableExtensions::ContainsTags(reward->tags, query);
        FUZZ_CHECK(taken);
        counted += row->rewards[0].second;
      }
    }
  }
  FUZZ_CHECK(counted <= 6 * static_cast<std::int64_t>(rewards.size()));
  return 0;
}
