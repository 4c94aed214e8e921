// A pack open whose answer is lost, at the stand-in: the server opened the pack and granted its
// cards, the client heard nothing. Either pack screen reads the balances, owned cards and owned packs
// again, so the client shows what the server holds (the pack gone, each card once), and opening the
// pack again grants nothing twice. A refused open is known: nothing is read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableActionBuilders.h"
#include "framework/actions/ScriptableEventListener.h"
#include "framework/content/core/OrvexContentCoreDependencyRegistrator.h"
#include "framework/content/entities/OrvexEntitiesDependencyRegistrator.h"
#include "framework/content/packs/OrvexPacksDependencyRegistrator.h"
#include "framework/content/presentation/entities/EntityViewModelMappers.h"
#include "framework/content/presentation/entities/OrvexEntitiesPresentationDependencyRegistrator.h"
#include "framework/content/segmentation/OrvexSegmentationDependencyRegistrator.h"
#include "framework/content/settings/OrvexSettingsDependencyRegistrator.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "framework/economy/logic/BalanceActions.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/packs/bootstrap/VNTPacksRegistrators.h"
#include "game/packs/experience/bootstrap/VNTPackExperiencePresentationDependencyRegistrator.h"
#include "game/packs/experience/presentation/PackExperiencePresenter.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/PackOpen.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/UserPlayerMessages.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/VNTShopRegistrators.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Packs {
namespace {

using Lines = std::vector<std::string>;
using Ids = std::set<std::int64_t>;
using Orvex::Core::DependencyContainer;

// Notes each outcome the presenter reports, in order, so a test can compare the whole sequence.
// The completion callback is dropped and never run.
class RecordingOpenView final : public IPackOpenView {
 public:
  Lines heard;
  void DidLoadData(Players::UserPlayerViewModelPtr, std::vector<Orvex::Content::UserEntityReferenceViewModelPtr>) override {
    heard.push_back("loaded");
  }
  void SetCompletion(std::shared_ptr<std::function<void()>>) override {}
  void HandlePackAssigned() override { heard.push_back("closed"); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("failed"); }
};

// Copies just the id of an owned pack, and maps a list to nothing. It is handed only to the plain
// screen's presenter, which is built by hand below.
class OwnedPackMapper final : public Orvex::Content::IUserPackViewModelMapper {
 public:
  Orvex::Content::UserPackViewModelPtr MapSingle(const Orvex::Content::UserPackPtr& pack) override {
    auto model = std::make_shared<Orvex::Content::UserPackViewModel>();
    model->id = pack->id;
    return model;
  }
  std::vector<Orvex::Content::UserPackViewModelPtr> MapMany(const std::vector<Orvex::Content::UserPackPtr>&) override { return {}; }
};

// Ignores every call, so runs of the experience screen are judged by the client's lists, the
// announcements and the server's state alone.
class RecordingExperienceView final : public IPackExperienceView {
 public:
  void DidChangeState(PackExperienceState) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

// Both message types go into one list, which lets a test check their order relative to each other:
// cards first, then the opened pack.
class Announcements final : public Orvex::Core::ISubscriber<Players::UserPlayerCreatedMessage>,
                            public Orvex::Core::ISubscriber<Orvex::Content::UserPackOpenedMessage> {
 public:
  Lines heard;
  void OnMessage(const Players::UserPlayerCreatedMessage& m) override { heard.push_back("card " + std::to_string(m.userPlayer->id)); }
  void OnMessage(const Orvex::Content::UserPackOpenedMessage& m) override { heard.push_back("opened " + std::to_string(m.pack->id)); }
};

// Which screen runs the open: the plain pack screen or the pack experience.
enum class Screen { Plain, Experience };

// Wires the real registrators to a local server, so an open travels through the actions, the cache
// and the bus as one path. The test parameter only decides which screen starts it.
class PackOpenFaultAtStandIn : public ::testing::TestWithParam<Screen> {
 protected:
  static constexpr std::int64_t kPack = 9201;  // content 700: cards 3061, 3062, 3063 and a coin stack
  // Holds the same id as kPack, so the two must change together or the dropped and scripted
  // answers would miss the request.
  static constexpr const char* kOpenPath = "api/v2/user/packs/9201/open";

  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    // The second pack, 9202, is never opened. It has to survive each scenario, which shows that
    // the lists were updated and not simply emptied.
    server.SetInventory("ready-player", R"({"nextId": 950, "packs": [{"id": 9201, "baseId": 700, "type": 1},
        {"id": 9202, "baseId": 80, "type": 1}]})");
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    // The container receives the fixture's own client, cache, bus and franchise, so the helpers
    // below look at the very objects the actions work on.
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
    VNTPacksDependencyRegistrator().Register(container);
    VNTPackExperiencePresentationDependencyRegistrator().Register(container);
    Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Players::VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Both the table and the action are resolved from the container, so this has to follow the
    // registrators above.
    Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(3, Get<Players::IPlayerAssignFromUserEntityReferenceAction>());
    // Runs the player map collection to its end before a screen is opened. If this assertion
    // fails, the test body is skipped, though TearDown still runs.
    ASSERT_TRUE(Await(Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(container)->HandleAsync())
                    .IsCompletedSuccessfully());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The franchise id comes from the account's own cards on the server, and the direct open later
    // sends this same id.
    current->id = ServerFranchise();
    franchise->SetCurrent(current);
    // Subscribed ahead of the baseline reads and not cleared after them, so the exact lists
    // expected later also require that those reads announce nothing.
    bus->Subscribe(announcements);
    // What the client shows before the open.
    ASSERT_TRUE(Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync()).IsCompletedSuccessfully());
    // Fills the cached card list. ClientCards only looks in the cache, so without this read it
    // would have nothing to show after a refused open.
    ASSERT_TRUE(Await(Get<Players::IUserPlayerGetAllAction>()->ProcessAsync()).IsCompletedSuccessfully());
    ASSERT_EQ(ClientPacks(), (Ids{9201, 9202}));
    cardsBefore = ServerCards();
    // Forgets the sign-in and baseline requests, so that Calls() starts with the open itself.
    server.ClearRecord();
  }
  // The default bus and the container are shared by the whole process. Without this, the next test
  // would find this test's subscriber and services still in place.
  void TearDown() override {
    bus->Unsubscribe(announcements.get());
    DependencyContainer::Instance().ClearAll();
  }

  template <class T>
  std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  // Pumps the engine until the task ends, since its continuations may need the engine's loop. A
  // task that never ends records a failure but is still returned, so callers check
  // IsCompletedSuccessfully before they read a result.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }

  // Opens kPack through the screen under test, as that screen is made, to its end.
  void OpenThroughScreen() {
    if (GetParam() == Screen::Plain) {
      // Built by hand so that OwnedPackMapper can be passed in; the other actions and mappers come
      // from the container. A new presenter for each call means a second open carries over nothing
      // from the first presenter.
      auto presenter = std::make_shared<PackOpenPresenter>(
          bus, Get<Players::IUserPlayerGetAllAction>(), Get<Orvex::Content::IUserPackOpenAction>(),
          Get<Orvex::Content::IUserPackGetAllAction>(), Get<Orvex::Content::IUserEntityReferenceViewModelMapper>(),
          std::make_shared<OwnedPackMapper>(), Get<Players::IUserPlayerViewModelMapper>(), franchise, Get<IPackOpenReadAgain>());
      presenter->Bind(openView);
      // The load is expected to succeed even when the open is lost or refused: the presenter tells
      // the view about the failure instead of faulting its task. 700 is the pack's content id and
      // kPack the owned copy.
      ASSERT_TRUE(Await(presenter->LoadDataAsync(700, kPack)).IsCompletedSuccessfully());
      presenter->Unbind();
      return;
    }
    auto presenter = Get<IPackExperiencePresenter>();
    presenter->Bind(experienceView);
    auto entity = std::make_shared<Orvex::Content::EntityReference>(Orvex::Content::EntityReference{700, "Pack700", 1, nullptr});
    // The two ids sit on different levels: the inner reference names content 700, and the outer
    // one names the owned pack 9201 that is to be opened.
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>(Orvex::Content::UserEntityReference{kPack, entity, nullptr});
    ASSERT_TRUE(Await(presenter->LoadDataAsync(reference)).IsCompletedSuccessfully());
    presenter->Unbind();
  }

  // Takes the franchise of the first card listed. A failed read or an account without cards gives
  // 0.
  std::int64_t ServerFranchise() {
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
    return read.IsCompletedSuccessfully() && !read.Result().empty() ? read.Result()[0]["franchiseId"].get<std::int64_t>() : 0;
  }
  // Asks the server directly through the client, past the cached list. This leaves a GET in the
  // server's record, so a test that checks Calls() has to clear the record afterwards. A failed
  // read gives an empty set.
  Ids ServerCards() {
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
    Ids ids;
    if (read.IsCompletedSuccessfully())
      for (const auto& card : read.Result()) ids.insert(card["id"].get<std::int64_t>());
    return ids;
  }
  Ids ServerPacks() {
    Ids ids;
    const nlohmann::json state = nlohmann::json::parse(server.Inventory("ready-player"));
    for (const auto& pack : state["packs"]) ids.insert(pack["id"].get<std::int64_t>());
    return ids;
  }
  // Keyed by currency, so it can be compared with ClientBalances whatever order either side lists
  // its balances in.
  std::map<std::int64_t, std::int64_t> ServerBalances() {
    std::map<std::int64_t, std::int64_t> amounts;
    const nlohmann::json state = nlohmann::json::parse(server.Economy("ready-player"));
    for (const auto& b : state["balances"])
      amounts[b["currencyId"].get<std::int64_t>()] = b["amount"].get<std::int64_t>();
    return amounts;
  }
  // The client's lists as it shows them: the cached ones (a read when none is cached).
  Ids ClientPacks() {
    auto read = Await(Get<Orvex::Content::IUserPackGetAllAction>()->ProcessAsync());
    Ids ids;
    if (read.IsCompletedSuccessfully() && read.Result())
      for (const auto& pack : *read.Result()) ids.insert(pack->id);
    return ids;
  }
  // Looks only in the cache and never triggers a read; with nothing cached the result is empty. It
  // returns a vector rather than a set so that a card listed twice stays visible.
  std::vector<std::int64_t> ClientCards() {
    auto cached = cache->TryGet<Players::SharedUserPlayerList>(Players::UserPlayerCachedDataSource::GetCacheKey());
    std::vector<std::int64_t> ids;
    if (cached && *cached)
      for (const auto& card : **cached) ids.push_back(card->id);
    return ids;
  }
  std::map<std::int64_t, std::int64_t> ClientBalances() {
    std::map<std::int64_t, std::int64_t> amounts;
    auto read = Await(Get<Orvex::Economy::IBalanceGetAllAction>()->ProcessAsync());
    if (read.IsCompletedSuccessfully() && read.Result())
      for (const auto& b : *read.Result()) amounts[b->currencyId] = b->amount;
    return amounts;
  }
  // Token requests are left out because they belong to signing in, not to the open. Each remaining
  // line reads like "PUT api/v2/user/packs/9201/open".
  Lines Calls() const {
    Lines lines;
    for (const auto& r : server.Requests())
      if (r.path != "api/token") lines.push_back(r.method + " " + r.path);
    return lines;
  }

  // Members are destroyed in reverse order, so the fixture lets go of its client before the server
  // goes, and the engine outlasts both.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<RecordingOpenView> openView = std::make_shared<RecordingOpenView>();
  std::shared_ptr<RecordingExperienceView> experienceView = std::make_shared<RecordingExperienceView>();
  std::shared_ptr<Announcements> announcements = std::make_shared<Announcements>();
  Ids cardsBefore;
};

TEST_P(PackOpenFaultAtStandIn, ALostOpenShowsWhatTheServerHoldsAndTheSecondOpenGrantsNothing) {
  // Has to be in place before the screen runs, since the screen sends the open as part of its
  // load.
  server.DropAnswers("PUT", kOpenPath);
  OpenThroughScreen();

  EXPECT_EQ(ServerPacks(), (Ids{9202})) << "the stand-in opened the pack before the connection went";
  const Ids cardsAfter = ServerCards();
  Ids granted;
  // The algorithm needs sorted ranges, which std::set provides. What remains are the ids present
  // only after the open, one for each of the three cards in the pack; the coin stack shows up in
  // the balances instead.
  std::set_difference(cardsAfter.begin(), cardsAfter.end(), cardsBefore.begin(), cardsBefore.end(), std::inserter(granted, granted.end()));
  ASSERT_EQ(granted.size(), 3u);
  // Drops the open's own calls and the GET made by ServerCards. From here on, a client list that
  // was missing from the cache would have to be fetched and would appear in Calls().
  server.ClearRecord();
  EXPECT_EQ(ClientPacks(), ServerPacks()) << "the pack is no longer on show";
  // Compared twice on purpose: turning the list into a set hides repeats, and the size then
  // reveals them. A card added both by the open and by the read would keep the sets equal but make
  // the list longer.
  const auto shown = ClientCards();
  EXPECT_EQ(Ids(shown.begin(), shown.end()), cardsAfter) << "the client's cards are the server's";
  EXPECT_EQ(shown.size(), cardsAfter.size()) << "each card shown once";
  EXPECT_EQ(ClientBalances(), ServerBalances());
  EXPECT_EQ(Calls(), Lines{}) << "all of it read again before the screen ended, none of it guessed";
  // Walking the sorted set puts the card lines in ascending id order, so the cards must be
  // announced in that order, and the pack only after the last of them.
  Lines expected;
  for (auto id : granted) expected.push_back("card " + std::to_string(id));
  expected.push_back("opened 9201");
  EXPECT_EQ(announcements->heard, expected);
  if (GetParam() == Screen::Plain) {
    // The plain screen reports the failure and then closes. "loaded" must not appear, even though
    // the cards did arrive through the second read.
    EXPECT_EQ(openView->heard, (Lines{"failed", "closed"}));
  }

  // Again: the screen finds no such pack (nothing sent), and a direct open is refused by the server.
  announcements->heard.clear();
  OpenThroughScreen();
  // Goes past the screen's own lookup of the pack and calls the open action itself. Comparing the
  // server's cards afterwards shows that this attempt granted nothing either.
  auto direct = Await(Get<Orvex::Content::IUserPackOpenAction>()->ProcessAsync({franchise->current()->id, kPack}));
  EXPECT_TRUE(direct.IsFaulted());
  EXPECT_EQ(ServerCards(), cardsAfter) << "nothing granted twice";
  const auto shownAgain = ClientCards();
  EXPECT_EQ(Ids(shownAgain.begin(), shownAgain.end()), cardsAfter);
  EXPECT_EQ(shownAgain.size(), cardsAfter.size());
  EXPECT_EQ(ClientPacks(), (Ids{9202}));
  EXPECT_EQ(announcements->heard, Lines{});
}

TEST_P(PackOpenFaultAtStandIn, AnOpenTheServerRefusedReadsNothingAgain) {
  // The scripted 500 is given once and takes the place of the real open, so the pack stays on the
  // server and no card is granted.
  server.Script("PUT", kOpenPath, Tools::ScriptedAnswer{.status = 500, .body = "{}", .times = 1});
  OpenThroughScreen();
  // Copied before ClientPacks is called below, because that helper may send a GET of its own when
  // no list is cached.
  const Lines calls = Calls();
  // Exactly one PUT also means that the client does not send the open again by itself after a 500.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "PUT " + std::string(kOpenPath)), 1);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("GET"); }), 0)
      << "a refusal is known: nothing is read again";
  // The refused pack stays on show next to the untouched one, so the client did not remove it
  // ahead of the server's answer.
  EXPECT_EQ(ClientPacks(), (Ids{9201, 9202}));
  EXPECT_EQ(announcements->heard, Lines{});
}

// Runs every test of the fixture once per screen. The lambda supplies the name suffix, which must
// be unique and limited to letters, digits and underscores, so a failure reads "Plain" or
// "Experience" instead of an index.
INSTANTIATE_TEST_SUITE_P(BothScreens, PackOpenFaultAtStandIn, ::testing::Values(Screen::Plain, Screen::Experience),
                         [](const auto& info) { return info.param == Screen::Plain ? "Plain" : "Experience"; });

}  // namespace
}  // namespace VNT::Packs
