// Fitness: the calculator on a fixed clock, and the fitness consumable end to end at the stand-in with the
// data set's tired player and fitness items — the apply request, the handler's change of the cached card and
// its messages, and the interactor that finds the owned item (or earns it with a video) and gives the changed card back.
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/time/DeviceClock.h"
#include "framework/content/settings/SettingViewModelCollection.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerInteractors.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/training/logic/FitnessTimerUserConsumableApplyHandler.h"
#include "game/training/logic/PlayerFitnessCalculator.h"
#include "game/shop/ConsumableApplyPlayerMessage.h"
#include "game/training/tests/TrainingTestSupport.h"

namespace VNT::Training::Testing {
namespace {

using Orvex::Content::UserConsumable;
using Orvex::Content::Testing::Rethrow;
using Strings = std::vector<std::string>;
// The calculator's clock and the server's time are both set to this moment, so expected timestamps
// can be written as offsets from it.
constexpr std::int64_t kNow = 1'800'000'000;

// ---- Calculator -----------------------------------------------------------------------------------

class FitnessCalculatorTest : public ::testing::Test {
 protected:
  // The calculator looks its settings up by these identifiers, so they must equal the names that
  // the tests pass to Setting. A test that adds no setting leaves the lookup without a result,
  // which is a case of its own below.
  FitnessCalculatorTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::ISettingViewModelCollection>(settings);
    calculator._fitnessReplenishmentDuration.identifier = "FitnessReplenishmentDuration";
    calculator._fitnessThreshold.identifier = "FitnessThreshold";
  }
  // The container is one instance for the whole process; without clearing it, these settings would
  // still be registered when the next test starts.
  ~FitnessCalculatorTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  void Setting(const std::string& name, std::int64_t value) {
    auto model = std::make_shared<Orvex::Content::SettingViewModel>();
    model->name = name;
    model->value = value;
    settings->Add(name, model);
  }

  // Declared before the calculator, since members are built in order and destroyed in reverse: the
  // clock is fixed before ServerDateTime is created and released after it is gone.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Orvex::Content::SettingViewModelCollection> settings = std::make_shared<Orvex::Content::SettingViewModelCollection>();
  PlayerFitnessCalculator calculator{std::make_shared<Orvex::Core::ServerDateTime>()};
};

TEST_F(FitnessCalculatorTest, FitnessIsHundredLessTheWholePointsOfRestStillAheadAndIsNotClampedBelow) {
  Setting("FitnessReplenishmentDuration", 3600);
  struct Case {
    std::int64_t ahead;
    std::int32_t fitness;
  };
  // A point that has only begun to be regained counts as a whole one. At 3600 s a point, 1 s ahead
  // costs one point and gives 99, while 3601 s costs two and gives 98. 360,000 s is exactly 100
  // points, so one second more gives -1. A moment already past costs nothing and does not lift
  // fitness above 100.
  for (const Case& c : {Case{-5, 100}, Case{0, 100}, Case{1, 99}, Case{3600, 99}, Case{3601, 98}, Case{360'000, 0},
                        Case{360'001, -1}})
    EXPECT_EQ(calculator.Calculate(kNow + c.ahead), c.fitness) << c.ahead << " s ahead";
  // Taking fitness away moves the moment of full rest later: 3 points x 3600 s = 10,800 s.
  EXPECT_EQ(calculator.DecreaseFitness(kNow, 3), kNow + 10'800) << "three points more to rest";
}

TEST_F(FitnessCalculatorTest, ANoughtOrMissingDurationMeansFullFitnessAndTheThresholdDecidesFit) {
  EXPECT_EQ(calculator.Calculate(kNow + 100'000), 100) << "no duration setting";
  Setting("FitnessReplenishmentDuration", 0);
  EXPECT_EQ(calculator.Calculate(kNow + 100'000), 100);

  // Cleared so that the threshold part starts from its own settings and not from the duration of 0
  // added above.
  settings->Clear();
  Setting("FitnessReplenishmentDuration", 100);
  Setting("FitnessThreshold", 50);
  // The threshold itself still counts as fit. 5000 s at 100 s a point is 50 points, leaving 50;
  // one second more begins the 51st point and leaves 49.
  EXPECT_TRUE(calculator.CalculateIsFit(kNow + 5000)) << "fitness 50";
  EXPECT_FALSE(calculator.CalculateIsFit(kNow + 5001)) << "fitness 49";
}

// ---- The fitness consumable at the stand-in ---------------------------------------------------------

// A rewarded video that cannot play here: it grants what the test says.
class ScriptedVideoPurchase final : public Orvex::Economy::IProductVideoPurchaseAction {
 public:
  // Keeps each purchase request, so a test can check which product, price, placement and owner the
  // interactor passed on.
  std::vector<Orvex::Economy::ProductVideoPurchaseInput> asked;
  // Null until a test sets it, which is the answer of a video that was not watched.
  Orvex::Content::UserEntityReferenceList grants;
  Engine::Task<bool> ValidateAsync(Orvex::Economy::ProductVideoPurchaseInput) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Content::UserEntityReferenceList> ProcessAsync(Orvex::Economy::ProductVideoPurchaseInput input) override {
    asked.push_back(input);
    return Engine::Task<Orvex::Content::UserEntityReferenceList>::FromResult(grants);
  }
};

// The data set's ready player: fitness item 61 (20 points) owned as units 801 and 802, "FitnessReplenishmentDuration"
// 864 s a point, and a tired roster card (its eighth) resting until 25,920 s after the stand-in's now.
class FitnessConsumableTest : public TrainingServerTest {
 protected:
  void SetUp() override {
    TrainingServerTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The caching source wraps the remote one over the fixture's `cache`. Tests can therefore
    // empty that cache to force a fresh read from the server.
    container.RegisterSingleton<Players::IUserPlayerDataSource>(
        std::make_shared<Players::UserPlayerCachedDataSource>(std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllAction, Players::UserPlayerGetAllAction>(Orvex::Core::DependencyScope::Singleton);
    container.RegisterSingleton<Orvex::Economy::IProductVideoPurchaseAction>(video);
    container.Register<Players::IPlayerConsumableApplyInteractor, Players::PlayerConsumableApplyInteractor>(
        Orvex::Core::DependencyScope::Singleton);
    // This handler is what changes the cached card and sends the messages, so it has to be in the
    // table before a test applies an item. It is fetched after the registrations above so that the
    // player sources already exist.
    Get<Orvex::Content::UserConsumableApplyHandlerTable>()->AddAction(2, Get<IFitnessTimerUserConsumableApplyHandler>());

    server.SetServerTime(kNow);
    server.AddAccount("ready-player", "pw");
    // Signing in comes before the reads below, which ask for the signed-in user's own data.
    ASSERT_TRUE(Await(client->AuthenticateAsync("ready-player", "pw")).Result().has_value());
    const auto me = Await(client->GetAsync<nlohmann::ordered_json>("api/v1/user")).Result();
    const auto franchises =
        Await(client->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(me["id"].get<std::int64_t>()) + "/franchises"))
            .Result();
    // The id is taken from the server's answer instead of being written down; the tests pass it on
    // as the owner when they apply items or watch videos.
    franchise = franchises.at(0)["id"].get<std::int64_t>();
    cache->DeleteAll();
    auto cards = Await(Get<Players::IUserPlayerDataSource>()->GetAllAsync()).Result();
    // Guards the index 7 below, the eighth card, so a data set that is too short fails here and
    // not with an access past the end.
    ASSERT_TRUE(cards && cards->size() > 8);
    // Shares the object that the cache holds, so a change made by the handler shows through
    // `tired` without another read.
    tired = cards->at(7);
    // 30 points x 864 s = 25,920 s. The later expectations subtract from this figure, so a change
    // in the data set shows up here first.
    ASSERT_EQ(tired->fitnessReplenishedTimestamp, kNow + 25'920) << "30 points to rest";
    // Both listeners write to the same log, so one comparison checks the contents of the messages
    // and their order. The part after "@" is the new moment of full rest as an offset from kNow.
    Listen<Players::UserPlayerModifiedMessage>("modified", [](const Players::UserPlayerModifiedMessage& m) {
      return std::to_string(m.userPlayer->id) + "@" + std::to_string(m.userPlayer->fitnessReplenishedTimestamp - kNow);
    });
    Listen<Shop::ConsumableApplyPlayerMessage>("applied", [](const Shop::ConsumableApplyPlayerMessage& m) {
      return std::to_string(m.userConsumable->id) + ">" + std::to_string(m.userPlayer->id);
    });
    // Drops the sign-in and the reads made above, so that the record holds just what the test
    // itself sends.
    server.ClearRecord();
  }
  // The apply requests in the order they were recorded: the size tells how many were sent and
  // back() which unit was tried last.
  std::vector<std::string> AppliedPaths() {
    std::vector<std::string> paths;
    for (const auto& request : server.Requests())
      if (request.method == "PUT" && request.path.find("/apply") != std::string::npos) paths.push_back(request.path);
    return paths;
  }
  // Read from the server's own inventory and not through the client, so it shows what was really
  // spent there.
  std::vector<std::int64_t> OwnedAtTheServer() {
    std::vector<std::int64_t> ids;
    const auto state = nlohmann::json::parse(server.Inventory("ready-player"));
    for (const auto& unit : state["consumables"]) ids.push_back(unit["id"]);
    return ids;
  }
  std::shared_ptr<Players::IPlayerConsumableApplyInteractor> Interactor() { return Get<Players::IPlayerConsumableApplyInteractor>(); }
  // `itemId` is the content id, such as 61, not the id of an owned unit such as 801; the
  // interactor finds the unit. Null means that no changed card came back.
  Players::UserPlayerPtr ApplyItem(std::int64_t itemId, std::int64_t playerId) {
    return Await(Interactor()->ApplyItemAsync(itemId, franchise, playerId)).Result();
  }
  // The request body is compared as text, so this must match it to the character, spacing
  // included.
  std::string Subject() const { return R"({"subjectId":)" + std::to_string(tired->id) + "}"; }
  std::string Id(const Players::UserPlayerPtr& card) const { return std::to_string(card->id); }

  std::shared_ptr<ScriptedVideoPurchase> video = std::make_shared<ScriptedVideoPurchase>();
  std::int64_t franchise = 0;
  Players::UserPlayerPtr tired;
};

TEST_F(FitnessConsumableTest, TheFirstOwnedItemOfTheKindIsAppliedAndTheCachedCardComesBackRested) {
  // Two units of content 61 are owned, 801 and 802, and the first in the list is used. The card
  // goes from 25,920 s to 8,640 s ahead of now.
  auto card = ApplyItem(61, tired->id);
  ASSERT_EQ(AppliedPaths(), (Strings{"api/v2/user/consumables/801/apply"}));
  EXPECT_EQ(BodyOf("api/v2/user/consumables/801/apply"), Subject());
  EXPECT_EQ(card, tired) << "the cached object itself";
  EXPECT_EQ(tired->fitnessReplenishedTimestamp, kNow + 25'920 - 17'280) << "20 points x 864 s";
  EXPECT_EQ(log, (Strings{"modified:" + Id(tired) + "@8640", "applied:801>" + Id(tired)})) << "modified first, then the shop's message";
  // The stand-in moved its own record alike: a fresh read gives the same moment.
  cache->DeleteAll();
  auto fresh = Await(Get<Players::IUserPlayerDataSource>()->GetAllAsync()).Result();
  ASSERT_TRUE(fresh && fresh->size() > 8);
  EXPECT_EQ(fresh->at(7)->fitnessReplenishedTimestamp, kNow + 8640);
  // After the cache was emptied the read built new card objects. The old pointer would no longer
  // see what the next apply changes, so `tired` is moved to the new one.
  tired = fresh->at(7);

  log.clear();
  card = ApplyItem(61, tired->id);
  EXPECT_EQ(AppliedPaths().back(), "api/v2/user/consumables/802/apply") << "the first one left";
  // 8,640 - 17,280 = -8,640: a second item takes the moment into the past, and the surplus rest is
  // kept.
  EXPECT_EQ(tired->fitnessReplenishedTimestamp, kNow - 8640) << "not clamped at now";
  EXPECT_EQ(OwnedAtTheServer(), (std::vector<std::int64_t>{301, 302, 303, 100'000})) << "both items spent, the timer item kept";
  EXPECT_EQ(ApplyItem(61, tired->id), nullptr) << "none left";
  // The third call found no unit and sent nothing, so the count stays at the two requests that
  // succeeded.
  EXPECT_EQ(AppliedPaths().size(), 2u);
}

TEST_F(FitnessConsumableTest, NothingAppliedGivesNoCard) {
  // The unit exists and the request goes out, but an answer of 0 applied must not be reported as a
  // changed card.
  Answer("PUT", "api/v2/user/consumables/801/apply", 0);  // a server that applied nothing
  EXPECT_EQ(ApplyItem(61, tired->id), nullptr);
  EXPECT_EQ(AppliedPaths().size(), 1u);

  // Here the search for an owned unit already fails, so the count below still holds the one
  // request from above.
  EXPECT_EQ(ApplyItem(62, tired->id), nullptr) << "no item of that kind";
  EXPECT_EQ(AppliedPaths().size(), 1u) << "and nothing sent";
}

TEST_F(FitnessConsumableTest, TheHandlerLeavesEverythingAloneForASubjectThatIsNotOwned) {
  // Calls the apply action directly with unit 801, without the interactor, for a subject id that
  // matches no card in the roster.
  auto applied = Await(Get<Orvex::Content::IUserConsumableApplyByIdAction>()->ProcessAsync({franchise, 801, 999})).Result();
  // The server still counts one unit as applied, so it is the handler that has to notice the
  // missing card: the tired card keeps its moment and neither message is sent.
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(tired->fitnessReplenishedTimestamp, kNow + 25'920);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(ApplyItem(61, 999), nullptr) << "no such card to give back";
}

TEST_F(FitnessConsumableTest, AWatchedVideoAppliesTheItemItGrantedAndAVideoGrantingNothingFails) {
  // Takes the price and the entity from the served product, so the purchase below uses ids that
  // the server knows.
  auto served = Await(Get<Orvex::Economy::IProductGetByIdAction>()->ProcessAsync(1110)).Result();
  ASSERT_TRUE(served);
  ASSERT_EQ(served->prices.size(), 1u);
  ASSERT_EQ(served->entities.size(), 1u);
  const std::int64_t priceId = served->prices.front().id;
  EXPECT_EQ(priceId, 712);
  auto product = std::make_shared<Orvex::Economy::ProductDefinition>();
  product->id = served->id;
  // What the watched video grants: a unit of the product's item (it joins the owned list behind 801 and 802).
  auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
  // This id differs from 801 on purpose of the check below: the interactor goes by the content of
  // the grant and applies the first owned unit of it, not the granted unit itself.
  reference->id = 100'000;
  reference->entity = std::make_shared<Orvex::Content::EntityReference>(*served->entities.front());
  video->grants = std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>(1, reference);

  auto card = Await(Interactor()->WatchVideoAsync(product, priceId, "rewarded_fitness", franchise, tired->id)).Result();
  ASSERT_EQ(video->asked.size(), 1u);
  EXPECT_EQ(video->asked[0].productId, 1110);
  EXPECT_EQ(video->asked[0].priceId, 712);
  EXPECT_EQ(video->asked[0].placement, "rewarded_fitness");
  EXPECT_EQ(video->asked[0].ownerId, franchise);
  EXPECT_EQ(card, tired);
  EXPECT_EQ(AppliedPaths(), (Strings{"api/v2/user/consumables/801/apply"})) << "the first owned unit of content 61";
  EXPECT_EQ(tired->fitnessReplenishedTimestamp, kNow + 8640);

  // A null list and an empty one must fail alike, so both are tried.
  for (auto grants : {Orvex::Content::UserEntityReferenceList{}, std::make_shared<std::vector<Orvex::Content::UserEntityReferencePtr>>()}) {
    video->grants = grants;
    auto failed = Await(Interactor()->WatchVideoAsync(product, priceId, "rewarded_fitness", franchise, tired->id));
    // Await gives back the finished task even when it failed; Rethrow brings its exception out so
    // that the type can be checked.
    EXPECT_THROW(Rethrow(failed), Engine::InvalidOperationException) << "not watched or an empty answer";
  }
  // The one request is from the successful video above; neither failed attempt added another.
  EXPECT_EQ(AppliedPaths().size(), 1u) << "nothing applied after a video without grants";
}

}  // namespace
}  // namespace VNT::Training::Testing
