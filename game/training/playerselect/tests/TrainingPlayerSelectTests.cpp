// The training player select step: the roster's rows by position with depth and starter flag from
// the line-up and the starter limits, read together; a card position without a limit, or a failed
// read, takes the failure path; the screen disables the players already training (a tap shows the
// reason and opens nothing) and hands "player", "excludedPlayers" and "completion" on.
#include <gtest/gtest.h>

#include <exception>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/testing/EngineHarness.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/foundation/Value.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "framework/presentation/tests/PresenterTestSupport.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "game/training/playerselect/bootstrap/VNTPlayerTrainingPresentationDependencyRegistrator.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"
#include "game/training/presentation/PlayerTrainingSortDescriptors.h"
#include "game/training/presentation/PlayerTrainingTrainingSelect.h"
#include "startup/account/presentation/AccountSessionVariables.h"

namespace VNT::Training {
namespace {

using Players::Player;
using Position = Player::Position;
using Location = Players::UserPlayer::Location;
using Strings = std::vector<std::string>;
using ExcludedIds = std::shared_ptr<std::vector<std::int64_t>>;
// The franchise the presenter is set up for; the fakes write it into the log, so "line-up 42" and
// "limits 42" prove that both reads were asked for the current franchise.
constexpr std::int64_t kFranchise = 42;

// The content id is the owned id plus 1000, as in OwnedWithContent::Add. Owned card 5 holds
// content 1005, so code that mixes up the two ids produces numbers that no expectation contains.
Players::UserPlayerViewModelPtr Card(std::int64_t id, Position position, Location location = Location::Roster) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->id = 1000 + id;
  content->position = position;
  auto owned = std::make_shared<Players::UserPlayerViewModel>(location, true);
  owned->id = id;
  owned->content = std::move(content);
  return owned;
}

// "WR[5 -1 S, 3 0 S, 1 1 -] K[9 -1 S]": id, depth index, starter flag per row.
std::string Describe(const PlayerTrainingPlayerRows& rows) {
  // Sections are written in the order the rows container yields them and cards in list order, so
  // comparing the text also checks the order of both, not just the contents.
  std::string out;
  for (const auto& [position, list] : rows) {
    out += (out.empty() ? "" : " ") + std::string(Players::ToString(position)) + "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
      // The row tuple is player, starter flag, depth, while the text puts the depth before the
      // flag. A new field in the row has to be added here too.
      const auto& [player, starter, depth] = list[i];
      // A row without a player prints id 0, so a failed mapping shows up in the comparison and
      // does not crash the test.
      out += (i ? ", " : "") + std::to_string(player ? player->id : 0) + " " + std::to_string(depth) + (starter ? " S" : " -");
    }
    out += "]";
  }
  return out;
}

// ---- The presenter ------------------------------------------------------------------------------

class OwnedWithContent final : public Orvex::Actions::ScriptableActionOutput<Players::UserPlayerWithContentList>,
                               public Players::IUserPlayerGetAllWithContentAction {
 public:
  // PositionMapper reads this same list through its shared pointer, so a card added here can be
  // both delivered and mapped. Fill it before loading.
  Players::UserPlayerWithContentList pairs;
  // Adds the owned card and its content card as one pair. Cards are delivered in the order of the
  // calls, which lets a test hand them over unsorted.
  void Add(std::int64_t id, Position position, Location location = Location::Roster) {
    auto owned = std::make_shared<Players::UserPlayer>();
    owned->id = id;
    owned->baseId = 1000 + id;
    owned->location = location;
    auto card = std::make_shared<Player>();
    card->id = 1000 + id;
    card->position = position;
    pairs.emplace_back(owned, card);
  }

 protected:
  Engine::Task<Players::UserPlayerWithContentList> GenerateOutputAsync() override {
    // The task is already complete and holds the list as it stands at the call, so cards added
    // later are not in that load.
    return Engine::Task<Players::UserPlayerWithContentList>::FromResult(pairs);
  }
};

// Maps an owned card with the position of its content card, in the order given.
class PositionMapper final : public Players::IUserPlayerViewModelMapper {
 public:
  explicit PositionMapper(std::shared_ptr<OwnedWithContent> owned) : _owned(std::move(owned)) {}
  // Finds the card by pointer, not by id: only the very objects handed out by the shared
  // OwnedWithContent are recognised, and others give null. The position comes from the paired
  // content card, since the owned card made by Add carries only ids and a location.
  Players::UserPlayerViewModelPtr MapSingle(const Players::UserPlayerPtr& player, const Players::UserPlayersByPosition*) override {
    for (const auto& [owned, card] : _owned->pairs)
      if (owned == player) return Card(owned->id, card->position, owned->location);
    return nullptr;
  }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::UserPlayerList& players, const Players::UserPlayersByPosition* all) override {
    std::vector<Players::UserPlayerViewModelPtr> models;
    // Maps one for one and keeps nulls, so the result has the length and order of the input.
    for (const auto& player : players) models.push_back(MapSingle(player, all));
    return models;
  }
  // The overloads for cards nobody owns have no pairs to search, so they give null and an empty
  // list.
  Players::UserPlayerViewModelPtr MapSingle(const Players::PlayerPtr&, const Players::UserPlayersByPosition*) override { return nullptr; }
  std::vector<Players::UserPlayerViewModelPtr> MapMany(const Players::PlayerList&, const Players::UserPlayersByPosition*) override { return {}; }

 private:
  std::shared_ptr<OwnedWithContent> _owned;
};

// The line-up answers only when the test says so, so a read asked meanwhile was asked together.
class Lineups final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Playbook::LineupPtr>, public Playbook::ILineupGetAction {
 public:
  explicit Lineups(std::shared_ptr<Strings> log) : _log(std::move(log)) {}
  // Stays open until a test sets a result or an exception. Each read gets the task of this one
  // source, so a Lineups object serves a single answer.
  Engine::TaskCompletionSource<Playbook::LineupPtr> answer;

 protected:
  Engine::Task<Playbook::LineupPtr> GenerateOutputAsync(std::int64_t franchise) override {
    // Logged when the read is asked, not when it is answered; the order of the log entries depends
    // on this.
    _log->push_back("line-up " + std::to_string(franchise));
    return answer.Task();
  }

 private:
  std::shared_ptr<Strings> _log;
};

// Unlike the line-up, the limits answer at once, with either the prepared map or an error. The
// line-up is therefore what holds a load open.
class Limits final : public Orvex::Actions::ScriptableActionInputOutput<std::int64_t, Playbook::StartingLimits>,
                     public Playbook::IStartingLimitsGetByActiveFormationsAction {
 public:
  explicit Limits(std::shared_ptr<Strings> log) : _log(std::move(log)) {}
  Playbook::StartingLimits limits;
  // Set before loading; the read is still logged when it fails, so a test can tell a failed read
  // from one that was never asked.
  bool fail = false;

 protected:
  Engine::Task<Playbook::StartingLimits> GenerateOutputAsync(std::int64_t franchise) override {
    _log->push_back("limits " + std::to_string(franchise));
    // The error travels inside the returned task and is not thrown from the call, so it surfaces
    // where the task is awaited.
    if (fail) return Engine::Task<Playbook::StartingLimits>::FromException(Engine::InvalidOperationException("limits unreadable"));
    return Engine::Task<Playbook::StartingLimits>::FromResult(limits);
  }

 private:
  std::shared_ptr<Strings> _log;
};

// Shares its log with the two reads, so a single list of strings shows which reads were asked and
// what the view was told afterwards, in order.
class RecordingListView final : public IPlayerTrainingPlayerSelectListView {
 public:
  explicit RecordingListView(std::shared_ptr<Strings> log) : _log(std::move(log)) {}
  void DidLoadNoData() override { _log->push_back("no data"); }
  void DidFailToLoadData() override { _log->push_back("failed"); }
  void DidLoadData(PlayerTrainingPlayerRows rows) override { _log->push_back(Describe(rows)); }
  // The incremental updates leave only a bare word: no expected log contains one, so a load that
  // used them in place of DidLoadData would fail the comparison.
  void AddPlayers(std::vector<PlayerTrainingPlayerRow>) override { _log->push_back("add"); }
  void UpdatePlayers(std::vector<PlayerTrainingPlayerRow>) override { _log->push_back("update"); }
  void RemovePlayers(std::vector<PlayerTrainingPlayerRow>) override { _log->push_back("remove"); }

 private:
  std::shared_ptr<Strings> _log;
};

// Runs each routing request's builder and records what it asks for.
class RecordingRouter final : public Orvex::Presentation::IRouter,
                              public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    // The builder holds the actual routing calls, so it has to be run against this router for
    // anything to be recorded. A request without one is ignored.
    if (message.builder) message.builder(*this);
  }
  // Returns the router itself, as the other routing calls do, so a chained builder can run through
  // to the call that is recorded. Only RouteToViewType leaves a trace.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Orvex::Core::Dictionary>, Completion) override {
    return *this;
  }
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Orvex::Core::Dictionary> parameters, Completion completion) override {
    // The completion is reduced to whether one was given, as the router never calls it. The
    // parameters keep their pointer, so a test can compare identity.
    routed.push_back({type, parameters, static_cast<bool>(completion)});
    return *this;
  }
  IRouter& RemoveViewType(ViewTest, bool, Completion) override { return *this; }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Orvex::Core::Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion, Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                                         Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>>::FromResult(
        std::vector<std::shared_ptr<Orvex::Presentation::UIViewController>>{});
  }
  struct Routed {
    Engine::TypeId type;
    std::shared_ptr<Orvex::Core::Dictionary> parameters;
    bool withCompletion;
  };
  std::vector<Routed> routed;
};

// The presenter of franchise 42 over fake reads; the players action holds the owned cards.
struct Select {
  // The member initialisers below have run by now, so the fakes exist. The container is shared by
  // the whole process and is emptied first, or registrations of an earlier test would leak in. The
  // router subscribes and the franchise is set before the presenter is built, and the view is
  // bound last, ready for the first load.
  Select() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(bus);
    bus->Subscribe(router);
    auto current = std::make_shared<Account::FranchiseViewModel>();
    current->id = kFranchise;
    franchise->SetCurrent(current);
    presenter = std::make_shared<PlayerTrainingPlayerSelectPresenter>(bus, std::make_shared<PositionMapper>(owned), owned, lineups, limits,
                                                                      franchise);
    presenter->Bind(view);
  }
  // Runs before the members are destroyed, so the container drops its reference to the bus while
  // the harness is still up.
  ~Select() { Orvex::Core::DependencyContainer::Instance().ClearAll(); }
  // Loads as the screen does: roster players only; the line-up answers `lineup` once asked.
  void Load(Playbook::LineupPtr lineup) {
    Players::PlayerPreFilter rosterOnly = [](const Players::UserPlayer& player, const Player&) { return player.location == Location::Roster; };
    // The -1 stands for no selected player and the null for no filter, the same values the screen
    // test expects from the controller.
    auto task = presenter->LoadDataAsync(-1, rosterOnly, nullptr);
    // The load's task completes while the line-up is still unanswered: the rows reach the view
    // later, from the reads. If the load waited for them, this pump would fail, as the answer is
    // only set below. A failed ASSERT leaves Load but not the calling test.
    ASSERT_TRUE(engine.PumpUntil([&] { return task.IsCompleted(); }));
    // A frame before the answer gives the presenter time to ask whatever it is going to ask, so
    // the log shows the reads that did not wait for the line-up.
    engine.RunFrames(1);
    // Answers only if the log starts with "line-up". With no owned cards the first entry is "no
    // data", no read is waiting and the source is left alone.
    if (!log->empty() && log->front().rfind("line-up", 0) == 0) lineups->answer.TrySetResult(std::move(lineup));
    // Lets the continuation after the answer run and reach the view before the test looks at the
    // log.
    engine.RunFrames(2);
  }

  // Declared first, so the engine is up before the other members are made and goes down after the
  // last of them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  // Must stay above lineups, limits and view: members are initialised in declaration order, and
  // each of those takes this pointer in its initialiser.
  std::shared_ptr<Strings> log = std::make_shared<Strings>();
  std::shared_ptr<OwnedWithContent> owned = std::make_shared<OwnedWithContent>();
  std::shared_ptr<Lineups> lineups = std::make_shared<Lineups>(log);
  std::shared_ptr<Limits> limits = std::make_shared<Limits>(log);
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<RecordingListView> view = std::make_shared<RecordingListView>(log);
  // Built in the constructor body, since it needs the franchise set; being last, it is destroyed
  // before the fakes it uses.
  std::shared_ptr<PlayerTrainingPlayerSelectPresenter> presenter;
};

// A line-up of QB [20], WR [3, 1] (a later WR entry [1, 3, 5] does not count) and K [2]: no TE.
Playbook::LineupPtr TheLineup() {
  auto lineup = std::make_shared<Playbook::Lineup>();
  lineup->franchiseId = kFranchise;
  // A player's place in the list is his depth, so WR {3, 1} puts card 3 at 0 and card 1 at 1. The
  // second WR entry would give card 1 depth 0 and card 5 depth 2 if it were used. K names only
  // card 2, which the tests do not own.
  lineup->positions = {{Position::K, {2}}, {Position::WR, {3, 1}}, {Position::QB, {20}}, {Position::WR, {1, 3, 5}}};
  return lineup;
}

// Checks four things with one string: section order, order by rising depth within a section, the
// depth itself and the starter flag. The leading log entries add that both reads were asked once,
// for franchise 42.
TEST(TrainingPlayerSelectTest, RosterRowsByPositionWithDepthAndStarterFromTheLineupAndLimitsReadTogether) {
  Select select;
  // Delivered out of display order; the unassigned, collection and market cards never show.
  select.owned->Add(9, Position::K);
  select.owned->Add(1, Position::WR);
  select.owned->Add(7, Position::TE);
  // Cards 11, 12 and 13 have positions that roster cards share, so the location is the only reason
  // for them to be missing from the expected rows.
  select.owned->Add(11, Position::WR, Location::Collection);
  select.owned->Add(3, Position::WR);
  select.owned->Add(12, Position::TE, Location::Market);
  select.owned->Add(21, Position::QB);
  select.owned->Add(5, Position::WR);
  select.owned->Add(13, Position::K, Location::Unknown);
  select.owned->Add(20, Position::QB);
  // The expected flags follow "depth below limit". For WR with limit 1, card 5 at -1 and card 3 at
  // 0 start, and card 1 at 1 does not. For QB with limit 0, card 21 at -1 starts and card 20 at 0
  // does not. TE has no chart, so card 7 sits at 0 and, with limit 0, does not start.
  select.limits->limits = {{Position::QB, 0}, {Position::WR, 1}, {Position::TE, 0}, {Position::K, 1}};
  select.Load(TheLineup());
  // A player missing from his chart (-1) starts, even where the limit lets nobody start; a position
  // the line-up lacks puts its players at 0.
  EXPECT_EQ(*select.log, (Strings{"line-up 42", "limits 42", "QB[21 -1 S, 20 0 -] WR[5 -1 S, 3 0 S, 1 1 -] TE[7 0 -] K[9 -1 S]"}))
      << "both reads asked before the line-up answered";
}

// Each case compares the whole log, so it also fixes which reads happen: the failing cases ask for
// both and then report once, and with no owned cards neither read is asked.
TEST(TrainingPlayerSelectTest, AMissingStarterLimitOrAFailedReadTakesTheFailurePathAndNoOwnedPlayersLoadNoData) {
  struct Case {
    const char* name;
    // In the order of the table's columns: the limits read fails, the limits include K, the
    // franchise owns cards.
    bool limitsFail, kickerLimit, players;
    Strings calls;
  } cases[] = {
      {"a card position without a starter limit", false, false, true, {"line-up 42", "limits 42", "failed"}},
      {"the limits unreadable", true, true, true, {"line-up 42", "limits 42", "failed"}},
      {"no owned players", false, true, false, {"no data"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new set for each case, because the line-up source can be answered only once and the log
    // has to start empty.
    Select select;
    if (c.players) {
      select.owned->Add(3, Position::WR);
      select.owned->Add(9, Position::K);
    }
    select.limits->fail = c.limitsFail;
    // WR is covered in each case. Without the K entry added below, card 9 is the one whose
    // position has no limit, and that one gap fails the whole load, WR rows included.
    select.limits->limits = {{Position::WR, 1}};
    if (c.kickerLimit) select.limits->limits.emplace(Position::K, 1);
    select.Load(TheLineup());
    EXPECT_EQ(*select.log, c.calls);
  }
}

// Complements the cases above: here the limits succeed and the line-up fails, after both have been
// asked.
TEST(TrainingPlayerSelectTest, AFailedLineupReadTakesTheFailurePath) {
  Select select;
  select.owned->Add(3, Position::WR);
  select.limits->limits = {{Position::WR, 1}};
  // An empty pre-filter: the card still gets through, since the reads are asked and "no data" is
  // not reported.
  Players::PlayerPreFilter all;
  // Called directly and not through Load, which would answer the source with a line-up before the
  // error could be set.
  auto task = select.presenter->LoadDataAsync(-1, all, nullptr);
  ASSERT_TRUE(select.engine.PumpUntil([&] { return task.IsCompleted(); }));
  // The load's task has already completed, so this error cannot come back through it; the view's
  // failure call is the only sign of it.
  select.lineups->answer.TrySetException(std::make_exception_ptr(Engine::InvalidOperationException("line-up unreadable")));
  select.engine.RunFrames(2);
  EXPECT_EQ(*select.log, (Strings{"line-up 42", "limits 42", "failed"}));
}

TEST(TrainingPlayerSelectTest, OpeningTheTrainingSelectRoutesToItWithTheContextAndNoCompletion) {
  Select select;
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // No load comes first, so opening does not depend on loaded rows. No frame runs before the
  // checks either: the request has to pass over the bus and into the router within this call.
  select.presenter->OpenTrainingSelect(context);
  ASSERT_EQ(select.router->routed.size(), 1u);
  EXPECT_EQ(select.router->routed[0].type, Engine::TypeOf<IPlayerTrainingTrainingSelectView>());
  // Compares pointers: the presenter passes on the context it was given, not a copy.
  EXPECT_EQ(select.router->routed[0].parameters, context);
  EXPECT_FALSE(select.router->routed[0].withCompletion);
}

// Resolves the presenter through the real registrator, with fakes for what it needs. A presenter
// is bound to one view, so an instance shared by two screens would mix up their bindings.
TEST(TrainingPlayerSelectTest, ThePresenterIsMadeAnewForEveryScreen) {
  auto& container = Orvex::Core::DependencyContainer::Instance();
  container.ClearAll();
  container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
  auto log = std::make_shared<Strings>();
  auto owned = std::make_shared<OwnedWithContent>();
  container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<PositionMapper>(owned));
  container.RegisterSingleton<Players::IUserPlayerGetAllWithContentAction>(owned);
  container.RegisterSingleton<Playbook::ILineupGetAction>(std::make_shared<Lineups>(log));
  container.RegisterSingleton<Playbook::IStartingLimitsGetByActiveFormationsAction>(std::make_shared<Limits>(log));
  container.RegisterSingleton<Account::IFranchise>(std::make_shared<Account::FranchiseSessionVariable>());
  // Everything registered above is a dependency of the presenter; the presenter itself comes from
  // this call.
  VNTPlayerTrainingPresentationDependencyRegistrator().Register(container);
  auto first = container.Resolve<IPlayerTrainingPlayerSelectPresenter>();
  auto second = container.Resolve<IPlayerTrainingPlayerSelectPresenter>();
  EXPECT_NE(first, nullptr);
  EXPECT_NE(first, second);
  container.ClearAll();
}

// ---- The screen ---------------------------------------------------------------------------------

class RecordingPresenter final : public IPlayerTrainingPlayerSelectPresenter {
 public:
  void Bind(std::shared_ptr<IPlayerTrainingPlayerSelectListView>) override {}
  void Unbind() override {}
  // Keeps the arguments and completes at once without telling the view anything, so a screen test
  // supplies its rows through Show.
  Engine::Task<void> LoadDataAsync(std::int64_t selected, Players::PlayerPreFilter preFilter, Players::PlayerFilterViewModelPtr filter) override {
    loads.push_back({selected, std::move(preFilter), std::move(filter)});
    return Engine::CompletedTask();
  }
  // Keeps the pointer itself, so a test can check whether the controller made a new context or
  // reused its own.
  void OpenTrainingSelect(std::shared_ptr<Orvex::Core::Dictionary> data) override { opened.push_back(std::move(data)); }

  struct Load {
    std::int64_t selected;
    Players::PlayerPreFilter preFilter;
    Players::PlayerFilterViewModelPtr filter;
  };
  std::vector<Load> loads;
  std::vector<std::shared_ptr<Orvex::Core::Dictionary>> opened;
};

class StoredToasts final : public Orvex::Core::ISubscriber<Orvex::Presentation::DisplayToastMessage> {
 public:
  // Messages are kept with their builders not yet run; a test runs a builder against a recording
  // view to see the text.
  std::vector<Orvex::Presentation::DisplayToastMessage> messages;
  void OnMessage(const Orvex::Presentation::DisplayToastMessage& message) override { messages.push_back(message); }
};

class TrainingPlayerSelectScreenTest : public Orvex::CollectionView::Testing::CollectionViewFixture {
 protected:
  // Registers the recording presenter before any screen exists, since the controller gets its
  // presenter by injection. The cell and header templates are made once here and registered by
  // Open with each list it builds.
  TrainingPlayerSelectScreenTest() {
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Orvex::Core::DependencyContainer::Instance().Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    // What the screen's injection hands its controller.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IPlayerTrainingPlayerSelectPresenter>(presenter);
    auto cardObject = Engine::GameObject::Create("Card", templates.get());
    Engine::RectTransform::GetOrAdd(*cardObject);
    cardTemplate = cardObject->AddComponent<UI::PlayerCardLineupCollectionViewCell>();
    auto headerObject = Engine::GameObject::Create("Header", templates.get());
    Engine::RectTransform::GetOrAdd(*headerObject);
    headerTemplate = headerObject->AddComponent<UI::PlayerCardCollectionViewHeader>();
  }
  ~TrainingPlayerSelectScreenTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // The screen on the fixture's scroll view, opened with `context`.
  void Open(std::shared_ptr<Orvex::Core::Dictionary> context) {
    screenObject = Engine::GameObject::Create("PlayerSelect", canvas.get());
    Engine::RectTransform::GetOrAdd(*screenObject);
    // Inactive while it is put together: the view, the list and the context must all be in place
    // before the screen starts, because its loading reads them.
    screenObject->SetActive(false);
    auto listObject = Engine::GameObject::Create("List", screenObject.get());
    Engine::RectTransform::GetOrAdd(*listObject);
    list = listObject->AddComponent<UI::PlayerCardTrainingSelectCollectionView>();
    list->scrollView = scroll.get();
    list->SetLayoutEngine(VerticalLayout());
    list->_initialCellsPerFrameInstantiateLimit = 100;
    list->Register<UI::PlayerCardLineupCollectionViewCell>(cardTemplate, 8);
    list->Register<UI::PlayerCardCollectionViewHeader>(headerTemplate, 4);
    view = screenObject->AddComponent<PlayerTrainingPlayerSelectView>();
    view->_collectionView = list.get();
    controller = screenObject->AddComponent<PlayerTrainingPlayerSelectViewController>();
    controller->view = view;
    // Has to come before activation, so that the excluded players and the completion are known
    // when the screen loads.
    controller->SetContext(std::move(context));
    screenObject->SetActive(true);
    engine.RunFrames(1);  // started: the screen has loaded
  }

  // Hands the rows straight to the view, as the recording presenter never does, and runs a few
  // frames so that the list can lay out its cells for Tap.
  void Show(PlayerTrainingPlayerRows rows) {
    view->DidLoadData(std::move(rows));
    engine.RunFrames(5);
  }

  // Sends the list the pointer events of a touch on one cell. The path is taken by value because
  // its type is filled in here; callers give only section and row.
  void Tap(Orvex::CollectionView::IndexPath path) {
    path.type = Orvex::CollectionView::UICollectionViewCellType::Cell;
    auto cell = list->Dequeue<UI::PlayerCardLineupCollectionViewCell>(path);
    ASSERT_NE(cell, nullptr);
    Engine::PointerEventData data;
    // Both raycasts name the cell directly, so no real hit test takes place and the cell's place
    // on screen does not matter.
    data.pointerPressRaycast.gameObject = cell->GameObjectPtr();
    data.pointerCurrentRaycast.gameObject = cell->GameObjectPtr();
    // A press followed by a click, the order in which a real touch arrives.
    list->OnPointerDown(data);
    list->OnPointerClick(data);
  }

  // Initialised before the fixture's constructor body, which registers this very object; the loads
  // and opened contexts seen by the tests come from it.
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<UI::PlayerCardLineupCollectionViewCell> cardTemplate;
  std::shared_ptr<UI::PlayerCardCollectionViewHeader> headerTemplate;
  std::shared_ptr<Engine::GameObject> screenObject;
  std::shared_ptr<UI::PlayerCardTrainingSelectCollectionView> list;
  std::shared_ptr<PlayerTrainingPlayerSelectView> view;
  std::shared_ptr<PlayerTrainingPlayerSelectViewController> controller;
};

// The empty context shows that the screen loads without any of its keys, and the count of one that
// it does not load twice on start.
TEST_F(TrainingPlayerSelectScreenTest, LoadsRosterPlayersOnlyWithNoSelectionAndNoFilter) {
  Open(std::make_shared<Orvex::Core::Dictionary>());
  ASSERT_EQ(presenter->loads.size(), 1u);
  const auto& load = presenter->loads[0];
  EXPECT_EQ(load.selected, -1);
  EXPECT_EQ(load.filter, nullptr);
  ASSERT_TRUE(static_cast<bool>(load.preFilter));
  Player card;
  // The filter is run, not just checked for presence: of the four locations only Roster may pass.
  // The card is a default one, so the outcome rests on the owned card's location.
  for (const auto location : {Location::Roster, Location::Collection, Location::Market, Location::Unknown}) {
    Players::UserPlayer owned;
    owned.location = location;
    EXPECT_EQ(load.preFilter(owned, card), location == Location::Roster) << static_cast<int>(location);
  }
}

// Covers the three shapes of the context: a filled list, an empty list and no key. The last two
// must behave alike.
TEST_F(TrainingPlayerSelectScreenTest, ExcludedPlayersAreDisabledWithTheTrainingReasonAndAMissingOrEmptyListDisablesNone) {
  struct Case {
    const char* name;
    bool withKey;
    std::vector<std::int64_t> excluded;
    std::vector<bool> disabled;  // cards 501, 640, 7
  } cases[] = {
      {"two in training", true, {501, 640}, {true, true, false}},
      {"an empty list", true, {}, {false, false, false}},
      {"no list at all", false, {}, {false, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    if (c.withKey)
      context->Set(PlayerTrainingPlayerSelectKeys::kExcludedPlayers, Orvex::Core::Value(std::make_shared<std::vector<std::int64_t>>(c.excluded)));
    Open(context);
    // These are owned ids. Card gives the first one content id 1501, so a comparison against
    // content ids would disable nobody and fail the first case.
    const std::int64_t ids[] = {501, 640, 7};
    for (std::size_t i = 0; i < 3; ++i) {
      // Each row is a starter at depth 0, so the excluded list is the only thing that can make the
      // result differ between cards.
      const PlayerTrainingPlayerRow row{Card(ids[i], Position::WR), true, 0};
      EXPECT_EQ(list->IsDisabled(row), c.disabled[i]) << ids[i];
      const auto reason = list->GetDisabledReason(row);
      if (c.disabled[i]) {
        // Compares table and entry names, which makes the check independent of language and of
        // loaded translations.
        EXPECT_EQ(reason.TableReference(), "Training");
        EXPECT_EQ(reason.TableEntryReference(), "Toast_PlayerAlreadyInTraining");
      } else {
        EXPECT_TRUE(reason.IsEmpty());
      }
    }
    // The next case opens another screen on the same canvas and scroll view, so this one must be
    // gone at once and not at the end of a frame.
    Engine::DestroyImmediate(screenObject.get());
  }
}

// Follows one context through the screen: in through Open, then two taps, of which only the second
// hands a new context to the presenter.
TEST_F(TrainingPlayerSelectScreenTest, ATapOnAPlayerInTrainingToastsAndOpensNothingWhileAFreeOneOpensTheTrainingSelectWithTheContextPassedOn) {
  auto toasts = std::make_shared<StoredToasts>();
  // The screen sends its toasts over the default bus, so the recorder has to subscribe there
  // before the first tap.
  Orvex::Core::MessageBus::Default()->Subscribe(toasts);
  auto excluded = std::make_shared<std::vector<std::int64_t>>(std::vector<std::int64_t>{501, 640});
  auto completion = std::make_shared<PlayerTrainingSelectionCompletion>([](const Players::UserPlayerViewModelPtr&, std::int64_t) {});
  auto context = std::make_shared<Orvex::Core::Dictionary>();
  // The slot is put in but is not among the keys expected later, which shows that the next context
  // is built from chosen entries and not copied whole.
  context->Set(PlayerTrainingPlayerSelectKeys::kSlot, Orvex::Core::Value(std::int32_t{3}));
  context->Set(PlayerTrainingPlayerSelectKeys::kExcludedPlayers, Orvex::Core::Value(excluded));
  context->Set(PlayerTrainingPlayerSelectKeys::kCompletion, Orvex::Core::Value(completion));
  Open(context);
  auto free = Card(7, Position::WR);
  // Row 0 is card 501 from the excluded list and row 1 is card 7, which is not on it.
  Show({{Position::WR, {PlayerTrainingPlayerRow{Card(501, Position::WR), true, 0}, PlayerTrainingPlayerRow{free, false, 1}}}});

  Tap({.section = 0, .row = 0});
  ASSERT_EQ(toasts->messages.size(), 1u);
  EXPECT_TRUE(presenter->opened.empty()) << "a player in training opens nothing";
  const auto& toast = toasts->messages[0];
  // The list's instance id serves as the toast's id, so toasts from the same list share one id.
  EXPECT_EQ(toast.id, std::to_string(list->GetInstanceID()));
  EXPECT_EQ(toast.priority, Orvex::Presentation::OverlayPriority::Low);
  // The text exists only once the builder has run, so it is applied to a recording view here.
  Orvex::Presentation::Testing::RecordingToastView shown;
  toast.builder(shown);
  EXPECT_EQ(shown.content.text, "Training/Toast_PlayerAlreadyInTraining");

  Tap({.section = 0, .row = 1});
  // Still one: the count from the first tap has not grown, so the free player raised no toast.
  EXPECT_EQ(toasts->messages.size(), 1u);
  ASSERT_EQ(presenter->opened.size(), 1u);
  const auto& next = presenter->opened[0];
  ASSERT_NE(next, context) << "a context of its own";
  Strings keys;
  for (const auto& entry : *next) keys.push_back(entry.first);
  // Comparing the list of keys checks their names, their number and their order, so an extra entry
  // fails as well as a missing one.
  EXPECT_EQ(keys, (Strings{"player", "excludedPlayers", "completion"}));
  // The same model object that was shown in the row, compared by pointer, as are the excluded list
  // and the completion.
  EXPECT_EQ(next->At("player").As<Players::UserPlayerViewModelPtr>(), free);
  EXPECT_EQ(next->At("excludedPlayers").As<ExcludedIds>(), excluded) << "the array as received";
  EXPECT_EQ(next->At("completion").As<std::shared_ptr<PlayerTrainingSelectionCompletion>>(), completion);
  // The bus is not owned by this test, so the recorder is taken off it again.
  Orvex::Core::MessageBus::Default()->Unsubscribe(toasts);
}

TEST_F(TrainingPlayerSelectScreenTest, TheViewSortsEachSectionWithItsFallbackRuleKeepingTies) {
  Open(std::make_shared<Orvex::Core::Dictionary>());
  // Set after opening but before the rows arrive, since the order is worked out when the view gets
  // its data.
  list->_fallBackDefaultSorting = std::make_shared<PlayerTrainingRankDescendingSortDescriptor>();
  // The WR cards arrive with depths -1, 0 and 1 and must come out reversed, as 1 3 5. Both K cards
  // have depth -1 and the same flag, so they must keep their delivered order, 9 before 2, though
  // their ids would suggest the opposite.
  Show({{Position::WR, {PlayerTrainingPlayerRow{Card(5, Position::WR), true, -1}, PlayerTrainingPlayerRow{Card(3, Position::WR), true, 0},
                         PlayerTrainingPlayerRow{Card(1, Position::WR), false, 1}}},
        {Position::K, {PlayerTrainingPlayerRow{Card(9, Position::K), true, -1}, PlayerTrainingPlayerRow{Card(2, Position::K), true, -1}}}});
  std::string shown;
  // Reads the list's sorted data and not its cells, so the check does not depend on which cells
  // are on screen.
  for (const auto& [position, rows] : *list->activeData()) {
    shown += std::string(Players::ToString(position)) + "[";
    for (const auto& row : *rows) shown += std::to_string(std::get<0>(row)->id) + " ";
    shown += "] ";
  }
  EXPECT_EQ(shown, "WR[1 3 5 ] K[9 2 ] ");
}

}  // namespace
}  // namespace VNT::Training
