// The play-off bracket: what the presenter hands the view (stages, weeks, the own latest match, the
// failure of a bracket without its final), what a tapped match opens, and the view over real
// match views (backgrounds in pairs, highlights, the reversed final, live buttons, the scroll to
// the own stage, a record beyond the stage's views).
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/MatchPlayOff.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Match::MatchViewModelPtr;
using Testing::Strings;

// The session's own franchise. The other ids FullBracket makes run from 191 to 212 at home and
// from 691 to 712 away, so 42 matches no row except the two that are given it on purpose.
constexpr std::int64_t kOwn = 42;

using FormatGet = Testing::Scripted<IFranchiseFormatGetAllInLeagueByFranchiseAction, LeagueFranchiseInput, FranchiseFormatPtr>;

class BracketInteractor final : public IMatchInteractor {
 public:
  std::vector<LeagueMatchParticipants> bracket;
  bool fail = false;
  // League ids in the order they were asked for. An id is noted before `fail` is looked at, so a
  // request that ends in the error counts as asked too.
  std::vector<std::int64_t> asked;

  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t, std::optional<std::int64_t>,
                                                                               std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  // Both answers are tasks that have already finished. The success hands out a copy of the vector,
  // so a receiver may reorder or drop rows without touching `bracket`; the records behind the rows
  // are shared pointers and stay the same objects.
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t leagueId) override {
    asked.push_back(leagueId);
    if (fail) return Engine::Task<LeagueMatchParticipantsList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    return Engine::Task<LeagueMatchParticipantsList>::FromResult(std::make_shared<std::vector<LeagueMatchParticipants>>(bracket));
  }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
};

// A bracket record; a side of 0 is not known yet.
LeagueMatchParticipants Record(std::int32_t week, std::int32_t index, std::int64_t home, std::int64_t away) {
  auto match = std::make_shared<LeagueMatch>();
  // Packs both numbers into one id that the expectations can read back: week 19, index 3 gives
  // 1903. Ids stay distinct as long as an index is below 100.
  match->id = week * 100 + index;
  match->week = week;
  match->index = index;
  match->homeFranchiseId = home;
  match->awayFranchiseId = away;
  LeagueMatchParticipants row;
  row.match = match;
  // An unknown side leaves a null franchise in the row while the match record keeps the id 0. Both
  // returns need one type for the lambda's deduced result, so FranchisePtr has to be a shared
  // pointer to Franchise.
  const auto side = [](std::int64_t id) {
    if (id == 0) return Account::FranchisePtr{};
    auto franchise = std::make_shared<Account::Franchise>();
    franchise->id = id;
    return franchise;
  };
  row.homeFranchise = side(home);
  row.awayFranchise = side(away);
  return row;
}

// The whole bracket: 6, 4, 2 and 1 matches; the own franchise plays week 19 index 2 and week 21
// index 1 (both sides known up to week 21, the final's still open).
std::vector<LeagueMatchParticipants> FullBracket() {
  std::vector<LeagueMatchParticipants> rows;
  // Week and number of matches. The final has to stay last, because the case of a bracket without
  // it simply drops the last row.
  const std::pair<std::int32_t, std::int32_t> stages[] = {{19, 6}, {20, 4}, {21, 2}, {22, 1}};
  for (auto [week, count] : stages)
    for (std::int32_t index = 1; index <= count; ++index) {
      const bool own = (week == 19 && index == 2) || (week == 21 && index == 1);
      // The own id goes to the home side only: week 19 index 2 becomes 42 against 692, where an
      // ordinary row such as week 20 index 3 becomes 203 against 703.
      rows.push_back(week == 22 ? Record(week, index, 0, 0) : Record(week, index, own ? kOwn : week * 10 + index, 500 + week * 10 + index));
    }
  return rows;
}

// Writes the hooks into one list, so that their order can be compared as well as their number. The
// other fields keep what the last DidLoadData brought; a failure does not reset them.
class RecordingBracketView final : public IMatchPlayOffView {
 public:
  Strings calls;
  MatchPlayOffViewModelList models;
  MatchPlayOffMatches matches;
  MatchViewModelPtr current;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void SetConference(std::int32_t conferenceId) override { calls.push_back("conference " + std::to_string(conferenceId)); }
  void DidLoadData(MatchPlayOffViewModelList m, MatchPlayOffMatches byWeek, MatchViewModelPtr own) override {
    calls.push_back("data");
    models = std::move(m), matches = std::move(byWeek), current = std::move(own);
  }
};

class MatchPlayOffPresenterTest : public ::testing::Test {
 protected:
  MatchPlayOffPresenterTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    current->week = 21;
    league->SetCurrent(current);
    bus->Subscribe(router);
    // This answer puts the own franchise into conference 2, which is where "conference 2" in the
    // expected calls comes from.
    format->answer = [](const LeagueFranchiseInput&) {
      auto entry = std::make_shared<FranchiseFormat>();
      entry->conferenceId = 2;
      return entry;
    };
    // The mapper chain is the real one. It shares the `franchise` variable with the presenter, so
    // both take id 42 as the own side when matches are mapped and when the current one is picked.
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    auto standingMapper = std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper);
    presenter = std::make_shared<MatchPlayOffPresenter>(
        bus, std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper, standingMapper), league, franchise,
        format, interactor);
    presenter->Bind(view);
  }

  // Runs the engine until the load is done. Success is demanded in the failure cases as well: the
  // presenter has to turn an error into the view's failure hook and must not let it fault the
  // task.
  void Load() {
    auto load = presenter->LoadDataAsync();
    EXPECT_TRUE(engine.RunUntil([&] { return load.IsCompleted(); }));
    EXPECT_TRUE(load.IsCompletedSuccessfully());
  }

  static std::vector<std::int64_t> Ids(const std::vector<MatchViewModelPtr>& matches) {
    std::vector<std::int64_t> ids;
    for (const auto& match : matches) ids.push_back(match->id);
    return ids;
  }

  // Declared first, so it is built before the bus, the presenter and the view and destroyed after
  // them.
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Testing::Router> router = std::make_shared<Testing::Router>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<BracketInteractor> interactor = std::make_shared<BracketInteractor>();
  std::shared_ptr<FormatGet> format = std::make_shared<FormatGet>();
  std::shared_ptr<RecordingBracketView> view = std::make_shared<RecordingBracketView>();
  std::shared_ptr<MatchPlayOffPresenter> presenter;
};

TEST_F(MatchPlayOffPresenterTest, StagesByWeekWithTheOwnLatestMatchAsCurrent) {
  std::vector<std::pair<std::int32_t, std::int32_t>> stages;
  // Read before any load: the eight stages exist as soon as the presenter does, four weeks times
  // two conferences, ordered by week and then by conference.
  for (const auto& stage : presenter->stages()) stages.emplace_back(stage->week, stage->conferenceId);
  EXPECT_EQ(stages, (std::vector<std::pair<std::int32_t, std::int32_t>>{{19, 1}, {19, 2}, {20, 1}, {20, 2}, {21, 1}, {21, 2}, {22, 1}, {22, 2}}));

  interactor->bracket = FullBracket();
  Load();
  ASSERT_EQ(view->calls, (Strings{"conference 2", "data"}));
  EXPECT_EQ(interactor->asked, (std::vector<std::int64_t>{310}));
  ASSERT_EQ(format->asked.size(), 1u);
  EXPECT_EQ(format->asked[0], (LeagueFranchiseInput{310, kOwn}));
  ASSERT_EQ(view->models.size(), 8u);
  EXPECT_EQ(view->models[0], presenter->stages()[0]) << "the stages are made once and handed on";
  // Indexing adds an empty list for a week that is absent, so a missing week fails its own
  // comparison. The size check after the four lookups then shows that no fifth week was delivered.
  EXPECT_EQ(Ids(view->matches[19]), (std::vector<std::int64_t>{1901, 1902, 1903, 1904, 1905, 1906}));
  EXPECT_EQ(Ids(view->matches[20]), (std::vector<std::int64_t>{2001, 2002, 2003, 2004}));
  EXPECT_EQ(Ids(view->matches[21]), (std::vector<std::int64_t>{2101, 2102}));
  EXPECT_EQ(Ids(view->matches[22]), (std::vector<std::int64_t>{2201}));
  EXPECT_EQ(view->matches.size(), 4u);
  ASSERT_TRUE(view->current);
  EXPECT_EQ(view->current->id, 2101) << "the own match of the highest week";
}

TEST_F(MatchPlayOffPresenterTest, NoOwnMatchLeavesNoCurrent) {
  interactor->bracket = FullBracket();
  // Checking the home side is enough, as FullBracket puts the own id nowhere else. The replacement
  // keeps week and index, so the bracket stays whole and the load still ends in "data", just with
  // a null current match.
  for (auto& row : interactor->bracket)
    if (row.match->homeFranchiseId == kOwn) row = Record(row.match->week, row.match->index, 7, 8);
  Load();
  ASSERT_EQ(view->calls, (Strings{"conference 2", "data"}));
  EXPECT_FALSE(view->current);
}

TEST_F(MatchPlayOffPresenterTest, FailuresEndInTheFailureHook) {
  struct Case {
    const char* name;
    bool requestFails;
    bool withoutFinal;
    Strings calls;
  };
  // The two failures differ in how far the load gets. When the request fails the view hears
  // nothing but the failure; when the final is missing it has already been told its conference.
  const Case cases[] = {
      {"a failed request", true, false, {"failed"}},
      // The final is mapped on its own; a bracket without one cannot be shown.
      {"no week-22 record", false, true, {"conference 2", "failed"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases run on the same presenter and view, so the calls of the first would otherwise be
    // compared with the second's.
    view->calls.clear();
    interactor->fail = c.requestFails;
    interactor->bracket = FullBracket();
    if (c.withoutFinal) interactor->bracket.pop_back();
    Load();
    EXPECT_EQ(view->calls, c.calls);
  }
}

TEST_F(MatchPlayOffPresenterTest, TapsOpenTheReportTheCompareOrExplainTheFuture) {
  // The franchise ids 11 and 22 are set in every variant and just the view models of the sides are
  // left out. What makes a match a future one is therefore the missing model, not a missing id.
  const auto match = [](bool played, bool withHome, bool withAway) {
    auto model = std::make_shared<MatchViewModel>();
    model->id = 1903;
    model->homeFranchiseId = 11, model->awayFranchiseId = 22;
    model->hasBeenPlayed = played;
    model->matchMode = Modes::MatchMode::League;
    if (withHome) model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
    if (withAway) model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
    return model;
  };
  struct Case {
    const char* name;
    MatchViewModelPtr match;
    std::string heard;
  };
  // The last row fixes the order of the checks: a missing side wins over `played`, so that match
  // explains itself with the toast and opens no report. For the comparison the away id 22 comes
  // before the home id 11, followed by the match mode.
  const Case cases[] = {
      {"played", match(true, true, true), "report 1903 replay 1"},
      {"unplayed with both sides", match(false, true, true), "route IFranchiseLeagueCompareView 22 11 1"},
      {"home side missing", match(false, false, true), "toast Future Match/ToastFutureMatch"},
      {"away side missing, played", match(true, true, false), "toast Future Match/ToastFutureMatch"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    router->heard.clear();
    presenter->DidTapMatch(c.match);
    EXPECT_EQ(router->heard, (Strings{c.heard}));
  }
}

// ---- The view -----------------------------------------------------------------------------------

class BracketView : public MatchPlayOffView {
 public:
  using MatchPlayOffView::Awake;
};

// Notes show and hide requests with their animation flag instead of drawing anything, so a test
// can tell an instant "hide" from "hide animated".
class Spinner final : public Orvex::UI::UIActivityIndicator {
 public:
  Strings calls;

 protected:
  void Show(bool animated) override { calls.push_back(animated ? "show animated" : "show"); }
  void Hide(bool animated) override { calls.push_back(animated ? "hide animated" : "hide"); }
};

class MatchPlayOffViewTest : public ::testing::Test {
 protected:
  MatchPlayOffViewTest() {
    // A fixed screen size keeps the scroll arithmetic the same on any machine; the destructor
    // resets it, as the size is global and would leak into later tests.
    Engine::Screen::SetSize(800, 600);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto root = Engine::GameObject::Create("Bracket", canvas.get());
    Engine::RectTransform::GetOrAdd(*root);
    // The root stays inactive while the parts are added and wired, and is switched on at the end,
    // so the view comes alive with its scroll view, spinner, groups and stages already in place.
    root->SetActive(false);
    bracket = root->AddComponent<BracketView>();

    auto scrollObject = Engine::GameObject::Create("Scroll", root.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // Both anchors sit in one corner, so the size delta is the size itself, 800 by 600, whatever
    // the parent measures.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({800, 600});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // Stretched in height but with a fixed width of 2000 from the left edge. With the 800 wide
    // viewport this leaves 1200 units to scroll, the divisor behind the expected position.
    content.SetAnchorMin({0, 0});
    content.SetAnchorMax({0, 1});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({2000, 0});
    scroll->content = &content;
    bracket->_scrollView = scroll.get();

    auto spinnerObject = Engine::GameObject::Create("Spinner", root.get());
    Engine::RectTransform::GetOrAdd(*spinnerObject);
    spinner = spinnerObject->AddComponent<Spinner>();
    bracket->_activityIndicator = spinner.get();
    auto groupObject = Engine::GameObject::Create("Group", root.get());
    Engine::RectTransform::GetOrAdd(*groupObject);
    contentGroup = groupObject->AddComponent<Engine::CanvasGroup>();
    bracket->_contentCanvasGroup = contentGroup.get();
    auto buttonObject = Engine::GameObject::Create("Rewards", root.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    rewardButton = buttonObject->AddComponent<Orvex::Presentation::BaseDeeplinkButton>();
    bracket->_rewardOverviewButton = rewardButton.get();

    Stage(content, 0.0f, 0.25f, 6, bracket->_wildcardMatchViews, bracket->_wildcardConferenceBackgroundView);
    Stage(content, 0.25f, 0.5f, 4, bracket->_divisionalMatchViews, bracket->_divisionalConferenceBackgroundView);
    Stage(content, 0.5f, 0.75f, 2, bracket->_championshipMatchViews, bracket->_championshipConferenceBackgroundView);
    // The view holds the final as a single reference and not as a list, so a local list collects
    // the one match view Stage makes and its first element is handed over.
    std::vector<Engine::ComponentRef<MatchResultView>> final;
    Stage(content, 0.75f, 1.0f, 1, final, bracket->_superBowlConferenceBackgroundView);
    bracket->_superBowlMatchView = final[0];
    root->SetActive(true);
    engine.RunFrames(2);
  }
  ~MatchPlayOffViewTest() override {
    // Removes the whole tree while the harness member is still alive; members are destroyed only
    // after this body has run.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
  }

  // A stage anchored from `from` to `to` of the content: backgrounds for both conferences and
  // `count` match views inside a holder.
  void Stage(Engine::RectTransform& content, float from, float to, int count, std::vector<Engine::ComponentRef<MatchResultView>>& views,
             std::vector<Engine::ComponentRef<MatchPlayOffBindableView>>& backgrounds) {
    auto stage = Engine::GameObject::Create("Stage", content.GetGameObject());
    auto& rect = Engine::RectTransform::GetOrAdd(*stage);
    rect.SetAnchorMin({from, 0});
    rect.SetAnchorMax({to, 1});
    // The position in `backgrounds` stands for the conference: index 0 is conference 1 and index 1
    // is conference 2, matching the order in which Stages() lists its models.
    for (int conference = 0; conference < 2; ++conference) {
      auto background = Engine::GameObject::Create("Background", stage.get());
      Engine::RectTransform::GetOrAdd(*background);
      backgrounds.push_back(background->AddComponent<MatchPlayOffBindableView>().get());
    }
    auto holder = Engine::GameObject::Create("Holder", stage.get());
    Engine::RectTransform::GetOrAdd(*holder);
    for (int i = 0; i < count; ++i) {
      auto object = Engine::GameObject::Create("Match", holder.get());
      Engine::RectTransform::GetOrAdd(*object);
      auto view = object->AddComponent<MatchResultView>();
      view->_button = object->AddComponent<Orvex::UI::UIButton>().get();
      auto highlight = Engine::GameObject::Create("Highlight", object.get());
      Engine::RectTransform::GetOrAdd(*highlight);
      // The highlight is an object of its own, because Highlighted() reads whether it is active
      // and not how it looks.
      view->_highlight = highlight;
      auto bindable = Engine::GameObject::Create("Match", object.get());
      Engine::RectTransform::GetOrAdd(*bindable);
      view->_matchBindableView = bindable->AddComponent<Match::MatchBindableView>().get();
      auto away = Engine::GameObject::Create("Away", object.get());
      Engine::RectTransform::GetOrAdd(*away);
      view->_awayFranchiseBindableView = away->AddComponent<Account::FranchiseBindableView>().get();
      views.push_back(view.get());
    }
  }

  static MatchViewModelPtr Model(std::int32_t week, std::int32_t index, bool own, bool played) {
    auto model = std::make_shared<MatchViewModel>();
    model->id = week * 100 + index;
    model->week = week;
    model->index = index;
    model->isOwnMatch = own;
    model->hasBeenPlayed = played;
    model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
    // Offsets keep the sides apart: match 2201 has home 3201 and away 4201, and the home and away
    // ranges of the bracket do not overlap. No standing is set, so a test that needs the home
    // conference adds one itself.
    model->homeFranchise->id = 1000 + model->id;
    model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
    model->awayFranchise->id = 2000 + model->id;
    return model;
  }

  // Own matches in weeks 19 (played) and 21; the final the own franchise's too.
  MatchPlayOffMatches Matches() {
    MatchPlayOffMatches matches;
    for (std::int32_t index = 1; index <= 6; ++index) matches[19].push_back(Model(19, index, index == 2, true));
    for (std::int32_t index = 1; index <= 4; ++index) matches[20].push_back(Model(20, index, false, true));
    for (std::int32_t index = 1; index <= 2; ++index) matches[21].push_back(Model(21, index, index == 1, false));
    matches[22].push_back(Model(22, 1, true, false));
    return matches;
  }

  MatchPlayOffViewModelList Stages() {
    MatchPlayOffViewModelList stages;
    // Week is the outer loop, so the model for a week and conference sits at (week - 19) * 2 +
    // conference - 1. Week 21, conference 2 is index 5.
    for (std::int32_t week = 19; week <= 22; ++week)
      for (std::int32_t conference = 1; conference <= 2; ++conference)
        stages.push_back(std::make_shared<Match::MatchPlayOffViewModel>(week, conference));
    return stages;
  }

  static bool Highlighted(const Engine::ComponentRef<MatchResultView>& view) { return view.get()->_highlight->ActiveSelf(); }
  static MatchViewModelPtr Bound(const Engine::ComponentRef<MatchResultView>& view) { return view.get()->_matchBindableView.get()->model; }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<BracketView> bracket;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<Engine::CanvasGroup> contentGroup;
  std::shared_ptr<Spinner> spinner;
  std::shared_ptr<Orvex::Presentation::BaseDeeplinkButton> rewardButton;
};

TEST_F(MatchPlayOffViewTest, StartsHiddenWithTheRewardButtonOnQuickGame) {
  // Checked before any data arrives: the content starts fully transparent, and stays so until
  // DidLoadData fades it in.
  EXPECT_EQ(contentGroup->alpha(), 0.0f);
  engine.Advance(0.3);
  EXPECT_EQ(spinner->calls, (Strings{"show animated"})) << "the busy indicator after its delay";
  EXPECT_EQ(rewardButton->data()->At("MatchMode").As<Modes::MatchMode>(), Modes::MatchMode::QuickGame);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST_F(MatchPlayOffViewTest, BindsStagesHighlightsOwnMatchesAndScrollsToTheLatest) {
  const auto stages = Stages();
  auto matches = Matches();
  const MatchViewModelPtr current = matches[21][0];
  bracket->DidLoadData(stages, matches, current);

  const std::vector<const std::vector<Engine::ComponentRef<MatchPlayOffBindableView>>*> backgrounds{
      &bracket->_wildcardConferenceBackgroundView, &bracket->_divisionalConferenceBackgroundView,
      &bracket->_championshipConferenceBackgroundView, &bracket->_superBowlConferenceBackgroundView};
  // Compares the pointers, so each background must hold the very model it was given. Stage 2 with
  // conference index 1 is expected to show stages[5], week 21 of conference 2.
  for (std::size_t stage = 0; stage < 4; ++stage)
    for (std::size_t conference = 0; conference < 2; ++conference)
      EXPECT_EQ((*backgrounds[stage])[conference].get()->model, stages[stage * 2 + conference]) << stage << "/" << conference;

  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Bound(bracket->_wildcardMatchViews[i]), matches[19][i]);
  EXPECT_TRUE(Highlighted(bracket->_wildcardMatchViews[1]));
  EXPECT_FALSE(Highlighted(bracket->_wildcardMatchViews[0]));
  EXPECT_TRUE(Highlighted(bracket->_championshipMatchViews[0]));
  // Match 2201 is marked as an own match in Matches(), so the missing highlight comes from the
  // view's treatment of the final and not from the data.
  EXPECT_FALSE(Highlighted(bracket->_superBowlMatchView)) << "the final is never highlighted";

  EXPECT_TRUE(bracket->_wildcardMatchViews[0].get()->button()->interactable());
  EXPECT_FALSE(bracket->_championshipMatchViews[0].get()->button()->interactable()) << "unplayed";

  // A second is long enough for the fade and the scroll to reach their end values, which are
  // compared as exact or nearly exact below.
  engine.Advance(1.0);
  // The championship stage's centre 0.625 of 2000, the viewport 800 wide: (1250 - 400) / 1200.
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.708f, 1e-3);
  EXPECT_EQ(contentGroup->alpha(), 1.0f);
  EXPECT_EQ(spinner->calls.back(), "hide");
}

TEST_F(MatchPlayOffViewTest, TheFinalIsReversedByItsHomeStandingsConference) {
  struct Case {
    const char* name;
    bool inverted;
    std::optional<std::int32_t> homeConference;
    bool reversed;
  };
  const Case cases[] = {
      {"home in conference 1", false, 1, true},
      {"home in conference 1, own conference 2", true, 1, true},
      {"home in conference 2, own conference 2", true, 2, false},
      {"no home standing, own conference 2", true, std::nullopt, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bracket->SetConference(c.inverted ? 2 : 1);
    EXPECT_EQ(bracket->isInverted(), c.inverted);
    // Fresh models for each case, since the standing set below would otherwise stay on the final
    // and decide the next case too.
    auto matches = Matches();
    if (c.homeConference) {
      matches[22][0]->homeStanding = std::make_shared<StandingViewModel>();
      matches[22][0]->homeStanding->conferenceId = *c.homeConference;
    }
    bracket->DidLoadData(Stages(), matches, nullptr);
    // Reversal is read off the away slot: it shows the home franchise when the final is reversed.
    // The cases tie this to the home standing alone; with conference 1 it reverses whether or not
    // the bracket is inverted, and without a standing it never does.
    const auto& shownAway = bracket->_superBowlMatchView.get()->_awayFranchiseBindableView.get()->model;
    EXPECT_EQ(shownAway, c.reversed ? matches[22][0]->homeFranchise : matches[22][0]->awayFranchise);
  }
}

TEST_F(MatchPlayOffViewTest, PlayedMatchesRaiseTheirClickOnceAfterReloads) {
  std::vector<std::int64_t> clicked;
  bracket->OnMatchResultClicked.Add([&](MatchViewModelPtr match) { clicked.push_back(match->id); });
  auto matches = Matches();
  bracket->DidLoadData(Stages(), matches, nullptr);
  // The second load binds the same views again. If the click handler were attached per load, the
  // one press below would list 2003 twice.
  bracket->DidLoadData(Stages(), matches, nullptr);
  bracket->_divisionalMatchViews[2].get()->button()->onClick.Raise();
  EXPECT_EQ(clicked, (std::vector<std::int64_t>{2003})) << "each view's handler is attached once";
}

TEST_F(MatchPlayOffViewTest, ARecordBeyondTheStagesViewsIsSkipped) {
  auto matches = Matches();
  matches[19].push_back(Model(19, 7, true, true));
  // The own match, id 1907, has no seventh view to go to. It is also passed as the current one, so
  // the load must cope with both binding and scrolling to a match that is shown nowhere.
  const MatchViewModelPtr beyond = matches[19].back();
  bracket->DidLoadData(Stages(), matches, beyond);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(Bound(bracket->_wildcardMatchViews[i]), matches[19][i]);
  EXPECT_EQ(Bound(bracket->_divisionalMatchViews[0]), matches[20][0]) << "the later stages are still filled";
  engine.Advance(1.0);
  EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f) << "a match without a view is not scrolled to";
}

}  // namespace
}  // namespace VNT::Leagues
