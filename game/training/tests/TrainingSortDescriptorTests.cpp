// The training lists' sort rules over player rows (player, starter, depth index): each key in its
// own direction whatever `ascending` says, ties in input order, the input list untouched, and the
// efficiency computed once per row per sort.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/training/presentation/PlayerTrainingSortDescriptors.h"

namespace VNT::Training {
namespace {

using Players::UserPlayerViewModel;
using Descriptor = PlayerTrainingSortDescriptor;
using Rows = Descriptor::List;

// Only a base for the refill times; the tests use offsets before and after it, and their relative
// order decides the result.
constexpr std::int64_t t = 1'700'000'000;

// Row i has owned id 100 + i, so an order reads as the ids' last digits.
struct Fields {
  std::int32_t depth = 0;
  std::int64_t refill = 0;
  std::int32_t overall = 0, age = 0, focus = 0;
};

std::shared_ptr<Rows> Make(const std::vector<Fields>& fields) {
  auto rows = std::make_shared<Rows>();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto player = std::make_shared<UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
    player->id = 100 + static_cast<std::int64_t>(i);
    player->fitnessReplenishedTimestamp = fields[i].refill;
    player->focus = fields[i].focus;
    player->content = std::make_shared<Players::PlayerViewModel>();
    // The first rating is the one the overall rules are tested on; the other three are equal in
    // each row and cannot influence an order.
    player->content->ratings = {fields[i].overall, 0, 0, 0};
    player->content->age = fields[i].age;
    // Even rows are starters, so a rule that wrongly grouped by that flag would disturb the
    // expected orders.
    rows->emplace_back(player, i % 2 == 0, fields[i].depth);
  }
  return rows;
}

std::string Order(const std::shared_ptr<Rows>& rows) {
  std::string order;
  // Appends one digit per row, which is unambiguous only up to ten rows: the id 103 gives "3".
  for (const auto& row : *rows) order += std::to_string(std::get<0>(row)->id - 100);
  return order;
}

TEST(TrainingSortDescriptorTest, EachRuleSortsByItsKeyInItsOwnDirectionKeepingTiesInInputOrder) {
  // Ascending puts rows 1 and 3 (-1) before row 2 (0) and row 0 (2): "1320". Descending gives
  // "0213", not the reverse "0231", because the tied rows 1 and 3 keep their input order in both
  // directions.
  const auto depths = Make({{.depth = 2}, {.depth = -1}, {.depth = 0}, {.depth = -1}});
  const auto refills = Make({{.refill = t + 300}, {.refill = t - 50}, {.refill = t + 900}});
  const auto overall = Make({{.overall = 70}, {.overall = 80}, {.overall = 70}, {.overall = 60}});
  const auto ages = Make({{.age = 30}, {.age = 24}, {.age = 30}, {.age = 27}});
  const auto focus = Make({{.focus = 10}, {.focus = 90}, {.focus = 10}, {.focus = 50}});
  struct Case {
    const char* name;
    std::shared_ptr<Descriptor> rule;
    std::shared_ptr<Rows> rows;
    std::string order;
  } cases[] = {
      {"rank ascending: -1 (in input order) before 0", std::make_shared<PlayerTrainingRankAscendingSortDescriptor>(), depths, "1320"},
      {"rank descending", std::make_shared<PlayerTrainingRankDescendingSortDescriptor>(), depths, "0213"},
      {"fitness ascending: the earliest refill (fittest) first", std::make_shared<PlayerTrainingFitnessAscendingSortDescriptor>(), refills,
       "102"},
      {"fitness descending", std::make_shared<PlayerTrainingFitnessDescendingSortDescriptor>(), refills, "201"},
      {"overall ascending", std::make_shared<PlayerTrainingOverallAscendingSortDescriptor>(), overall, "3021"},
      {"overall descending", std::make_shared<PlayerTrainingOverallDescendingSortDescriptor>(), overall, "1023"},
      {"age ascending", std::make_shared<PlayerTrainingAgeAscendingSortDescriptor>(), ages, "1302"},
      {"age descending", std::make_shared<PlayerTrainingAgeDescendingSortDescriptor>(), ages, "0231"},
      {"focus ascending", std::make_shared<PlayerTrainingFocusAscendingSortDescriptor>(), focus, "0231"},
      {"focus descending", std::make_shared<PlayerTrainingFocusDescendingSortDescriptor>(), focus, "1302"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = Order(c.rows);
    // Both flag values must give the same order, since the direction belongs to the rule's type.
    for (const bool ascending : {true, false}) {
      auto sorted = c.rule->Sort(c.rows, ascending);
      EXPECT_EQ(Order(sorted), c.order) << "the direction flag is ignored";
      // Compares the pointers, so returning the input list itself fails even if it is already in
      // order.
      EXPECT_NE(sorted, c.rows);
    }
    EXPECT_EQ(Order(c.rows), input) << "the input list is left as it was";
  }
  // A null list gives an empty list, not null, so callers can iterate over the result without a
  // check.
  EXPECT_TRUE(PlayerTrainingRankAscendingSortDescriptor().Sort(nullptr, true)->empty());
}

// Efficiency = 100 - the player's id's last digit, counting its calls.
class CountingEfficiency final : public IPlayerTrainingEfficiencyCalculator {
 public:
  float Calculate(const UserPlayerViewModel& model) const override {
    ++calls;
    // The offset is taken modulo 3, so five rows give 100, 99, 98, 100, 99 and two pairs tie.
    return static_cast<float>(100 - (model.id - 100) % 3);
  }
  std::int32_t CalculateProjectedIncreasedRating(std::int32_t) const override { return 0; }
  // Mutable because Calculate is const and still has to count.
  mutable int calls = 0;
};

TEST(TrainingSortDescriptorTest, EfficiencyIsComputedOncePerRowPerSort) {
  const auto rows = Make({{}, {}, {}, {}, {}});  // efficiencies 100, 99, 98, 100, 99
  auto calculator = std::make_shared<CountingEfficiency>();
  PlayerTrainingEfficiencyAscendingSortDescriptor up;
  up._calculator = calculator;
  // Row 2 (98), then the ties 1 and 4 (99), then 0 and 3 (100). The flag passed is the opposite of
  // the rule's direction and must not matter.
  EXPECT_EQ(Order(up.Sort(rows, false)), "21403");
  // One call per row. Calculating inside the comparison would take two calls for each of at least
  // four comparisons, so eight or more.
  EXPECT_EQ(calculator->calls, 5);
  PlayerTrainingEfficiencyDescendingSortDescriptor down;
  down._calculator = calculator;
  EXPECT_EQ(Order(down.Sort(rows, true)), "03142");
  // Five more calls: the values are kept for one sort only, so a later sort sees the current
  // efficiency.
  EXPECT_EQ(calculator->calls, 10);
}

}  // namespace
}  // namespace VNT::Training
