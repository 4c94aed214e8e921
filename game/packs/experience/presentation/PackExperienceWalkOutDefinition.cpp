/*
 * Reduces the drawn players to a short reveal list and picks the template that list walks out on.
 * GetRevealPlayers sorts its own list of shared pointers, so the caller's order stays as it was.
 * Its result can go straight to GetBackgroundViewByPlayer, which looks at the list's size before
 * any rating. Neither method changes the asset.
 */
#include "game/packs/experience/presentation/PackExperienceWalkOutDefinition.h"

#include <algorithm>
#include <optional>

namespace VNT::Packs {

namespace {

using Players::UserPlayerViewModelPtr;

// An empty optional keeps an unresolved setting apart from a resolved value of 0.
std::optional<std::int64_t> ValueOf(const Orvex::Content::SettingIdentifier& identifier) {
  auto setting = identifier.GetData();
  if (!setting) return std::nullopt;
  return setting->value;
}

std::int32_t PositionSum(const Players::UserPlayerViewModel& player) { return player.rating1() + player.rating2() + player.rating3(); }

bool Special(const Players::UserPlayerViewModel& player) {
  return player.content && player.content->rarity != Orvex::Content::Rarity::Normal;
}

}  // namespace

std::vector<UserPlayerViewModelPtr> PackExperienceWalkOutDefinition::GetRevealPlayers(
    const std::vector<UserPlayerViewModelPtr>& viewModels) const {
  std::vector<UserPlayerViewModelPtr> ordered;
  for (const auto& model : viewModels)
    if (model && model->content) ordered.push_back(model);
  if (ordered.empty()) return {};
  std::stable_sort(ordered.begin(), ordered.end(), [](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) {
    if (a->primaryRating() != b->primaryRating()) return a->primaryRating() > b->primaryRating();
    // At equal rating 90, a non-Normal card with position sum 250 goes before a Normal one with
    // 270.
    if (Special(*a) != Special(*b)) return Special(*a);
    return PositionSum(*a) > PositionSum(*b);
  });

  std::vector<UserPlayerViewModelPtr> top;
  if (const auto threshold = ValueOf(_doubleMaxRatingThreshold))
    for (const auto& model : ordered)
      if (model->primaryRating() >= *threshold) top.push_back(model);

  if (top.size() >= 2) {
    // Clamped before the cast, since -1 would become a huge size_t; a limit of 0 gives an empty
    // result.
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(_maxHighRevealCount, 0));
    if (top.size() > count) top.resize(count);
    // The cut comes before duplicates are dropped: with a limit of 2, A, A, B becomes A, A and
    // then A alone.
    std::vector<UserPlayerViewModelPtr> distinct;
    for (const auto& model : top)
      if (std::none_of(distinct.begin(), distinct.end(), [&](const UserPlayerViewModelPtr& kept) { return *kept == *model; }))
        distinct.push_back(model);
    return distinct;
  }
  if (top.size() == 1) return top;
  return {ordered.front()};
}

WalkOutTemplate PackExperienceWalkOutDefinition::GetBackgroundViewByPlayer(const std::vector<UserPlayerViewModelPtr>& viewModels) const {
  if (viewModels.empty() || _data.empty()) return _noneWalkOutViewTemplate;
  if (viewModels.size() > 1) return _doubleWalkOutViewTemplate;
  const auto& player = viewModels.front();
  const std::int64_t rating = player ? player->primaryRating() : 0;
  const Data* best = nullptr;
  std::int64_t bestThreshold = 0;
  for (const auto& entry : _data) {
    if (!entry.walkOutViewTemplate) continue;
    const auto threshold = ValueOf(entry.threshold);
    if (!threshold || *threshold > rating) continue;
    // Rating 85 against thresholds 0, 80 and 90 gives 80. Without `!best` a threshold of 0 could
    // not win, as it is not above the initial 0.
    if (!best || *threshold > bestThreshold) {
      best = &entry;
      bestThreshold = *threshold;
    }
  }
  return best ? best->walkOutViewTemplate : _noneWalkOutViewTemplate;
}

}  // namespace VNT::Packs
