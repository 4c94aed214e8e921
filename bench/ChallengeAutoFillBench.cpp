// Auto-fill of a challenge beside decoding the owned cards it chooses from.
// Run: scripts/bench
//
//   AutoFill          ChallengeAutoFillAction on an 11-slot challenge (average primary rating 80 or
//                     more) over 3,000 collection cards rated 55 to 99 (one in ten non-sellable, one
//                     in five of another rarity), the reads answering at once from memory: the split
//                     into slotted and candidates, the 45 Normal values, eleven searches (each builds
//                     and sorts its candidate list) and the placement; the squad starts empty each time
//   DecodeOwnedCards  decoding the same 3,000 owned cards from the server's JSON text
// Goal: AutoFill within 1 × DecodeOwnedCards ("ratio").
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/json/Adapter.h"
#include "game/missions/challenges/presentation/ChallengeAutoFillAction.h"

namespace {

using namespace VNT::Missions;
using Orvex::Content::BaseQuickSellPrice;
using Orvex::Content::BaseQuickSellPriceList;
using Orvex::Content::Rarity;
using VNT::Players::Player;
using VNT::Players::UserPlayer;
using VNT::Players::UserPlayerWithContentList;

constexpr int kCards = 3'000;
constexpr std::int64_t kChallenge = 4401;

// An action that answers with a fixed value. TInterface decides which read it can be passed as,
// and TOutput what it returns. The task is already complete when it is returned, so no engine loop
// has to run for the fill to go on.
template <class TInterface, class TOutput>
class Fixed final : public Orvex::Actions::ScriptableActionOutput<TOutput>, public TInterface {
 public:
  explicit Fixed(TOutput value) : _value(std::move(value)) {}

 protected:
  // Hands out a copy, so the stored value stays intact for the next iteration. For the cards this
  // copies the list of pointer pairs but not the cards they point to.
  Engine::Task<TOutput> GenerateOutputAsync() override { return Engine::Task<TOutput>::FromResult(TOutput(_value)); }

 private:
  TOutput _value;
};

// Makes a new progress on each call with only the challenge id set, so slots filled in one
// iteration can't carry over into the next.
class EmptyProgress final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, UserChallengeProgressPtr>,
                            public IUserChallengeProgressGetAction {
 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(std::int64_t id) override {
    auto progress = std::make_shared<UserChallengeProgress>();
    progress->challengeId = id;
    return Engine::Task<UserChallengeProgressPtr>::FromResult(std::move(progress));
  }
};
// Returns the progress it was given and stores nothing, so the saved squad reaches the caller
// without any storage cost.
class KeepProgress final : public Orvex::Actions::ScriptableActionInputOutput<UserChallengeProgressPtr, UserChallengeProgressPtr>,
                           public IUserChallengeProgressSaveAction {
 protected:
  Engine::Task<UserChallengeProgressPtr> GenerateOutputAsync(UserChallengeProgressPtr progress) override {
    return Engine::Task<UserChallengeProgressPtr>::FromResult(std::move(progress));
  }
};

// 37 and 45 share no factor, so any 45 cards in a row cover each rating from 55 to 99 once, in
// scattered order: i = 0, 1, 2 gives 55, 92, 84.
std::int32_t RatingOf(int i) { return 55 + (i * 37) % 45; }

UserPlayerWithContentList Cards() {
  UserPlayerWithContentList cards;
  for (int i = 0; i < kCards; ++i) {
    auto owned = std::make_shared<UserPlayer>();
    owned->id = 100'000 + i;
    owned->baseId = 3'000 + i;
    owned->location = UserPlayer::Location::Collection;
    // Every tenth card gets behaviour 1, which makes 300 of the 3,000. Multiples of 10 are also
    // multiples of 5, so all of these are among the 600 TeamOfTheWeek cards set below.
    owned->behaviourId = i % 10 == 0 ? 1 : 0;
    auto card = std::make_shared<Player>();
    card->id = owned->baseId;
    card->rarity = i % 5 == 0 ? Rarity::TeamOfTheWeek : Rarity::Normal;
    // Only the first rating varies; the other three are the same on every card.
    card->ratings = {RatingOf(i), 60, 60, 60};
    cards.emplace_back(owned, card);
  }
  return cards;
}

// Repeats the ids, base ids and behaviour pattern of Cards(). Change the two together, or the two
// benchmarks no longer work on the same owned cards.
std::string OwnedCardsText() {
  std::string text = "[";
  for (int i = 0; i < kCards; ++i) {
    if (i) text += ',';
    text += R"({"id":)" + std::to_string(100'000 + i) + R"(,"franchiseId":42,"baseId":)" + std::to_string(3'000 + i) +
            R"(,"userId":7,"focus":40,"fitnessReplenishedTimestamp":0,"location":2,"acquiredTimestamp":1700000000,"acquiredPrice":0,"behaviourId":)" +
            (i % 10 == 0 ? "1" : "0") + "}";
  }
  return text + "]";
}

std::shared_ptr<ChallengeAutoFillAction> MakeAction() {
  auto challenge = std::make_shared<Challenge>();
  challenge->id = kChallenge;
  challenge->entityCount = 11;
  // The only rule wants an average of at least 80. Ratings 55 to 99 average 77, so an average draw
  // of cards falls short and the fill has to favour higher ratings.
  challenge->arithmeticRules = std::make_shared<std::vector<Challenge::ArithmeticRule>>(
      std::vector<Challenge::ArithmeticRule>{{1, 4, ArithmeticOperator::Average, EquivalentOperator::GreaterEqual, 80}});
  ChallengeList challenges = std::make_shared<std::vector<ChallengePtr>>(std::vector<ChallengePtr>{challenge});
  BaseQuickSellPriceList prices = std::make_shared<std::vector<std::shared_ptr<BaseQuickSellPrice>>>();
  std::int64_t id = 1;
  // The steps of 5 run from 55 to 95, since 100 is past the limit. That gives nine rows for each
  // rarity, 18 in all with ids 1 to 18, and no row for ratings in between such as 57.
  for (Rarity rarity : {Rarity::Normal, Rarity::TeamOfTheWeek})
    for (std::int32_t rating = 55; rating <= 99; rating += 5) {
      auto row = std::make_shared<BaseQuickSellPrice>();
      row->id = id++;
      row->entityType = Orvex::Content::VNTEntityType::Player;
      row->rarity = rarity;
      row->rating = rating;
      // At rating 55 a Normal row is worth 550 and a TeamOfTheWeek row 1,375, so at equal rating
      // the rarer card costs two and a half times as much.
      row->amount = (rarity == Rarity::Normal ? 10 : 25) * rating;
      prices->push_back(row);
    }
  return std::make_shared<ChallengeAutoFillAction>(
      std::make_shared<EmptyProgress>(), std::make_shared<KeepProgress>(),
      std::make_shared<Fixed<VNT::Players::IUserPlayerGetAllWithContentAction, UserPlayerWithContentList>>(Cards()),
      std::make_shared<Fixed<IChallengeGetAllAction, ChallengeList>>(challenges),
      std::make_shared<Fixed<Orvex::Content::IBaseQuickSellPriceGetAllAction, BaseQuickSellPriceList>>(prices));
}

void AutoFill(benchmark::State& state) {
  // Built once, before the loop, so making the 3,000 cards and the price rows is not timed.
  auto action = MakeAction();
  for (auto _ : state) {
    auto task = action->ProcessAsync({kChallenge, 0});
    // Nothing here waits for the task: with all reads answering at once, it must be complete when
    // ProcessAsync returns. A pending or faulted task, or a squad without exactly 11 slots, marks
    // the benchmark as failed rather than reporting a time for work that wasn't done.
    if (!task.IsCompleted() || task.IsFaulted() || task.Result()->slots.size() != 11) state.SkipWithError("the fill did not complete");
    benchmark::DoNotOptimize(task.Result().get());
  }
}
BENCHMARK(AutoFill)->Unit(benchmark::kMicrosecond);

void DecodeOwnedCards(benchmark::State& state) {
  // The text is made before the loop, so only the decoding is timed.
  const std::string text = OwnedCardsText();
  for (auto _ : state) {
    auto cards = Engine::Json::Decode<std::vector<UserPlayer>>(text);
    if (cards.size() != kCards) state.SkipWithError("wrong count");
    benchmark::DoNotOptimize(cards.data());
  }
}
BENCHMARK(DecodeOwnedCards)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"AutoFill", "DecodeOwnedCards", 1.0}})
