// The weekend league's match experience overlay and its next-opponent tile against the stand-in's
// scripted season of 42, and the tile's view on engine components.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/weekendleague/WeekendLeagueMatchExperienceOverlayDefinition.h"
#include "game/modes/weekendleague/WeekendLeagueNextOpponentTile.h"
#include "game/modes/weekendleague/tests/WeekendLeagueTestSupport.h"

namespace VNT::Modes {
namespace {

using Testing::Strings;

// ---- match experience overlay -------------------------------------------------------------------

class OverlayTest : public Testing::WeekendLeagueTest {
 protected:
  // Constructor is an ordinary method that hands over the services, so it has to be called before
  // the overlay is asked whether to show.
  std::shared_ptr<WeekendLeagueMatchExperienceOverlayDefinition> Overlay() {
    auto overlay = std::make_shared<WeekendLeagueMatchExperienceOverlayDefinition>();
    overlay->Constructor(franchise, Get<IMatchViewModelMapper>(), Get<IMatchGetRecentAction>());
    return overlay;
  }
  // "match=61 replay=false", "match=null replay=false", plus any other key.
  static std::string Context(const Orvex::Core::Dictionary& parameters) {
    // Writes the parameters as one line, so a missing key differs from one that holds null:
    // without "match" nothing is written, while a null match gives "match=null". The stored type
    // has to be the match view model pointer, which As reads back.
    std::string line;
    Orvex::Core::Value value;
    if (parameters.TryGetValue("match", value)) {
      auto match = value.As<VNT::Match::MatchViewModelPtr>();
      line += match ? "match=" + std::to_string(match->id) : "match=null";
    }
    if (parameters.TryGetValue("replay", value)) line += std::string(" replay=") + (value.As<bool>() ? "true" : "false");
    // Neither this key nor "stale" is in an expected line, so their mere presence makes the
    // comparison fail.
    if (parameters.TryGetValue("skipMatchExperience", value)) line += " skipMatchExperience";
    if (parameters.TryGetValue("stale", value)) line += " stale";
    return line;
  }
};

TEST_F(OverlayTest, TheOverlayIsAlwaysDueWithTheNewestWeekendLeagueMatchOrNone) {
  auto overlay = Overlay();
  struct Case {
    const char* what;
    const char* recent;
    std::string context;
  };
  // An empty answer still makes the overlay due. It then carries a null match under the key, so
  // whoever reads the parameters has to check for null and cannot rely on a missing key.
  const Case cases[] = {
      {"one played match", R"([{"id": 61, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 8}])", "match=61 replay=false"},
      {"no match at all", "[]", "match=null replay=false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script(54000, R"([])", [&] { Answer("GET", "api/v1/matches/recent", c.recent); });
    // What an earlier ask left behind does not survive the next one.
    overlay->parameters->Set("stale", Orvex::Core::Value(true));
    // Cleared after the script is set, so exactly one request per ask can be counted. With
    // amount=1 the server sends the newest match only.
    server.ClearRecord();
    EXPECT_TRUE(Result(overlay->ShouldShow()));
    EXPECT_EQ(Context(*overlay->parameters), c.context);
    const auto asked = server.RequestsTo("api/v1/matches/recent");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front().query, "franchiseId=42&amount=1&matchModes=4");
  }
  // A failing read faults the answer.
  Script(54000, R"([])", [&] { Answer("GET", "api/v1/matches/recent", "", 500); });
  // A 500 is not treated like an empty list: the caller gets the error and not "due without a
  // match".
  Failure(overlay->ShouldShow());
}

// ---- next-opponent tile -------------------------------------------------------------------------

class TileView final : public IWeekendLeagueNextOpponentTileView {
 public:
  // Each callback adds one line here, with 0 in place of a missing model's id, so a null franchise
  // or user shows up in the comparison and does not crash the test.
  Strings calls;
  void DidLoadData(const SeasonViewModelPtr& model) override { calls.push_back("season " + std::to_string(model ? model->id : 0)); }
  void DidLoadOwnFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                           const std::shared_ptr<Account::UserViewModel>& userViewModel) override {
    calls.push_back("own " + std::to_string(viewModel ? viewModel->id : 0) + " of " + std::to_string(userViewModel ? userViewModel->id : 0));
  }
  // Kept apart from "own … of …" because the presenter uses this call when only the strength of
  // the side changed and the owner need not be shown again.
  void DidUpdateOwnPlayers(const std::shared_ptr<Account::FranchiseViewModel>& viewModel) override {
    calls.push_back("own players " + std::to_string(viewModel ? viewModel->id : 0));
  }
  void DidLoadOpponentFranchise(const std::shared_ptr<Account::FranchiseViewModel>& viewModel,
                                const std::shared_ptr<Account::UserViewModel>& userViewModel) override {
    calls.push_back("opponent " + std::to_string(viewModel ? viewModel->id : 0) + " of " + std::to_string(userViewModel ? userViewModel->id : 0));
  }
  void DidLoadNoOpponent() override { calls.push_back("no opponent"); }
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
};

class TileTest : public Testing::WeekendLeagueTest {
 protected:
  // A presenter left bound would still listen on the default bus, which the following tests use as
  // well. Tests that never bind skip this.
  void TearDown() override {
    if (presenter) presenter->Unbind();
    WeekendLeagueTest::TearDown();
  }
  void Bind() {
    // Made directly from the fixture's services and not resolved from the container, so these
    // tests do not depend on the registrators.
    presenter = std::make_shared<WeekendLeagueNextOpponentTilePresenter>(
        Orvex::Core::MessageBus::Default(), ticker, serverClock, franchise, user, Get<ISeasonGetAction>(), Get<ISeasonViewModelMapper>(),
        Get<IFixtureGetPendingAction>(), Get<Account::IFranchiseViewModelMapper>(), Get<Account::IFranchiseGetByIdAction>(),
        Get<Account::IUserGetByIdAction>(), Get<Account::IUserViewModelMapper>());
    presenter->Bind(view);
    // Whatever binding itself told the view is dropped, so a test's list starts with its own load
    // or message.
    view->calls.clear();
  }
  // A load and its detached step, until the view has heard `count` calls.
  void LoadUntil(std::size_t count) {
    // The awaited task ends before the opponent is loaded; that step runs on its own. Hence the
    // pumping until the expected number of calls has arrived.
    Result(presenter->LoadDataAsync());
    EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() >= count; })) << "the view heard " << view->calls.size();
    // A few more frames after the count is reached, so that a surplus call would still arrive and
    // break the exact comparison that follows.
    engine.RunFrames(3);
  }

  std::shared_ptr<TileView> view = std::make_shared<TileView>();
  std::shared_ptr<WeekendLeagueNextOpponentTilePresenter> presenter;
};

TEST_F(TileTest, TheTileShowsTheSeasonTheOwnSideAndTheFirstFixturesAwayFranchise) {
  Bind();
  server.ClearRecord();
  LoadUntil(3);
  // The order is part of the check: the season and the own side are shown without waiting for the
  // opponent, whose franchise and owner take two further reads.
  EXPECT_EQ(view->calls, (Strings{"season 311", "own 42 of 142", "opponent 16 of 116"}));
  EXPECT_EQ(server.RequestsTo("api/v1/franchises/16").size(), 1u);
  EXPECT_EQ(server.RequestsTo("api/v1/users/116").size(), 1u) << "the owner by the franchise's user id";

  struct Case {
    const char* what;
    std::function<void()> script;
    // How many calls to wait for. A value of 2 also marks the cases in which the detached opponent
    // step fails.
    std::size_t count;
    Strings calls;
  };
  const std::string pending = R"([{"id": 915, "matchMode": 4, "homeFranchiseId": 42, "awayFranchiseId": 16}])";
  // When the pending read fails the view hears only "failed", although the season was read, so the
  // season is shown only after both reads have succeeded. Later failures, in the opponent's
  // franchise or its owner, leave the two calls already made.
  const Case cases[] = {
      {"nothing pending: the opponent side hidden", [this] { Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "[]"); }, 3,
       {"season 311", "own 42 of 142", "no opponent"}},
      {"the season read fails", [this] { Answer("GET", "api/v1/franchises/42/seasons/4", "", 500); }, 1, {"failed"}},
      {"the pending read fails", [this] { Answer("GET", "api/v2/franchises/42/fixtures/4/pending", "", 500); }, 1, {"failed"}},
      // Detached: logged, and the opponent side stays as it was.
      {"the opponent's read fails", [this] { Answer("GET", "api/v1/franchises/16", "", 500); }, 2, {"season 311", "own 42 of 142"}},
      {"the opponent's owner fails", [this] { Answer("GET", "api/v1/users/116", "", 500); }, 2, {"season 311", "own 42 of 142"}},
      {"the opponent is unknown", [this] { Answer("GET", "api/v1/franchises/16", "", 404); }, 2, {"season 311", "own 42 of 142"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Script(54000, pending, c.script);
    view->calls.clear();
    // A new capture for each case, so the wait below cannot be satisfied by an entry from an
    // earlier failure.
    Engine::ConsoleCapture log;
    LoadUntil(c.count);
    // The opponent step has no task the test could await and tells the view nothing when it fails.
    // Its log entry is the only sign that it has ended.
    if (c.count == 2) {
      EXPECT_TRUE(engine.PumpUntil([&] { return !log.Entries().empty(); })) << "the detached failure is logged";
    }
    engine.RunFrames(3);
    EXPECT_EQ(view->calls, c.calls);
  }
}

TEST_F(TileTest, OwnSideMessagesRefreshTheStrengthOnlyAndAWeekendLeagueResultReloads) {
  Bind();
  struct Case {
    const char* what;
    std::function<void()> publish;
    // Compared right after publishing, before a frame has run, so the refresh has to happen inside
    // the publish call itself.
    Strings calls;  // at once
    bool reloads;
  };
  auto bus = Orvex::Core::MessageBus::Default();
  auto result = [bus](MatchMode mode) {
    // The inner function runs long after `result` has returned, so it captures the bus and the
    // mode by value.
    return [bus, mode] {
      MatchShowResultMessage shown;
      shown.matchMode = mode;
      bus->Publish(shown);
    };
  };
  // Changes to the own side redraw from the data already held. A result matters only in the
  // weekend league's own mode; it shows nothing at once, and the new season follows when the
  // reload is done.
  const Case cases[] = {
      {"line-up changed", [bus] { bus->Publish(Playbook::LineupChangedMessage{}); }, {"own players 42"}, false},
      {"a position changed", [bus] { bus->Publish(Playbook::LineupPositionChangedMessage{}); }, {"own players 42"}, false},
      {"offense tactics", [bus] { bus->Publish(Playbook::OffenseTacticsUpdatedMessage{}); }, {"own players 42"}, false},
      {"defense tactics", [bus] { bus->Publish(Playbook::DefenseTacticsUpdatedMessage{}); }, {"own players 42"}, false},
      {"a substitution", [bus] { bus->Publish(Players::UserPlayerSubstitutedMessage{}); }, {"own players 42"}, false},
      {"the franchise updated", [this] { SetFranchise(42); }, {"own 42 of 142"}, false},
      {"a quick-game result", result(MatchMode::QuickGame), {}, false},
      {"a weekend-league result", result(MatchMode::WeekendLeague), {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    view->calls.clear();
    server.ClearRecord();
    c.publish();
    EXPECT_EQ(view->calls, c.calls);
    if (c.reloads) {
      // Three calls make a complete reload: season, own side, opponent.
      EXPECT_TRUE(engine.PumpUntil([&] { return view->calls.size() >= 3; }));
      EXPECT_EQ(view->calls, (Strings{"season 311", "own 42 of 142", "opponent 16 of 116"}));
    } else {
      engine.RunFrames(5);
      EXPECT_EQ(view->calls, c.calls);
      // A refresh of the strength must not cost a request, so for the cases without a reload the
      // server has to see none at all.
      EXPECT_TRUE(Calls().empty()) << "nothing sent";
    }
  }
  // Unbound, the session's updates reach the tile no more.
  presenter->Unbind();
  view->calls.clear();
  // The same update gave "own 42 of 142" in the table above, so silence here comes from the
  // unbinding. TearDown unbinds once more, so a second Unbind has to be harmless.
  SetFranchise(42);
  EXPECT_TRUE(view->calls.empty());
}

// The tile's view on engine components: its containers, its spinner-free load and its deep link.
TEST(WeekendLeagueNextOpponentTileView, ShowsTheSidesItLoadedAndLinksTheOpponentFirst) {
  // This test uses the engine alone, without server or session; the harness has to exist before
  // the first object is created.
  Engine::Testing::EngineHarness engine;
  auto root = Engine::GameObject::Create("Root");
  auto part = [&root](const std::string& name) {
    auto object = Engine::GameObject::Create(name, root.get());
    Engine::RectTransform::GetOrAdd(*object);
    return object;
  };
  auto own = part("Own")->AddComponent<Engine::CanvasGroup>();
  auto opponent = part("Opponent")->AddComponent<Engine::CanvasGroup>();
  auto tileObject = part("Tile");
  // Inactive while it is put together, so the tile does not wake when the component is added. It
  // hides both containers on waking and needs their pointers by then.
  tileObject->SetActive(false);
  auto tile = tileObject->AddComponent<WeekendLeagueNextOpponentTileView>();
  tile->_ownContainerCanvasGroup = own.get();
  tile->_opponentContainerCanvasGroup = opponent.get();
  // Switching the object on is what wakes the tile, now that both groups are set.
  tileObject->SetActive(true);
  EXPECT_EQ(own->alpha(), 0.0f) << "hidden when the tile wakes";
  EXPECT_EQ(opponent->alpha(), 0.0f);

  auto side = [](std::int64_t id) {
    auto franchise = std::make_shared<Account::FranchiseViewModel>();
    franchise->id = id;
    return franchise;
  };
  tile->DidLoadOwnFranchise(side(42), std::make_shared<Account::UserViewModel>());
  tile->DidLoadOpponentFranchise(side(16), std::make_shared<Account::UserViewModel>());
  // Half a second of engine time lets both sides become fully visible, so the alpha can be
  // compared exactly with 1.
  engine.Advance(0.5);
  EXPECT_EQ(own->alpha(), 1.0f);
  EXPECT_EQ(opponent->alpha(), 1.0f);
  auto parameters = tile->GetDeeplinkParameters();
  Orvex::Core::Value value;
  ASSERT_TRUE(parameters->TryGetValue("franchiseId", value));
  // The opponent goes under "franchiseId" and the own side under "otherFranchiseId". The
  // calendar's tap passes the two the other way round, so the links cannot be swapped for each
  // other.
  EXPECT_EQ(value.As<std::int64_t>(), 16);
  ASSERT_TRUE(parameters->TryGetValue("otherFranchiseId", value));
  EXPECT_EQ(value.As<std::int64_t>(), 42);
  ASSERT_TRUE(parameters->TryGetValue("matchType", value));
  // Stored as the enum and not as a number, so it has to be read back with the same type.
  EXPECT_EQ(value.As<MatchMode>(), MatchMode::WeekendLeague);

  tile->DidLoadNoOpponent();
  // No time passes between the call and this check, unlike the showing above. Taps are switched
  // off along with it.
  EXPECT_EQ(opponent->alpha(), 0.0f) << "hidden at once";
  EXPECT_FALSE(opponent->interactable());
}

// ---- the stand-in's weekend-league account --------------------------------------------------------

TEST_F(TileTest, TheStandInsWeekendAccountPlaysARunningSeasonWithOnePendingOpponent) {
  server.ClearScripts();
  server.AddAccount("weekend-player", "pw");
  auto weekend = SignedIn("weekend-player", "pw");
  auto own = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v1/user"));
  auto franchises = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v1/users/" + std::to_string(own["id"].get<std::int64_t>()) + "/franchises"));
  // Accepts a list of franchises or a single object; from a list the first one is taken.
  const std::int64_t id = franchises.is_array() ? franchises[0]["id"].get<std::int64_t>() : franchises["id"].get<std::int64_t>();
  const std::string mode = "4";

  auto settings = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v1/configuration/season/settings"));
  // Stays false when no settings entry has match mode 4, so a missing entry fails the test just
  // like a wrong schedule.
  bool saturdayToMonday = false;
  for (const auto& entry : settings)
    if (entry["matchMode"] == 4) saturdayToMonday = entry["startSchedule"] == "0 0 * * 6" && entry["endSchedule"] == "0 0 * * 1";
  EXPECT_TRUE(saturdayToMonday);

  auto season = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v1/franchises/" + std::to_string(id) + "/seasons/" + mode));
  EXPECT_EQ(season["id"], 411);
  // Wins, losses and draws add up to the matches played. The three recent matches below have to
  // agree with this sum.
  EXPECT_EQ(season["wins"].get<int>() + season["losses"].get<int>() + season["draws"].get<int>(), 3);
  // The real clock and not kNow, since this account's season is laid around the current time. The
  // 5 s added to the start below leave room for small differences between the clocks.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_LT(season["startTimestamp"].get<std::int64_t>(), now + 5);
  EXPECT_GT(season["endTimestamp"].get<std::int64_t>(), now);

  auto pending = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v2/franchises/" + std::to_string(id) + "/fixtures/" + mode + "/pending"));
  // Asserted, not just expected, because the next line reads the first element.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_NE(pending[0]["awayFranchiseId"].get<std::int64_t>(), 0);

  auto recent = Result(weekend->GetAsync<nlohmann::ordered_json>("api/v1/matches/recent?franchiseId=" + std::to_string(id) + "&amount=10&matchModes=4"));
  // Up to ten matches were asked for, so three is the true number and not the effect of the limit.
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent[0]["id"], 7803) << "newest first";
}

}  // namespace
}  // namespace VNT::Modes
