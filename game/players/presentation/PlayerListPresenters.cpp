/*
 * Chooses which owned players a list shows, orders them, and runs the substitution of two players.
 * The list presenters call Select after a load, which drops pairs by pre-filter and filter and
 * maps the rest in one call; their messages go through Present instead and are not filtered here.
 * Detached completions pass through RunDetached so that their errors reach the log. The compare
 * presenter stands apart from this path: it builds the substitution input and reports the outcome
 * to its view.
 */
#include "game/players/presentation/PlayerListPresenters.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/core/foundation/Log.h"
#include "game/players/data/PlayerCollection.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Players {

namespace {

using Property = PlayerFilterViewModel::Property;

// A year of seconds: the age range's lower bound is widened by it.
constexpr std::int64_t kAgeWidening = 31'536'000;

// Dereferences the list unchecked, so callers must first know that its property is set.
bool Contains(const PlayerFilter::List& list, std::int32_t value) {
  return std::find(list->begin(), list->end(), value) != list->end();
}
template <class T, class V>
bool Within(const std::optional<T>& min, V value, const std::optional<T>& max) {
  // Both bounds are inclusive and must be present: with 70 and 80, the values 70 and 80 pass and
  // 81 fails.
  return *min <= value && value <= *max;
}

// Taking the task by value keeps it alive in this coroutine's frame until it ends. Nobody awaits
// the result, so an exception not caught here would reach no caller.
Engine::Task<void> Observe(Engine::Task<void> task) {
  try {
    co_await task;
  } catch (...) {
    PlayerListFilter::LogFailure(std::current_exception());
  }
}

}  // namespace

namespace {

// A filter's set properties, read once for a whole list rather than per card.
class PreparedFilter {
 public:
  // Each set property becomes the bit of its number: Position (1) and City (11) give 2 + 2048 =
  // 2050. The filter is kept as a raw pointer and must outlive this object.
  explicit PreparedFilter(const PlayerFilterViewModel* filter) : _filter(filter) {
    if (!filter) return;
    for (std::int32_t n = 0; n <= static_cast<std::int32_t>(Property::City); ++n)
      if (filter->IsFilterSet(static_cast<Property>(n))) _set |= 1u << n;
  }

  bool Passes(const UserPlayer& owned, const Player& card) const {
    // A null filter leaves the mask at 0, so it returns here before the dereference below.
    if (!_set) return true;
    const auto& f = *_filter;
    // All set properties must match, and the first failure ends the test. Price has no test here,
    // so a filter with only Price set passes every card.
    if (Set(Property::Name) && owned.baseId != f.userPlayer->baseId) return false;
    if (Set(Property::Position) && !Contains(f.positions, static_cast<std::int32_t>(card.position))) return false;
    if (Set(Property::Rarity) && !Contains(f.rarities, static_cast<std::int32_t>(card.rarity))) return false;
    // Rating index 0 is the primary rating, and 1 to 3 are the sub-ratings in slot order.
    if (Set(Property::PrimaryRating) && !Within(f.minPrimaryRating, card.Rating(0), f.maxPrimaryRating)) return false;
    if (Set(Property::SubRatingOne) && !Within(f.minSubRatingOne, card.Rating(1), f.maxSubRatingOne)) return false;
    if (Set(Property::SubRatingTwo) && !Within(f.minSubRatingTwo, card.Rating(2), f.maxSubRatingTwo)) return false;
    if (Set(Property::SubRatingThree) && !Within(f.minSubRatingThree, card.Rating(3), f.maxSubRatingThree)) return false;
    if (Set(Property::Age)) {
      const std::int64_t birth = card.birthTimestamp;
      // Only the lower bound moves: a minimum of 1,000,000,000 accepts births from 968,464,000 on,
      // while the maximum stays exact.
      if (birth < *f.minBirthTimestamp - kAgeWidening || birth > *f.maxBirthTimestamp) return false;
    }
    if (Set(Property::Height) && !Within(f.minHeight, card.height, f.maxHeight)) return false;
    if (Set(Property::Weight) && !Within(f.minWeight, card.weight, f.maxWeight)) return false;
    if (Set(Property::City) && !Contains(f.baseFranchiseIds, card.franchiseId)) return false;
    return true;
  }

 private:
  bool Set(Property property) const { return (_set >> static_cast<std::int32_t>(property)) & 1u; }

  const PlayerFilterViewModel* _filter;
  std::uint32_t _set = 0;
};

}  // namespace

bool PlayerListFilter::Passes(const UserPlayer& owned, const Player& card, const PlayerFilterViewModel* filter) {
  // Reads the filter afresh on every call; for a whole list, Select does that once.
  return PreparedFilter(filter).Passes(owned, card);
}

std::vector<UserPlayerViewModelPtr> PlayerListFilter::Select(const UserPlayerWithContentList& pairs, const PlayerPreFilter& preFilter,
                                                             const PlayerFilterViewModel* filter, IUserPlayerViewModelMapper& mapper) {
  // Built from all pairs before any are dropped, so that hidden cards still count in the flags.
  // The mapper receives its address, so it has to live through MapMany.
  const auto byPosition = PlayerCollection::ToPositionDictionary(pairs);
  const PreparedFilter prepared(filter);
  UserPlayerList kept;
  kept.reserve(pairs.size());
  for (const auto& [owned, card] : pairs) {
    // A card the content lacks can pass neither the pre-filter nor a filter's tests.
    if (!owned || !card) continue;
    // An empty std::function tests false and means no pre-filter; calling it would throw.
    if (preFilter && !preFilter(*owned, *card)) continue;
    if (!prepared.Passes(*owned, *card)) continue;
    kept.push_back(owned);
  }
  return mapper.MapMany(kept, &byPosition);
}

// Keeps the given order and drops null cards, so the result may be empty; the position lists then
// make no view call.
UserPlayerList PlayerListFilter::Present(std::initializer_list<UserPlayerPtr> players) {
  UserPlayerList present;
  for (const auto& player : players)
    if (player) present.push_back(player);
  return present;
}

void PlayerListFilter::RunDetached(Engine::Task<void> task) { Observe(std::move(task)).Forget(); }

void PlayerListFilter::LogFailure(const std::exception_ptr& failure) {
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, "A player list could not show its players: " + Engine::DescribeException(failure));
}

void PlayerListFilter::OrderByPerson(std::vector<UserPlayerViewModelPtr>& players) {
  // A null model or one without content counts as person 0 and so sorts ahead of positive ids.
  auto person = [](const UserPlayerViewModelPtr& p) { return p && p->content ? p->content->mainId : 0; };
  // Stability keeps cards of the same person in loaded order: ids 7, 3, 7 become 3, then the first
  // 7, then the second. Grouping by position afterwards preserves this order within each group.
  std::stable_sort(players.begin(), players.end(),
                   [&person](const UserPlayerViewModelPtr& a, const UserPlayerViewModelPtr& b) { return person(a) < person(b); });
}

PlayerSubstituteComparePresenter::PlayerSubstituteComparePresenter(std::shared_ptr<Orvex::Core::IMessageBus> messageBus,
                                                                   std::shared_ptr<IUserPlayerSubstituteAction> substituteAction,
                                                                   std::shared_ptr<Account::IFranchise> franchise)
    : Presenter(std::move(messageBus)), _substituteAction(std::move(substituteAction)), _franchise(std::move(franchise)) {}

Engine::Task<void> PlayerSubstituteComparePresenter::SubstitutePlayersAsync(UserPlayerViewModelPtr userPlayerA,
                                                                           UserPlayerViewModelPtr userPlayerB) {
  UserPlayerSubstituteInput input;
  const auto current = _franchise ? _franchise->current() : nullptr;
  // A missing franchise or player is passed on as id 0 rather than stopping the call here.
  input.franchiseId = current ? current->id : 0;
  input.playerAId = userPlayerA ? userPlayerA->id : 0;
  input.playerBId = userPlayerB ? userPlayerB->id : 0;
  auto run = _substituteAction->ProcessAsync(input);
  // The view is looked up when the action finishes, not before, because it may have been unbound
  // during the wait. Both callbacks capture this, so the presenter must still exist when they run.
  co_await ExecuteAsync(
      run,
      [this](const UserPlayerSubstituteOutput&) {
        if (auto view = _view()) view->DidSubstitutePlayers();
      },
      [this](std::exception_ptr) {
        if (auto view = _view()) view->DidFailToSubstitutePlayers();
      });
}

}  // namespace VNT::Players
