// The challenge data layer against the stand-in and the real preferences file: the squad store's
// text form, the versioned content with its cache entry, the read actions and the completion call.
#include <gtest/gtest.h>

#include "framework/core/api/ApiExceptions.h"
#include "game/missions/challenges/tests/ChallengesTestSupport.h"

namespace VNT::Missions {
namespace {

using Slots = std::vector<ChallengeSlot>;

class ChallengeDataTest : public Testing::ChallengeServerTest {};

// Slot 2 is saved ahead of slot 0, so the stored text shows that list order is kept and nothing is
// sorted by slot.
TEST_F(ChallengeDataTest, ASavedSquadIsStoredInListOrderAndReadBackSo) {
  auto store = Get<IUserChallengeProgressDataSource>();
  auto progress = std::make_shared<UserChallengeProgress>();
  progress->challengeId = 57;
  progress->slots = {{2, 310, 4410, 3}, {0, 305, 4402, 3}};
  EXPECT_EQ(Run(store->SaveAsync(progress)), progress) << "the same object";
  EXPECT_EQ(prefs->GetString("challenge_57_progress", "?"), "2:310:4410:3,0:305:4402:3");

  auto read = Run(store->GetAsync(57));
  EXPECT_NE(read, progress) << "a new object from the stored text";
  EXPECT_EQ(read->challengeId, 57);
  EXPECT_EQ(read->slots, progress->slots);
  EXPECT_EQ(read->GetEntityIds(), (std::vector<ChallengeEntityIds>{{310, 4410, 3}, {305, 4402, 3}}));

  progress->slots.clear();
  Run(store->SaveAsync(progress));
  // The "?" default tells a missing key from a stored empty text, since a missing key would read
  // back as "?".
  EXPECT_EQ(prefs->GetString("challenge_57_progress", "?"), "") << "an empty squad is the empty text, the key stays";
  EXPECT_TRUE(prefs->HasKey("challenge_57_progress"));
}

TEST_F(ChallengeDataTest, AStoredTextGivesItsSlotsOnlyWhenEveryPartParses) {
  struct Case {
    const char* stored;  // nullptr: no preference at all
    Slots slots;
  };
  // Empty parts between commas are skipped and fields past the fourth are ignored, but one bad
  // part voids the whole squad: "0:305:4402:3,1:7" loses its good first slot too. 2147483648 is
  // one past the 32-bit maximum and fails as a slot number, while the two middle fields take the
  // full 64-bit range. Blank, non-numeric and space-trailed fields fail as well.
  const Case cases[] = {
      {",,0:305:4402:3,,1:7:9:3", {{0, 305, 4402, 3}, {1, 7, 9, 3}}},
      {"0:305:4402:3,1:7", {}},
      {"0:305:4402:3:99", {{0, 305, 4402, 3}}},
      {"2147483648:1:1:3", {}},
      {"0:9223372036854775807:-9223372036854775808:-2147483648", {{0, INT64_MAX, INT64_MIN, INT32_MIN}}},
      {"0:1::3", {}},
      {"0:1:x:3", {}},
      {"0:1:2:3 ", {}},
      {nullptr, {}},
      {"", {}},
  };
  auto store = Get<IUserChallengeProgressDataSource>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(missing)");
    // Clearing first keeps the previous row's text from leaking into the nullptr row, which stores
    // nothing.
    prefs->DeleteAll();
    if (c.stored) prefs->SetString("challenge_9_progress", c.stored);
    auto read = Run(store->GetAsync(9));
    EXPECT_EQ(read->challengeId, 9);
    EXPECT_EQ(read->slots, c.slots);
    if (c.stored) {
      EXPECT_EQ(prefs->GetString("challenge_9_progress", "?"), c.stored) << "the text is kept";
    }
  }
  auto all = Run(store->GetAllAsync({}));
  EXPECT_TRUE(all.empty());
}

TEST_F(ChallengeDataTest, TheContentIsReadOnceUnderTheVersionAndKeptAYear) {
  auto getAll = Get<IChallengeGetAllAction>();
  auto challenges = Run(getAll->ProcessAsync());
  // These must be ASSERTs, because the lines below dereference the list and index into it.
  ASSERT_TRUE(challenges && challenges->size() == 9);
  const auto& average = *(*challenges)[0];
  EXPECT_EQ(average.id, 57);
  EXPECT_EQ(average.name, "AverageSquad");
  EXPECT_EQ(average.entityCount, 5);
  ASSERT_TRUE(average.groupRules && average.groupRules->empty());
  ASSERT_TRUE(average.arithmeticRules && average.arithmeticRules->size() == 1);
  EXPECT_EQ((*average.arithmeticRules)[0],
            (Challenge::ArithmeticRule{571, 4, ArithmeticOperator::Average, EquivalentOperator::GreaterEqual, 80}));
  const auto& duo = *(*challenges)[1];
  ASSERT_TRUE(duo.groupRules && duo.groupRules->size() == 1);
  EXPECT_EQ((*(*duo.groupRules)[0].rules)[0], (Challenge::Rule{5811, 6, EquivalentOperator::Equal, 1}));

  const auto requests = server.RequestsTo("api/v2/content/challenges");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(requests[0].query.starts_with("version=")) << requests[0].query;
  // The cache entry is compared with the list the action returned, which ties the cached content
  // to the "Challenge" key.
  EXPECT_EQ(cache->Get<ChallengeList>("Challenge"), challenges);

  auto byId = Get<IChallengeGetByIdAction>();
  // Ids run upwards from 57 in content order, so index 3 is id 60. An id that is not in the
  // content gives null, not an exception.
  EXPECT_EQ(Run(byId->ProcessAsync(60)), (*challenges)[3]);
  EXPECT_EQ(Run(byId->ProcessAsync(999)), nullptr);
  EXPECT_EQ(server.RequestsTo("api/v2/content/challenges").size(), 1u) << "from the cache";

  // Records are equal by id alone.
  Challenge other = average;
  other.name = "Else";
  other.arithmeticRules = nullptr;
  EXPECT_EQ(other, average);
  // Equal records must hash alike, or hashed containers would treat them as different keys.
  EXPECT_EQ(std::hash<Challenge>()(other), std::hash<Challenge>()(average));
  EXPECT_EQ(average.ToString(), "Challenge { id = 57, name = AverageSquad, entityCount = 5, groupRules = GroupRule[], "
                                "arithmeticRules = ArithmeticRule[] }");
}

TEST_F(ChallengeDataTest, ProgressOfEveryContentChallengeInContentOrder) {
  // One stored squad among nine challenges: 59 sits at index 2 and gets its slot, while challenges
  // without a stored text still appear, with empty slots.
  prefs->SetString("challenge_59_progress", "0:1:3001:3");
  auto all = Run(Get<IUserChallengeProgressGetAllAction>()->ProcessAsync());
  std::vector<std::int64_t> ids;
  for (const auto& progress : all) ids.push_back(progress->challengeId);
  EXPECT_EQ(ids, (std::vector<std::int64_t>{57, 58, 59, 60, 61, 62, 63, 64, 65}));
  EXPECT_EQ(all[2]->slots, (Slots{{0, 1, 3001, 3}}));
  EXPECT_TRUE(all[0]->slots.empty());
}

TEST_F(ChallengeDataTest, TheCompletionPostsOnlyTheOwnedIdsInTheirOrder) {
  std::string body;
  // The handler writes into the local body by reference, so body has to outlive the request; Run
  // finishes the call before body is read.
  server.Route("POST", "api/v2/user/challenges/57/complete", [&body](const Tools::RecordedRequest& request) {
    body = request.body;
    return Tools::ScriptedAnswer{.body = R"([{"id": 900, "entity": {"id": 5, "name": "CoinStackLarge", "typeId": 2}}])"};
  });
  auto grants = Run(Get<IUserChallengeDataSource>()->CompleteAsync(57, {310, 305}));
  // The exact text is compared, so key casing, spacing and the unsorted order 310, 305 are all
  // part of the contract.
  EXPECT_EQ(body, R"({"OwnedEntityIds":[310,305]})");
  ASSERT_TRUE(grants && grants->size() == 1);
  EXPECT_EQ((*grants)[0]->id, 900);
  EXPECT_EQ((*grants)[0]->entity->typeId, 2);
}

}  // namespace
}  // namespace VNT::Missions
