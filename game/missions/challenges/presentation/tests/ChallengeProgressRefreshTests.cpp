// The progress refresh against the stand-in's owned cards: slots whose cards left the collection
// leave the stored squad; with nothing missing nothing is saved or announced; a failing read fails.
#include <gtest/gtest.h>

#include "game/missions/challenges/presentation/UserChallengeProgressRefreshAction.h"
#include "game/missions/challenges/presentation/tests/ChallengePresentationTestSupport.h"

namespace VNT::Missions {
namespace {

using Strings = std::vector<std::string>;

class ChallengeProgressRefreshTest : public Testing::ChallengePresentationTest {
 protected:
  Engine::Task<UserChallengeProgressPtr> Refresh() {
    auto action = Get<IUserChallengeProgressRefreshAction>();
    return Await(action->ProcessAsync(4401));
  }
};

TEST_F(ChallengeProgressRefreshTest, DropsTheSlotsOfCardsThatLeftTheCollection) {
  // 5102 was sold (gone), 5103 listed on the market, 5104 moved to the roster.
  ServeCards({{.owned = 5101, .card = 301, .rating = 69}, {.owned = 5103, .card = 303, .rating = 77, .location = 3},
              {.owned = 5104, .card = 304, .rating = 80, .location = 1}});
  prefs->SetString("challenge_4401_progress", "0:5102:302:3,1:5101:301:3,2:5103:303:3,3:5104:304:3");
  auto task = Refresh();
  ASSERT_FALSE(task.IsFaulted());
  EXPECT_EQ(Stored(4401), "1:5101:301:3");
  EXPECT_EQ(FormatChallengeProgress(task.Result()->slots), "1:5101:301:3");
  EXPECT_EQ(log, (Strings{"updated:4401"}));
}

TEST_F(ChallengeProgressRefreshTest, NothingMissingSavesNothing) {
  ServeCards({{.owned = 5101, .card = 301, .rating = 69}, {.owned = 5102, .card = 302, .rating = 76}});
  prefs->SetString("challenge_4401_progress", "1:5101:301:3,0:5102:302:3");
  auto task = Refresh();
  ASSERT_FALSE(task.IsFaulted());
  EXPECT_EQ(FormatChallengeProgress(task.Result()->slots), "1:5101:301:3,0:5102:302:3");
  EXPECT_TRUE(log.empty());

  // An empty squad is nothing missing too: the key is not written.
  prefs->DeleteAll();
  EXPECT_FALSE(Refresh().IsFaulted());
  EXPECT_EQ(Stored(4401), "<none>");
  EXPECT_TRUE(log.empty());
}

TEST_F(ChallengeProgressRefreshTest, AFailingCardReadFailsTheRefreshAndKeepsTheSquad) {
  server.Route("GET", "api/v3/user/players", [](const VNT::Tools::RecordedRequest&) { return VNT::Tools::ScriptedAnswer{.status = 500}; });
  prefs->SetString("challenge_4401_progress", "1:5101:301:3");
  EXPECT_TRUE(Refresh().IsFaulted());
  EXPECT_EQ(Stored(4401), "1:5101:301:3");
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace VNT::Missions
