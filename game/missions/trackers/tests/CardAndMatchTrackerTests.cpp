// The card and match filters and the trackers built on them: which cards and matches count, the
// yards and event counts of a match, market, sale and training amounts.
#include <gtest/gtest.h>

#include "game/missions/trackers/CardMissionTrackers.h"
#include "game/missions/trackers/MatchMissionTrackers.h"
#include "game/missions/trackers/tests/TrackersTestSupport.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Missions::Trackers {
namespace {

using Modes::MatchMode;
using Modes::MatchPlay;
using Orvex::Content::Quality;
using Orvex::Content::Rarity;
using Players::Player;

// Franchise 7 is the player's own in these tests, the same number Match() puts in its message. It
// says who owns the card; the card filter's franchise comes from the card's view model, looked up
// by baseId.
Players::UserPlayerPtr Owned(std::int64_t card, std::int64_t franchise = 7) {
  auto player = std::make_shared<Players::UserPlayer>();
  player->baseId = card;
  player->franchiseId = franchise;
  return player;
}

// The event PlayerAddedMissionTrackerDefinition reacts to, the plainest way to put a single card
// through the filter.
Players::UserPlayerCreatedMessage Created(std::int64_t card) {
  Players::UserPlayerCreatedMessage message;
  message.userPlayer = Owned(card);
  return message;
}

class CardTrackerTest : public Testing::TrackerTest {};

// The expected lists also describe the fixture's cards: 1 lies below Silver, 2 is Silver, 3 and 5
// are Gold and 4 lies above Gold; 1 and 2 have rarity Normal, 3 to 5 at least TeamOfTheWeek; 5 is
// the QB, and 1 to 4 belong to franchise 3. Changing a card in the fixture changes these lists.
TEST_F(CardTrackerTest, TheCardFilterTestsOnlyTheCriteriaThatAreOn) {
  struct Case {
    const char* name;
    std::function<void(PlayerMissionTrackerDefinition&)> configure;
    std::vector<std::int64_t> counted;  // of the cards 1 to 5 and 9999 (not in the collection)
  };
  // "Two criteria" leaves card 3 alone: 4 has the franchise but not the quality, 5 the quality but
  // not the franchise. Card 9999 appears only under "none set", since any criterion needs a card
  // that can be looked up.
  const Case cases[] = {
      {"none set", {}, {1, 2, 3, 4, 5, 9999}},
      {"quality at least Gold", [](auto& t) { t._trackHigherOrEqualThanQuality = true, t._quality = Quality::Gold; }, {3, 4, 5}},
      {"quality at least Silver", [](auto& t) { t._trackHigherOrEqualThanQuality = true, t._quality = Quality::Silver; }, {2, 3, 4, 5}},
      {"quality at most Silver", [](auto& t) { t._trackLowerOrEqualThanQuality = true, t._quality = Quality::Silver; }, {1, 2}},
      {"quality Gold", [](auto& t) { t._trackQuality = true, t._quality = Quality::Gold; }, {3, 5}},
      {"rarity equal", [](auto& t) { t._trackRarity = true, t._rarity = Rarity::Normal; }, {1, 2}},
      {"rarity at least", [](auto& t) { t._trackHigherorEqualThanRarity = true, t._rarity = Rarity::TeamOfTheWeek; }, {3, 4, 5}},
      {"rarity at most", [](auto& t) { t._trackLowerOrEqualThanRarity = true, t._rarity = Rarity::Normal; }, {1, 2}},
      {"position", [](auto& t) { t._trackPosition = true, t._position = Player::Position::QB; }, {5}},
      {"franchise", [](auto& t) { t._trackCity = true, t.baseFranchiseId = 3; }, {1, 2, 3, 4}},
      {"two criteria", [](auto& t) { t._trackCity = true, t.baseFranchiseId = 3, t._trackQuality = true, t._quality = Quality::Gold; }, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto tracker = Make<PlayerAddedMissionTrackerDefinition>([&](auto& t) {
      // The first case has no configure function, and calling an empty std::function throws.
      if (c.configure) c.configure(t);
    });
    std::vector<std::int64_t> counted;
    for (std::int64_t card : {1, 2, 3, 4, 5, 9999}) {
      // Progress runs on from card to card within a case, so each card is judged by the difference
      // it makes.
      const auto before = Progress();
      Publish(Created(card));
      // Exactly one step is asked for: a card that was counted twice would be missing from the
      // list and fail the case.
      if (Progress() == before + 1) counted.push_back(card);
    }
    EXPECT_EQ(counted, c.counted);
  }
}

// Each case makes its own tracker and publishes through the fixture, and the expected gain starts
// from zero. It covers both kinds of amount: trackers that count cards and trackers that add up
// the currency of a sale or purchase.
TEST_F(CardTrackerTest, MarketSalesAndTrainingsCountTheirAmounts) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void(Testing::TrackerTest&)> publish;
    std::int64_t gained;
  };
  // Cards 3 and 4 pass the Gold filter and 1 does not, so a card count gives 2, while a currency
  // tracker takes the whole amount although one card fails.
  auto sold = [](std::int32_t amount) {
    Market::PlayersSoldMessage message;
    message.players = {Owned(3), Owned(1), Owned(4)};
    message.amount = amount;
    return message;
  };
  // The price is 64-bit here, unlike the amount of a sale, which lets a case go past the 32-bit
  // range.
  auto bought = [](std::int64_t card, std::int64_t price) {
    Market::MarketPlayerBoughtMessage message;
    message.userPlayer = Owned(card);
    message.price = price;
    return message;
  };
  // Shared by most of the cases; the table's lambdas capture it, like sold and bought, by
  // reference, so all three must stay in scope until the loop has run.
  auto gold = [](PlayerMissionTrackerDefinition& t) { t._trackHigherOrEqualThanQuality = true, t._quality = Quality::Gold; };
  // The price of 2^32 + 700 keeps its low 32 bits, which are 700. Card 2 is Silver, so its
  // purchase adds nothing under the Gold filter. The quick sell that ends in 16 uses no card
  // filter, so its 0 must come from that last field and not from the card.
  const Case cases[] = {
      {"three sold, two passing", [&] { Make<MarketSellMissionTrackerDefinition>(gold); }, [&](auto& t) { t.Publish(sold(1850)); }, 2},
      {"none of the sold passing", [&] { Make<MarketSellMissionTrackerDefinition>([](auto& t) { t._trackPosition = true, t._position = Player::Position::K; }); },
       [&](auto& t) { t.Publish(sold(1850)); }, 0},
      {"sold for 1,850", [&] { Make<PlayerSellFromMarketForSoftCurrencyMissionTrackerDefinition>(gold); },
       [&](auto& t) { t.Publish(sold(1850)); }, 1850},
      {"bought for a price past 32 bits", [&] { Make<PlayerBuyFromMarketForSoftCurrencyMissionTrackerDefinition>(); },
       [&](auto& t) { t.Publish(bought(2, (std::int64_t{1} << 32) + 700)); }, 700},
      {"bought, filtered out", [&] { Make<PlayerBuyFromMarketForSoftCurrencyMissionTrackerDefinition>(gold); },
       [&](auto& t) { t.Publish(bought(2, 700)); }, 0},
      {"buy or sell: sold", [&] { Make<PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition>(gold); },
       [&](auto& t) { t.Publish(sold(900)); }, 900},
      {"buy or sell: bought", [&] { Make<PlayerBuyOrSellFromMarketForSoftCurrencyMissionTrackerDefinition>(gold); },
       [&](auto& t) { t.Publish(bought(3, 450)); }, 450},
      {"buy or sell count: sold", [&] { Make<PlayerBuyOrSellMissionTrackerDefinition>(gold); }, [&](auto& t) { t.Publish(sold(900)); }, 2},
      {"buy or sell count: bought", [&] { Make<PlayerBuyOrSellMissionTrackerDefinition>(gold); }, [&](auto& t) { t.Publish(bought(4, 1)); }, 1},
      {"buy", [&] { Make<PlayerBuyMissionTrackerDefinition>(); }, [&](auto& t) { t.Publish(bought(1, 99)); }, 1},
      {"listed", [&] { Make<PlayerListOnMarketMissionTrackerDefinition>(gold); },
       [&](auto& t) {
         // The listed card sits one level down, in the market entry, so the entry has to be
         // created before its player can be set.
         Market::MarketPlayerCreatedMessage message;
         message.marketPlayer = std::make_shared<Market::MarketPlayer>();
         message.marketPlayer->player = Owned(3);
         t.Publish(message);
       },
       1},
      {"quick sell of a card", [&] { Make<QuickSellMissionTrackerDefinition>(gold); },
       [&](auto& t) { t.Publish(Orvex::Economy::EntitySoldMessage{{}, 3, 77, 3}); }, 1},
      {"quick sell of type 16", [&] { Make<QuickSellMissionTrackerDefinition>(); },
       [&](auto& t) { t.Publish(Orvex::Economy::EntitySoldMessage{{}, 3, 77, 16}); }, 0},
      {"training of type 12", [&] { Make<TrainingMissionTrackerDefinition>([](auto& t) { t._trackTrainingTypeId = true, t._trainingTypeId = 12; }); },
       [&](auto& t) {
         // One message is published twice with its session changed in place: type 12 counts, type
         // 13 must not, and the total stays 1.
         Training::PlayerTrainingStartedMessage message;
         message.userPlayer = Owned(1);
         message.training = std::make_shared<Training::PlayerTrainingSession>();
         message.training->baseId = 12;
         t.Publish(message);
         message.training->baseId = 13;
         t.Publish(message);
       },
       1},
      {"training result Super", [&] { Make<AfterTrainingQualityMissionTrackerDefinition>([](auto& t) { t.quality = Training::PlayerTrainingResult::Quality::Super; }); },
       [&](auto& t) {
         // The same pattern for the result: Super matches the tracker's quality and adds 1, then
         // Great must add nothing. A tracker that ignored the quality would end at 2.
         Training::PlayerTrainingClaimedMessage message;
         message.userPlayer = Owned(2);
         message.quality = Training::PlayerTrainingResult::Quality::Super;
         t.Publish(message);
         message.quality = Training::PlayerTrainingResult::Quality::Great;
         t.Publish(message);
       },
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The tracker is made when its case starts, not when the table is built; otherwise the
    // trackers of all the cases would exist side by side.
    c.make();
    c.publish(*this);
    EXPECT_EQ(Progress(), c.gained);
  }
}

// The calculator the training tracker asks, as a fake: the projected increase is focus / 10.
class FakeCalculator final : public Training::IPlayerTrainingEfficiencyCalculator {
 public:
  float Calculate(const Players::UserPlayerViewModel&) const override { return 0; }
  // Integer division drops the remainder, so 29 still gives 2 and 30 is the first value to give 3.
  std::int32_t CalculateProjectedIncreasedRating(std::int32_t focusValue) const override { return focusValue / 10; }
};

// Replaces the calculator through the virtual Calculator(), so the test sets the thresholds itself
// and needs no real training data.
class FocusTracker final : public AfterTrainingMissionTrackerDefinition {
 protected:
  // A new fake at each call does no harm, as it holds no state.
  std::shared_ptr<Training::IPlayerTrainingEfficiencyCalculator> Calculator() override { return std::make_shared<FakeCalculator>(); }
};

TEST_F(CardTrackerTest, AClaimedTrainingCountsWhenItsProjectedIncreaseCrossesTheFocusAmount) {
  struct Case {
    std::int32_t before, after;
    bool counts;
  };
  // With 3 needed, 25 to 31 goes from 2 to 3 and counts. 30 to 45 goes from 3 to 4, and the need
  // was already met before the training. 15 to 29 goes from 1 to 2 and falls short. 5 to 80 goes
  // from 0 to 8, jumping over 3, and counts as well.
  const Case cases[] = {{25, 31, true}, {30, 45, false}, {15, 29, false}, {5, 80, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + "->" + std::to_string(c.after));
    Make<FocusTracker>([](auto& t) { t._trackFocusAmount = true, t._amountOfFocus = 3; });
    Training::PlayerTrainingClaimedMessage message;
    message.userPlayer = Owned(1);
    // The two values travel separately: the owned player already carries the focus after the
    // training, while the value before it is in the message.
    message.userPlayer->focus = c.after;
    message.focusBeforeTraining = c.before;
    Publish(message);
    EXPECT_EQ(Progress(), c.counts ? 1 : 0);
  }
  // A default tracker has the focus test off, so a claim with no rise in focus at all is enough.
  Make<FocusTracker>();
  Publish(Training::PlayerTrainingClaimedMessage{{}, Owned(1), 0, {}});
  EXPECT_EQ(Progress(), 1) << "without the focus amount every claim of a passing card counts";
}

// Three trackers share one message type. The expected values begin again from zero with each Make.
TEST_F(CardTrackerTest, ConsumablesCountOnTheirItemAndFitnessOnlyWhenTheCardIsFullyFit) {
  // The second argument is the moment the card's fitness is full again; it matters to the fitness
  // tracker below, and the two item trackers get 0.
  auto apply = [](std::int64_t item, std::int64_t replenished) {
    Shop::ConsumableApplyPlayerMessage message;
    message.userPlayer = Owned(3);
    message.userPlayer->fitnessReplenishedTimestamp = replenished;
    message.userConsumable = std::make_shared<Orvex::Content::UserConsumable>();
    message.userConsumable->baseId = item;
    return message;
  };
  Make<ConsumableApplyMissionTrackerDefinition>([](auto& t) { t._itemId = 61; });
  Publish(apply(61, 0));
  // The wrong item, published to show that the total stays at the 1 gained from item 61.
  Publish(apply(62, 0));
  EXPECT_EQ(Progress(), 1);
  Make<ItemApplyMissionTrackerDefinition>([](auto& t) { t._itemId = 62; });
  Publish(apply(62, 0));
  EXPECT_EQ(Progress(), 1);
  Make<PlayerFitnessMissionTrackerDefinition>([](auto& t) { t._itemId = 61; });
  // The right item on a card that is full 60 after the test's clock, so the item alone does not
  // suffice.
  Publish(apply(61, Testing::kNow + 60));
  EXPECT_EQ(Progress(), 0) << "not fully fit yet";
  // The boundary itself: a replenish time equal to now already counts as full.
  Publish(apply(61, Testing::kNow));
  EXPECT_EQ(Progress(), 1) << "full now";
}

class MatchTrackerTest : public Testing::TrackerTest {
 protected:
  // A match that passes the default filter: the player's own, won, not League, no replay. It lists
  // no players and no plays, so each case changes just the part it is about.
  static Modes::MatchPlayedMessage Match(MatchMode mode = MatchMode::QuickGame) {
    Modes::MatchPlayedMessage message;
    message.matchIsOwn = true;
    message.didWin = true;
    message.matchType = static_cast<std::int32_t>(mode);
    message.franchiseId = 7;
    return message;
  }
  // The offence is compared with the match's franchise 7, so 7 makes a play the player's and 8 the
  // opponent's.
  static Modes::MatchPlayPtr Play(std::int64_t offence, MatchPlay::PlayStrategyType strategy, MatchPlay::EventType event, std::int32_t yards,
                           bool acceptedPenalty = false) {
    auto play = std::make_shared<MatchPlay>();
    play->offensiveFranchiseId = offence;
    play->playStrategyType = strategy;
    play->eventType = event;
    play->yardsGained = yards;
    // A default penalty stands for an accepted one: the run that carries it is missing from the
    // rushing yards expected below.
    if (acceptedPenalty) play->penalty = MatchPlay::Penalty{};
    return play;
  }
};

// MatchPlayedMissionTrackerDefinition adds exactly 1 for a counted match, which makes it a direct
// probe of the inherited match filter; the last cases test its own result flags.
TEST_F(MatchTrackerTest, TheMatchFilterCountsOnlyThePlayersOwnMatchesOfTheTrackedKinds) {
  using Configure = std::function<void(MatchPlayedMissionTrackerDefinition&)>;
  struct Case {
    const char* name;
    Configure configure;
    std::function<void(Modes::MatchPlayedMessage&)> match;
    bool counts;
  };
  // One player passes for each reason to fail: card 3 is owned by franchise 7 and Gold, card 4 is
  // good enough but belongs to franchise 99, and card 1 is owned but below Silver. One of the two
  // needed is found.
  const auto ownGold = [](Modes::MatchPlayedMessage& m) { m.players = {Owned(3), Owned(4, 99), Owned(1)}; };
  const Configure twoGold = [](auto& t) {
    t._trackPlayers = true, t._amountOfPlayersTracked = 2, t._trackHigherOrEqualThanQuality = true, t._quality = Quality::Gold;
  };
  // Match() starts as a win, so the cases with a tie or a loss must clear didWin as well as set
  // their own flag. With wins and ties both asked for, a win lacks didTie and a tie lacks didWin,
  // so neither counts.
  const Case cases[] = {
      {"a won quick game", {}, {}, true},
      {"a won League match", {}, [](auto& m) { m.matchType = 1; }, false},
      {"a replay", {}, [](auto& m) { m.isReplay = true; }, false},
      {"another's match", {}, [](auto& m) { m.matchIsOwn = false; }, false},
      {"QuickGame only, a WeekendLeague match", [](auto& t) { t._trackSpecificType = true, t._trackMatchTypes = {MatchMode::QuickGame}; },
       [](auto& m) { m.matchType = 4; }, false},
      {"QuickGame only, a quick game", [](auto& t) { t._trackSpecificType = true, t._trackMatchTypes = {MatchMode::QuickGame}; }, {}, true},
      {"two own passing cards needed, one given", twoGold, ownGold, false},
      {"two own passing cards needed, no player list", twoGold, {}, true},
      {"wins and ties, a win", [](auto& t) { t._trackWins = true, t._trackTies = true; }, {}, false},
      {"wins and ties, a tie", [](auto& t) { t._trackWins = true, t._trackTies = true; }, [](auto& m) { m.didWin = false, m.didTie = true; }, false},
      {"wins, a loss", [](auto& t) { t._trackWins = true; }, [](auto& m) { m.didWin = false, m.didLose = true; }, false},
      {"losses, a loss", [](auto& t) { t._trackLosses = true; }, [](auto& m) { m.didWin = false, m.didLose = true; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make<MatchPlayedMissionTrackerDefinition>([&](auto& t) {
      // Configure and match are both optional, and the first case leaves both empty to test the
      // defaults.
      if (c.configure) c.configure(t);
    });
    // Built anew for each case so that one case's changes do not reach the next.
    auto match = Match();
    if (c.match) c.match(match);
    Publish(match);
    EXPECT_EQ(Progress(), c.counts ? 1 : 0);
  }
}

TEST_F(MatchTrackerTest, YardsAndEventsAreCountedForThePlayersOffence) {
  using S = MatchPlay::PlayStrategyType;
  using E = MatchPlay::EventType;
  auto match = Match();
  // Passing is 14 + 30 = 44, as the 25 yards belong to an incomplete pass. Rushing is 9, as the
  // run of 6 has an accepted penalty. The 20 yards are the other side's. Both together make 53.
  match.matchPlays = {Play(7, S::ShortPass, E::CompletePass, 14),   Play(7, S::LongPass, E::Touchdown, 30),
                      Play(7, S::MediumPass, E::IncompletePass, 25), Play(7, S::Run, E::BallDowned, 9),
                      Play(7, S::Run, E::BallDowned, 6, true),        Play(8, S::ShortPass, E::CompletePass, 20)};
  using Configure = std::function<void(MatchYardsGainedMissionTrackerDefinition&)>;
  struct Case {
    const char* name;
    Configure configure;
    std::int64_t gained;
  };
  // Within one match the goal decides: 9 rushing yards miss the 10 needed and add 0, while 44
  // passing yards reach 40 and add 1, not 44. The last case sets `_amount` to 0 to show that a
  // goal of zero is not met when no kind of yards is tracked.
  const Case cases[] = {
      {"both flags", [](auto& t) { t.trackPassingYards = true, t.trackRushingYards = true; }, 53},
      {"passing", [](auto& t) { t.trackPassingYards = true; }, 44},
      {"rushing within one match, 10 needed", [](auto& t) { t.trackRushingYards = true, t._shouldCompleteWithinOneMatch = true, t._amount = 10; }, 0},
      {"passing within one match, 40 needed", [](auto& t) { t.trackPassingYards = true, t._shouldCompleteWithinOneMatch = true, t._amount = 40; }, 1},
      {"neither flag", [](auto& t) { t._amount = 0; }, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make<MatchYardsGainedMissionTrackerDefinition>(c.configure);
    Publish(match);
    EXPECT_EQ(Progress(), c.gained);
  }
  // A copy that differs in its match type alone, so the plays that gave 44 passing yards above
  // must now give nothing.
  auto league = match;
  league.matchType = 1;
  Make<MatchYardsGainedMissionTrackerDefinition>([](auto& t) { t.trackPassingYards = true; });
  Publish(league);
  EXPECT_EQ(Progress(), 0) << "the match filter first";

  // Two touchdowns are asked for and the match has one, yet it counts, because the amount is not
  // applied without the one-match setting.
  Make<MatchEventTypeCompletedMatchMissionTrackerDefinition>([](auto& t) { t._eventType = E::Touchdown, t._amount = 2; });
  Publish(match);
  // A match without any plays, so its event count is 0.
  Publish(Match());
  EXPECT_EQ(Progress(), 2) << "not within one match: every counted match, with or without the event";
  // Now the amount applies: the first match has one touchdown and meets it, the second has none.
  Make<MatchEventTypeCompletedMatchMissionTrackerDefinition>(
      [](auto& t) { t._eventType = E::Touchdown, t._amount = 1, t._shouldCompleteWithinOneMatch = true; });
  Publish(match);
  Publish(Match());
  EXPECT_EQ(Progress(), 1) << "within one match: only the match with a touchdown of the player's offence";
}

}  // namespace
}  // namespace VNT::Missions::Trackers
