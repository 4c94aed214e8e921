// The reward overview's grouping of the server's reward tags: reward-group key from the mode and
// kind tags, tier level from the "TierLevel" tag's value.
//
// Input: one reward per line, its tags separated by "|"; a line's reward id is its line number
// modulo 4, so repeats happen. Every taken reward lands in exactly one row of groups 1 to 4, the
// counts add up to the taken rewards, and a level is 0 unless the tag's whole value is a number.
#include <cstdint>
#include <string>
#include <vector>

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
  Fuzz::Run<>("RewardOverviewPresenter::Build", [&] { overview = VNT::Progression::RewardOverviewPresenter::Build(rewards); });
  std::int64_t counted = 0;
  for (const auto& [key, group] : overview) {
    FUZZ_CHECK(key >= 1 && key <= 4);
    std::int32_t previous = 0;
    bool first = true;
    for (const auto& [level, rows] : group) {
      FUZZ_CHECK(first || level < previous);
      first = false;
      previous = level;
      for (const auto& row : rows) {
        FUZZ_CHECK(row && row->rewards.size() == 1 && row->rewards[0].second >= 1);
        counted += row->rewards[0].second;
      }
    }
  }
  FUZZ_CHECK(counted <= static_cast<std::int64_t>(rewards.size()));
  return 0;
}
