// The game content's readers of server answers: events and their windows, player trainings,
// quick-sell prices (entity type and rarity as a number or a name), tiers, tier-point stacks and
// coin stacks, decoded from any answer text; then what is built on them: the quick-sell lookup for
// every decoded row's own type, rarity and rating, the tier ladder mapped and moved by point amounts
// taken from the input (saturating, never failing), and the event view models and their activity.
//
// Decoding fails only with the JSON facade's JsonException; nothing built on a decoded list fails.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonException.h"
#include "framework/content/coinstacks/CoinStack.h"
#include "framework/core/api/ApiDecode.h"
#include "fuzz/FuzzSupport.h"
#include "game/content/GameContentActions.h"
#include "game/content/presentation/Events.h"
#include "game/content/presentation/Tiers.h"

namespace {

using namespace Orvex::Content;
using Engine::Json::JsonException;

template <class T>
T Decode(std::string_view text) {
  T value{};
  Fuzz::Run<JsonException>("DecodeJsonAs", [&] { value = Orvex::Core::DecodeJsonAs<T>(text); });
  return value;
}

// Point amounts read from the input's bytes, four at a time.
std::vector<std::int32_t> Amounts(std::string_view text) {
  std::vector<std::int32_t> amounts;
  for (std::size_t at = 0; at + 4 <= text.size() && amounts.size() < 64; at += 4) {
    std::int32_t amount;
    std::memcpy(&amount, text.data() + at, 4);
    amounts.push_back(amount);
  }
  amounts.push_back(std::numeric_limits<std::int32_t>::max());
  amounts.push_back(std::numeric_limits<std::int32_t>::min());
  return amounts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);

  const auto events = Decode<BaseEventList>(text);
  const auto schedules = Decode<BaseEventScheduleList>(text);
  (void)Decode<BasePlayerTrainingList>(text);
  const auto prices = Decode<BaseQuickSellPriceList>(text);
  const auto tiers = Decode<BaseTierList>(text);
  (void)Decode<BaseTierPointStackList>(text);
  const auto coinStacks = Decode<CoinStackList>(text);
  (void)Decode<std::shared_ptr<BaseQuickSellPrice>>(text);

  Fuzz::Run<>("quick-sell lookup", [&] {
    if (!prices) return;
    for (const auto& price : *prices) {
      if (!price) continue;
      // A row always qualifies for its own type, rarity and rating: some row is found.
      auto found = BaseQuickSellPriceCollection::GetByTypeRarityAndRating(*prices, price->entityType, price->rarity, price->rating);
      FUZZ_CHECK(found && found->entityType == price->entityType && found->rarity == price->rarity &&
                 found->rating <= price->rating);
    }
  });

  Fuzz::Run<>("tiers", [&] {
    TierViewModelMapper mapper(nullptr, nullptr);
    const auto amounts = Amounts(text);
    auto mapped = mapper.MapMany(tiers, amounts.front(), amounts.back());
    Tier tier;
    tier.SetTiers(mapped, amounts.front());
    std::int64_t expected = amounts.front();
    for (std::int32_t amount : amounts) {
      (void)tier.UpdateTier(amount);
      expected = std::clamp<std::int64_t>(expected + amount, std::numeric_limits<std::int32_t>::min(),
                                          std::numeric_limits<std::int32_t>::max());
      FUZZ_CHECK(tier.tierPoints() == expected);
      (void)tier.previousTier();
      (void)tier.nextTier();
    }
  });

  Fuzz::Run<>("events", [&] {
    if (!events) return;
    EventViewModelMapper mapper;
    for (const auto& event : *events) {
      if (!event) continue;
      EventWithSchedules pair{event, {}};
      if (schedules)
        for (const auto& schedule : *schedules)
          if (schedule && schedule->eventId == event->id) pair.second.push_back(schedule);
      auto viewModel = mapper.MapSingle(pair);
      FUZZ_CHECK(viewModel->schedules.size() == pair.second.size());
      // The start counts, the second before it never does.
      for (const auto& window : viewModel->schedules)
        if (window.startTimestamp > std::numeric_limits<std::int64_t>::min()) FUZZ_CHECK(!window.IsActiveAt(window.startTimestamp - 1));
      (void)viewModel->HasActiveSchedule();
    }
  });

  Fuzz::Run<>("coin stacks", [&] {
    if (coinStacks)
      for (const auto& stack : *coinStacks)
        if (stack) FUZZ_CHECK(CoinStack(*stack) == *stack);
  });
  return 0;
}
