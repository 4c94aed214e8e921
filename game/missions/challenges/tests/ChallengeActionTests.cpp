// The squad actions with their messages, and the completion: its order against the stand-in, the
// mark of the challenge's user mission, what a refusal or an early failure leaves, and the
// stand-in's own judgement of a completion for a player with collection cards.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/api/ApiExceptions.h"
#include "game/missions/challenges/tests/ChallengesTestSupport.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Missions {
namespace {

using Orvex::Content::Testing::RecordingStep;
using Orvex::Content::Testing::Rethrow;
using Strings = std::vector<std::string>;
using Slots = std::vector<ChallengeSlot>;
using Testing::kDeviceSeconds;
using Testing::OwnedCard;

// Puts the squad messages in log, so a test can compare saves and announcements as one sequence.
class ChallengeActionTest : public Testing::ChallengeServerTest {
 protected:
  void SetUp() override {
    ChallengeServerTest::SetUp();
    // The text is made while the message is handled and reads the saved squad then, so it also
    // proves that the save came before the announcement. The fallback "?" tells a key that was
    // never written from a squad saved as empty.
    Listen<UserChallengeProgressUpdatedMessage>("updated", [this](const UserChallengeProgressUpdatedMessage& m) {
      return std::to_string(m.progress->challengeId) + " \"" + prefs->GetString(ChallengeProgressKey(m.progress->challengeId), "?") +
             "\"";
    });
    // Has no text function, so the log holds the bare name.
    Listen<UserChallengeProgressRemoveAllMessage>("remove all");
  }

  // Returns the squad as the update action gives it back, so a test can compare it with what was
  // saved.
  UserChallengeProgressPtr Place(std::int64_t challengeId, ChallengeSlot slot) {
    UserChallengeProgressUpdateInput input{challengeId, slot};
    return Run(Get<IUserChallengeProgressUpdateAction>()->ProcessAsync(input));
  }
};

// A slot is its index, the owned card's id, the entity id and the entity type, saved as those four
// joined by colons. An index holds one card, and a card sits at one index.
TEST_F(ChallengeActionTest, PlacingACardDropsTheSlotsOfItsIndexAndOfTheCardThenAppends) {
  Place(57, {0, 1001, 3054, 3});  // A in slot 0
  Place(57, {3, 1002, 3055, 3});  // B in slot 3
  // Card 1001 moves from slot 0 to slot 3, where 1002 sits. Its own old entry and the one at index
  // 3 both go, which leaves a squad of one.
  auto progress = Place(57, {3, 1001, 3054, 3});
  EXPECT_EQ(progress->slots, (Slots{{3, 1001, 3054, 3}}));
  EXPECT_EQ(log, (Strings{"updated:57 \"0:1001:3054:3\"", "updated:57 \"0:1001:3054:3,3:1002:3055:3\"", "updated:57 \"3:1001:3054:3\""}));

  log.clear();
  // Index 1 is saved after index 3: the squad keeps the order of placing and is not sorted by
  // index.
  Place(57, {1, 1002, 3055, 3});
  UserChallengeProgressRemoveInput none{57, {}};
  EXPECT_EQ(Run(Get<IUserChallengeProgressRemoveAction>()->ProcessAsync(none))->slots.size(), 2u);
  // These are owned card ids, not indexes. 77 is in no slot and is passed over.
  UserChallengeProgressRemoveInput gone{57, {1001, 77}};
  EXPECT_EQ(Run(Get<IUserChallengeProgressRemoveAction>()->ProcessAsync(gone))->slots, (Slots{{1, 1002, 3055, 3}}));
  // Gives two messages: the ordinary update with an empty squad, then the remove-all.
  auto cleared = Run(Get<IUserChallengeProgressRemoveAllAction>()->ProcessAsync(57));
  EXPECT_TRUE(cleared->slots.empty());
  EXPECT_EQ(log, (Strings{"updated:57 \"3:1001:3054:3,1:1002:3055:3\"", "updated:57 \"3:1001:3054:3,1:1002:3055:3\"",
                          "updated:57 \"1:1002:3055:3\"", "updated:57 \"\"", "remove all"}))
      << "an empty removal saves unchanged and still announces";
  EXPECT_EQ(Run(Get<IUserChallengeProgressGetAction>()->ProcessAsync(57))->slots, Slots{});
}

// The completion against a scripted answer of the stand-in, for franchise 42, with the device 600
// seconds behind the server.
class ChallengeCompleteTest : public ChallengeActionTest {
 protected:
  // Prepares two missions, two squads and a small card cache, so that what a completion changes
  // and what it must leave alone can be told apart.
  void SetUp() override {
    ChallengeActionTest::SetUp();
    clockService->UpdateServerTimeOffset(600);
    // 9313 starts undone, while 9317 already has progress 1, so a reset of the repeatable mission
    // to 0 is a visible change.
    UserMissions(R"([{"id": 9313, "baseId": 313, "progress": 0}, {"id": 9317, "baseId": 317, "progress": 1}])");
    // Squad 57 mixes a card of type 3 with an entry of type 16. Squad 60 also uses card 310 and
    // must outlast a completion of 57.
    prefs->SetString("challenge_57_progress", "0:310:3054:3,1:305:16:16");
    prefs->SetString("challenge_60_progress", "0:310:3054:3");
    auto cards = std::make_shared<Players::UserPlayerList>();
    // 310 is handed in by Complete and 999 is not, so a refused completion has to leave both in
    // the cache.
    for (std::int64_t id : {310, 999}) {
      auto card = std::make_shared<Players::UserPlayer>();
      card->id = id;
      cards->push_back(card);
    }
    cache->AddOrUpdate("UserPlayer", Players::SharedUserPlayerList(cards), std::chrono::hours(1));
    // Grants of entity type 1 go to this step, which writes "step1" and the grant's id to log.
    Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(1, grantStep);
    Listen<Players::UserPlayerRemovedMessage>("removed", [](const Players::UserPlayerRemovedMessage& m) { return std::to_string(m.userPlayer->id); });
    // Lists the handed-in references, so the log shows that the message carries both cards, even
    // the one that no handler removes.
    Listen<UserChallengeCompletedMessage>("completed", [](const UserChallengeCompletedMessage& m) {
      std::string ids;
      for (const auto& reference : m.references) ids += (ids.empty() ? "" : ",") + std::to_string(reference->id);
      return std::to_string(m.missionId) + " " + (m.challenge ? std::to_string(m.challenge->id) : "none") + " [" + ids + "]";
    });
    // Written when the message arrives, so the progress and the claimed time are those the mission
    // has by then.
    Listen<UserMissionClaimedMessage>("claimed", [](const UserMissionClaimedMessage& m) {
      return std::to_string(m.mission->id) + "/" + std::to_string(m.content->id) + " progress " + std::to_string(m.mission->progress) +
             " claimed " + std::to_string(m.mission->claimedTimestamp);
    });
  }

  // The path is built from challengeId at this moment, so a test of another challenge has to set
  // that first. Status and body are copied into the handler, which also keeps each posted body.
  void Answer(int status, std::string body) {
    server.Route("POST", "api/v2/user/challenges/" + std::to_string(challengeId) + "/complete",
                 [this, status, body](const Tools::RecordedRequest& request) {
                   posted.push_back(request.body);
                   return Tools::ScriptedAnswer{.status = status, .body = body};
                 });
  }

  // Hands in 310 and 305, the second of type 16, for franchise 42. It returns the task and not its
  // result, so a test can look at a failure.
  Engine::Task<Orvex::Content::UserEntityReferenceList> Complete(std::int64_t userMissionId) {
    UserChallengeCompleteInput input{42, challengeId, userMissionId, {OwnedCard(310, 3054), OwnedCard(305, 16, 16)}};
    return Await(Get<IUserChallengeCompleteAction>()->ProcessAsync(input));
  }

  // Reads the mission through the client's own action, so it shows what later callers would be
  // given.
  UserMissionPtr Held(std::int64_t id) { return Run(Get<IUserMissionGetByIdAction>()->ProcessAsync(id)); }

  // The server calls in arrival order, the version read apart.
  Strings Calls() const {
    Strings lines;
    for (const auto& request : server.Requests())
      if (request.path != "api/v1/version") lines.push_back(request.method + " " + request.path);
    return lines;
  }

  // Read by both Answer and Complete, so the scripted route and the request address the same
  // challenge.
  std::int64_t challengeId = 57;
  std::vector<std::string> posted;
  std::shared_ptr<RecordingStep> grantStep = std::make_shared<RecordingStep>(&log);
};

TEST_F(ChallengeCompleteTest, ACompletionPostsAssignsRemovesAnnouncesMarksAndClearsInThisOrder) {
  // The reply holds one grant of type 1, which matches the step added in SetUp.
  Answer(200, R"([{"id": 700, "entity": {"id": 78, "name": "GoldPack", "typeId": 1}}])");
  auto grants = Complete(9313).Result();

  ASSERT_TRUE(grants && grants->size() == 1);
  EXPECT_EQ((*grants)[0]->id, 700) << "the grants, not the cards";
  // Only the owned ids are sent, in the order given; entity ids and types stay on the client.
  EXPECT_EQ(posted, Strings{R"({"OwnedEntityIds":[310,305]})"});
  auto calls = Calls();
  // Asserted, since the indexes below need four entries.
  ASSERT_EQ(calls.size(), 4u);
  // The first two reads may arrive in either order. When they are sorted, the challenges read
  // comes first and that pair is expected, otherwise the reverse; any other path fails in both
  // cases.
  EXPECT_EQ((Strings{calls[0], calls[1]}), (std::is_sorted(calls.begin(), calls.begin() + 2)
                                                ? Strings{"GET api/v2/content/challenges", "GET api/v2/user/missions"}
                                                : Strings{"GET api/v2/user/missions", "GET api/v2/content/challenges"}))
      << "the challenge and the user mission together";
  EXPECT_EQ(calls[2], "GET api/v3/content/missions");
  EXPECT_EQ(calls[3], "POST api/v2/user/challenges/57/complete");
  EXPECT_EQ(grantStep->owners, std::vector<std::int64_t>{42});
  // Grants come before the card removal, and the squad is cleared last. Only 310 gives a removed
  // line, while the completed line still names both cards.
  EXPECT_EQ(log, (Strings{"step1:700", "removed:310", "completed:9313 57 [310,305]",
                          "claimed:9313/313 progress 1 claimed " + std::to_string(kDeviceSeconds), "updated:57 \"\"",
                          "remove all"}))
      << "type 16 has no remove handler; the mark is on the device's clock";
  EXPECT_EQ(Held(9313)->claimedTimestamp, kDeviceSeconds) << "the cached user mission itself";
  EXPECT_EQ(prefs->GetString("challenge_60_progress", "?"), "0:310:3054:3") << "other squads stay";
}

TEST_F(ChallengeCompleteTest, ARepeatableMissionIsLeftReadyToBeDoneAgain) {
  challengeId = 60;
  // With no grants, the log starts with the removal of 310 and the completed line, which puts the
  // claimed line at index 2.
  Answer(200, "[]");
  auto grants = Complete(9317).Result();
  EXPECT_TRUE(grants && grants->empty());
  const auto held = Held(9317);
  // For 9313 progress went from 0 to 1; here it goes from 1 back to 0 with no claimed time, and
  // the claimed message carries that reset state.
  EXPECT_EQ(held->progress, 0);
  EXPECT_EQ(held->claimedTimestamp, 0);
  EXPECT_EQ(log.at(2), "claimed:9317/317 progress 0 claimed 0");
  EXPECT_EQ(prefs->GetString("challenge_60_progress", "?"), "");
}

TEST_F(ChallengeCompleteTest, ARefusalOrAnUnknownUserMissionChangesNothing) {
  // A status of 400 with a code reaches the caller as an ApiValidationException holding that code.
  Answer(400, R"({"code": "challenge-rulesfailed"})");
  auto refused = Complete(9313);
  try {
    // Brings out the failure kept in the task; the line after it is reached only when there was
    // none.
    Rethrow(refused);
    ADD_FAILURE() << "no failure";
  } catch (const Orvex::Core::ApiValidationException& failure) {
    EXPECT_EQ(failure.errorCode(), "challenge-rulesfailed");
  }
  // The refusal came from the server, so one POST is right, and the attempt below must not add to
  // it.
  EXPECT_EQ(posted.size(), 1u);

  EXPECT_THROW(Rethrow(Complete(8888)), Orvex::Core::NotFoundException);
  EXPECT_EQ(posted.size(), 1u) << "no POST for a user mission the player does not hold";

  // Covers both attempts: no grant, removal or announcement was logged, and the mission, squad and
  // cache are as SetUp left them.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Held(9313)->claimedTimestamp, 0);
  EXPECT_EQ(Held(9313)->progress, 0);
  EXPECT_EQ(prefs->GetString("challenge_57_progress", "?"), "0:310:3054:3,1:305:16:16");
  EXPECT_EQ(cache->Get<Players::SharedUserPlayerList>("UserPlayer")->size(), 2u);
}

TEST_F(ChallengeCompleteTest, AFailingGrantStepStopsTheRestWithoutRollback) {
  auto table = Get<Orvex::Content::UserEntityReferenceAssignTable>();
  // The predicate makes this step fail for grants of type 2. It writes its line before it throws,
  // so the log shows that it was reached.
  table->AddAction(2, std::make_shared<RecordingStep>(&log, [](const auto&) { return true; }));
  Answer(200, R"([{"id": 701, "entity": {"id": 5, "name": "CoinStackLarge", "typeId": 2}}])");
  // The server has already accepted the completion by now, yet the squad is kept and the mission
  // is not marked, because those steps come after the grants.
  EXPECT_THROW(Rethrow(Complete(9313)), std::runtime_error);
  EXPECT_EQ(log, Strings{"step2:701"});
  EXPECT_EQ(prefs->GetString("challenge_57_progress", "?"), "0:310:3054:3,1:305:16:16");
  EXPECT_EQ(Held(9313)->claimedTimestamp, 0);
}

// The stand-in's own judgement, for the data set's "challenger" and its collection cards (owned
// ids from the account's id times 1,000 plus 54, after the 53 roster cards).
class ChallengeStandInTest : public ChallengeCompleteTest {
 protected:
  void SetUp() override {
    ChallengeCompleteTest::SetUp();
    server.AddAccount("challenger", "pw");
    auto token = Await(client->AuthenticateAsync("challenger", "pw"));
    // When the login fails, this ends SetUp and the test body is not run.
    ASSERT_TRUE(token.Result().has_value());
    // For an account id of 7 this is 7054, the first card after the roster cards 7001 to 7053.
    firstExtra = static_cast<std::int64_t>(server.AccountId("challenger")) * 1000 + 54;
    // Drops the login from the recorded requests.
    server.ClearRecord();
  }

  // The code of the answer to completing `challenge` with the extras at `indexes` (roster cards
  // at negative ones), "" when accepted.
  std::string Submit(std::int64_t challenge, std::initializer_list<int> indexes) {
    std::vector<std::int64_t> ids;
    // With 7054 as firstExtra, index 2 is 7056, and -1 is 7054 - 54 + 1 = 7001, the first roster
    // card.
    for (int index : indexes) ids.push_back(index < 0 ? firstExtra - 54 - index : firstExtra + index);
    // Calls the data source directly and not the complete action, so the client's other steps play
    // no part in the answer.
    auto answer = Await(Get<IUserChallengeDataSource>()->CompleteAsync(challenge, ids));
    try {
      Rethrow(answer);
      return "";
    } catch (const Orvex::Core::ApiValidationException& failure) {
      // A refusal without a code gives "?", so it can't pass for an acceptance.
      return failure.errorCode().value_or("?");
    }
  }

  std::int64_t firstExtra = 0;
};

TEST_F(ChallengeStandInTest, TheStandInRefusesWhatTheServerRefusesAndCompletesTheRest) {
  struct Case {
    const char* name;
    std::int64_t challenge;
    std::initializer_list<int> cards;
    const char* code;
  };
  // The order of the rows matters. A refusal must use up no card: 0 to 3 are refused together
  // three times before 57 accepts them. An acceptance does use them up, which is why card 0 then
  // fails for 60. Cards 5 and 7 are likewise refused as a pair and accepted later in separate
  // ones.
  const Case cases[] = {
      {"unknown challenge", 404, {0}, "challenge-notfound"},
      {"four of five", 57, {0, 1, 2, 3}, "challenge-invalidentitycount"},
      {"a roster card", 57, {0, 1, 2, 3, -1}, "challenge-invalidentities"},
      {"a card twice", 57, {0, 1, 2, 3, 3}, "challenge-invalidentities"},
      {"average 76", 57, {7, 1, 2, 3, 4}, "challenge-rulesfailed"},
      {"a defender in the offense duo", 58, {5, 7}, "challenge-rulesfailed"},
      {"average 82.8", 57, {0, 1, 2, 3, 4}, ""},
      {"the cards are gone", 60, {0, 9, 10}, "challenge-invalidentities"},
      {"the offense duo", 58, {5, 6}, ""},
      {"the defense duo", 59, {7, 8}, ""},
      {"any three", 60, {9, 10, 11}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Submit(c.challenge, c.cards), c.code) << c.name;

  const auto missions = nlohmann::json::parse(server.UserMissions("challenger"));
  auto byId = [&missions](std::int64_t id) {
    return *std::find_if(missions.begin(), missions.end(), [id](const auto& m) { return m["id"] == id; });
  };
  // 8820 stays done, with progress 1 and a claimed time, while the repeatable 8824 is back at 0 on
  // both and can be done again.
  EXPECT_EQ(byId(8820)["progress"], 1);
  EXPECT_GT(byId(8820)["claimedTimestamp"].get<std::int64_t>(), 0);
  EXPECT_EQ(byId(8824)["progress"], 0) << "repeatable";
  EXPECT_EQ(byId(8824)["claimedTimestamp"], 0);
  // 57 is already completed by now, yet an empty list still gets the count error: 0 cards against
  // the 5 it asks for.
  EXPECT_EQ(Submit(57, {}), "challenge-invalidentitycount");
}

// No answer is scripted here, so the whole client action runs while the server rules on the cards
// and picks the grants.
TEST_F(ChallengeStandInTest, TheCompleteActionRunsAgainstTheStandInsJudgement) {
  UserChallengeCompleteInput input{42, 57, 8820, {}};
  // The same five cards that 57 accepts in the cases above, firstExtra to firstExtra + 4, with
  // entity ids from 3054 to 3058 beside them.
  for (int index = 0; index < 5; ++index) input.entities.push_back(OwnedCard(firstExtra + index, 3054 + index));
  auto grants = Run(Get<IUserChallengeCompleteAction>()->ProcessAsync(input));
  ASSERT_TRUE(grants && grants->size() == 1);
  EXPECT_EQ((*grants)[0]->entity->id, 78) << "the mission's GoldPack";
  // The grant's id comes from the server, so the expected line is built from the answer. At index
  // 0 it also shows that the grant is assigned before anything else is logged.
  EXPECT_EQ(log.at(0), "step1:" + std::to_string((*grants)[0]->id));
  EXPECT_EQ(prefs->GetString("challenge_57_progress", "?"), "");
}

}  // namespace
}  // namespace VNT::Missions
