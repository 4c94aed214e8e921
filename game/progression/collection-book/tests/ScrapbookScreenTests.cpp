// The book screen: the template loaded by key and wired, the opening turns, the navigation's state
// per section, and the controller's hand-over to the presenter.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"
#include "game/progression/collection-book/tests/ScrapbookTestSupport.h"

namespace VNT::Progression {
namespace {

using ButtonColor = UI::BaseButton::ButtonColor;
using Testing::MakeGroup;
using Testing::MakeReward;
using Testing::MakeRewards;
using Testing::MakeUi;

// SetUp registers the template under this key and points the view's asset reference at it, so the
// two must stay equal. The failed-load test swaps in a key that is registered nowhere.
constexpr const char* kBookKey = "CollectionBookTemplate";

// Keeps just the last state asked for, so a test can read whether the wait shows now but not how
// often it was shown. The flag passed to either method is ignored.
class RecordingSpinner final : public Orvex::UI::UIActivityIndicator {
 public:
  bool shown = false;

 protected:
  void Show(bool) override { shown = true; }
  void Hide(bool) override { shown = false; }
};

// Counts the plays and drops the callback without running it. Nothing is animated, so the canvas
// keeps the alpha it had when the play was asked for.
class CountingAppear final : public Engine::Testing::SequenceControllerStub {
 public:
  int plays = 0;
  void Play(Engine::TweenCallback = {}) override { ++plays; }
};

// What the last instantiated template holds.
struct BookTemplate {
  std::shared_ptr<ScrapbookRemoteView> remote;
  Testing::BookParts parts;
  std::map<std::string, std::shared_ptr<ScrapbookNavigationButtonView>> buttons;
  std::shared_ptr<Engine::CanvasGroup> canvas;
  std::shared_ptr<Engine::CanvasGroup> background;
  std::shared_ptr<Orvex::UI::UIView> leftZone;
  std::shared_ptr<Orvex::UI::UIView> rightZone;
  // Created with the struct and not replaced by BuildTemplate, so the count runs on across every
  // template built within one test.
  std::shared_ptr<CountingAppear> appear = std::make_shared<CountingAppear>();
};

// Builds the two levels a navigation button needs: the navigation view on its own object, and
// below it a child holding the canvas group and the BaseButton. The new button starts light blue,
// which is also the colour expected when nothing is claimable.
std::shared_ptr<ScrapbookNavigationButtonView> AddButton(Engine::GameObject* host, const char* name) {
  auto object = MakeUi(name, host);
  auto nav = object->AddComponent<ScrapbookNavigationButtonView>();
  auto buttonObject = MakeUi("Button", object.get());
  auto group = buttonObject->AddComponent<Engine::CanvasGroup>();
  auto button = buttonObject->AddComponent<UI::BaseButton>();
  button->_rootCanvasGroup = group.get();
  for (ButtonColor color : {ButtonColor::Gray, ButtonColor::LightBlue, ButtonColor::Orange})
    button->_styles.push_back(UI::BaseButton::StyleData{.color = color, .definition = nullptr});
  button->_defaultColor = ButtonColor::LightBlue;
  nav->button = button.get();
  return nav;
}

// Builds the prefab instance and leaves its parts in `out`, so tests can reach inside what the
// view loaded. A second call overwrites those parts, leaving `out` to describe the newest instance
// alone.
std::shared_ptr<Engine::GameObject> BuildTemplate(BookTemplate& out) {
  auto root = MakeUi("Book", nullptr);
  // The root stays inactive until each field is set, so that no component wakes up with its
  // references still missing.
  root->SetActive(false);
  out.canvas = root->AddComponent<Engine::CanvasGroup>();
  auto pagesObject = MakeUi("Pages", root.get());
  out.parts = Testing::AddBook(pagesObject.get(), Testing::DefaultShape());
  out.remote = root->AddComponent<ScrapbookRemoteView>();
  out.remote->_canvasGroup = out.canvas.get();
  out.remote->scrapbookPoolAbleView = out.parts.book.get();
  out.background = MakeUi("Background", root.get())->AddComponent<Engine::CanvasGroup>();
  out.remote->_scrapbookStackedBackground = out.background.get();
  // These names are the keys the tests use for lookups. A name added here also needs its own
  // assignment to a field of the remote view below, and it joins the loop over all buttons in the
  // navigation test.
  for (const char* name : {"foreword", "close", "index", "special", "reward", "next", "previous"})
    out.buttons[name] = AddButton(root.get(), name);
  out.remote->forewordNavigationButtonView = out.buttons["foreword"].get();
  out.remote->closeNavigationButtonView = out.buttons["close"].get();
  out.remote->indexNavigationButtonView = out.buttons["index"].get();
  out.remote->indexSpecialNavigationButtonView = out.buttons["special"].get();
  out.remote->rewardNavigationButtonView = out.buttons["reward"].get();
  out.remote->nextNavigationButtonView = out.buttons["next"].get();
  out.remote->previousNavigationButtonView = out.buttons["previous"].get();
  out.leftZone = MakeUi("LeftSwipe", root.get())->AddComponent<Orvex::UI::UIView>();
  out.rightZone = MakeUi("RightSwipe", root.get())->AddComponent<Orvex::UI::UIView>();
  out.remote->_leftSwipeZone = out.leftZone.get();
  out.remote->_rightSwipeZone = out.rightZone.get();
  out.remote->_appearAnimation = out.appear;
  root->SetActive(true);
  return root;
}

// Records what the screen asks for and answers nothing by itself. LoadDataAsync completes at once
// without data, so a load counts as running until the test calls DidLoadData on the view.
class Presenter final : public IScrapbookPresenter {
 public:
  std::shared_ptr<IScrapbookView> view;
  std::vector<bool> loads;
  std::vector<std::int64_t> claims;
  std::vector<std::pair<Players::PlayerFilterViewModelPtr, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>>> filters;
  int closes = 0;
  void Bind(std::shared_ptr<IScrapbookView> v) override { view = std::move(v); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(bool reload) override {
    loads.push_back(reload);
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimAsync(std::int64_t id, ClaimContext) override {
    claims.push_back(id);
    return Engine::CompletedTask();
  }
  void OpenPlayerFilter(Players::PlayerFilterViewModelPtr filter, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link) override {
    filters.emplace_back(std::move(filter), std::move(link));
  }
  void Close() override { ++closes; }
};

// Holds a fully wired but inactive screen. A test first changes what it needs, then activates the
// screen through Open() or by hand, since activation is what binds the presenter and asks for the
// first load.
class BookScreen : public ::testing::Test {
 protected:
  Engine::Testing::EngineHarness engine;
  BookTemplate tmpl;
  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<ScrapbookView> view;
  std::shared_ptr<ScrapbookViewController> controller;
  std::shared_ptr<RecordingSpinner> spinner;
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> marketSearch = std::make_shared<Orvex::Presentation::DeeplinkDefinition>();
  // The third argument is the running number of players in the groups before: 0, then 8, then 8
  // again because group 11 has no players. A change to one group's size must be carried into the
  // indexes after it.
  std::vector<ScrapbookViewModelPtr> groups{MakeGroup(10, 8), MakeGroup(11, 0, 8), MakeGroup(12, 17, 8)};
  // The reward section takes 2 + 2 rewards per spread, so 9 rewards give three spreads of 4, 4 and
  // 1, with indexes 0 to 2.
  std::vector<ScrapbookRewardViewModelPtr> rewards = MakeRewards(9);
  std::vector<std::shared_ptr<Engine::GameObject>> instances;

  void SetUp() override {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations from an earlier test would
    // otherwise still be found here.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<IScrapbookPresenter>(presenter);
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(
        kBookKey,
        [this] {
          auto root = BuildTemplate(tmpl);
          // Keeping each instance lets a test count how often the template was built and lets
          // TearDown destroy those the screen did not release.
          instances.push_back(root);
          return root;
        },
        [](const std::shared_ptr<Engine::GameObject>& instance) { Engine::DestroyImmediate(instance.get()); });
    screen = MakeUi("Scrapbook", nullptr);
    // Inactive for the same reason as the template: the view and controller must have their fields
    // before they start.
    screen->SetActive(false);
    screen->AddComponent<Engine::Canvas>();
    screen->AddComponent<Engine::CanvasGroup>();
    view = screen->AddComponent<ScrapbookView>();
    view->_container = &Engine::RectTransform::GetOrAdd(*MakeUi("Container", screen.get()));
    view->_scrapbookRemoteViewAssetReference = Engine::AssetReference(kBookKey);
    spinner = MakeUi("Spinner", screen.get())->AddComponent<RecordingSpinner>();
    view->_activityIndicator = spinner.get();
    controller = screen->AddComponent<ScrapbookViewController>();
    controller->view = view;
    controller->_marketFilterDeeplinkDefinition = marketSearch;
  }
  // The screen goes first, while the registry still holds the function that destroys a released
  // instance. Leftover instances follow, and the registry and the container are emptied last.
  void TearDown() override {
    Engine::DestroyImmediate(screen.get());
    for (auto& instance : instances)
      if (!instance->IsDestroyed()) Engine::DestroyImmediate(instance.get());
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Brings the screen to a loaded, closed book: activate, deliver the first data, then wait for
  // the template. The cover is still shut afterwards, and no turn has been asked for.
  void Open(bool hasSeenForeword = false) {
    screen->SetActive(true);
    engine.RunFrames(2);
    view->DidLoadData(groups, rewards, false, hasSeenForeword);
    // The template arrives some frames after the data, so the wait is for the remote view and has
    // an upper limit instead of a fixed number of frames.
    ASSERT_TRUE(engine.RunUntil([&] { return view->remoteView() != nullptr; }, 20));
    engine.RunFrames(1);
  }
  // The helpers from here on read the last built template, so they are valid only once it has been
  // loaded, normally after Open().
  ScrapbookPoolAbleView& book() { return *tmpl.parts.book; }
  Testing::RecordingFlipper& flipper() { return *tmpl.parts.flipper; }
  // The name must be one of the seven from BuildTemplate. The map's operator[] would add an empty
  // pointer for an unknown name, and that is dereferenced right away.
  bool Showing(const char* name) { return tmpl.buttons[name]->isShowing(); }
  bool Usable(const char* name) { return tmpl.buttons[name]->button->interactable(); }
  bool Active(const std::shared_ptr<Orvex::UI::UIView>& zone) { return zone->GetGameObject()->ActiveSelf(); }
  // Turns the cover and waits for the routine's turn.
  void OpenTheBook() {
    tmpl.remote->OpenBook();
    // The turn starts after more than 0.1 but no more than 0.25 seconds. It is still pending when
    // this returns, so the caller has to complete it.
    engine.Advance(0.25);
  }
};

// No data is delivered at first, so the load stays open while time passes. At 0.1 seconds the
// spinner must be hidden, and at 0.1 + 0.2 = 0.3 seconds it must show.
TEST_F(BookScreen, TheSpinnerShowsOnlyWhenLoadingTakesOver0Point2Seconds) {
  screen->SetActive(true);
  engine.Advance(0.1);
  EXPECT_FALSE(spinner->shown);
  // Activation alone asks for one load, and not as a reload.
  EXPECT_EQ(presenter->loads, (std::vector<bool>{false}));
  EXPECT_EQ(presenter->view, view);
  engine.Advance(0.2);
  EXPECT_TRUE(spinner->shown);
  view->DidLoadData(groups, rewards, false, false);
  engine.RunFrames(2);
  EXPECT_FALSE(spinner->shown);
}

// Covers the reader who has not seen the foreword: one turn from the cover and then a stop. The
// two advances, 0.1 and 0.15 seconds, bracket the pause before the turn.
TEST_F(BookScreen, TheFirstOpeningTurnsOntoTheForewordAndLaterOnesOntoTheIndex) {
  Open(false);
  EXPECT_EQ(tmpl.appear->plays, 1);
  EXPECT_EQ(tmpl.canvas->alpha(), 0);  // the appear animation fades it in
  tmpl.remote->OpenBook();
  engine.Advance(0.1);
  EXPECT_TRUE(flipper().turns.empty());
  engine.Advance(0.15);
  ASSERT_EQ(flipper().turns.size(), 1u);
  flipper().Complete();
  EXPECT_EQ(book().pageType(), PageType::Foreword);
  // Still one turn after completing it, so the foreword is where the opening ends and no further
  // turn was chained.
  EXPECT_EQ(flipper().turns.size(), 1u);
}

TEST_F(BookScreen, AReaderWhoSawTheForewordLandsOnTheIndex) {
  Open(true);
  OpenTheBook();
  flipper().Complete();
  // Completing the cover's turn starts a second one from inside its callback, which is why the
  // flipper has to be completed twice before the index is reached.
  ASSERT_EQ(flipper().turns.size(), 2u);
  flipper().Complete();
  EXPECT_EQ(book().pageType(), PageType::Index);
  EXPECT_EQ(book().index(), 0);
}

// Walks one book through its sections and compares every button with the expected list at each
// stop. Each case starts where the one before ended, so the order of the table matters.
TEST_F(BookScreen, TheNavigationFollowsTheSection) {
  Open(false);
  // The cover: only close.
  engine.RunFrames(2);
  EXPECT_TRUE(Showing("close"));
  for (const char* name : {"foreword", "index", "special", "reward", "next", "previous"}) EXPECT_FALSE(Showing(name)) << name;

  struct Case {
    const char* where;
    std::function<void()> go;
    std::vector<const char*> shown;
    bool left, right, background;
  };
  // On the foreword there is no way back, so previous and the left zone are off. The reward button
  // lands on spread 2 of 0 to 2, so next and the right zone are off there.
  const std::vector<Case> cases = {
      {"foreword", [&] { OpenTheBook(); flipper().Complete(); }, {"close", "index", "special", "reward", "next"}, false, true, true},
      {"index", [&] { book().FlipPage(FlipMode::RightToLeft, {}); flipper().Complete(); },
       {"close", "foreword", "index", "special", "reward", "next", "previous"}, true, true, true},
      {"last reward spread", [&] { tmpl.buttons["reward"]->button->onClick.Raise(); flipper().Complete(); },
       {"close", "foreword", "index", "special", "reward", "previous"}, true, false, true},
  };
  for (const auto& c : cases) {
    c.go();
    engine.RunFrames(2);
    for (const auto& entry : tmpl.buttons) {
      const std::string& name = entry.first;
      const auto& button = entry.second;
      // The comparison goes through std::string, so it matches the text and not the pointers. A
      // button missing from the list must be both hidden and unusable.
      const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) { return name == n; }) != c.shown.end();
      EXPECT_EQ(button->isShowing(), expected) << c.where << ": " << name;
      EXPECT_EQ(button->button->interactable(), expected) << c.where << ": " << name;
    }
    EXPECT_EQ(Active(tmpl.leftZone), c.left) << c.where;
    EXPECT_EQ(Active(tmpl.rightZone), c.right) << c.where;
    EXPECT_EQ(tmpl.background->interactable(), c.background) << c.where;
  }
  ASSERT_EQ(book().pageType(), PageType::Rewards);
  EXPECT_EQ(book().index(), 2);
}

// The flipper holds a turn open until Complete(), so the state in mid-turn can be checked. No
// frame runs between a click and its checks, so the locking has to happen within the click itself.
TEST_F(BookScreen, DuringATurnOnlyCloseStaysUsable) {
  Open(true);
  OpenTheBook();
  flipper().Complete();
  flipper().Complete();
  engine.RunFrames(2);
  ASSERT_TRUE(Usable("next"));
  tmpl.buttons["next"]->button->onClick.Raise();
  for (const char* name : {"foreword", "index", "special", "reward", "next", "previous"}) EXPECT_FALSE(Usable(name)) << name;
  // The curl's start of the turn keeps the swipe zones on.
  EXPECT_TRUE(Active(tmpl.leftZone));
  EXPECT_TRUE(Active(tmpl.rightZone));
  EXPECT_TRUE(Usable("close"));
  // Close must not just look usable during the turn: the click has to reach the presenter while
  // the turn is still pending.
  tmpl.buttons["close"]->button->onClick.Raise();
  EXPECT_EQ(presenter->closes, 1);
  flipper().Complete();
  engine.RunFrames(2);
  EXPECT_TRUE(Usable("next"));
  // Three groups fit on a single index spread of 6 + 6, so next leaves the section and reaches the
  // special index.
  EXPECT_EQ(book().pageType(), PageType::SpecialIndex);
  // A jump asks for both off until it lands.
  tmpl.buttons["reward"]->button->onClick.Raise();
  EXPECT_FALSE(Active(tmpl.leftZone));
  EXPECT_FALSE(Active(tmpl.rightZone));
  EXPECT_FALSE(Usable("previous"));
  EXPECT_TRUE(Usable("close"));
  flipper().Complete();
  engine.RunFrames(2);
  EXPECT_TRUE(Usable("previous"));
}

// Feeds three reloads to the same open screen. Both index buttons follow the groups' rewards and
// the reward button follows the steps. The third case also proves that the index buttons fall back
// from orange to light blue.
TEST_F(BookScreen, ButtonsTurnOrangeWhileSomethingIsClaimable) {
  struct Case {
    bool groupClaimable, rewardClaimable;
    ButtonColor index, reward;
  };
  Open(false);
  for (const Case& c : {Case{false, false, ButtonColor::LightBlue, ButtonColor::LightBlue},
                        Case{true, false, ButtonColor::Orange, ButtonColor::LightBlue},
                        Case{false, true, ButtonColor::LightBlue, ButtonColor::Orange}}) {
    auto models = groups;
    // The copied vector still shares its view models with the fixture, so the first group is
    // replaced by a new one before its reward is set.
    models[0] = MakeGroup(10, 8);
    models[0]->reward = MakeReward(5, c.groupClaimable);
    auto steps = MakeRewards(3);
    steps[1]->isClaimAble = c.rewardClaimable;
    view->DidLoadData(models, steps, true, false);
    EXPECT_EQ(tmpl.buttons["index"]->button->_defaultColor, c.index);
    EXPECT_EQ(tmpl.buttons["special"]->button->_defaultColor, c.index);
    EXPECT_EQ(tmpl.buttons["reward"]->button->_defaultColor, c.reward);
  }
  EXPECT_EQ(tmpl.appear->plays, 1) << "reloads play no appear animation";
}

// Moves to a spread that is neither the first nor the one the reward button lands on, so a reload
// that reset the position would be noticed.
TEST_F(BookScreen, AReloadAfterAClaimKeepsSectionAndSpread) {
  Open(true);
  OpenTheBook();
  flipper().Complete();
  flipper().Complete();
  tmpl.buttons["reward"]->button->onClick.Raise();
  flipper().Complete();
  // The button landed on spread 2, and turning left to right goes back one, to spread 1.
  book().FlipPage(FlipMode::LeftToRight, {});
  flipper().Complete();
  ASSERT_EQ(book().pageType(), PageType::Rewards);
  ASSERT_EQ(book().index(), 1);

  // A claim on a page reaches the presenter; the data comes back as a reload.
  tmpl.parts.pages[5][0].first->onClaimButtonClicked.Raise(321, nullptr);
  EXPECT_EQ(presenter->claims, (std::vector<std::int64_t>{321}));
  view->DidLoadData(groups, MakeRewards(9), true, true);
  EXPECT_EQ(book().pageType(), PageType::Rewards);
  EXPECT_EQ(book().index(), 1);
  // The position alone could stay right while old content is shown. The last call on this page
  // must therefore carry the page object laid out from the new rewards.
  EXPECT_EQ(tmpl.parts.pages[5][0].first->calls.back().page, book().Pages(PageType::Rewards)[1]);

  // A card tap asks for the market search with the configured link.
  auto filter = std::make_shared<Players::PlayerFilterViewModel>();
  tmpl.parts.pages[4][1].second->onPlayerFilterButtonPressed.Raise(filter);
  // The filter must arrive as the same object, paired with the link set on the controller in
  // SetUp.
  ASSERT_EQ(presenter->filters.size(), 1u);
  EXPECT_EQ(presenter->filters[0].first, filter);
  EXPECT_EQ(presenter->filters[0].second, marketSearch);
}

// Two answers arrive while the template is still loading. They must lead to one instance and one
// appear animation, showing the later data.
TEST_F(BookScreen, AReloadBeforeTheBookExistsConfiguresItOnceThere) {
  screen->SetActive(true);
  engine.RunFrames(1);
  view->DidLoadData(groups, rewards, false, false);
  ASSERT_EQ(view->remoteView(), nullptr) << "the template loads in a later frame";
  // 13 rewards at four per spread need 4 spreads, while the first answer's 9 need only 3, so the
  // size check below tells which answer was used.
  auto more = MakeRewards(13);
  view->DidLoadData(groups, more, true, false);
  ASSERT_TRUE(engine.RunUntil([&] { return view->remoteView() != nullptr; }, 20));
  EXPECT_EQ(instances.size(), 1u) << "one template";
  EXPECT_EQ(book().Pages(PageType::Rewards).size(), 4u) << "laid out with the newest rewards";
  EXPECT_EQ(tmpl.appear->plays, 1);
}

TEST_F(BookScreen, AFailedLoadIsLoggedAndTheSpinnerHides) {
  Engine::ConsoleCapture console;
  // Replaced before activation, so the first load already uses the unknown key.
  view->_scrapbookRemoteViewAssetReference = Engine::AssetReference("NoSuchBook");
  screen->SetActive(true);
  engine.Advance(0.3);
  // Past 0.2 seconds the spinner is up, so the later check proves that the failure hid it.
  ASSERT_TRUE(spinner->shown);
  view->DidLoadData(groups, rewards, false, false);
  engine.RunFrames(5);
  EXPECT_EQ(view->remoteView(), nullptr);
  EXPECT_FALSE(spinner->shown);
  bool logged = false;
  for (const auto& text : console.Texts(Engine::LogType::Error)) logged = logged || text.find("collection book could not be loaded") != std::string::npos;
  EXPECT_TRUE(logged);
  // A later answer is no reload of a book that never came: it tries again.
  view->_scrapbookRemoteViewAssetReference = Engine::AssetReference(kBookKey);
  // Marked as a reload, yet no book exists, so the view has to load the template instead of just
  // refreshing.
  view->DidLoadData(groups, rewards, true, false);
  ASSERT_TRUE(engine.RunUntil([&] { return view->remoteView() != nullptr; }, 20));
}

TEST_F(BookScreen, DestroyingTheScreenReleasesTheBook) {
  Open(false);
  // This pointer and the fixture's template keep the objects reachable after the screen is gone,
  // so the destroyed flag can be read and a page event can still be raised.
  auto instance = instances.back();
  Engine::DestroyImmediate(screen.get());
  EXPECT_TRUE(instance->IsDestroyed());
  // The book's events no longer reach the dead view.
  tmpl.parts.pages[5][0].first->onClaimButtonClicked.Raise(1, nullptr);
  EXPECT_TRUE(presenter->claims.empty());
}

}  // namespace
}  // namespace VNT::Progression
