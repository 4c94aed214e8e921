// The roster screens' presenters over scripted actions and a table-driven mapper, and the share
// screen's view and position blocks on real engine objects with the recording share sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FakeShareSheet.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/screens/roster/RosterContextViewController.h"
#include "game/players/screens/roster/RosterPresenters.h"
#include "game/players/screens/share/RosterShare.h"

namespace VNT::Players {
namespace {

using Position = Player::Position;
using Location = UserPlayer::Location;
using Names = std::vector<std::string>;

// A content card of the tests: its position, overall rating and picture.
struct Card {
  // Position and rating are the only content facts the presenters' grouping and sorting are tested
  // on here.
  Position position;
  std::int32_t rating;
};

// Maps owned players by a table of content cards keyed by baseId; records each comparison list.
class TableMapper final : public IUserPlayerViewModelMapper {
 public:
  // Each fixture fills this table in its constructor, and a card number means something different
  // in each: baseId 1 is a receiver for the roster tests and a quarterback for the share tests.
  std::map<std::int64_t, Card> cards;
  // A copy of each comparison list given (none for none): the caller's list is its own local.
  std::vector<std::optional<UserPlayersByPosition>> comparisons;

  // Builds the view model from the owned player and looks its content up by baseId. The comparison
  // list is ignored here; only MapMany records it. A baseId with no table entry leaves content
  // null, so a test must list each card whose position or rating it relies on.
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition*) override {
    auto model = std::make_shared<UserPlayerViewModel>(player->location, true);
    model->id = player->id;
    model->baseId = player->baseId;
    if (auto found = cards.find(player->baseId); found != cards.end()) {
      auto content = std::make_shared<PlayerViewModel>();
      content->id = player->baseId;
      content->position = found->second.position;
      // The rating goes into the first of the four slots and the rest stay zero, so an expected
      // overall can be read straight from the table.
      content->ratings = {found->second.rating, 0, 0, 0};
      // The address ends in the baseId, which lets the share test tell from the requested
      // addresses which cards had their pictures asked for. Nothing is downloaded, because the
      // Pictures action only records the list.
      content->imageUrl = "http://127.0.0.1:1/img/" + std::to_string(player->baseId) + ".png";
      model->content = content;
    }
    return model;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players, const UserPlayersByPosition* all) override {
    // A null list is stored as nullopt, which keeps "no comparison" distinct from "an empty
    // comparison". One entry is added per call, so the size of comparisons also counts the mapping
    // passes.
    comparisons.push_back(all ? std::optional<UserPlayersByPosition>(*all) : std::nullopt);
    std::vector<UserPlayerViewModelPtr> models;
    // Input order is kept and null players are skipped, so any reordering seen in a view's log
    // comes from the presenter and not from the mapper.
    for (const auto& player : players)
      if (player) models.push_back(MapSingle(player, all));
    return models;
  }
  // The overloads for content players without an owner are stubs. A presenter that went through
  // them would get null or an empty list, and the expected ids would be missing from the log.
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
};

// Returns a task that has already failed instead of throwing from the call itself. The presenter
// therefore meets the error when it awaits the action, as it would with a failed request.
template <class T>
Engine::Task<T> Failed() {
  return Engine::Task<T>::FromException(Engine::InvalidOperationException("offline"));
}

// The scripted actions share one pattern: answer is what they return, asked keeps the arguments in
// call order, and fail switches the result to a failed task. Their tasks are already complete when
// returned, so a load runs to its end inside the LoadDataAsync call.
class ByFranchise final : public IUserPlayerGetAllByFranchiseAction {
 public:
  std::vector<std::int64_t> asked;
  UserPlayerList answer;
  bool fail = false;
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<UserPlayerList> ProcessAsync(std::int64_t franchiseId) override {
    // Recorded before the fail check, so a call that fails is still counted as asked.
    asked.push_back(franchiseId);
    return fail ? Failed<UserPlayerList>() : Engine::Task<UserPlayerList>::FromResult(answer);
  }
};

class AllOwned final : public IUserPlayerGetAllAction {
 public:
  UserPlayerList answer;
  Engine::Task<UserPlayerList> ProcessAsync() override { return Engine::Task<UserPlayerList>::FromResult(answer); }
};

class AllWithContent final : public IUserPlayerGetAllWithContentAction {
 public:
  UserPlayerWithContentList answer;
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override {
    return Engine::Task<UserPlayerWithContentList>::FromResult(answer);
  }
};

class LineupRead final : public Playbook::ILineupGetAction {
 public:
  std::vector<std::int64_t> asked;
  // Starts as an empty lineup, not null, so a test can fill positions through the pointer, and a
  // test that leaves it alone gets a lineup without entries.
  Playbook::LineupPtr answer = std::make_shared<Playbook::Lineup>();
  bool fail = false;
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Playbook::LineupPtr> ProcessAsync(std::int64_t franchiseId) override {
    asked.push_back(franchiseId);
    return fail ? Failed<Playbook::LineupPtr>() : Engine::Task<Playbook::LineupPtr>::FromResult(answer);
  }
};

// Limits come back whatever id is passed, and the id is not recorded; the franchise id is checked
// through LineupRead instead.
class LimitsRead final : public Playbook::IStartingLimitsGetByActiveFormationsAction {
 public:
  Playbook::StartingLimits answer;
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Playbook::StartingLimits> ProcessAsync(std::int64_t) override {
    return Engine::Task<Playbook::StartingLimits>::FromResult(answer);
  }
};

class Pictures final : public Orvex::Services::IRemoteTextureGetAllAction {
 public:
  // One inner list per call, so a test can tell a single batch of addresses from several separate
  // requests.
  std::vector<std::vector<std::string>> asked;
  bool fail = false;
  Engine::Task<bool> ValidateAsync(std::vector<std::string>) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Services::SpriteList> ProcessAsync(std::vector<std::string> urls) override {
    asked.push_back(urls);
    // Success yields an empty sprite list: the tests look at which pictures are requested, not at
    // what is drawn from them.
    return fail ? Failed<Orvex::Services::SpriteList>() : Engine::Task<Orvex::Services::SpriteList>::FromResult(Orvex::Services::SpriteList{});
  }
};

// Joins the owned ids with commas, for example "11,13", and gives an empty string for no players.
// The entries are dereferenced unchecked, so the list must hold no null.
std::string Ids(const std::vector<UserPlayerViewModelPtr>& players) {
  std::string text;
  for (const auto& player : players) text += (text.empty() ? "" : ",") + std::to_string(player->id);
  return text;
}

// Writes the groups in the roster's own iteration order as the position's number and its ids, for
// example "1:[12] 3:[11,13]". Display order and order within a group are thus checked by one
// string comparison. In the expected strings 1 is QB, 3 is WR and 11 is DT.
std::string Grouped(const RosterByPosition& roster) {
  std::string text;
  for (const auto& [position, players] : roster)
    text += (text.empty() ? "" : " ") + std::to_string(static_cast<int>(position)) + ":[" + Ids(players) + "]";
  return text;
}

// The view logs turn each callback into one line of text, so comparing the whole log also proves
// that no further callback arrived.
class RosterViewLog final : public IRosterView {
 public:
  Names log;
  void DidLoadData(RosterByPosition roster) override { log.push_back("DidLoadData " + Grouped(roster)); }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

class ContextViewLog final : public IRosterContextView {
 public:
  Names log;
  void DidLoadData(UserPlayerViewModelPtr player, std::vector<UserPlayerViewModelPtr> lineup, std::int32_t limit) override {
    log.push_back("DidLoadData " + std::to_string(player->id) + " [" + Ids(lineup) + "] " + std::to_string(limit));
  }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

class ShareViewLog final : public IRosterShareView {
 public:
  Names log;
  // Makes the view itself fail, to test how the presenter handles an exception that comes out of
  // rendering and not out of a read.
  bool throwOnLoad = false;
  void DidLoadData(std::shared_ptr<Account::FranchiseViewModel> franchise, std::shared_ptr<Account::UserViewModel> user,
                   std::vector<UserPlayerViewModelPtr> players, RosterByPosition roster) override {
    // Logged before the throw below, so a failed render leaves both its DidLoadData line and the
    // DidFailToLoadData that follows it. Franchise and user are dereferenced here and must not be
    // null.
    log.push_back("DidLoadData " + franchise->name + "/" + user->name + " players [" + Ids(players) + "] roster " + Grouped(roster));
    if (throwOnLoad) throw Engine::InvalidOperationException("render failed");
  }
  void DidLoadNoData() override { log.push_back("DidLoadNoData"); }
  void DidFailToLoadData() override { log.push_back("DidFailToLoadData"); }
};

// The id names the owned copy and baseId the content card behind it. Two copies may share a
// baseId: 22 and 29 are both card 6 in the context test, one on the roster and one in the
// collection.
UserPlayerPtr Owned(std::int64_t id, std::int64_t baseId, Location location = Location::Roster) {
  auto player = std::make_shared<UserPlayer>();
  player->id = id;
  player->baseId = baseId;
  player->location = location;
  return player;
}

class RosterPresenterTest : public ::testing::Test {
 protected:
  // The members have their initial values before this body runs, so the mapper and the session
  // variables can be filled here. SharePresenterTest later replaces the card table but keeps the
  // franchise and the user.
  RosterPresenterTest() {
    mapper->cards = {{1, {Position::WR, 70}}, {2, {Position::QB, 80}}, {3, {Position::WR, 90}}, {4, {Position::DE, 75}},
                     {5, {Position::DT, 60}},  {6, {Position::CB, 70}}, {7, {Position::CB, 71}}, {8, {Position::CB, 72}}};
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // The tests expect this number in LineupRead's asked list, which shows that the presenters
    // take the franchise from the session variable.
    own->id = 77;
    own->name = "Hawks";
    franchise->SetCurrent(own);
    auto kim = std::make_shared<Account::UserViewModel>();
    kim->name = "Kim";
    user->SetCurrent(kim);
  }

  // Declared first so that it is built before the other members and destroyed after them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<TableMapper> mapper = std::make_shared<TableMapper>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<Account::UserSessionVariable> user = std::make_shared<Account::UserSessionVariable>();
};

// Roster ids 11, 12, 13 and 15 map to WR, QB, WR and DT; 14 is in the collection and drops out.
// The WR group stays [11,13] although 11 is rated 70 and 13 is rated 90, so the test would fail if
// the presenter sorted a position by rating.
TEST_F(RosterPresenterTest, TheRosterKeepsRosterPlayersGroupedInDisplayOrderWithTheServersOrderWithinAPosition) {
  auto action = std::make_shared<ByFranchise>();
  // Server order: WR a, QB b, WR c, DE d (in the collection), DT e.
  action->answer = {Owned(11, 1), Owned(12, 2), Owned(13, 3), Owned(14, 4, Location::Collection), Owned(15, 5)};
  auto presenter = std::make_shared<RosterPresenter>(bus, mapper, action);
  auto view = std::make_shared<RosterViewLog>();
  presenter->Bind(view);
  auto task = presenter->LoadDataAsync(77);
  // The fakes complete at once, so an unfinished task here would mean that the presenter waits for
  // something else. The assertion stops the test before the log is compared.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(action->asked, std::vector<std::int64_t>{77});
  EXPECT_EQ(view->log, Names{"DidLoadData 1:[12] 3:[11,13] 11:[15]"});
  ASSERT_EQ(mapper->comparisons.size(), 1u);
  // The roster screen maps without a comparison list, unlike the share screen, which passes one in
  // both of its mapping passes.
  EXPECT_FALSE(mapper->comparisons[0].has_value());

  // The second load reuses the same presenter and view, so the log still begins with the first
  // load and only its last line is compared.
  action->fail = true;
  (void)presenter->LoadDataAsync(77);
  EXPECT_EQ(view->log.back(), "DidFailToLoadData");
}

TEST_F(RosterPresenterTest, TheContextListsThePositionsRosterPlayersInLineupOrderWithUnlistedOnesFirst) {
  struct Case {
    const char* name;
    std::vector<Playbook::LineupPosition> lineup;
    Playbook::StartingLimits limits;
    const char* expected;
  };
  // In the first case the lineup lists 27 and 22, so the unlisted 24 comes first and the listed
  // two follow in lineup order: [24,27,22]. Without an entry for CB all three are unlisted and
  // keep the server's order, [22,24,27]. A missing limit fails the load even though the lineup is
  // complete; it is not taken as zero.
  const std::vector<Case> cases = {
      {"listed", {{Position::WR, {30}}, {Position::CB, {27, 22}}}, {{Position::CB, 2}}, "DidLoadData 27 [24,27,22] 2"},
      {"no entry for the position", {{Position::WR, {30}}}, {{Position::CB, 1}}, "DidLoadData 27 [22,24,27] 1"},
      {"no limit for the position", {{Position::CB, {27, 22}}}, {{Position::WR, 2}}, "DidFailToLoadData"},
  };
  for (const auto& c : cases) {
    auto all = std::make_shared<AllOwned>();
    // CB c2, c4, c7 on the roster, a CB in the collection and a WR on the roster.
    all->answer = {Owned(22, 6), Owned(24, 7), Owned(27, 8), Owned(29, 6, Location::Collection), Owned(30, 1)};
    auto lineup = std::make_shared<LineupRead>();
    lineup->answer->positions = c.lineup;
    auto limits = std::make_shared<LimitsRead>();
    limits->answer = c.limits;
    auto presenter = std::make_shared<RosterContextPresenter>(bus, all, lineup, mapper, limits, franchise);
    auto view = std::make_shared<ContextViewLog>();
    presenter->Bind(view);
    // The chosen player is card 8, a CB, and that selects the position. Player 29 is a CB in the
    // collection and 30 is a WR, so neither may appear in the list.
    auto chosen = mapper->MapSingle(Owned(27, 8), nullptr);
    (void)presenter->LoadDataAsync(chosen);
    EXPECT_EQ(view->log, Names{c.expected}) << c.name;
    // The case without a limit expects this as well, so the lineup is read even when the load ends
    // in failure.
    EXPECT_EQ(lineup->asked, std::vector<std::int64_t>{77}) << c.name;
  }
}

TEST_F(RosterPresenterTest, TheContextWithoutACurrentFranchiseFails) {
  // Undoes the franchise set by the fixture. The failure must reach the view as a callback, since
  // the screen would otherwise be left without an answer.
  franchise->SetCurrent(nullptr);
  auto presenter = std::make_shared<RosterContextPresenter>(bus, std::make_shared<AllOwned>(), std::make_shared<LineupRead>(), mapper,
                                                            std::make_shared<LimitsRead>(), franchise);
  auto view = std::make_shared<ContextViewLog>();
  presenter->Bind(view);
  (void)presenter->LoadDataAsync(mapper->MapSingle(Owned(27, 8), nullptr));
  EXPECT_EQ(view->log, Names{"DidFailToLoadData"});
}

TEST_F(RosterPresenterTest, TheContextScreenLoadsThePlayerItWasHandedWhenItsViewLoads) {
  auto all = std::make_shared<AllOwned>();
  all->answer = {Owned(22, 6), Owned(27, 8)};
  auto lineup = std::make_shared<LineupRead>();
  lineup->answer->positions = {{Position::CB, {27, 22}}};
  auto limits = std::make_shared<LimitsRead>();
  limits->answer = {{Position::CB, 1}};
  // The container is shared by the whole process, so the registration outlives this test unless it
  // is cleared at the end.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The factory captures the test's locals by reference and builds a presenter when it is called,
  // so it must not be called after the test returns.
  container.RegisterFactory<IRosterContextPresenter>(
      [&] { return std::make_shared<RosterContextPresenter>(bus, all, lineup, mapper, limits, franchise); });
  auto open = [&](UserPlayerViewModelPtr player) {
    auto object = Engine::GameObject::Create("context");
    // The object stays inactive while the view and the player are attached, so the screen cannot
    // load its view half set up. Activating it is what starts the load.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto screen = object->AddComponent<RosterContextViewController>();
    screen->view = object->AddComponent<RosterContextView>();
    // Must come before activation: the player is read when the view loads, and one set later would
    // miss that load.
    screen->SetPlayer(std::move(player));
    object->SetActive(true);
    // The load follows from the engine's frames and not from a direct call, so frames have to run
    // before the lineup's record is checked.
    engine.RunFrames(2);
    return object;
  };
  auto shown = open(mapper->MapSingle(Owned(27, 8), nullptr));
  EXPECT_EQ(lineup->asked, std::vector<std::int64_t>{77}) << "the context of the handed player";
  auto empty = open(nullptr);
  // The count stays at the one request of the first screen, so opening a screen without a player
  // asks for nothing.
  EXPECT_EQ(lineup->asked.size(), 1u) << "no player, no load";
  // Both screens are destroyed while the actions and the container they were built from still
  // exist.
  Engine::DestroyImmediate(shown.get());
  Engine::DestroyImmediate(empty.get());
  // Drops the factory and its references to locals that are about to go out of scope.
  container.ClearAll();
}

// ---- share presenter --------------------------------------------------------------------------

PlayerPtr ContentCard(std::int64_t id, Position position, std::int32_t rating) {
  // Builds the content half of a pair. The mapper does not see this card and looks up its own
  // table by baseId, so position and rating here must agree with mapper->cards.
  auto card = std::make_shared<Player>();
  card->id = id;
  card->position = position;
  card->ratings = {rating, 0, 0, 0};
  return card;
}

class SharePresenterTest : public RosterPresenterTest {
 protected:
  SharePresenterTest() {
    // Replaces the eight cards set by the base fixture. Cards 1 and 2 share the rating 80, so that
    // the tie has to be settled by position.
    mapper->cards = {{1, {Position::QB, 80}}, {2, {Position::WR, 80}}, {3, {Position::DT, 85}}, {4, {Position::WR, 70}}};
    // Server order: DT, WR 70 (collection), WR 80, QB 80, WR 70 (roster).
    pairs->answer = {{Owned(13, 3), ContentCard(3, Position::DT, 85)},
                     {Owned(19, 4, Location::Collection), ContentCard(4, Position::WR, 70)},
                     {Owned(12, 2), ContentCard(2, Position::WR, 80)},
                     {Owned(11, 1), ContentCard(1, Position::QB, 80)},
                     {Owned(14, 4), ContentCard(4, Position::WR, 70)}};
    // Only WR has a depth order; QB and DT have one roster player each and need none.
    lineup->answer->positions = {{Position::WR, {12, 14}}};
    // Binding here means that each test can load straight away. The view is declared after the
    // presenter, but both exist by the time the constructor body runs.
    presenter->Bind(view);
  }

  // The three actions are declared before the presenter because its initialiser passes them on,
  // and members are initialised in the order of declaration.
  std::shared_ptr<AllWithContent> pairs = std::make_shared<AllWithContent>();
  std::shared_ptr<LineupRead> lineup = std::make_shared<LineupRead>();
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
  std::shared_ptr<RosterSharePresenter> presenter =
      std::make_shared<RosterSharePresenter>(pairs, lineup, pictures, mapper, user, franchise, bus);
  std::shared_ptr<ShareViewLog> view = std::make_shared<ShareViewLog>();
};

TEST_F(SharePresenterTest, StatisticsGoByRatingThenPositionAndTheRosterByDepthWithOnlyFirstPicturesLoaded) {
  auto task = presenter->LoadDataAsync();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(lineup->asked, std::vector<std::int64_t>{77});
  // By rating the order is 13 (85), then 11 and 12 (both 80), then 14 (70); the tie goes to the
  // QB, whose position comes before WR. In the roster, WR follows the lineup's [12,14]. Player 19
  // is in the collection and appears in neither list.
  EXPECT_EQ(view->log, Names{"DidLoadData Hawks/Kim players [13,11,12,14] roster 1:[11] 3:[12,14] 11:[13]"});
  const std::vector<std::vector<std::string>> firstPictures = {
      {"http://127.0.0.1:1/img/1.png", "http://127.0.0.1:1/img/2.png", "http://127.0.0.1:1/img/3.png"}};
  // The first players of the groups are 11, 12 and 13, whose cards are 1, 2 and 3. Card 4 belongs
  // to 14, second among the receivers, and must not be requested. The outer list has one entry, so
  // the pictures go out as a single batch.
  EXPECT_EQ(pictures->asked, firstPictures);
  // The statistics map against the collection (A), the roster against the server's grouping (B).
  ASSERT_EQ(mapper->comparisons.size(), 2u);
  ASSERT_TRUE(mapper->comparisons[0].has_value());
  const auto* wideReceivers = mapper->comparisons[0]->Find(Position::WR);
  ASSERT_NE(wideReceivers, nullptr);
  // The comparison includes the collection: 12, 14 and the unlisted 19 make three receivers,
  // although only two are on the roster.
  ASSERT_EQ(wideReceivers->size(), 3u);
  EXPECT_EQ(std::get<0>(wideReceivers->front())->id, 19);  // lowest first
  const auto* serverOrder = mapper->comparisons[1]->Find(Position::WR);
  ASSERT_NE(serverOrder, nullptr);
  EXPECT_EQ(std::get<0>(serverOrder->front())->id, 19);
  // The second entry tells the two lists apart, since both begin with 19. Sorted from the lowest,
  // 12 would come last with its 80; in the server's order it comes directly after 19.
  EXPECT_EQ(std::get<0>((*serverOrder)[1])->id, 12);
}

// A failed read or render closes the screen; pictures that do not load leave their cards' placeholders
// in the picture and the roster is shared all the same.
TEST_F(SharePresenterTest, AFailedReadOrRenderClosesTheScreenWhileFailedPicturesStillShare) {
  struct Case {
    const char* name;
    bool lineupFails;
    bool picturesFail;
    bool renderFails;
    Names expected;
  };
  // The pictures case expects the same text as a full success, because a picture failure must not
  // change what the view is given.
  const std::string loaded = "DidLoadData Hawks/Kim players [13,11,12,14] roster 1:[11] 3:[12,14] 11:[13]";
  const std::vector<Case> cases = {
      {"the reads", true, false, false, {"DidFailToLoadData"}},
      {"the pictures", false, true, false, {loaded}},
      {"the render", false, false, true, {loaded, "DidFailToLoadData"}},
  };
  // The cases run on one presenter and view, so the log is cleared and all three switches are set
  // on each pass; nothing carries over from the case before.
  for (const auto& c : cases) {
    view->log.clear();
    lineup->fail = c.lineupFails;
    pictures->fail = c.picturesFail;
    view->throwOnLoad = c.renderFails;
    (void)presenter->LoadDataAsync();
    EXPECT_EQ(view->log, c.expected) << c.name;
  }
}

// Records the screen removals a routing request asks for.
class RemovalRouter final : public Orvex::Presentation::IRouter,
                            public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  Names removals;
  // The two sample screens must be set before a removal is requested, because RemoveViewType
  // dereferences both.
  std::shared_ptr<Orvex::Presentation::UIViewController> shareScreen;
  std::shared_ptr<Orvex::Presentation::UIViewController> otherScreen;
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // A routing request carries a function that makes calls on a router. Running it against this
    // object turns those calls into records.
    if (message.builder) message.builder(*this);
  }
  // The routing calls return this router so that a chain of them can continue; only RemoveViewType
  // leaves a trace.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override { return *this; }
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    // A view test is a function and cannot be compared directly, so it is tried on a share screen
    // and on another screen. "share=1 other=0" means that it picks the share screen and leaves the
    // other alone.
    removals.push_back(std::string("share=") + (isView(*shareScreen) ? "1" : "0") + " other=" + (isView(*otherScreen) ? "1" : "0") +
                       " animated=" + (animated ? "1" : "0"));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(
      std::string_view, Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
};


// ---- share view -------------------------------------------------------------------------------

std::shared_ptr<Engine::GameObject> Ui(const std::string& name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  // A RectTransform is ensured on each object, since the share view measures and lays out
  // interface elements through it.
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The recording share sheet that also notes whether the picture canvas was on when it was asked.
class CanvasWatchingSheet final : public Engine::IShareSheet {
 public:
  // Not owned; the fixture points it at its own canvas. While it is null the state is recorded as
  // off.
  Engine::Canvas* canvas = nullptr;
  std::vector<Engine::FakeShareSheet::FileShare> fileShares;
  std::vector<bool> canvasOn;
  // A text share is not recorded, so a view that shared text in place of a file would fail the
  // checks on fileShares.
  void ShareText(std::string, std::string) override {}
  void ShareFile(std::string text, std::string filePath, std::string chooserTitle, std::string mimeType) override {
    fileShares.push_back({std::move(text), std::move(filePath), std::move(chooserTitle), std::move(mimeType)});
    // The state has to be read during the call, because the canvas is off again by the time
    // DidLoadData returns and a test could no longer see it.
    canvasOn.push_back(canvas && canvas->Enabled());
  }
};

class ShareViewTest : public ::testing::Test {
 protected:
  ShareViewTest() {
    // The localisation settings are shared by the process, so earlier state is cleared first, then
    // the tables are loaded and initialised before the test entries are added.
    Engine::LocalizationSettings::Reset();
    Engine::LocalizationSettings::Load(VNT_LOCALIZATION_DIR);
    Engine::LocalizationSettings::InitializationOperation();
    auto table = Engine::LocalizationSettings::StringDatabase().GetTable("Generic");
    // The tests add their own entries so that the expected texts do not depend on the wording of
    // the game's tables.
    table->AddEntry("Test_ShareRoster", "My roster");
    table->AddEntry("Test_Ordinal", "#{0}");
    // With no offset, the server's time equals the device clock that the tests pin, so the number
    // in the file name is known in advance.
    Orvex::Core::ServerDateTime::Instance()->UpdateServerTimeOffset(0);

    root = Ui("Share");
    // Kept inactive until the canvas, the capture rectangle, the text and the time source are
    // assigned, so the view does not start without them.
    root->SetActive(false);
    canvas = root->AddComponent<Engine::Canvas>();
    // Off is the resting state; the tests expect the canvas on only while the picture is shared,
    // and off after success and failure alike.
    canvas->SetEnabled(false);
    auto picture = Ui("Picture", root.get());
    // The capture rectangle needs a real area for a picture to be written; a small one keeps the
    // test quick.
    Engine::RectTransform::GetOrAdd(*picture).SetSizeDelta({40, 30});
    view = root->AddComponent<RosterShareView>();
    view->_canvas = canvas.get();
    view->_captureRect = &Engine::RectTransform::GetOrAdd(*picture);
    view->_shareText = Engine::LocalizedString("Generic", "Test_ShareRoster");
    view->Constructor(Orvex::Core::ServerDateTime::Instance());
    root->SetActive(true);
    sheet->canvas = canvas.get();
    // The share sheet is global to the engine, so the destructor uninstalls it, or later tests
    // would go on sharing into this fixture's recorder.
    Engine::ShareSheet().Install(sheet);
    // Both events go into one list, so a test sees which of them fired, how often, and that the
    // other stayed silent.
    prompted = view->OnDidPromptShare.Add([this] { events.push_back("OnDidPromptShare"); });
    failed = view->OnFailedToPromptShare.Add([this] { events.push_back("OnFailedToPromptShare"); });
  }
  ~ShareViewTest() override {
    Engine::ShareSheet().Install(nullptr);
    Engine::LocalizationSettings::Reset();
  }

  // A block of `cards` card views with ordinals ("keep" until written) and a rating badge.
  std::shared_ptr<RosterSharePositionGroupView> Block(Position position, int cards) {
    auto object = Ui("Block", root.get());
    auto block = object->AddComponent<RosterSharePositionGroupView>();
    block->position = position;
    block->_ordinalFormat = Engine::LocalizedString("Generic", "Test_Ordinal");
    auto badge = Ui("Badge", object.get())->AddComponent<UI::RatingView>();
    badge->_value = Ui("Value", badge->GetGameObject())->AddComponent<Orvex::UI::UITextView>().get();
    block->_ratingView = badge.get();
    for (int i = 0; i < cards; ++i) {
      block->_playerViews.emplace_back(Ui("Card", object.get())->AddComponent<UserPlayerBindableView>().get());
      auto ordinal = Ui("Ordinal", object.get())->AddComponent<Orvex::UI::UITextView>();
      // A marker text the view would not write itself, which makes an untouched ordinal visible in
      // the check.
      ordinal->SetText("keep");
      block->_ordinalTextViews.emplace_back(ordinal.get());
    }
    // The view only fills blocks in this list, so a test must create its blocks before it calls
    // DidLoadData.
    view->_positionGroupViews.emplace_back(block.get());
    return block;
  }
  static std::string Rating(const RosterSharePositionGroupView& block) { return block._ratingView.get()->_value.get()->text(); }
  static std::string Ordinal(const RosterSharePositionGroupView& block, std::size_t i) { return block._ordinalTextViews[i].get()->text(); }
  static bool Shown(const RosterSharePositionGroupView& block, std::size_t i) {
    return block._playerViews[i].get()->GetGameObject()->ActiveSelf();
  }
  // Sets the content directly, without the mapper, because the view receives finished models. No
  // picture address is set.
  static UserPlayerViewModelPtr Model(std::int64_t id, Position position, std::int32_t rating) {
    auto model = std::make_shared<UserPlayerViewModel>(Location::Roster, true);
    model->id = id;
    model->content = std::make_shared<PlayerViewModel>();
    model->content->position = position;
    model->content->ratings = {rating, 0, 0, 0};
    return model;
  }
  std::shared_ptr<Account::UserViewModel> User(std::string name) {
    auto model = std::make_shared<Account::UserViewModel>();
    model->name = std::move(name);
    return model;
  }

  Engine::Testing::EngineHarness engine;
  // Fixes the number format, so that a rating reads "75.0" with a point on any machine.
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<Engine::Canvas> canvas;
  std::shared_ptr<RosterShareView> view;
  std::shared_ptr<CanvasWatchingSheet> sheet = std::make_shared<CanvasWatchingSheet>();
  Names events;
  Engine::Event<>::Token prompted = 0;
  Engine::Event<>::Token failed = 0;
};

TEST_F(ShareViewTest, ThePictureIsWrittenAsJpegUnderTheUsersNameAndServerTimeThenShared) {
  // Pins the clock for the length of the test; its seconds reappear as the last part of the file
  // name.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(1'700'000'123, Engine::DateTimeKind::Utc)};
  auto wideReceivers = Block(Position::WR, 3);
  RosterByPosition roster;
  roster[Position::WR] = {Model(1, Position::WR, 70), Model(2, Position::WR, 80)};
  view->DidLoadData(std::make_shared<Account::FranchiseViewModel>(), User("Kim"), {}, roster);

  const auto path = std::filesystem::path(Engine::Application::temporaryCachePath()) / "Kim_Roster_1700000123.png";
  ASSERT_TRUE(std::filesystem::exists(path));
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // FF D8 is the marker that opens a JPEG stream. The check reads the content because the
  // extension says something else.
  EXPECT_EQ(bytes.str().substr(0, 2), std::string("\xff\xd8", 2));  // JPEG, whatever the name says
  ASSERT_EQ(sheet->fileShares.size(), 1u);
  EXPECT_EQ(sheet->fileShares[0], (Engine::FakeShareSheet::FileShare{"My roster", path.string(), "Select App To Share With", "image/*"}));
  EXPECT_EQ(sheet->canvasOn, std::vector<bool>{true});
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_EQ(events, Names{"OnDidPromptShare"});

  // Two players in three cards: ordinals 1 and 2, the third card hidden and its ordinal untouched.
  EXPECT_EQ(Ordinal(*wideReceivers, 0), "#1");
  EXPECT_EQ(Ordinal(*wideReceivers, 1), "#2");
  EXPECT_EQ(Ordinal(*wideReceivers, 2), "keep");
  EXPECT_TRUE(Shown(*wideReceivers, 0));
  EXPECT_TRUE(Shown(*wideReceivers, 1));
  EXPECT_FALSE(Shown(*wideReceivers, 2));
  // The average of the two players, (70 + 80) / 2 = 75. The empty third card does not count;
  // dividing by the three cards would give 50.
  EXPECT_EQ(Rating(*wideReceivers), "75.0");

  // The same name and second again replaces the file.
  view->DidLoadData(std::make_shared<Account::FranchiseViewModel>(), User("Kim"), {}, roster);
  // A second load on the same view shares again, so the first one leaves nothing behind that
  // blocks it.
  EXPECT_EQ(sheet->fileShares.size(), 2u);
  EXPECT_EQ(sheet->fileShares[1].filePath, path.string());
}

TEST_F(ShareViewTest, AUsersNameKeepsOnlyLettersDigitsDashAndUnderscoreSoTheFileStaysInTheCacheFolder) {
  // Replacement goes character by character: in "../Kim Lee" the two dots and the slash give three
  // underscores and the space a fourth. The accented letter is two bytes in UTF-8 but yields one
  // underscore, so only ASCII letters are kept. An empty name still gives a usable file name.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Kim", "Kim_Roster_5"},
      {"../Kim Lee", "___Kim_Lee_Roster_5"},
      {"a/b\\c", "a_b_c_Roster_5"},
      {"Zo\xc3\xab-x_1", "Zo_-x_1_Roster_5"},
      {"", "_Roster_5"},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(RosterShareFiles::FileName(name, 5), expected) << name;

  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(9, Engine::DateTimeKind::Utc)};
  // The same rule seen through the view: "../../" becomes six underscores and the slash before "x"
  // one more, so no separator is left to lead out of the folder.
  view->DidLoadData(std::make_shared<Account::FranchiseViewModel>(), User("../../etc/x"), {}, {});
  ASSERT_EQ(sheet->fileShares.size(), 1u);
  const std::filesystem::path shared(sheet->fileShares[0].filePath);
  EXPECT_EQ(shared.parent_path(), std::filesystem::path(Engine::Application::temporaryCachePath()));
  EXPECT_EQ(shared.filename().string(), "______etc_x_Roster_9.png");
}

TEST_F(ShareViewTest, ABlockWhosePositionHasNoRosterPlayerIsEmptyAndRatedZero) {
  // The roster has a QB but no entry for K, and the view has no block for QB. Neither mismatch may
  // stop the share.
  auto kickers = Block(Position::K, 2);
  RosterByPosition roster;
  roster[Position::QB] = {Model(1, Position::QB, 80)};
  view->DidLoadData(std::make_shared<Account::FranchiseViewModel>(), User("Kim"), {}, roster);
  EXPECT_FALSE(Shown(*kickers, 0));
  EXPECT_FALSE(Shown(*kickers, 1));
  // With no players there is nothing to average, so the block must show zero and not divide by the
  // empty count.
  EXPECT_EQ(Rating(*kickers), "0.0");
  EXPECT_EQ(events, Names{"OnDidPromptShare"});
}

TEST_F(ShareViewTest, AFailedLoadSharesNothingAndAsksToClose) {
  // The view passes the failure on as an event and neither renders nor opens the share sheet.
  view->DidFailToLoadData();
  EXPECT_TRUE(sheet->fileShares.empty());
  EXPECT_EQ(events, Names{"OnFailedToPromptShare"});
}

TEST_F(ShareViewTest, ARenderWithoutItsCaptureRectangleFailsWithTheCanvasOff) {
  view->_captureRect = nullptr;
  // The exception must leave DidLoadData, because the presenter answers a failed render by calling
  // DidFailToLoadData. The canvas still has to be switched off on the way out, or it would stay on
  // screen.
  EXPECT_THROW(view->DidLoadData(std::make_shared<Account::FranchiseViewModel>(), User("Kim"), {}, {}),
               Engine::InvalidOperationException);
  EXPECT_FALSE(canvas->Enabled());
  EXPECT_TRUE(sheet->fileShares.empty());
}

TEST_F(ShareViewTest, CloseRemovesTheShareScreenAnimated) {
  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  auto router = std::make_shared<RemovalRouter>();
  bus->Subscribe(router);
  auto shareObject = Ui("ShareScreen");
  auto shareScreen = shareObject->AddComponent<RosterShareViewController>();
  shareScreen->view = shareObject->AddComponent<RosterShareView>();
  router->shareScreen = shareScreen;
  // A plain screen of the base type, which the presenter's view test has to reject.
  router->otherScreen = Ui("Other")->AddComponent<Orvex::Presentation::UIViewController>();
  // Close needs only the bus, so the other dependencies may be null here; a load on this presenter
  // would not work.
  auto presenter = std::make_shared<RosterSharePresenter>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, bus);
  presenter->Close();
  // Read right after Close, so the request has to reach the router during the call. One entry
  // means one removal, with animation.
  EXPECT_EQ(router->removals, Names{"share=1 other=0 animated=1"});
}

}  // namespace
}  // namespace VNT::Players
