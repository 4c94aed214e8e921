// The leaderboard screens on engine objects: the row bindings, a row's configure with its data
// handlers, the list with its pinned own row and its selection, the screen's loads and the
// comparison it opens on a real navigation stack, and the overview tile's texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/Culture.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/text/StringTable.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/collection-view/tests/CollectionViewTestSupport.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "game/progression/leaderboards/presentation/LeaderboardScreens.h"

namespace VNT::Leaderboards {
namespace {

using Orvex::CollectionView::IndexPath;
using Orvex::CollectionView::UICollectionViewCellType;
using Peer = Orvex::CollectionView::CollectionViewTestPeer;

// Passing no parent makes a root object. The RectTransform is added here, before a test adds
// components, so layout code and child objects find one on each object built this way.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent = nullptr) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Ids are derived from the rank so a test can tell whose id it got: rank 4 gives entry 1004,
// franchise 604 and user 504. The tier and the leaderboard definition stay unset, and tests that
// need one add it themselves.
LeaderboardEntryViewModelPtr Row(std::int32_t rank, bool own = false, double score = 0) {
  auto row = std::make_shared<LeaderboardEntryViewModel>();
  row->id = 1000 + rank, row->rank = rank, row->score = score, row->isOwnLeaderboardEntry = own;
  row->franchise = std::make_shared<Account::FranchiseViewModel>();
  row->franchise->id = 600 + rank;
  row->user = std::make_shared<Account::UserViewModel>();
  row->user->id = 500 + rank;
  return row;
}

// The lists here have one section, so the row and the overall index are the same number. Rows
// count from 0 while ranks count from 1: Item(1) is the entry of rank 2 when the list starts at
// rank 1.
IndexPath Item(std::int32_t row) { return IndexPath{.section = 0, .row = row, .index = row, .type = UICollectionViewCellType::Cell}; }

// One image and one text view serve all the cases in turn, so each bind also has to undo the one
// before: rank 4 follows rank 3 and must hide the bronze medal and fill the text that was empty.
TEST(LeaderboardBindings, MedalsForTheFirstThreeGroupedNumbersAndTheBoardsScoreIcon) {
  Engine::Testing::EngineHarness engine;
  // The culture is fixed because the expected texts contain its group separator, the comma in
  // "12,345".
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  auto root = Ui("Row");
  auto image = Ui("Medal", root.get())->AddComponent<Orvex::UI::UIImageView>();
  auto text = Ui("Rank", root.get())->AddComponent<Orvex::UI::UITextView>();
  LeaderboardRankSpriteBinding medal;
  medal._rankingSprites = {Engine::Sprite::Create({.name = "gold"}), Engine::Sprite::Create({.name = "silver"}),
                           Engine::Sprite::Create({.name = "bronze"})};
  LeaderboardRankTextBinding rankText;
  struct Case {
    std::int32_t rank;
    const char* medal;  // null: hidden
    const char* text;
  };
  // Ranks 1 to 3 index the three sprites in order and leave the text empty. Rank 4 is the first to
  // swap the medal for a number, and the two five-digit ranks check the grouping.
  for (const Case& c : {Case{1, "gold", ""}, Case{2, "silver", ""}, Case{3, "bronze", ""}, Case{4, nullptr, "4"},
                        Case{12345, nullptr, "12,345"}, Case{23456, nullptr, "23,456"}}) {
    auto row = Row(c.rank);
    medal.Bind(image, row);
    rankText.Bind(text, row);
    EXPECT_EQ(image->Enabled(), c.medal != nullptr) << c.rank;
    // For a hidden medal only the enabled flag matters, so the sprite is left unchecked.
    if (c.medal) {
      EXPECT_EQ(image->sprite()->name(), c.medal) << c.rank;
    }
    EXPECT_EQ(text->text(), c.text) << c.rank;
  }

  LeaderboardScoreTextBinding score;
  // Scores are shown as whole numbers, rounded to the nearest: 10250.6 goes up to 10,251 and 999.4
  // goes down to 999. A score of 0 is written as "0", not as an empty text.
  for (const auto& [value, shown] : std::vector<std::pair<double, std::string>>{{10250.6, "10,251"}, {0, "0"}, {999.4, "999"}}) {
    score.Bind(text, Row(5, false, value));
    EXPECT_EQ(text->text(), shown) << value;
  }

  LeaderboardTypeSpriteBinding type;
  auto row = Row(5);
  // The icon comes from the definition attached to the row, not from the row itself, so the
  // definition has to be set before the bind.
  row->leaderboardDefinition = std::make_shared<LeaderboardDefinition>();
  row->leaderboardDefinition->scoreIcon = Engine::Sprite::Create({.name = "tier points"});
  type.Bind(image, row);
  EXPECT_EQ(image->sprite()->name(), "tier points");
  Engine::DestroyImmediate(root.get());
}

// Configures one cell twice, as a list does when it reuses cells. The first row has a tier and the
// second has none, which shows that nothing of the first row stays behind.
TEST(LeaderboardRow, ConfigureBindsTheThreeViewsAndRaisesOnDataChangedForTheHandlers) {
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  auto root = Ui("Cell");
  auto cell = root->AddComponent<LeaderboardCollectionViewCell>();
  auto franchiseView = Ui("Franchise", root.get())->AddComponent<Account::FranchiseBindableView>();
  auto userView = Ui("User", root.get())->AddComponent<Account::UserBindableView>();
  auto entryView = Ui("Entry", root.get())->AddComponent<LeaderboardEntryBindableView>();
  cell->_franchiseBindableView = franchiseView.get();
  cell->_userBindableView = userView.get();
  cell->_leaderboardEntryBindableView = entryView.get();

  auto badge = Ui("Badge", root.get())->AddComponent<UI::RatingView>();
  auto badgeText = Ui("Value", badge->GetGameObject())->AddComponent<Orvex::UI::UITextView>();
  badge->_value = badgeText.get();
  // The two data handlers sit on the cell's own object but get their model only through
  // onDataChanged; Configure does not know them.
  auto rating = root->AddComponent<LeaderboardCollectionViewCellRatingDataHandler>();
  rating->_ratingView = badge.get();
  auto tierView = Ui("Tier", root.get())->AddComponent<Orvex::Content::TierDefinitionBindableView>();
  auto tier = root->AddComponent<LeaderboardCollectionViewCellTierDataHandler>();
  tier->_tierBindableView = tierView.get();
  // What the editor wires: both handlers on the row's event.
  std::vector<LeaderboardEntryViewModelPtr> raised;
  // This handler only records the models, so the test can count the raises apart from what the
  // rating and tier handlers do with them.
  cell->onDataChanged.Add([&raised](LeaderboardEntryViewModelPtr m) { raised.push_back(m); });
  cell->onDataChanged.Add([rating](LeaderboardEntryViewModelPtr m) { rating->HandleOnDataChanged(m); });
  cell->onDataChanged.Add([tier](LeaderboardEntryViewModelPtr m) { tier->HandleOnDataChanged(m); });

  auto first = Row(7, false, 10250.6);
  first->tierDefinition = std::make_shared<Orvex::Content::TierDefinition>();
  cell->Configure(first, Item(0), false);
  EXPECT_EQ(franchiseView->model, first->franchise);
  EXPECT_EQ(userView->model, first->user);
  EXPECT_EQ(entryView->model, first);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0], first);
  // The badge keeps one decimal where the row's score text rounds to a whole number: 10250.6 reads
  // "10,250.6" here, and the 3 of the second row reads "3.0".
  EXPECT_EQ(badgeText->text(), "10,250.6") << "the score on the rating badge";
  EXPECT_EQ(tierView->model, first->tierDefinition);

  // Row() sets no tier, so this configure has to replace the tier bound by the first one with
  // null.
  auto second = Row(8, true, 3);
  cell->Configure(second, Item(1), false);
  EXPECT_EQ(raised.size(), 2u) << "every configure raises it";
  EXPECT_EQ(tierView->model, nullptr) << "a row without a tier binds none";
  EXPECT_EQ(badgeText->text(), "3.0");
  Engine::DestroyImmediate(root.get());
}

// Logs presses and releases; exposes the list's selection hooks.
class LoggingCell : public LeaderboardCollectionViewCell {
 public:
  // Held by shared pointer so that copies made from a template cell append to the template's
  // vector. The list test reads the template's log for presses on the list's cells.
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
  // Gives the test the model that the last configure left in the cell.
  LeaderboardEntryViewModelPtr shown() const { return _model; }
  // The line is logged before the base class acts, so the log keeps the order of the calls. A cell
  // without a model is logged as rank 0.
  void Press() override {
    log->push_back("press " + std::to_string(_model ? _model->rank : 0));
    LeaderboardCollectionViewCell::Press();
  }
  void Release() override {
    log->push_back("release " + std::to_string(_model ? _model->rank : 0));
    LeaderboardCollectionViewCell::Release();
  }
};
// The using-declarations make the selection hooks public, so a test can call them directly without
// simulating touches.
class ProbeList : public LeaderboardCollectionView {
 public:
  using LeaderboardCollectionView::DidSelectItem;
  using LeaderboardCollectionView::DidUnselectItem;
  using LeaderboardCollectionView::WillSelectItem;
};

// Everything hangs under the canvas, so destroying the canvas takes the whole set down. The log
// belongs to the list's template cell; the pinned cell writes to a log of its own.
struct ListScreen {
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<ProbeList> list;
  std::shared_ptr<LoggingCell> pinned;
  std::shared_ptr<LeaderboardView> view;
  std::shared_ptr<Engine::CanvasGroup> ownGroup;
  std::shared_ptr<std::vector<std::string>> log;
};

// A 600 × 3000 list of logging cells in a canvas, with the pinned own row and its group.
ListScreen MakeListScreen() {
  ListScreen s;
  s.canvas = Ui("Canvas");
  s.canvas->AddComponent<Engine::Canvas>();
  auto templates = Ui("Templates", s.canvas.get());
  // The template's parent is inactive, so the template row itself is never live on the canvas.
  templates->SetActive(false);
  auto scrollObject = Ui("Scroll", s.canvas.get());
  // The scroll object stays inactive until the scroll view, its content and the cell template are
  // in place, so its components wake with their references set.
  scrollObject->SetActive(false);
  auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
  viewport.SetAnchorMin({0, 0});
  viewport.SetAnchorMax({0, 0});
  viewport.SetPivot({0, 1});
  // At 96 units a row, 3000 units hold 31 full rows, so the three rows of the test are all in view
  // and get bound without scrolling.
  viewport.SetSizeDelta({600, 3000});
  auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
  scroll->inertia = false;
  auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
  // The horizontal anchors run from 0 to 1 with no extra size, so the content takes the viewport's
  // width. That is where the row width of 600 in the list test comes from.
  content->SetAnchorMin({0, 1});
  content->SetAnchorMax({1, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({0, 0});
  scroll->content = content;
  auto cellTemplate = Ui("Row", templates.get())->AddComponent<LoggingCell>();
  s.log = cellTemplate->log;
  s.list = scrollObject->AddComponent<ProbeList>();
  s.list->scrollView = scroll.get();
  // Far above the three rows loaded, so the limit does not spread their creation over several
  // frames.
  s.list->_initialCellsPerFrameInstantiateLimit = 100;
  s.list->Register<LeaderboardCollectionViewCell>(cellTemplate, 4);
  scrollObject->SetActive(true);
  s.list->SetLayoutEngine(std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>());

  auto screen = Ui("Leaderboard", s.canvas.get());
  // Inactive for the same reason as the scroll object: the view hides its own-entry group on
  // waking and needs the reference by then.
  screen->SetActive(false);
  auto ownObject = Ui("Own", screen.get());
  s.ownGroup = ownObject->AddComponent<Engine::CanvasGroup>();
  s.pinned = Ui("Pinned", ownObject.get())->AddComponent<LoggingCell>();
  s.view = screen->AddComponent<LeaderboardView>();
  s.view->collectionView = s.list.get();
  s.view->leaderboardCollectionViewTierCell = s.pinned.get();
  s.view->_ownEntryCanvasGroup = s.ownGroup.get();
  screen->SetActive(true);
  return s;
}

// Follows the own entry through a load that has it and one that lacks it. In between it drives the
// selection hooks by hand on the own row and on another row.
TEST(LeaderboardList, TheOwnRowFadesInWhenPresentAndNeitherDipsNorSelectsInTheList) {
  Engine::Testing::EngineHarness engine;
  ListScreen s = MakeListScreen();
  // Checked before any data arrives, so the zero alpha can only come from the view's waking.
  EXPECT_EQ(s.ownGroup->alpha(), 0.0f) << "hidden from wake";
  EXPECT_FALSE(s.ownGroup->interactable());

  auto own = Row(2, true);
  // The own entry is passed twice, as a member of the list and as the second argument. The second
  // argument is what fills the pinned row.
  s.view->DidLoadData({Row(1), own, Row(3)}, own);
  EXPECT_EQ(s.pinned->shown(), own) << "the pinned row shows the own entry";
  EXPECT_TRUE(s.ownGroup->interactable());
  // Frames last 1/60 s: 5 of them make 0.083 s, still within the wait, and 25 make 0.42 s, enough
  // for the wait and the fade together.
  engine.RunFrames(5);  // under 0.1 s
  EXPECT_EQ(s.ownGroup->alpha(), 0.0f) << "the fade waits 0.1 s";
  engine.RunFrames(20);  // 0.42 s in all
  EXPECT_EQ(s.ownGroup->alpha(), 1.0f);
  // Cells are bound over the following frames, so the rectangles and cells below can be asked for
  // only once all three are there.
  ASSERT_TRUE(engine.RunUntil([&] { return Peer::BoundCount(*s.list) >= 3; }, 600));
  const Engine::Rect rect = Peer::RectOf(*s.list, Item(1));
  EXPECT_EQ(rect.width, 600.0f) << "as wide as the usable width";
  EXPECT_EQ(rect.height, 96.0f);

  std::vector<LeaderboardEntryViewModelPtr> selected;
  s.list->onLeaderboardEntrySelected.Add([&selected](LeaderboardEntryViewModelPtr m) { selected.push_back(m); });
  // Items 1 and 2 are ranks 2 and 3. The own row must add nothing to the log or to the selected
  // entries, while rank 3 adds one press, one release and one selection.
  for (std::int32_t row : {1, 2}) {
    auto cell = Peer::Bound(*s.list, Item(row));
    ASSERT_TRUE(cell) << row;
    s.list->WillSelectItem(*cell, Item(row));
    s.list->DidSelectItem(*cell, Item(row));
  }
  auto third = Peer::Bound(*s.list, Item(2));
  // The second round on rank 3 ends in an unselect. It logs another press and release but raises
  // no selection, so the selected list stays at one entry.
  s.list->WillSelectItem(*third, Item(2));
  s.list->DidUnselectItem(*third, Item(2));
  EXPECT_EQ(*s.log, (std::vector<std::string>{"press 3", "release 3", "press 3", "release 3"})) << "the own row (rank 2) never dips";
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0]->rank, 3);

  // No own entry: the group fades out and the pinned row keeps its last entry.
  s.view->DidLoadData({Row(1), Row(3)}, nullptr);
  EXPECT_FALSE(s.ownGroup->interactable());
  engine.RunFrames(20);
  EXPECT_EQ(s.ownGroup->alpha(), 0.0f);
  s.view->DidLoadNoData();
  s.view->DidFailToLoadData();
  EXPECT_EQ(s.ownGroup->alpha(), 0.0f) << "the no-data and failure hooks change nothing";
  Engine::DestroyImmediate(s.canvas.get());
}

// Records the board ids it is asked for and completes at once. Bind and Unbind do nothing, so no
// data flows back to the view and the test sees only the requests.
class RecordingPresenter final : public ILeaderboardPresenter {
 public:
  std::vector<std::int64_t> loads;
  Engine::Task<void> LoadDataAsync(std::int64_t id) override {
    loads.push_back(id);
    return Engine::CompletedTask();
  }
  void Bind(std::shared_ptr<ILeaderboardView>) override {}
  void Unbind() override {}
};

class LeaderboardScreenTest : public Orvex::Presentation::Testing::NavigationFixture {
 protected:
  // The members declared below are initialised before this body runs, so the presenter and the
  // franchise already exist here. Both are registered before Start(), and 88 becomes the id of the
  // player's own franchise.
  LeaderboardScreenTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    own->id = 88;
    franchise->SetCurrent(own);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<ILeaderboardPresenter>(presenter);
    container.RegisterSingleton<Account::IFranchise>(franchise);
    Start();
  }
  std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
};

// Raises the list's events by hand and watches their two results: load requests at the presenter
// and a new screen on the navigation stack.
TEST_F(LeaderboardScreenTest, TheScreenLoadsItsBoardAsksAgainNearTheEndAndATapOpensTheComparison) {
  // Home is the screen the comparison has to land on top of, and the frames let this first change
  // finish before the next one.
  stack->Add(Orvex::Presentation::Testing::MakeScreen("Home"), false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen);
  engine.RunFrames(3);
  ListScreen s = MakeListScreen();
  auto object = Ui("Screen", s.canvas.get());
  object->SetActive(false);
  // A second view on an object of its own, sharing the list with the one from MakeListScreen. It
  // has no pinned row or own-entry group, as this test loads no data.
  auto view = object->AddComponent<LeaderboardView>();
  view->collectionView = s.list.get();
  auto controller = object->AddComponent<LeaderboardViewController>();
  controller->view = view;
  controller->_trackedLeaderboardDefinition = std::make_shared<LeaderboardDefinition>();
  controller->_trackedLeaderboardDefinition->id = 3;
  controller->_compareDeeplinkDefinition = Definition("Compare");
  object->SetActive(true);
  // The controller is never put on the stack, so the test gives it the navigation controller and
  // calls ViewDidLoad itself. That is why the names further down hold only Home and Compare.
  controller->navigationController = stack;
  controller->ViewDidLoad();
  EXPECT_EQ(presenter->loads, (std::vector<std::int64_t>{3}));
  // The second request carries the same board id and no position, so finding the next page is left
  // to the presenter.
  s.list->onRefresh.Raise();
  EXPECT_EQ(presenter->loads, (std::vector<std::int64_t>{3, 3})) << "scrolling near the end asks for the next page";

  // The event is raised without a cell or a tap. Row(4) has franchise 604, which has to arrive as
  // the other side of the comparison.
  s.list->onLeaderboardEntrySelected.Raise(Row(4));
  engine.RunFrames(5);
  ASSERT_EQ(Names(), (Orvex::Presentation::Testing::Lines{"Home", "Compare"}));
  const auto& context = stack->topViewController()->context();
  ASSERT_TRUE(context);
  // Checking the count as well as the three values catches an extra entry in the context.
  EXPECT_EQ(context->Count(), 3);
  EXPECT_EQ(context->At("franchiseId").As<std::int64_t>(), 88);
  EXPECT_EQ(context->At("otherFranchiseId").As<std::int64_t>(), 604);
  EXPECT_EQ(context->At("matchType").As<std::int64_t>(), 2);
  Engine::DestroyImmediate(s.canvas.get());
}

// Loads the tile first with an entry and then without one, checking the texts, the score event and
// the fade each time.
TEST(LeaderboardOverviewTile, TheOwnRankAndScoreOrTwoDashesAndTheScoreForTheHandlers) {
  Engine::Testing::EngineHarness engine;
  Engine::ScopedCulture culture{Engine::Culture("en-US")};
  // The localization settings are global, so they are cleared before the test's own locale and
  // table go in, and again at the end so that later tests do not see them.
  Engine::LocalizationSettings::Reset();
  Engine::LocalizationSettings::AvailableLocales().AddLocale(Engine::Locale::CreateLocale("en"));
  auto table = std::make_shared<Engine::StringTable>("Leaderboards", "en");
  // The placeholder receives the rank already grouped by the culture: 1234 becomes "Rank 1,234".
  table->AddEntry("Rank", "Rank {0}");
  Engine::LocalizationSettings::StringDatabase().AddTable(table);
  Engine::LocalizationSettings::SetSelectedLocale(Engine::LocalizationSettings::AvailableLocales().GetLocale("en"));

  auto object = Ui("Tile");
  object->SetActive(false);
  auto group = Ui("Content", object.get())->AddComponent<Engine::CanvasGroup>();
  auto rank = Ui("Rank", object.get())->AddComponent<Orvex::UI::UITextView>();
  auto points = Ui("Points", object.get())->AddComponent<Orvex::UI::UITextView>();
  auto tile = object->AddComponent<LeaderboardOverviewTileView>();
  tile->_contentCanvasGroup = group.get();
  tile->_rankTextView = rank.get();
  tile->_pointsText = points.get();
  tile->_rankLocalizedString = Engine::LocalizedString("Leaderboards", "Rank");
  std::vector<double> raised;
  tile->onDataChanged.Add([&raised](double score) { raised.push_back(score); });
  object->SetActive(true);
  // Set to 0 after the tile has woken, so the alpha of 1 below can only come from the load.
  group->SetAlpha(0);

  tile->DidLoadData(1234, 560);
  EXPECT_EQ(rank->text(), "Rank 1,234");
  EXPECT_EQ(points->text(), "560");
  // The handlers get the score as a number, not as the text shown.
  EXPECT_EQ(raised, (std::vector<double>{560}));
  engine.RunFrames(20);
  EXPECT_EQ(group->alpha(), 1.0f) << "the content fades in";

  group->SetAlpha(0);
  // Without an entry both texts become dashes and no score is raised, so the count stays at 1. The
  // content still fades in, or the dashes would not be seen.
  tile->DidLoadNoData();
  EXPECT_EQ(rank->text(), "-");
  EXPECT_EQ(points->text(), "-");
  EXPECT_EQ(raised.size(), 1u);
  engine.RunFrames(20);
  EXPECT_EQ(group->alpha(), 1.0f);
  Engine::DestroyImmediate(object.get());
  Engine::LocalizationSettings::Reset();
}

}  // namespace
}  // namespace VNT::Leaderboards
