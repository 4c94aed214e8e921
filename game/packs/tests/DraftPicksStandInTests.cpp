// The draft against the stand-in: two owned draft packs of three player options each, played round
// by round by the application's actions and mappers, ending in the route to the plain assign step;
// and the ways a draft ends early (a pack that cannot open, an option no card has, failing reads).
// First, the option mapping on its own: what record a player option is compared as.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/storage/InMemoryCache.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/economy/bootstrap/OrvexEconomyRegistrators.h"
#include "game/content/VNTContentRegistrators.h"
#include "game/packs/PackAssignFromUserEntityReferenceAction.h"
#include "game/packs/bootstrap/VNTPacksRegistrators.h"
#include "game/packs/experience/tests/PackRouteRecording.h"
#include "game/packs/presentation/DraftPicks.h"
#include "game/packs/presentation/DraftScreen.h"
#include "game/players/bootstrap/PlayersModule.h"
#include "game/players/bootstrap/VNTPlayersPresentationRegistrators.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/shop/EntityPresentation.h"
#include "game/shop/VNTShopRegistrators.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/tests/StandInSignIn.h"
#include "tools/standin/StandInServer.h"

namespace VNT::Packs {
namespace {

using namespace Testing;
using Lines = std::vector<std::string>;
using Orvex::Core::DependencyContainer;
using Position = Players::Player::Position;

// Records the owned-player record each option is compared as, and answers with a view model of it.
class RecordingUserPlayerMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  // Copies rather than pointers are kept, so a check sees the record as it stood at the call, even
  // if the caller changes or reuses the object afterwards.
  std::vector<Players::UserPlayer> records;
  // Borrowed and compared by address alone; it is never dereferenced here, so an empty map serves
  // as well as a filled one.
  const Players::UserPlayersByPosition* comparedWith = nullptr;
  // This is the one overload that records. The other three answer null or an empty list, so a
  // player option sent through one of them leaves records empty and fails the size check in the
  // test.
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition* allPlayers) override {
    records.push_back(*player);
    comparedWith = allPlayers;
    auto model = std::make_shared<Players::UserPlayerViewModel>(player->location, false);
    model->id = player->id;
    return model;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override {
    return {};
  }
};

// Runs the option mapper without a server: a small card list, an empty set of owned players and
// one option per row. The recording mapper then shows which owned-player record was built from the
// option and its card.
TEST(DraftOptionMapping, APlayerOptionIsAnUnownedCardWithTheOptionsBehaviourAndOtherOptionsHaveNoPlayer) {
  auto userPlayers = std::make_shared<RecordingUserPlayerMapper>();
  DraftPickOptionViewModelMapper mapper(userPlayers);
  auto option = [](std::int64_t id, Orvex::Content::VNTEntityType type, std::int64_t entityId, std::int64_t behaviourId) {
    auto reference = std::make_shared<Orvex::Content::UserEntityReference>();
    reference->id = id;
    reference->entity = std::make_shared<Orvex::Content::EntityReference>();
    reference->entity->id = entityId;
    reference->entity->typeId = static_cast<std::int32_t>(type);
    // A zero behaviourId leaves the pointer null instead of attaching a behaviour with id 0. The
    // row for card 3014 relies on this: its reference has no behaviour, and the record is still
    // expected to say behaviourId 0.
    if (behaviourId) {
      reference->behaviour = std::make_shared<Orvex::Content::Behaviour>();
      reference->behaviour->id = behaviourId;
    }
    return reference;
  };
  Players::PlayerList cards;
  // The id 3008 is used again by the coin stack and item rows below. Those options share an id
  // with a real card and must still map to no player, which proves that the entity type decides
  // and not a matching id.
  for (std::int64_t id : {3008, 3011, 3014}) {
    auto card = std::make_shared<Players::Player>();
    card->id = id;
    card->position = Position::WR;
    card->ratings = {80, 0, 0, 0};
    cards.push_back(card);
  }
  // Left empty on purpose of identity: the test checks that this very object reaches the player
  // mapper, not what it holds.
  const Players::UserPlayersByPosition owned;
  struct Row {
    const char* what;
    Orvex::Content::VNTEntityType type;
    std::int64_t entityId, behaviourId;
    bool player;
  };
  // Two rows expect a player and four do not. Among the four, 3008 is also a card's id while 12
  // and 42 are not, so both the matching and the missing id are covered for options that are no
  // players.
  const std::vector<Row> rows = {
      {"a player with the option's own behaviour", Orvex::Content::VNTEntityType::Player, 3011, 1, true},
      {"a player without a behaviour", Orvex::Content::VNTEntityType::Player, 3014, 0, true},
      {"a coin stack", Orvex::Content::VNTEntityType::CoinStack, 3008, 7, false},
      {"an item", Orvex::Content::VNTEntityType::Item, 3008, 0, false},
      // Mended: a ticket or a logo, whose ids no player card has, failed the whole round.
      {"a consumable no card shares the id of", Orvex::Content::VNTEntityType::Consumable, 12, 0, false},
      {"a collectible no card shares the id of", Orvex::Content::VNTEntityType::Collectible, 42, 0, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    // The recording mapper is shared by the rows. Without the clear, the second player row would
    // find two records where exactly one is expected.
    userPlayers->records.clear();
    // The reference id 950 differs from the entity ids in the table, so the optionId check below
    // can only pass if the id is taken from the reference and not from the entity.
    const auto mapped = mapper.MapMany({option(950, row.type, row.entityId, row.behaviourId)}, cards, owned);
    ASSERT_EQ(mapped.size(), 1u);
    EXPECT_EQ(mapped[0]->optionId, 950);
    if (!row.player) {
      EXPECT_EQ(mapped[0]->userPlayer, nullptr);
      EXPECT_TRUE(userPlayers->records.empty()) << "nothing to compare";
      // A row without a player has no record, so the checks below, which read records[0], must not
      // be reached.
      continue;
    }
    // Fatal on purpose of the next line: indexing an empty vector would be undefined behaviour.
    ASSERT_EQ(userPlayers->records.size(), 1u);
    const auto& record = userPlayers->records[0];
    EXPECT_EQ(record.id, row.entityId) << "the card's id";
    EXPECT_EQ(record.baseId, row.entityId);
    EXPECT_EQ(record.franchiseId, 0);
    EXPECT_EQ(record.behaviourId, row.behaviourId);
    EXPECT_EQ(record.location, Players::UserPlayer::Location::Unassigned);
    // The time comes from a clock, so the check asks for a positive value instead of an exact one.
    EXPECT_GT(record.acquiredTimestamp, 0) << "acquired now";
    EXPECT_EQ(userPlayers->comparedWith, &owned) << "compared with the owned players";
    ASSERT_TRUE(mapped[0]->userPlayer);
    EXPECT_EQ(mapped[0]->userPlayer->id, row.entityId);
  }
  // Card 4000 is not in the list of three. A missing card is an error for a player option, whereas
  // the consumable with id 12 also has no card and maps quietly to an option without a player.
  EXPECT_THROW(mapper.MapMany({option(951, Orvex::Content::VNTEntityType::Player, 4000, 0)}, cards, owned), std::exception)
      << "an option no card has fails the mapping";
}

// Turns the presenter's calls into lines of text, so a test can compare a whole sequence at once
// and notice a call that is missing, repeated or out of order. The latest options and roster are
// kept for closer checks.
class RecordingDraftView final : public Orvex::Presentation::UIViewController::View, public IDraftView {
 public:
  Lines heard;
  // Replaced whenever a round loads. A test that needs an option after the next round has to copy
  // its pointer first, as the two-round test does with its first pick.
  DraftPickOptionViewModelList options;
  DraftRoster roster;
  void DidLoadRound(std::int32_t round, std::int32_t rounds, DraftPickOptionViewModelList models) override {
    // The round number is written as it arrives, counted from zero, so the first of two reads
    // "round 0 of 2". The line has to be built before the move below, because it reads the size of
    // models.
    heard.push_back("round " + std::to_string(round) + " of " + std::to_string(rounds) + ": " + std::to_string(models.size()) + " options");
    options = std::move(models);
  }
  void DidLoadRoster(DraftRoster value) override {
    heard.push_back("roster");
    roster = std::move(value);
  }
  void DidDraftPick() override { heard.push_back("picked"); }
  void DidFailToDraftPick() override { heard.push_back("pick failed"); }
  void DidLoadNoData() override { heard.push_back("no data"); }
  void DidFailToLoadData() override { heard.push_back("load failed"); }
};

// The price rows read after the last round, refused.
class FailingPrices final : public Orvex::Content::IBaseQuickSellPriceGetAllAction {
 public:
  // The refusal is carried by an already failed task rather than thrown from the call, so it
  // surfaces where the task is awaited, as a failed request would.
  Engine::Task<Orvex::Content::BaseQuickSellPriceList> ProcessAsync() override {
    return Engine::Task<Orvex::Content::BaseQuickSellPriceList>::FromException(Engine::InvalidOperationException("refused"));
  }
};

// Runs the real presenter, actions and mappers against a local server, and replaces just the two
// ends: the view and the router are recorders. SetUp signs in, fills the global container, then
// builds the presenter from it, so the presenter must come after the registrations.
class DraftAtStandIn : public ::testing::Test {
 protected:
  void SetUp() override {
    server.AddAccount("ready-player", "pw");
    server.Start();
    // Packs 9101 and 9102 have the same base, 13, and give the rounds of three players. Pack 9103
    // has base 78 and gives the mixed round of one player and two other options. The tests refer
    // to the packs by these ids.
    server.SetInventory("ready-player",
                        R"({"nextId": 950, "packs": [{"id": 9101, "baseId": 13, "type": 2}, {"id": 9102, "baseId": 13, "type": 2},
                            {"id": 9103, "baseId": 78, "type": 2}]})");
    client = Account::Testing::SignInAtStandIn(engine, server.BaseUrl(), "ready-player", "pw");
    auto& container = DependencyContainer::Instance();
    // The objects the fixture holds itself are registered as they are. Whatever is resolved from
    // the container therefore works on the same client, cache, bus and franchise that the tests
    // look at.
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
    Orvex::Economy::OrvexEconomyScriptableActionHandlerRegistrator().RegisterHandlers(container);
    Players::VNTPlayersScriptableActionHandlerRegistrator().RegisterHandlers(container);
    // Entity type id 3 is the one the scripted answer further down gives its player. This entry
    // names the action that assigns such a reference, the step by which a picked player becomes an
    // owned card.
    Get<Orvex::Content::UserEntityReferenceAssignTable>()->AddAction(3, Get<Players::IPlayerAssignFromUserEntityReferenceAction>());
    // The map action resolves what it needs from the container, so it runs after the
    // registrations. If this assertion fails, googletest skips the test body but still runs
    // TearDown, which touches just the router, the bus and the container.
    ASSERT_TRUE(Await(Orvex::Actions::Constructor::Invoke<Players::PlayerViewModelCollectionMapAction>(container)->HandleAsync())
                    .IsCompletedSuccessfully());
    const auto cards = ServerCards();
    // The next lines dereference cards.begin(), which is invalid on an empty map. ServerCards()
    // also returns an empty map when its read fails, so that case stops here too.
    ASSERT_FALSE(cards.empty());
    auto current = std::make_shared<Account::FranchiseViewModel>();
    // The franchise id is taken from a card the server reports, the one with the lowest id since
    // the map is ordered, so it agrees with the server's data without being written out here.
    current->id = cards.begin()->second["franchiseId"].get<std::int64_t>();
    franchise->SetCurrent(current);

    presenter = MakePresenter();
    presenter->Bind(view);
    screen->shown = Engine::GameObject::Create("Draft")->AddComponent<DraftView>();
    // The key is the screen name that shows up again in the recorded line "remove IDraftView,
    // animated".
    router->screens = {{"IDraftView", screen}};
    bus->Subscribe(router);
    // Sign-in, the map action and the card read above have already sent requests. Dropping them
    // here means that PutPaths() starts from the test's own traffic.
    server.ClearRecord();
  }
  void TearDown() override {
    // The bus is the default one, not an object made for this fixture, so a router left subscribed
    // would still be listening during later tests.
    bus->Unsubscribe(router.get());
    // The container is a process-wide instance. Clearing it keeps the next test from resolving
    // this fixture's client or franchise.
    DependencyContainer::Instance().ClearAll();
  }

  // Wires the presenter by hand from container parts, so one part can be swapped: a null argument
  // takes the registered price action, anything else replaces it. Presenters made here share the
  // fixture's bus and franchise, but each gets its own option mapper.
  std::shared_ptr<DraftPresenter> MakePresenter(std::shared_ptr<Orvex::Content::IBaseQuickSellPriceGetAllAction> prices = nullptr) {
    return std::make_shared<DraftPresenter>(
        Get<Orvex::Content::IUserPackOpenAction>(), Get<IDraftPickOptionPickAction>(), bus,
        std::make_shared<DraftPickOptionViewModelMapper>(Get<Players::IUserPlayerViewModelMapper>()),
        Get<Orvex::Content::IUserEntityReferenceViewModelMapper>(), Get<Players::IUserPlayerViewModelMapper>(),
        Get<Players::IUserPlayerGetAllWithContentAction>(), prices ? prices : Get<Orvex::Content::IBaseQuickSellPriceGetAllAction>(),
        Get<Players::IPlayerGetAllAction>(), franchise);
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return DependencyContainer::Instance().Resolve<T>();
  }
  // Pumps the engine until the task is done and hands the task back without unwrapping it, so the
  // caller decides whether success is required. A task that never finishes is reported as a
  // non-fatal failure and returned incomplete.
  template <class T>
  Engine::Task<T> Await(Engine::Task<T> task) {
    EXPECT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); })) << "the task never completed";
    return task;
  }
  // Asks the server directly instead of trusting what the presenter or view holds, and keys the
  // cards by id. A failed read yields an empty map. Dumping and parsing again turns the ordered
  // JSON of the answer into the plain JSON type stored here.
  std::map<std::int64_t, nlohmann::json> ServerCards() {
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v3/user/players"));
    std::map<std::int64_t, nlohmann::json> cards;
    if (read.IsCompletedSuccessfully())
      for (const auto& card : read.Result()) cards[card["id"].get<std::int64_t>()] = nlohmann::json::parse(card.dump());
    return cards;
  }
  // The view models carry an id and nothing else, which is all the tests set for a pack that is to
  // be opened.
  static std::vector<Orvex::Content::UserPackViewModelPtr> Packs(std::initializer_list<std::int64_t> ids) {
    std::vector<Orvex::Content::UserPackViewModelPtr> packs;
    for (auto id : ids) {
      auto pack = std::make_shared<Orvex::Content::UserPackViewModel>();
      pack->id = id;
      packs.push_back(pack);
    }
    return packs;
  }
  // Plays the part of the opener's completion. Counting, instead of setting a flag, lets a test
  // tell a completion that ran once from one that ran twice. The function captures the fixture, so
  // it must not outlive the test.
  IDraftPresenter::Completion Counter() {
    return std::make_shared<std::function<void()>>([this] { ++completed; });
  }
  // Keeps the PUT requests since the last ClearRecord() and leaves out reads, so the expected
  // lists name just the opens and picks and do not depend on how many GET requests a load makes.
  Lines PutPaths() const {
    Lines paths;
    for (const auto& request : server.Requests())
      if (request.method == "PUT") paths.push_back(request.path);
    return paths;
  }
  // A failed read gives an empty set, which cannot equal any of the non-empty sets the tests
  // expect, so it does not pass unnoticed.
  std::set<std::int64_t> OwnedPacks() {
    auto read = Await(client->GetAsync<nlohmann::ordered_json>("api/v2/user/packs"));
    std::set<std::int64_t> ids;
    if (read.IsCompletedSuccessfully())
      for (const auto& pack : read.Result()) ids.insert(pack["id"].get<std::int64_t>());
    return ids;
  }

  // Members are destroyed in reverse order of declaration. Being first, the engine outlives the
  // server, the client, the presenter and the view below it.
  Engine::Testing::EngineHarness engine;
  Tools::StandInServer server{{"vnt-test", "test-secret"}};
  std::shared_ptr<Orvex::Core::ApiClient> client;
  std::shared_ptr<Orvex::Core::InMemoryCache> cache = std::make_shared<Orvex::Core::InMemoryCache>();
  std::shared_ptr<Orvex::Core::IMessageBus> bus = Orvex::Core::MessageBus::Default();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<DraftPresenter> presenter;
  std::shared_ptr<RecordingDraftView> view = std::make_shared<RecordingDraftView>();
  std::shared_ptr<ViewScreen> screen = std::make_shared<ViewScreen>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  int completed = 0;
};

// Follows one draft from start to finish: load and open the first pack, pick, open the second
// pack, pick, then route to the assign step. The record is cleared between steps so that each list
// of PUT paths belongs to one step.
TEST_F(DraftAtStandIn, TwoRoundsPickOnePlayerEachAndHandThePicksToTheAssignStep) {
  ASSERT_TRUE(Await(presenter->LoadDataAsync(Packs({9101, 9102}), Counter())).IsCompletedSuccessfully());
  ASSERT_EQ(view->heard, (Lines{"roster", "round 0 of 2: 3 options"}));
  // Loading opens the first pack alone. Pack 9102 stays closed until NextRoundAsync() reaches it,
  // so a draft that ends early does not use up later packs.
  EXPECT_EQ(PutPaths(), (Lines{"api/v2/user/packs/9101/open"}));

  // The roster: positions by their sort key, each best first.
  std::vector<std::int32_t> sortKeys;
  // The keys are collected in the order the roster iterates, so the is_sorted check below tests
  // the order the view would show and not just the set of positions.
  for (const auto& [position, players] : view->roster) {
    sortKeys.push_back(Players::Player::defaultSorter(position));
    // Starting at 1 compares each player with the one before; a position with one player or none
    // has nothing to compare and passes.
    for (std::size_t i = 1; i < players.size(); ++i) {
      EXPECT_GE(players[i - 1]->primaryRating(), players[i]->primaryRating()) << "rating descending within a position";
    }
    for (const auto& player : players) EXPECT_EQ(player->location, Players::UserPlayer::Location::Roster);
  }
  EXPECT_TRUE(std::is_sorted(sortKeys.begin(), sortKeys.end()));

  // Options are unowned cards compared with the owned players.
  ASSERT_EQ(view->options.size(), 3u);
  for (const auto& option : view->options) {
    ASSERT_TRUE(option->userPlayer);
    EXPECT_EQ(option->userPlayer->location, Players::UserPlayer::Location::Unassigned);
    EXPECT_EQ(option->userPlayer->franchiseId, 0);
  }
  // The pointer is copied now because the next round replaces view->options. This round picks
  // index 1 and the next picks index 0, so a pick that ignored the given id and used a fixed slot
  // would be noticed.
  const auto firstPick = view->options[1];
  server.ClearRecord();
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(firstPick->optionId)).IsCompletedSuccessfully());
  EXPECT_EQ(view->heard.back(), "picked");
  EXPECT_EQ(PutPaths(), (Lines{"api/v2/user/packs/pickoptions/" + std::to_string(firstPick->optionId)}));
  const auto cardsAfterPick = ServerCards();
  // The match is on baseId, which names the content card. An option's own id is that content
  // card's id, while an owned card carries both an id and a baseId.
  EXPECT_TRUE(std::any_of(cardsAfterPick.begin(), cardsAfterPick.end(),
                          [&](const auto& card) { return card.second["baseId"].template get<std::int64_t>() == firstPick->userPlayer->baseId; }))
      << "the pick's one reference was assigned: the card is owned now";

  server.ClearRecord();
  ASSERT_TRUE(Await(presenter->NextRoundAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(view->heard.back(), "round 1 of 2: 3 options");
  EXPECT_EQ(PutPaths(), (Lines{"api/v2/user/packs/9102/open"}));
  const auto secondPick = view->options[0];
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(secondPick->optionId)).IsCompletedSuccessfully());
  // The last pick alone does not leave the draft. The route follows from the next
  // NextRoundAsync(), once no pack is left to open.
  EXPECT_TRUE(router->heard.empty());

  // Both packs are used, so this call opens nothing; it does the final reads and sends the picks
  // on to the assign step.
  ASSERT_TRUE(Await(presenter->NextRoundAsync()).IsCompletedSuccessfully());
  ASSERT_EQ(router->heard, (Lines{"route IPackAssignView {entities, onComplete}"})) << "no productId";
  // A missing or differently typed parameter falls back to nullptr, which the assertion below
  // turns into a failure instead of a crash.
  auto entities = Orvex::Core::ValueOr<Orvex::Content::UserEntityReferenceViewModelList>(router->parameters[0], "entities", nullptr);
  ASSERT_TRUE(entities);
  ASSERT_EQ(entities->size(), 2u);
  EXPECT_EQ((*entities)[0]->id, firstPick->optionId) << "in pick order";
  EXPECT_EQ((*entities)[1]->id, secondPick->optionId);
  // Routing does not complete the opener. The draft hands the completion on as "onComplete", and
  // it must wait until the assign step calls it.
  EXPECT_EQ(completed, 0);

  // The routed completion is a wrapper, not the opener's own: running it first removes the draft
  // and then calls the one given to LoadDataAsync(), which raises completed from 0 to 1.
  auto onComplete = Orvex::Core::ValueOr<IDraftPresenter::Completion>(router->parameters[0], "onComplete", nullptr);
  ASSERT_TRUE(onComplete && *onComplete);
  (*onComplete)();
  EXPECT_EQ(router->heard.back(), "remove IDraftView, animated");
  EXPECT_EQ(completed, 1) << "the opener's completion runs after the draft is removed";
}

// Mended: a draft whose round cannot load had no cards and no way on, and the opener waited.
TEST_F(DraftAtStandIn, ARoundThatCannotLoadRemovesTheDraftAndCompletesTheOpener) {
  struct Case {
    const char* what;
    // The failing pack comes first and a good one, 9101, second. A draft that skipped ahead after
    // the failure would open 9101 and so lose it from the owned set.
    std::vector<std::int64_t> packs;
    std::set<std::int64_t> stillOwned;
  };
  const std::vector<Case> cases = {
      {"a pack the server does not know", {4444, 9101}, {9101, 9102, 9103}},
      {"a player option no content card has", {9103, 9101}, {9101, 9102, 9103}},
  };
  // The mixed pack's open answers (scripted, so the stand-in keeps the pack) a player no card has,
  // beside a ticket.
  server.Script("PUT", "api/v2/user/packs/9103/open",
                {.body = R"([{"id": 960, "entity": {"id": 4000, "name": "Player4000", "typeId": 3}, "behaviour": null},
                             {"id": 961, "entity": {"id": 12, "name": "DuelTicket", "typeId": 15}, "behaviour": null}])"});
  // View and router are shared by the cases, so their lines and the counter are reset here;
  // otherwise the second case would also see the lines of the first.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view->heard.clear();
    router->heard.clear();
    completed = 0;
    auto packs = std::vector<Orvex::Content::UserPackViewModelPtr>{};
    // Packs() takes an initializer list, which cannot be made from a vector at run time, so the
    // ids are passed one by one.
    for (auto id : c.packs) packs.push_back(Packs({id}).front());
    // A new presenter per case starts without a round index or picks from the case before. The
    // fixture's own presenter is never loaded in this test.
    auto fresh = MakePresenter();
    fresh->Bind(view);
    // The load counts as successful even though its round failed: the failure reaches the view and
    // the router, not the awaiting caller.
    ASSERT_TRUE(Await(fresh->LoadDataAsync(packs, Counter())).IsCompletedSuccessfully());
    // The roster is delivered before the pack is opened, so it is heard even in a failing draft,
    // while no round line follows.
    EXPECT_EQ(view->heard, (Lines{"roster", "load failed"}));
    EXPECT_EQ(router->heard, (Lines{"remove IDraftView, animated"}));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(OwnedPacks(), c.stillOwned) << "the packs after the failed one stay owned";
    // Releases the shared view before the next case binds another presenter to it.
    fresh->Unbind();
  }
}

// Mended: the data set's draft pack offers a player beside a ticket and a logo; the ticket and the
// logo had no player card, so the round failed after the pack was opened and nothing was granted.
// Now every option is a card, and the picked ticket is granted to its owner.
TEST_F(DraftAtStandIn, OptionsOtherThanPlayersAreOfferedAndPickedBesideThePlayer) {
  ASSERT_TRUE(Await(presenter->LoadDataAsync(Packs({9103}), Counter())).IsCompletedSuccessfully());
  ASSERT_EQ(view->heard, (Lines{"roster", "round 0 of 1: 3 options"}));
  ASSERT_EQ(view->options.size(), 3u);
  // Fatal because the next line dereferences the player. The order of the options matters in this
  // test: index 0 is the player, and index 1, picked below, is the ticket.
  ASSERT_TRUE(view->options[0]->userPlayer) << "the player option shows its card";
  EXPECT_EQ(view->options[0]->userPlayer->baseId, 3002);
  EXPECT_EQ(view->options[1]->userPlayer, nullptr);
  EXPECT_EQ(view->options[2]->userPlayer, nullptr);
  server.ClearRecord();
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(view->options[1]->optionId)).IsCompletedSuccessfully());
  EXPECT_EQ(view->heard.back(), "picked");
  EXPECT_EQ(PutPaths(), (Lines{"api/v2/user/packs/pickoptions/" + std::to_string(view->options[1]->optionId)}));
  // Reads the consumables from the server after the pick. The granted unit keeps the id of the
  // option, so it can be found by optionId.
  const auto consumables = Await(client->GetAsync<nlohmann::ordered_json>("api/v2/user/consumables"));
  ASSERT_TRUE(consumables.IsCompletedSuccessfully());
  // begin() and end() must come from the same container, which this named local guarantees.
  const auto owned = consumables.Result();
  EXPECT_TRUE(std::any_of(owned.begin(), owned.end(),
                          [&](const auto& unit) { return unit["id"].template get<std::int64_t>() == view->options[1]->optionId; }))
      << "the picked ticket is owned";
  // Pack 9103 is gone because this open was really carried out. In the failing test above the same
  // pack stays owned, since the scripted answer leaves the inventory alone.
  EXPECT_EQ(OwnedPacks(), (std::set<std::int64_t>{9101, 9102}));
}

// Mended: the draft was removed without running the opener's completion when the final reads failed.
TEST_F(DraftAtStandIn, FailingFinalReadsRemoveTheDraftAndStillCompleteTheOpener) {
  // The presenter from SetUp lets go of the view first, so that just the new one, whose price read
  // fails, reports to it. Opening and picking still use the working actions; the failure waits for
  // the final reads.
  presenter->Unbind();
  presenter = MakePresenter(std::make_shared<FailingPrices>());
  presenter->Bind(view);
  // With a single pack the first NextRoundAsync() is already past the last round and goes straight
  // to the final reads.
  ASSERT_TRUE(Await(presenter->LoadDataAsync(Packs({9101}), Counter())).IsCompletedSuccessfully());
  ASSERT_EQ(view->options.size(), 3u);
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(view->options[2]->optionId)).IsCompletedSuccessfully());
  ASSERT_TRUE(Await(presenter->NextRoundAsync()).IsCompletedSuccessfully());
  EXPECT_EQ(router->heard, (Lines{"remove IDraftView, animated"})) << "no assign step";
  EXPECT_EQ(completed, 1);
}

TEST_F(DraftAtStandIn, AFailedPickKeepsTheRoundAndReportsIt) {
  ASSERT_TRUE(Await(presenter->LoadDataAsync(Packs({9101}), Counter())).IsCompletedSuccessfully());
  // No option has this id. The call still completes successfully, and the refusal is heard through
  // the view as "pick failed".
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(123456)).IsCompletedSuccessfully());
  EXPECT_EQ(view->heard.back(), "pick failed");
  // A failed pick must leave the presenter as it was: nothing in the list of picks and the index
  // still 0. That is what lets the valid pick below succeed in the same round.
  EXPECT_TRUE(presenter->pickedPlayers().empty());
  EXPECT_EQ(presenter->currentItemIndex(), 0);
  ASSERT_TRUE(Await(presenter->DraftPlayerAsync(view->options[0]->optionId)).IsCompletedSuccessfully());
  EXPECT_EQ(view->heard.back(), "picked") << "another try of the same round";
}

}  // namespace
}  // namespace VNT::Packs
