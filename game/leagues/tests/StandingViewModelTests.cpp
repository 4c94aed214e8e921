// Standing rows: the copied figures, the wrapping net score, the qualification by seed, the own
// row by the joined franchise, and a standing whose franchise the list does not hold.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "game/leagues/presentation/StandingViewModel.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Leagues {
namespace {

using Account::FranchisePtr;
using Account::UserPtr;

class StandingRows : public ::testing::Test {
 protected:
  static StandingPtr Row(std::int64_t franchiseId, std::int32_t seed, std::int32_t scored = 0, std::int32_t against = 0) {
    auto standing = std::make_shared<Standing>();
    standing->id = 100 + franchiseId;
    standing->franchiseId = franchiseId;
    standing->leagueId = 12;
    standing->conferenceId = 2;
    standing->divisionId = 3;
    standing->seed = seed;
    standing->wins = 6;
    standing->ties = 1;
    standing->losses = 2;
    standing->pointsScored = scored;
    standing->pointsAgainst = against;
    standing->divisionWins = 3;
    standing->divisionLosses = 1;
    standing->conferenceTies = 2;
    standing->touchdownsScored = 20;
    standing->winningPercentage = 0.75;
    standing->divisionWinningPercentage = 0.5;
    return standing;
  }
  static FranchisePtr Franchise(std::int64_t id, std::int64_t userId) {
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = id;
    franchise->userId = userId;
    franchise->name = "F" + std::to_string(id);
    return franchise;
  }
  static UserPtr User(std::int64_t id) {
    auto user = std::make_shared<Account::User>();
    user->id = id;
    user->name = "U" + std::to_string(id);
    return user;
  }

  StandingViewModelMapper mapper{std::make_shared<Account::FranchiseViewModelMapper>(std::make_shared<Account::FranchiseSessionVariable>()),
                                 std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>())};
};

TEST_F(StandingRows, FiguresAreCopiedAndTheNetScoreWrapsInThirtyTwoBits) {
  struct Case {
    std::int32_t scored, against, net;
  };
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  const Case cases[] = {{10, 17, -7}, {kMax, -1, kMin}, {kMin, 1, kMax}, {0, 0, 0}};
  for (const auto& c : cases) {
    auto row = mapper.MapSingle(Row(5, 3, c.scored, c.against), Franchise(5, 9), User(9), 5);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->totalNetScore, c.net) << c.scored << " - " << c.against;
    EXPECT_EQ(row->totalPointsScored, c.scored);
    EXPECT_EQ(row->totalPointsAgainst, c.against);
  }
  auto row = mapper.MapSingle(Row(5, 3), Franchise(5, 9), User(9), 5);
  EXPECT_EQ(row->id, 105);
  EXPECT_EQ(row->conferenceId, 2);
  EXPECT_EQ(row->divisionId, 3);
  EXPECT_EQ(row->wins, 6);
  EXPECT_EQ(row->ties, 1);
  EXPECT_EQ(row->losses, 2);
  EXPECT_EQ(row->divisionWins, 3);
  EXPECT_EQ(row->divisionLosses, 1);
  EXPECT_EQ(row->conferenceTies, 2);
  EXPECT_EQ(row->touchdownsScored, 20);
  EXPECT_DOUBLE_EQ(row->winningPercentage, 0.75);
  EXPECT_DOUBLE_EQ(row->divisionWinningPercentage, 0.5);
  ASSERT_NE(row->franchiseViewModel, nullptr);
  EXPECT_EQ(row->franchiseViewModel->name, "F5");
  ASSERT_NE(row->userViewModel, nullptr);
  EXPECT_EQ(row->userViewModel->name, "U9");
}

TEST_F(StandingRows, QualifiedIsASeedBelowNineNoSeedIncluded) {
  for (std::int32_t seed : {0, 1, 7, 8, 9, 10, 16})
    EXPECT_EQ(mapper.MapSingle(Row(5, seed), Franchise(5, 9), User(9), 5)->qualified, seed < 9) << seed;
}

TEST_F(StandingRows, TheOwnRowIsTheJoinedFranchisesIdAndAnUnlistedFranchiseGivesAnEmptyRow) {
  // A standing of franchise 5 joined with franchise 6 and mapped for 6 is own: the franchise counts.
  EXPECT_TRUE(mapper.MapSingle(Row(5, 1), Franchise(6, 9), User(9), 6)->isOwnStanding);
  EXPECT_FALSE(mapper.MapSingle(Row(6, 1), Franchise(5, 9), User(9), 6)->isOwnStanding);

  const std::vector<StandingPtr> standings{Row(5, 2), Row(7, 1), Row(8, 0)};
  const std::vector<FranchisePtr> franchises{Franchise(8, 31), Franchise(5, 30)};
  const std::vector<UserPtr> users{User(30)};
  auto rows = mapper.MapMany(standings, franchises, users, 7);
  ASSERT_EQ(rows->size(), 3u);
  EXPECT_EQ((*rows)[0]->franchiseId, 5);
  ASSERT_NE((*rows)[0]->userViewModel, nullptr);
  EXPECT_EQ((*rows)[0]->userViewModel->id, 30);
  // Franchise 7 is not in the list: no franchise, no user, and never the own row, also when mapped for 7.
  EXPECT_EQ((*rows)[1]->franchiseId, 7);
  EXPECT_EQ((*rows)[1]->franchiseViewModel, nullptr);
  EXPECT_EQ((*rows)[1]->userViewModel, nullptr);
  EXPECT_FALSE((*rows)[1]->isOwnStanding);
  // Franchise 8's owner is not among the users.
  ASSERT_NE((*rows)[2]->franchiseViewModel, nullptr);
  EXPECT_EQ((*rows)[2]->userViewModel, nullptr);
  EXPECT_TRUE(mapper.MapMany({}, franchises, users, 7)->empty());

  // A repeated id: the first franchise and the first user of it count, as a lookup by id finds them.
  std::vector<FranchisePtr> repeated{nullptr, Franchise(5, 30), Franchise(5, 31)};
  const std::vector<UserPtr> owners{User(30), User(30), User(31)};
  owners[1]->name = "second";
  for (int i = 0; i < 40; ++i) repeated.push_back(Franchise(100 + i, 40 + i));  // past a small list
  auto firsts = mapper.MapMany({Row(5, 1), Row(139, 2)}, repeated, owners, 0);
  EXPECT_EQ((*firsts)[0]->userViewModel->name, "U30");
  EXPECT_EQ((*firsts)[1]->franchiseViewModel->id, 139);
  EXPECT_EQ((*firsts)[1]->userViewModel, nullptr);

  // A null standing is a null row in its place; a row, its franchise or its owner held on its own
  // outlives the table (the sanitizer build reads freed memory or reports a leak otherwise), and
  // each equals what MapSingle makes.
  std::shared_ptr<Account::UserViewModel> owner;
  StandingViewModelPtr kept;
  {
    auto table = mapper.MapMany({Row(8, 3), nullptr, Row(5, 2)}, franchises, users, 5);
    ASSERT_EQ(table->size(), 3u);
    EXPECT_EQ((*table)[1], nullptr);
    kept = (*table)[0];
    owner = (*table)[2]->userViewModel;
  }
  const auto single = mapper.MapSingle(Row(8, 3), Franchise(8, 31), std::vector<UserPtr>{User(30)}, 5);
  EXPECT_EQ(kept->franchiseId, single->franchiseId);
  EXPECT_EQ(kept->seed, single->seed);
  ASSERT_NE(kept->franchiseViewModel, nullptr);
  EXPECT_EQ(kept->franchiseViewModel->id, 8);
  EXPECT_EQ(kept->franchiseViewModel->name, single->franchiseViewModel->name);
  EXPECT_EQ(kept->userViewModel, nullptr);
  ASSERT_NE(owner, nullptr);
  EXPECT_EQ(owner->id, 30);
  EXPECT_EQ(owner->name, "U30");
}

}  // namespace
}  // namespace VNT::Leagues
