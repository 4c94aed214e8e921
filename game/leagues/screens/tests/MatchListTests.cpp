// The league's match list: which week each mode loads, the own match highlighted and centred (or
// nothing in a bye week), what a tapped row opens, and the rows through the real list.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/leagues/presentation/StandingViewModel.h"
#include "game/leagues/screens/presentation/MatchList.h"
#include "game/leagues/screens/tests/LeagueScreenTestDoubles.h"

namespace VNT::Leagues {
namespace {

using Match::MatchViewModel;
using Match::MatchViewModelPtr;
using Orvex::CollectionView::CollectionViewTestPeer;
using Orvex::CollectionView::IndexPath;
using Testing::Strings;

// The own franchise's id. The other ids in the weeks below are small numbers that differ from it,
// so a match is the own one only where this constant is written.
constexpr std::int64_t kOwn = 42;

// A week's matches by week, as the interactor answers them.
class WeekInteractor final : public IMatchInteractor {
 public:
  // A week that has no entry here is answered with a null list, which is different from a week
  // with an empty list.
  std::map<std::int32_t, std::vector<LeagueMatchParticipants>> weeks;
  std::vector<std::int32_t> asked;
  bool fail = false;

  // The calls the match list has no use for throw, so a presenter that began to load through one
  // of them would fail its test at once.
  Engine::Task<LeagueMatchList> GetAllMatchesAsync(std::int64_t, std::optional<std::int64_t>, std::optional<std::int32_t>) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetAllMatchesWithParticipantsAsync(std::int64_t leagueId, std::optional<std::int64_t> franchiseId,
                                                                               std::optional<std::int32_t> week) override {
    // League 310 is the one SetWeek makes current. No franchise may be given: the list shows the
    // whole week, and a filter would leave out the matches of the others.
    EXPECT_EQ(leagueId, 310);
    EXPECT_FALSE(franchiseId.has_value());
    // Noted before the failure is decided, so a request that fails is recorded too. A request
    // without a week would appear as -1.
    asked.push_back(week.value_or(-1));
    // The error arrives inside the task, as that of a real request would, and not as an exception
    // thrown by the call itself.
    if (fail) return Engine::Task<LeagueMatchParticipantsList>::FromException(std::make_exception_ptr(std::runtime_error("offline")));
    // The rows are copied into a new list, so nothing done to the answer can change the week
    // stored for a later load.
    auto found = weeks.find(week.value_or(-1));
    return Engine::Task<LeagueMatchParticipantsList>::FromResult(
        found == weeks.end() ? nullptr : std::make_shared<std::vector<LeagueMatchParticipants>>(found->second));
  }
  Engine::Task<LeagueMatchParticipants> GetMatchWithParticipantsAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipants> GetUpcomingMatchAsync(std::int64_t, std::int64_t, std::int32_t) override {
    throw std::logic_error("not used");
  }
  Engine::Task<LeagueMatchParticipantsList> GetPlayOffsWithParticipantsAsync(std::int64_t) override { throw std::logic_error("not used"); }
  Engine::Task<LeagueMatchParticipants> GetLastMatchAsync(std::int64_t, std::int64_t) override { throw std::logic_error("not used"); }
};

// Week `week`: matches of (home, away) pairs at indexes 1, 2, ...
std::vector<LeagueMatchParticipants> Week(std::int32_t week, std::vector<std::pair<std::int64_t, std::int64_t>> pairs) {
  std::vector<LeagueMatchParticipants> rows;
  std::int32_t index = 0;
  for (auto [home, away] : pairs) {
    auto match = std::make_shared<LeagueMatch>();
    // The index is raised here, before it is stored in the match, so counting starts at 1 and this
    // line must stay ahead of the one that sets match->index. The third match of week 7 gets the
    // id 7 * 100 + 3 = 703.
    match->id = week * 100 + ++index;
    match->week = week;
    match->index = index;
    match->homeFranchiseId = home;
    match->awayFranchiseId = away;
    LeagueMatchParticipants row;
    row.match = match;
    rows.push_back(row);
  }
  return rows;
}

// Keeps the last data delivered next to the list of calls. "No data" and "failed" leave week,
// matches and highlight as they were, so a test that reuses the view must clear what it is going
// to check.
class RecordingListView final : public IMatchListView {
 public:
  Strings calls;
  std::int32_t week = -1;
  MatchListSections matches;
  MatchViewModelPtr highlight;
  void DidLoadNoData() override { calls.push_back("no data"); }
  void DidFailToLoadData() override { calls.push_back("failed"); }
  void DidLoadData(std::int32_t w, MatchListSections m, MatchViewModelPtr h) override {
    calls.push_back("data " + std::to_string(w));
    week = w, matches = std::move(m), highlight = std::move(h);
  }
};

// The presenter runs with the real mappers; the interactor, the view and the router on the bus are
// doubles. League and franchise are session variables, so a test changes the situation by setting
// their current value.
class MatchListPresenterTest : public ::testing::Test {
 protected:
  MatchListPresenterTest() {
    // The mapper and the presenter share this one franchise variable, so the match marked as own
    // and the match chosen as highlight are judged against the same franchise.
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = kOwn;
    franchise->SetCurrent(own);
    bus->Subscribe(router);
    auto userMapper = std::make_shared<Account::UserViewModelMapper>(std::make_shared<Account::UserSessionVariable>());
    auto franchiseMapper = std::make_shared<Account::FranchiseViewModelMapper>(franchise);
    auto standingMapper = std::make_shared<StandingViewModelMapper>(franchiseMapper, userMapper);
    presenter = std::make_shared<MatchListPresenter>(std::make_shared<Match::MatchViewModelMapper>(franchise, franchiseMapper, userMapper, standingMapper),
                                                     interactor, league, bus, franchise);
    presenter->Bind(view);
  }

  void SetWeek(std::int32_t week) {
    // A new league model is made current each time instead of changing the old one. Its id has to
    // be 310, which the interactor double checks.
    auto current = std::make_shared<LeagueViewModel>();
    current->id = 310;
    current->week = week;
    league->SetCurrent(current);
  }
  // Runs frames until the task ends and then requires success. A load that fails must therefore be
  // handled in the presenter and reported to the view; an exception that escapes through the task
  // fails here.
  void Await(Engine::Task<void> task) {
    EXPECT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<Testing::Router> router = std::make_shared<Testing::Router>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
  std::shared_ptr<LeagueSessionVariable> league = std::make_shared<LeagueSessionVariable>();
  std::shared_ptr<WeekInteractor> interactor = std::make_shared<WeekInteractor>();
  std::shared_ptr<RecordingListView> view = std::make_shared<RecordingListView>();
  std::shared_ptr<MatchListPresenter> presenter;
};

// Results shows the week before the current one and Fixtures the current one. In week 8, Results
// loads week 7, where 3 against 42 is the second match, so the highlight is 702; Fixtures loads
// week 8, where the own match is the first, 801. In week 1, Results asks for week 0, which has no
// entry and ends as "no data".
TEST_F(MatchListPresenterTest, TheModeChoosesTheWeekAndTheOwnMatchIsTheHighlight) {
  interactor->weeks[7] = Week(7, {{1, 2}, {3, kOwn}, {5, 6}});
  interactor->weeks[8] = Week(8, {{kOwn, 9}, {10, 11}});
  struct Case {
    const char* name;
    std::int32_t currentWeek;
    MatchListInitialMode mode;
    std::string call;
    std::int64_t highlight;  // 0: none
  };
  const Case cases[] = {
      {"results in week 8", 8, MatchListInitialMode::Results, "data 7", 702},
      {"fixtures in week 8", 8, MatchListInitialMode::Fixtures, "data 8", 801},
      {"results in week 1 ask week 0", 1, MatchListInitialMode::Results, "no data", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetWeek(c.currentWeek);
    // One view serves all the cases, and a "no data" answer does not touch its highlight, so 801
    // from the second case would otherwise still be there in the third.
    view->calls.clear();
    view->highlight = nullptr;
    Await(presenter->LoadDataAsync(c.mode));
    EXPECT_EQ(view->calls, (Strings{c.call}));
    EXPECT_EQ(view->highlight ? view->highlight->id : 0, c.highlight);
  }
  // Loaded once more because the view still holds the rows of week 8: the last case brought no
  // data and replaced nothing.
  SetWeek(8);
  Await(presenter->LoadDataAsync(MatchListInitialMode::Results));
  ASSERT_EQ(view->matches.size(), 1u);
  const auto& rows = view->matches.at("");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->id, 701);
  EXPECT_EQ(rows[2]->id, 703) << "the interactor's order";
  EXPECT_TRUE(rows[1]->isOwnMatch);
  // The three cases and the repeat, in order. The 0 shows that the presenter asks for the week
  // before week 1 as it is, without limiting it to 1.
  EXPECT_EQ(interactor->asked, (std::vector<std::int32_t>{7, 8, 0, 7}));
}

TEST_F(MatchListPresenterTest, AByeWeekHighlightsNothingAndAFailureEndsInTheHook) {
  // This overload takes the week itself, so week 9 is loaded although the current week is 10.
  SetWeek(10);
  interactor->weeks[9] = Week(9, {{1, 2}, {3, 4}});  // the own franchise's bye
  Await(presenter->LoadDataAsync(9));
  EXPECT_EQ(view->calls, (Strings{"data 9"}));
  EXPECT_FALSE(view->highlight);
  // The calls are not cleared in between, so the last check also shows that the failed load
  // delivered no data: "failed" simply follows "data 9".
  interactor->fail = true;
  Await(presenter->LoadDataAsync(10));
  EXPECT_EQ(view->calls, (Strings{"data 9", "failed"}));
}

// Owners play no part once a match has been played: the first case has none and still opens the
// report. For a coming match both are needed, and with either side missing the tap sends nothing.
// The comparison gets the away franchise, 22, before the home one, 11.
TEST_F(MatchListPresenterTest, APlayedMatchOpensTheReportAComingOneWithBothOwnersTheComparison) {
  const auto match = [](bool played, bool homeOwner, bool awayOwner) {
    auto model = std::make_shared<MatchViewModel>();
    model->id = 903;
    model->homeFranchiseId = 11, model->awayFranchiseId = 22;
    model->hasBeenPlayed = played;
    model->matchMode = Modes::MatchMode::League;
    // An empty user model is enough, because what counts is whether a side has an owner at all.
    if (homeOwner) model->homeUser = std::make_shared<Account::UserViewModel>();
    if (awayOwner) model->awayUser = std::make_shared<Account::UserViewModel>();
    return model;
  };
  struct Case {
    const char* name;
    MatchViewModelPtr match;
    Strings heard;
  };
  const Case cases[] = {
      // The report's "replay" is its own default.
      {"played", match(true, false, false), {"report 903 replay 1"}},
      {"coming with both owners", match(false, true, true), {"route IFranchiseLeagueCompareView 22 11 1"}},
      {"coming, the home side without an owner", match(false, false, true), {}},
      {"coming, the away side without an owner", match(false, true, false), {}},
  };
  router->reportHasReplay = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    router->heard.clear();
    // Checked straight after the call with no frames run in between, so the message has to be sent
    // during the selection itself.
    presenter->DidSelectMatch(c.match);
    EXPECT_EQ(router->heard, c.heard);
  }
}

// ---- The list -----------------------------------------------------------------------------------

class List : public MatchListCollectionView {
 public:
  using MatchListCollectionView::_layout;
  using MatchListCollectionView::DidSelectItem;
  using MatchListCollectionView::IsEmpty;
};

// The record is shared with the test, which can go on reading it after the style has been handed
// to a cell.
class RecordingStyle final : public Orvex::UI::StyleBootstrap::BaseStyleData {
 public:
  explicit RecordingStyle(std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> applied) : _applied(std::move(applied)) {}
  void ApplyStyles(Orvex::UI::StyleBootstrap::State state) override { _applied->push_back(state); }

 private:
  std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>> _applied;
};

class MatchListViewTest : public ::testing::Test {
 protected:
  MatchListViewTest() {
    // Fixes the screen size for the whole fixture; the destructor puts it back, since the setting
    // is global and would reach later tests.
    Engine::Screen::SetSize(600, 1000);
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Engine::GameObject::Create("Templates", canvas.get());
    // The row built below is a template to be copied, so its parent is inactive and the template
    // itself never shows or wakes.
    templates->SetActive(false);
    root = Engine::GameObject::Create("Matches", canvas.get());
    Engine::RectTransform::GetOrAdd(*root);
    root->SetActive(false);
    auto scrollObject = Engine::GameObject::Create("Scroll", root.get());
    auto& viewport = Engine::RectTransform::GetOrAdd(*scrollObject);
    // With both anchors on the same point the size delta is the size itself: 140 wide and 1000
    // high. Less the insets of 20 on each side, that leaves rows 100 wide, the width checked
    // below.
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({140, 1000});
    scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    // No drift after a scroll and no overshoot past the ends, so the content comes to rest at an
    // exact position that the tests can compare.
    scroll->inertia = false;
    scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    auto contentObject = Engine::GameObject::Create("Content", scrollObject.get());
    auto& content = Engine::RectTransform::GetOrAdd(*contentObject);
    // The content hangs from the top edge of the viewport with its pivot at the top, so its y is 0
    // at the start of the list and grows by the distance scrolled down.
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    content.SetPivot({0, 1});
    content.SetSizeDelta({0, 0});
    scroll->content = &content;
    auto listObject = Engine::GameObject::Create("List", root.get());
    Engine::RectTransform::GetOrAdd(*listObject);
    list = listObject->AddComponent<List>();
    list->scrollView = scroll.get();
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->contentInsets.left = 20;
    layout->contentInsets.right = 20;
    list->_layout = layout;
    list->_cellHeight = 120;
    // Well above the nine or so rows of 120 that fit into 1000, so the limit per frame does not
    // spread the first fill over several frames.
    list->_initialCellsPerFrameInstantiateLimit = 100;
    auto rowObject = Engine::GameObject::Create("Row", templates.get());
    Engine::RectTransform::GetOrAdd(*rowObject);
    auto cell = rowObject->AddComponent<MatchListCell>();
    cell->_styleBootstrap = rowObject->AddComponent<Orvex::UI::StyleBootstrap>().get();
    auto resultObject = Engine::GameObject::Create("Result", rowObject.get());
    Engine::RectTransform::GetOrAdd(*resultObject);
    auto result = resultObject->AddComponent<MatchResultView>();
    auto away = Engine::GameObject::Create("Away", resultObject.get());
    Engine::RectTransform::GetOrAdd(*away);
    // This is the view the binding test reads to tell the sides apart: if the row were bound
    // reversed, it would hold the home franchise.
    result->_awayFranchiseBindableView = away->AddComponent<Account::FranchiseBindableView>().get();
    cell->_matchResultView = result.get();
    list->Register<MatchListCell>(cell, 4);
    list->onMatchSelected.Add([this](MatchViewModelPtr match) { selected.push_back(match); });
    root->SetActive(true);
    engine.RunFrames(2);
  }
  ~MatchListViewTest() override {
    if (canvas) Engine::DestroyImmediate(canvas.get());
    Engine::Screen::Reset();
  }

  // Each row gets franchise objects of its own, so comparing pointers tells both the row and the
  // side. An own index outside the range would leave no row marked as own.
  static MatchListSections Rows(int count, int own) {
    std::vector<MatchViewModelPtr> rows;
    for (int i = 0; i < count; ++i) {
      auto model = std::make_shared<MatchViewModel>();
      model->id = 100 + i;
      model->isOwnMatch = i == own;
      model->awayFranchise = std::make_shared<Account::FranchiseViewModel>();
      model->homeFranchise = std::make_shared<Account::FranchiseViewModel>();
      rows.push_back(model);
    }
    return {{"", rows}};
  }
  // Waits twice: until the list has rows and is no longer busy, then until the content stays put
  // over two frames, because scrolling to the highlight can go on after the rows are there. A
  // failed ASSERT leaves only this helper, and the calling test continues.
  void Show(const MatchListSections& rows, const MatchViewModelPtr& highlight) {
    list->SetDataSource(rows, highlight);
    ASSERT_TRUE(engine.PumpUntil([&] {
      engine.RunFrames(1);
      return !list->IsEmpty() && !CollectionViewTestPeer::Busy(*list);
    }));
    ASSERT_TRUE(engine.RunUntil([&] {
      const float before = scroll->content->anchoredPosition().y;
      engine.RunFrames(2);
      return before == scroll->content->anchoredPosition().y;
    }, 200)) << "the scroll settles";
  }
  static IndexPath Row(int row) { return {.section = 0, .row = row, .index = 0, .type = Orvex::CollectionView::UICollectionViewCellType::Cell}; }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas, root;
  std::shared_ptr<Orvex::CollectionView::UIScrollView> scroll;
  std::shared_ptr<List> list;
  std::vector<MatchViewModelPtr> selected;
};

// Row 11 has its centre at 11 * 120 + 60 = 1380, so the content must be scrolled by 1380 - 500 =
// 880. Sixteen rows are 1920 high and allow at most 1920 - 1000 = 920, so the row can be centred
// without meeting the end of the list. A row closer to the end would be stopped short.
TEST_F(MatchListViewTest, TheOwnMatchIsCentredAndRowsAreBoundUnreversed) {
  const auto rows = Rows(16, 11);
  Show(rows, rows.at("")[11]);
  const float top = scroll->content->anchoredPosition().y;
  const auto rect = list->GetRectForIndexPath(Row(11));
  EXPECT_FLOAT_EQ(rect.width, 100);
  EXPECT_FLOAT_EQ(rect.height, 120);
  EXPECT_NEAR(top + 500, 11 * 120 + 60, 1.0f) << "row 11's centre in the middle of the 1000 high viewport";
  auto cell = std::dynamic_pointer_cast<MatchListCell>(CollectionViewTestPeer::Bound(*list, Row(11)));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->_matchResultView.get()->_awayFranchiseBindableView.get()->model, rows.at("")[11]->awayFranchise);
  list->DidSelectItem(*cell, Row(11));
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], rows.at("")[11]);
}

// Scrolling follows the highlight passed in, while the style follows isOwnMatch: row 2 is the own
// one here, yet with a null highlight the list stays at the top. Row 2 lies between 240 and 360,
// so it is in view without scrolling.
TEST_F(MatchListViewTest, WithoutAHighlightTheListStaysAtItsStartAndOnlyTheOwnRowIsHighlighted) {
  Show(Rows(16, 2), nullptr);
  EXPECT_NEAR(scroll->content->anchoredPosition().y, 0, 1.0f);
  // Every shown row gets a style of its own that writes down its states; a reload styles them again.
  std::vector<std::pair<std::shared_ptr<MatchListCell>, std::shared_ptr<std::vector<Orvex::UI::StyleBootstrap::State>>>> styled;
  for (const auto& path : CollectionViewTestPeer::BoundPaths(*list)) {
    auto cell = std::dynamic_pointer_cast<MatchListCell>(CollectionViewTestPeer::Bound(*list, path));
    auto applied = std::make_shared<std::vector<Orvex::UI::StyleBootstrap::State>>();
    cell->_styleBootstrap.get()->_styleData =
        std::vector<std::shared_ptr<Orvex::UI::StyleBootstrap::BaseStyleData>>{std::make_shared<RecordingStyle>(applied)};
    styled.emplace_back(cell, applied);
  }
  Show(Rows(16, 2), nullptr);
  int own = 0, others = 0;
  for (const auto& [cell, applied] : styled) {
    if (applied->empty()) continue;
    // The row is looked up by the cell's present path, because the reload may have given the cell
    // a different row from the one it had when its style was attached.
    const bool isOwn = list->GetValue(cell->IndexPath)->isOwnMatch;
    (isOwn ? own : others)++;
    // The last state counts, as a cell may be styled more than once during the reload. Cells the
    // reload did not style have an empty record and were skipped above.
    EXPECT_EQ(applied->back(), isOwn ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
  }
  // These counts keep the loop from passing on nothing: exactly one own row and at least one other
  // must really have been styled.
  EXPECT_EQ(own, 1);
  EXPECT_GT(others, 0);
}

}  // namespace
}  // namespace VNT::Leagues
