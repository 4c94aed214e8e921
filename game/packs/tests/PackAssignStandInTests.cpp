// The assign step of both pack screens against the stand-in: a pack opened there, its grants mapped
// by the application's mappers, and Continue carried out by the real player and sale actions; what
// the server then holds (the cards' locations, the sold card gone, the credit) is read back from it.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/packs/PackActions.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/packs/experience/presentation/PackExperienceAssign.h"
#include "game/packs/experience/tests/AssignTestSupport.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/PackAssign.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/VNTShopRegistrators.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Packs {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using Destination = PackAssignDestination;
using Orvex::Core::DependencyContainer;

// Notes what the presenter reports, in order, and keeps the loaded list. The test sets
// destinations on those same models and passes them back to ProcessAsync, as a screen would.
class ExperienceView final : public IPackExperienceAssignView {
 public:
  Lines heard;
  PackExperienceAssignViewModelList list;
  void DidLoadData(PackExperienceAssignViewModelList models) override {
    // The size has to be read before the list is moved away on the next line.
    heard.push_back("loaded " + std::to_string(models.size()));
    list = std::move(models);
  }
  void DidWatchVideo(PackExperienceAssignViewModelPtr, Orvex::CollectionView::IndexPath) override {}
  void DidFailToWatchVideo() override {}
  void DidNotConfirmQuickSellDialog() override { heard.push_back("not confirmed"); }
  void WillAppear() override {}
  void DidAppear() override {}
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("load failed"); }
};

// The same recording for the plain step's interface. Its load carries an extra number, which is
// not noted.
class PlainView final : public Engine::Object, public IPackAssignView {
 public:
  Lines heard;
  PackAssignViewModelList list;
  void DidLoadData(PackAssignViewModelList models, std::int64_t) override {
    heard.push_back("loaded " + std::to_string(models.size()));
    list = std::move(models);
  }
  void DidWatchVideo(PackAssignViewModelPtr, Orvex::CollectionView::IndexPath) override {}
  void DidFailToWatchVideo() override {}
  void DidNotConfirmQuickSellDialog() override { heard.push_back("not confirmed"); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("load failed"); }
};

// The ready player signed in at the stand-in with the content, economy and players registrators as
// the application runs them, the content cards mapped as the preload maps them, the players' grant
// step in the grant table, and two unopened packs of two player cards and a ticket each.
class PackAssignAtStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    // The server must be running before the sign-in below, which needs its base URL.
    server.Start();
    // Both packs have baseId 80, and the test relies on it: the second pack must grant the same
    // content as the first for the two sale credits to be comparable.
    server.SetInventory("ready-player", R"({"nextId": 900, "packs": [{"id": 61, "baseId": 80, "type": 1}, {"id": 62, "baseId": 80, "type": 1}]})");
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    // The client, cache, bus, franchise, event registry and clock are registered ahead of the
    // registrators, so they are there for whatever the registrators build on them. The client is
    // the signed-in one, so the real actions work on this account.
    container.RegisterSingleton<Orvex::Core::IApiClient>(client);
    container.RegisterSingleton<Orvex::Core::ICache>(cache);
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    container.RegisterSingleton<Orvex::Actions::IScriptableEventListenerRegistry>(
        std::make_shared<Orvex::Actions::ScriptableEventListenerRegistry>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::Singleton<Orvex::Core::ServerDateTime>::Instance());
    Orvex::Content::OrvexSegmentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexSettingsDependencyRegistrator().Register(container);
    Orvex::Content::OrvexContentCoreDependencyRegistrator().Register(container);
    Orvex::Content::OrvexEntitiesDependencyRegistrator().Register(container);
    Orvex::Content::OrvexEntitiesPresentationDependencyRegistrator().Register(container);
    Shop::VNTEntitiesPresentationDependencyRegistrator().Register(container);
    Orvex::Content::OrvexPacksDependencyRegistrator().Register(container);
    Orvex::Content::VNTContentDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyDependencyRegistrator().Register(container);
    Players::VNTPlayersDependencyRegistrator().Register(container);
    Players::VNTPlayersPresentationDependencyRegistrator().Register(container);
    Players::PlayersModule().RegisterPresentation(container);
    Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Players::VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Done after the registrators, since both the table and the players' action are resolved from
    // the container here.
    Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(3, Get<Players::IPlayerAssignFromUserEntityReferenceAction>());

    // The content-card collection the card mapper reads, as the content preload fills it.
    ASSERT_TRUE(Await(Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(container)->HandleAsync())
                    .IsCompletedSuccessfully());
    const auto cards = ServerCards();
    ASSERT_FALSE(cards.empty());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The franchise is taken from one of the account's own cards, so it matches what the server
    // holds. The check above is needed because begin() of an empty map must not be dereferenced.
    franchiseId = cards.begin()->second["franchiseId"].get<std::int64_t>();
    current->id = franchiseId;
    // The presenters are given this same session variable, so it must hold the franchise before
    // they load or process anything.
    franchise->SetCurrent(current);
    bus->Subscribe(heard);
    bus->Subscribe(router);
    server.ClearRecord();
  }
  // The bus is the process-wide default and outlives the fixture. Without these calls the two
  // recorders would go on hearing messages from later tests.
  void TearDown() override {
    bus->Unsubscribe(heard.get());
    bus->Unsubscribe(router.get());
    DependencyContainer::Instance().ClearAll();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    // Pumps the engine until the task is done. A timeout is recorded as a failure but does not
    // stop the test, and the task is returned either way, so callers check IsCompletedSuccessfully
    // themselves.
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // Opens the owned pack at the stand-in and maps its grants as the pack screens hand them on.
  std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> Open(std::int64_t packId) {
    // This really opens the pack at the server, so each owned pack is used for one step only: 61
    // for the experience, 62 for the plain step.
    auto opened = Await(Get<Orvex::Content::IUserPackOpenAction>()->ProcessAsync({franchiseId, packId}));
    EXPECT_TRUE(opened.IsCompletedSuccessfully());
    std::vector<Orvex::Content::UserEntityReferenceViewModelPtr> models;
    // A failed open returns an empty list, which the callers' check for 3 models then stops on.
    if (!opened.IsCompletedSuccessfully() || !opened.Result()) return models;
    auto mapper = Get<Orvex::Content::IUserEntityReferenceViewModelMapper>();
    for (const auto& reference : *opened.Result()) models.push_back(mapper->MapSingle(reference));
    return models;
  }
  // The caller's cards as the stand-in holds them now, by owned id.
  std::map<std::int64_t, nlohmann::json> ServerCards() {
    // Asks the server through the client directly and not through the players' actions, so the
    // answer does not depend on what those actions have kept from earlier calls.
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
    // Stays empty when the read fails. The response is ordered_json while the map holds plain
    // json, two different types, so each card is carried over through its text.
    std::map<std::int64_t, nlohmann::json> cards;
    if (read.IsCompletedSuccessfully())
      for (const auto& card : read.Result()) cards[card["id"].get<std::int64_t>()] = nlohmann::json::parse(card.dump());
    return cards;
  }
  std::int64_t Balance(std::int64_t currencyId) {
    // Read from the server object itself, without a request. A currency with no balance gives -1,
    // which keeps it apart from a balance of 0.
    const auto state = nlohmann::json::parse(server.Economy("ready-player"));
    for (const auto& balance : state["balances"])
      if (balance["currencyId"] == currencyId) return balance["amount"].get<std::int64_t>();
    return -1;
  }
  // Confirms the quick-sale alert the last Continue showed.
  void ConfirmQuickSale() {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_FALSE(heard->alerts.empty()) << "no quick-sale alert";
    RecordingAlert alert;
    // The alert's builder is run against a recorder, which can then tap the confirm button by its
    // text key. The last alert is the one wanted: the list is not cleared between the two steps,
    // so the first step's alert is still in it during the second.
    heard->alerts.back().builder(alert);
    alert.Tap("Pack_Assign/Assign_QuickSell_Alert_Confirm");
  }
  std::shared_ptr<Players::IUserPlayerViewModelMapper> CardMapper() { return Get<Players::IUserPlayerViewModelMapper>(); }

  // Members are destroyed in reverse order, so the fixture lets go of the client before the server
  // and the engine go away.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::int64_t franchiseId = 0;
  std::shared_ptr<AssignHeard> heard = std::make_shared<AssignHeard>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
};

// The two steps run in one test on purpose: the second works on the server state the first left
// behind, so it can show that the first pack's card stays put and that an equal card brings an
// equal credit.
TEST_F(PackAssignAtStandIn, APackOpenedThereIsAssignedThroughTheExperienceAndThePlainStep) {
  // The experience: the better card to the roster in its substitute's place, the other sold.
  auto experience = std::make_shared<PackExperienceAssignPresenter>(
      bus, Get<Orvex::Content::IUserPackOpenAction>(), Get<Orvex::Content::IBaseQuickSellPriceGetAllAction>(),
      Get<Players::IUserPlayerGetAllAction>(), Get<Players::IQuickSellPlayerAction>(), Get<Players::IUserPlayerSetLocationAction>(),
      Get<Players::IUserPlayerGetAllWithContentAction>(), Get<Players::IUserPlayerSubstituteAction>(), nullptr,
      std::make_shared<PackExperienceAssignViewModelMapper>(CardMapper()), Get<Orvex::Content::IUserEntityReferenceViewModelMapper>(),
      nullptr, nullptr, franchise);
  auto experienceView = std::make_shared<ExperienceView>();
  // Bound before the load, as the result is reported to the view and not returned by the task.
  experience->Bind(experienceView);
  const auto first = Open(61);
  ASSERT_EQ(first.size(), 3u);
  auto load = Await(experience->LoadDataAsync(first));
  ASSERT_TRUE(load.IsCompletedSuccessfully());
  ASSERT_EQ(experienceView->heard, (Lines{"loaded 3"}));
  // A reference to the view's own list, so the destinations set below are set on the models the
  // presenter made.
  const auto& drawn = experienceView->list;
  ASSERT_TRUE(drawn[0]->userPlayerViewModel && drawn[1]->userPlayerViewModel) << "the two cards first, the ticket last";
  // The ids are copied out now, because the checks after the sale look the cards up at the server
  // by id.
  const std::int64_t rostered = drawn[0]->userPlayerViewModel->id, soldFirst = drawn[1]->userPlayerViewModel->id;
  // The substitute is the roster card that has to make room. Without one there would be no swap to
  // check, so the test stops here.
  ASSERT_TRUE(drawn[0]->userPlayerViewModel->substituteUserPlayer) << "the roster holds a card of the drawn card's position";
  const std::int64_t substitute = drawn[0]->userPlayerViewModel->substituteUserPlayer->id;
  EXPECT_GT(drawn[1]->quickSellPrice, 0) << "priced by the data set's rows";
  auto cards = ServerCards();
  // The locations traced through this step are 4 for unassigned, 1 for the roster and 2 for the
  // collection. The drawn card goes from 4 to 1, its substitute from 1 to 2, and the sold card
  // disappears.
  EXPECT_EQ(cards[rostered]["location"], 4) << "the grant arrives unassigned";
  EXPECT_EQ(cards[substitute]["location"], 1);

  drawn[0]->destination = Destination::Roster;
  drawn[1]->destination = Destination::QuickSell;
  // Taken before the first sale and used as the base for both steps.
  const std::int64_t coins = Balance(1);
  // The task is kept and awaited only after the alert has been confirmed. ConfirmQuickSale runs no
  // frames, so the alert must already have been shown by the time ProcessAsync returns.
  auto process = experience->ProcessAsync(drawn, nullptr);
  ConfirmQuickSale();
  ASSERT_TRUE(Await(std::move(process)).IsCompletedSuccessfully());
  // The confirmed step runs on after the alert closes; it ends by requesting Completed.
  const std::string completed = "request " + std::to_string(static_cast<int>(PackExperienceState::Completed));
  // The awaited task is not the end of the step, so the wait goes on until the last recorded line
  // is the Completed request. Only then are the lines counted and the server read.
  ASSERT_TRUE(engine.PumpUntil([&] { return !heard->lines.empty() && heard->lines.back() == completed; })) << "the step never ended";
  ASSERT_EQ(heard->lines.size(), 2u);
  // rfind with position 0 tests for a prefix. It fixes the sold card's id at the front of the
  // reward message and leaves the credit behind it open, as that is checked through the balance.
  EXPECT_EQ(heard->lines.front().rfind("reward [{" + std::to_string(soldFirst) + ", {", 0), 0u) << heard->lines.front();
  cards = ServerCards();
  EXPECT_EQ(cards[rostered]["location"], 1) << "in the roster";
  EXPECT_EQ(cards[substitute]["location"], 2) << "the substitute went to the collection";
  EXPECT_FALSE(cards.contains(soldFirst)) << "sold";
  const std::int64_t credit = Balance(1) - coins;
  EXPECT_GT(credit, 0);
  // The first presenter is released from its view before a second one starts on the same bus.
  experience->Unbind();

  // The plain step: the better card to the collection, the other sold.
  auto plain = std::make_shared<PackAssignPresenter>(
      bus, Get<Orvex::Content::IBaseQuickSellPriceGetAllAction>(), Get<Players::IUserPlayerGetAllAction>(),
      Get<Players::IQuickSellPlayerAction>(), Get<Players::IUserPlayerSetLocationAction>(), Get<Players::IUserPlayerGetAllWithContentAction>(),
      Get<Players::IUserPlayerSubstituteAction>(), nullptr, std::make_shared<PackAssignViewModelMapper>(CardMapper()),
      Get<Orvex::Content::IUserEntityReferenceViewModelMapper>(), Get<Orvex::Content::IUserPackOpenAction>(), franchise);
  auto plainView = std::make_shared<PlainView>();
  plain->Bind(plainView);
  // Makes the later count of one line cover the plain step alone. The alerts are left as they are.
  heard->lines.clear();
  const auto second = Open(62);
  ASSERT_EQ(second.size(), 3u);
  ASSERT_TRUE(Await(plain->LoadDataAsync(second, 0)).IsCompletedSuccessfully());
  ASSERT_EQ(plainView->heard, (Lines{"loaded 3"}));
  const auto& again = plainView->list;
  ASSERT_TRUE(again[0]->ViewModel && again[1]->ViewModel);
  const std::int64_t collected = again[0]->ViewModel->id, soldSecond = again[1]->ViewModel->id;
  EXPECT_NE(collected, rostered) << "a new card of the same content";
  // Only the card to be sold is given a destination. The other keeps the one it was loaded with,
  // and that has to bring it to the collection, location 2.
  again[1]->destination = Destination::QuickSell;
  auto plainProcess = plain->ProcessAsync(again, nullptr);
  ConfirmQuickSale();
  ASSERT_TRUE(Await(std::move(plainProcess)).IsCompletedSuccessfully());
  // The plain step finishes by having its screen removed and not by requesting a state, so the
  // router is what to wait for. This is also why one recorded line is expected below where the
  // experience had two.
  ASSERT_TRUE(engine.PumpUntil([&] { return !router->heard.empty(); })) << "the screen was never removed";
  ASSERT_EQ(heard->lines.size(), 1u);
  EXPECT_EQ(heard->lines.front().rfind("reward [{" + std::to_string(soldSecond) + ", {", 0), 0u) << heard->lines.front();
  cards = ServerCards();
  EXPECT_EQ(cards[collected]["location"], 2) << "in the collection";
  EXPECT_FALSE(cards.contains(soldSecond)) << "sold";
  EXPECT_EQ(cards[rostered]["location"], 1) << "the first pack's card stays where it went";
  // `coins` dates from before both sales, so the difference covers the two together. If the first
  // sale had brought 50, the balance would now have to be 100 above it.
  EXPECT_EQ(Balance(1) - coins, 2 * credit) << "the same card sells for the same credit";
  // Comparing the whole list also proves that the screen was removed just once.
  EXPECT_EQ(router->heard, (Lines{"remove ?, animated"}));
  plain->Unbind();
}

}  // namespace
}  // namespace VNT::Packs
