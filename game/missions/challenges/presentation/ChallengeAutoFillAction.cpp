/*
 * Fills the empty slots of a challenge squad with cards the user owns, aiming for the rating the
 * challenge demands at the lowest cost, and saves the result. Run loads progress, challenges and
 * players, splits the owned cards into slotted ones and candidates grouped by rating, then loads
 * the prices. The price state must be filled before a card is ranked, since the ranking reads it.
 * Slots are picked one at a time, and the minimum rating is worked out anew after each pick. Cards
 * already in the squad stay where they are.
 */
#include "game/missions/challenges/presentation/ChallengeAutoFillAction.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/async/WhenAll.h"
#include "engine/base/Exceptions.h"

namespace VNT::Missions {

namespace {

using Orvex::Content::BaseQuickSellPriceCollection;
using Orvex::Content::BaseQuickSellPriceList;
using Orvex::Content::Rarity;
using Orvex::Content::VNTEntityType;
using Players::UserPlayerWithContent;
using Players::UserPlayerWithContentList;

// Cards rated outside 55 to 99 never become candidates. The same bounds drive the Normal price
// table, so a loaded price list needs a Normal row for each of these 45 ratings.
constexpr std::int32_t kLowestRating = 55;
constexpr std::int32_t kHighestRating = 99;
// The property id that ReadCardProperty answers with ratings entry 0, the same entry Rating reads
// below.
constexpr std::int64_t kPrimaryRatingProperty = 4;
constexpr std::int32_t kPlayerType = 3;
constexpr std::int64_t kNonSellableBehaviour = 1;

using CandidateMap = std::map<std::int32_t, std::vector<UserPlayerWithContent>>;

// A player without card content rates 0. That keeps it out of the candidates, while one already
// slotted adds nothing to the sum.
std::int32_t Rating(const UserPlayerWithContent& player) {
  const auto& card = std::get<1>(player);
  return card ? card->Rating(0) : 0;
}
// Reads the owned record without a null test; Run drops players without one before they get here.
bool IsNonSellable(const UserPlayerWithContent& player) { return std::get<0>(player)->behaviourId == kNonSellableBehaviour; }
bool IsNormal(const UserPlayerWithContent& player) {
  const auto& card = std::get<1>(player);
  return card && card->rarity == Rarity::Normal;
}
Rarity RarityOf(const UserPlayerWithContent& player) {
  const auto& card = std::get<1>(player);
  return card ? card->rarity : Rarity::Unknown;
}

// No price list at all makes each card cost 0, but a list that lacks the wanted row throws and
// ends the run.
std::int64_t Amount(const BaseQuickSellPriceList& prices, Rarity rarity, std::int32_t rating) {
  if (!prices) return 0;
  auto row = BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*prices, VNTEntityType::Player, rarity, rating);
  if (!row)
    throw Engine::InvalidOperationException("No quick-sell price for rarity " + std::to_string(static_cast<std::int32_t>(rarity)) +
                                            " at rating " + std::to_string(rating) + ".");
  return row->amount;
}

// Lower is picked first. Only a non-sellable card of another rarity is costed at its own rarity's
// price; the rest, sellable rare cards included, use the Normal price for their rating. If that
// price were 100 at rating 80, such a card would get 180.
std::int64_t GetOrderPriority(const ChallengeAutoFillAction::State& state, const UserPlayerWithContent& player) {
  const std::int32_t rating = Rating(player);
  if (IsNonSellable(player) && !IsNormal(player)) return Amount(state._prices, RarityOf(player), rating) + rating;
  auto value = state._normalRarityQuickSellValues.find(rating);
  return (value == state._normalRarityQuickSellValues.end() ? 0 : value->second) + rating;
}

// The first card of the candidate list for [minimum, maximum]: the four groups (non-sellable Normal,
// non-sellable other, sellable Normal, sellable other) joined in that order, each in ascending
// rating and list order, then sorted stably by priority, non-sellable first. Only the head is
// needed, so one pass keeps the earliest card of least (priority, sellable) in that joined order;
// every candidate in range is still costed, so a missing row fails the run as the sort would.
std::optional<UserPlayerWithContent> FindEligiblePlayer(const ChallengeAutoFillAction::State& state, const CandidateMap& candidates,
                                                        std::int32_t minimum, std::int32_t maximum) {
  std::optional<UserPlayerWithContent> best;
  std::int64_t bestPriority = 0;
  bool bestNonSellable = false;
  for (int group = 0; group < 4; ++group) {
    const bool nonSellable = group < 2, normal = group % 2 == 0;
    // Starts at the first rating not below the minimum. A minimum above 99, say 102, finds nothing
    // and leaves the result empty.
    for (auto it = candidates.lower_bound(minimum); it != candidates.end() && it->first <= maximum; ++it)
      for (const auto& player : it->second) {
        if (IsNonSellable(player) != nonSellable || IsNormal(player) != normal) continue;
        const std::int64_t priority = GetOrderPriority(state, player);
        // The strict comparison keeps the earlier card when priorities are equal, and as the
        // non-sellable groups are visited first, they win ties.
        if (!best || priority < bestPriority || (priority == bestPriority && nonSellable && !bestNonSellable)) {
          best = player;
          bestPriority = priority;
          bestNonSellable = nonSellable;
        }
      }
  }
  return best;
}

// The minimum is the average the open slots still need, rounded up: 153.5 missing over 2 slots is
// 76.75, so 77. Once nothing is missing, any candidate from 55 up will do. slotsToFill must be
// above zero, which the caller's loop condition ensures.
std::optional<UserPlayerWithContent> FindPlayer(const ChallengeAutoFillAction::State& state, const CandidateMap& candidates,
                                                float missingRating, std::int32_t slotsToFill) {
  const std::int32_t minimum =
      missingRating <= 0.0f ? kLowestRating : static_cast<std::int32_t>(std::ceil(missingRating / static_cast<float>(slotsToFill)));
  return FindEligiblePlayer(state, candidates, minimum, kHighestRating);
}

// The squad's sum has to reach (target - 0.5) * entityCount. For target 80 and 3 cards that is
// 238.5; with an 85 slotted, 153.5 is missing and the minimum is 77. If a 77 is picked, 76.5 is
// missing and the last minimum is again 77, giving 239 in total.
std::vector<UserPlayerWithContent> GetEligiblePlayersForChallenge(const ChallengeAutoFillAction::State& state, CandidateMap& candidates,
                                                                  const std::vector<UserPlayerWithContent>& slotted,
                                                                  std::int32_t entityCount, std::int32_t target) {
  std::vector<UserPlayerWithContent> chosen = slotted;
  const float needed = (static_cast<float>(target) - 0.5f) * static_cast<float>(entityCount);
  while (static_cast<std::int32_t>(chosen.size()) < entityCount) {
    std::int32_t sum = 0;
    for (const auto& player : chosen) sum += Rating(player);
    const float missing = needed - static_cast<float>(sum);
    auto found = FindPlayer(state, candidates, missing, entityCount - static_cast<std::int32_t>(chosen.size()));
    // No remaining card is strong enough. The cards chosen so far are still returned, so the squad
    // may end up with open slots.
    if (!found) break;
    auto& list = candidates[Rating(*found)];
    // Removes the pick so that the next round cannot choose it again. This must come before the
    // move below, because the comparison still reads found.
    std::erase_if(list, [&found](const UserPlayerWithContent& p) { return std::get<0>(p) == std::get<0>(*found); });
    chosen.push_back(std::move(*found));
  }
  return chosen;
}

// Looks through all slots whatever their index; element 1 of a slot is the owned player's id, with
// 0 for an empty slot.
bool HoldsOwned(const UserChallengeProgress& progress, std::int64_t owned) {
  return std::any_of(progress.slots.begin(), progress.slots.end(), [owned](const ChallengeSlot& s) { return std::get<1>(s) == owned; });
}

// Visits slot numbers 0 to entityCount - 1 and fills those without an owned id. Slots with a
// higher number are not touched.
void SetSlots(UserChallengeProgress& progress, const std::vector<UserPlayerWithContent>& eligible, std::int32_t entityCount) {
  for (std::int32_t i = 0; i < entityCount; ++i) {
    auto slot = std::find_if(progress.slots.begin(), progress.slots.end(), [i](const ChallengeSlot& s) { return std::get<0>(s) == i; });
    if (slot == progress.slots.end()) {
      progress.slots.emplace_back(i, 0, 0, kPlayerType);
      // emplace_back may reallocate the vector and invalidate iterators, so the new slot is
      // fetched again.
      slot = std::prev(progress.slots.end());
    }
    if (std::get<1>(*slot) >= 1) continue;
    // Leaves the slot just added with owned id 0; Run removes such slots before saving.
    if (static_cast<std::size_t>(i) >= eligible.size()) return;
    // Tests against the slots as they are now, so players slotted earlier and those placed in
    // previous rounds of this loop are both skipped.
    auto next = std::find_if(eligible.begin(), eligible.end(),
                             [&progress](const UserPlayerWithContent& p) { return !HoldsOwned(progress, std::get<0>(p)->id); });
    if (next == eligible.end()) {
      std::get<1>(*slot) = 0;
      std::get<2>(*slot) = 0;
    } else {
      std::get<1>(*slot) = std::get<0>(*next)->id;
      std::get<2>(*slot) = std::get<1>(*next) ? std::get<1>(*next)->id : 0;
      std::get<3>(*slot) = kPlayerType;
    }
  }
}

// Parameters are held by value because the coroutine uses them after suspending. When it returns
// early, the progress comes back unchanged and nothing is saved.
Engine::Task<UserChallengeProgressPtr> Run(std::shared_ptr<IUserChallengeProgressGetAction> progressGet,
                                           std::shared_ptr<IUserChallengeProgressSaveAction> save,
                                           std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> playersGet,
                                           std::shared_ptr<IChallengeGetAllAction> challengesGet,
                                           std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> pricesGet,
                                           std::shared_ptr<ChallengeAutoFillAction::State> state, std::int64_t challengeId) {
  auto progressTask = progressGet->ProcessAsync(challengeId);
  auto challengesTask = challengesGet->ProcessAsync();
  auto playersTask = playersGet->ProcessAsync();
  auto [progress, challenges, players] = co_await Engine::WhenAll(progressTask, challengesTask, playersTask);

  UserPlayerWithContentList collection;
  // Only cards located in the collection take part. Dropping null records here lets the helpers
  // dereference the owned record freely.
  for (const auto& player : players)
    if (std::get<0>(player) && std::get<0>(player)->location == Players::UserPlayer::Location::Collection) collection.push_back(player);

  ChallengePtr challenge = challenges ? Orvex::Content::FindFirstById(challenges, challengeId) : nullptr;
  if (!challenge) throw Engine::InvalidOperationException("Sequence contains no matching element");

  // The first "at least" rule on the primary rating sets the target; later ones are ignored. The
  // pointer refers into the challenge's own list, which the challenge variable keeps alive.
  const Challenge::ArithmeticRule* rule = nullptr;
  if (challenge->arithmeticRules)
    for (const auto& candidate : *challenge->arithmeticRules)
      if (candidate.propertyId == kPrimaryRatingProperty && candidate.equivalentOperator == EquivalentOperator::GreaterEqual) {
        rule = &candidate;
        break;
      }
  if (!rule) co_return progress;
  const std::int32_t target = static_cast<std::int32_t>(rule->value);
  const std::int32_t entityCount = challenge->entityCount;

  std::vector<UserPlayerWithContent> slotted;
  CandidateMap candidates;
  std::size_t candidateCount = 0;
  for (const auto& player : collection) {
    // Comes before the rating check, so a slotted card rated below 55 still counts towards the
    // squad.
    if (HoldsOwned(*progress, std::get<0>(player)->id)) {
      slotted.push_back(player);
      continue;
    }
    const std::int32_t rating = Rating(player);
    if (rating < kLowestRating || rating > kHighestRating) continue;
    candidates[rating].push_back(player);
    ++candidateCount;
  }
  // A full squad ends here, before prices are requested. It also guarantees that the unsigned
  // subtraction below cannot wrap.
  if (entityCount - static_cast<std::int32_t>(slotted.size()) <= 0) co_return progress;
  const std::size_t slotsLeft = static_cast<std::size_t>(entityCount) - slotted.size();

  BaseQuickSellPriceList prices = co_await pricesGet->ProcessAsync();
  state->_prices = prices;
  state->_normalRarityQuickSellValues.clear();
  // Looks up all ratings in advance, so a missing Normal row fails the run even if no owned card
  // has that rating.
  for (std::int32_t rating = kLowestRating; rating <= kHighestRating; ++rating)
    state->_normalRarityQuickSellValues[rating] = Amount(prices, Rarity::Normal, rating);

  std::vector<UserPlayerWithContent> eligible;
  // With fewer candidates than open slots there is nothing to choose: 3 candidates for 5 slots are
  // all used, in ascending rating, and 2 slots stay open.
  if (candidateCount >= slotsLeft) {
    eligible = GetEligiblePlayersForChallenge(*state, candidates, slotted, entityCount, target);
  } else {
    eligible = slotted;
    for (const auto& [rating, list] : candidates) eligible.insert(eligible.end(), list.begin(), list.end());
  }
  SetSlots(*progress, eligible, entityCount);
  // Must follow SetSlots, which can leave entries with owned id 0; the saved progress then lists
  // filled slots only.
  std::erase_if(progress->slots, [](const ChallengeSlot& slot) { return std::get<1>(slot) == 0; });
  UserChallengeProgressPtr saved = co_await save->ProcessAsync(progress);
  co_return saved;
}

}  // namespace

ChallengeAutoFillAction::ChallengeAutoFillAction(
    std::shared_ptr<IUserChallengeProgressGetAction> challengeProgressGetAction,
    std::shared_ptr<IUserChallengeProgressSaveAction> challengeProgressSaveAction,
    std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllWithContentAction,
    std::shared_ptr<IChallengeGetAllAction> baseChallengeGetAllAction,
    std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> baseQuickSellPriceGetAllAction)
    : _challengeProgressGetAction(std::move(challengeProgressGetAction)),
      _challengeProgressSaveAction(std::move(challengeProgressSaveAction)),
      _userPlayerGetAllWithContentAction(std::move(userPlayerGetAllWithContentAction)),
      _baseChallengeGetAllAction(std::move(baseChallengeGetAllAction)),
      _baseQuickSellPriceGetAllAction(std::move(baseQuickSellPriceGetAllAction)) {}

// Only the first part of the input, the challenge id, is used. The state is shared with the
// action, so each run that gets as far as the prices replaces those of the run before.
Engine::Task<UserChallengeProgressPtr> ChallengeAutoFillAction::GenerateOutputAsync(ChallengeAutoFillInput input) {
  return Run(_challengeProgressGetAction, _challengeProgressSaveAction, _userPlayerGetAllWithContentAction, _baseChallengeGetAllAction,
             _baseQuickSellPriceGetAllAction, _state, input.first);
}

}  // namespace VNT::Missions
