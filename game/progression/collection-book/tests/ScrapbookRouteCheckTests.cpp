// The route check of the collection book: the main router, holding the link the book's module
// entry added, opens the screen for its view type from its template; the screen loads the book
// template by its reference into its container, the book opens past the cover, its buttons turn
// the pages, and a completed group's page claims that group's reward.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/DeeplinkCollection.h"
#include "framework/presentation/navigation/Router.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/progression/collection-book/bootstrap/ScrapbookModule.h"
#include "game/progression/collection-book/presentation/ScrapbookPages.h"
#include "game/progression/collection-book/presentation/ScrapbookScreen.h"
#include "game/progression/collection-book/presentation/ScrapbookTemplates.h"
#include "game/progression/collection-book/tests/ScrapbookTestSupport.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Progression {
namespace {

// Answers every load with the groups and track it holds; records the claims.
struct BookPresenter final : IScrapbookPresenter {
  // Counts loads even when no view is bound.
  int loads = 0;
  std::vector<std::int64_t> claims;
  std::vector<ScrapbookViewModelPtr> groups;
  std::vector<ScrapbookRewardViewModelPtr> track;
  // Decides where the book opens: on the foreword when false, on the index when true.
  bool seenForeword = false;
  // Owns the bound view until Unbind, which is what stops later loads from reaching it.
  std::shared_ptr<IScrapbookView> view;
  void Bind(std::shared_ptr<IScrapbookView> bound) override { view = std::move(bound); }
  void Unbind() override { view.reset(); }
  Engine::Task<void> LoadDataAsync(bool reload) override {
    ++loads;
    // Calls the view before the task is returned, so the data is in place as soon as the load has
    // been asked for. The lists are read at that moment; tests must fill them before opening the
    // book.
    if (view) view->DidLoadData(groups, track, reload, seenForeword);
    return Engine::CompletedTask();
  }
  Engine::Task<void> ClaimAsync(std::int64_t id, ClaimContext) override {
    // Records the id and does nothing more: no reload follows, so any change on the page after a
    // claim is the view's own doing.
    claims.push_back(id);
    return Engine::CompletedTask();
  }
  void OpenPlayerFilter(Players::PlayerFilterViewModelPtr, std::shared_ptr<Orvex::Presentation::DeeplinkDefinition>) override {}
  void Close() override {}
};

// Builds a real router and navigation controller and fakes only the presenter, so a break anywhere
// between the added link and the book's buttons shows up here.
class ScrapbookRouteCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is one shared instance, so registrations left by another test are dropped
    // before this one adds its own.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    // Registered under the interface, before any screen opens, so the screen works with the fake
    // the test holds.
    container.RegisterSingleton<IScrapbookPresenter>(presenter);
    VNT::UI::Templates::ClearMainLinks();
    // What the book's module entry does at start.
    ScrapbookModule().RegisterTemplates();

    canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    // Kept inactive until SetTemplate has run, so the controller first becomes active with its
    // view in place. The router below is assembled the same way.
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    view->SetSizeDelta({600, 1000});
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    auto routerObject = Engine::GameObject::Create("Router", canvas.get());
    routerObject->SetActive(false);
    router = routerObject->AddComponent<Orvex::Presentation::Router>();
    auto links = std::make_shared<Orvex::Presentation::DeeplinkCollection>();
    // Takes only the links added since the clearing above, so a route to the book can come from
    // nowhere but the module's registration. The copy is made once; links added later would not
    // reach this router.
    for (const auto& link : VNT::UI::Templates::AddedMainLinks()) links->GetAll().push_back(link);
    router->SetParts(links, {}, navigation);
    routerObject->SetActive(true);
    engine.RunFrames(1);
  }
  void TearDown() override {
    // The canvas is the root of the navigation and router objects, so it goes first, while the
    // registries they use are still filled. The check covers a SetUp that stopped early.
    if (canvas) Engine::DestroyImmediate(canvas.get());
    // The links, assets, screen size and container are all shared beyond this fixture and would
    // otherwise leak into the next test.
    VNT::UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Engine::Screen::Reset();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Routes to the book and lets it open; the book's root, or none.
  ScrapbookRemoteView* Open() {
    // Asks for the view type alone; which template opens is left to the link.
    router->RouteToViewType(Engine::TypeOf<IScrapbookView>(), nullptr, {});
    engine.RunUntil([&] { return !navigation->allViewControllers().empty(); }, 100);
    engine.RunFrames(5);
    auto top = navigation->topViewController();
    if (!top) return nullptr;
    EXPECT_EQ(top->GetGameObject()->Name(), kScrapbookTemplate);
    auto* view = top->GetGameObject()->GetComponent<ScrapbookView>().get();
    if (!view) return nullptr;
    // The screen arrives before its book, whose template is loaded by reference, so the remote
    // view is null at first. If it stays null, the caller gets null and asserts on it.
    engine.RunUntil([&] { return view->remoteView() != nullptr; }, 100);
    Settle();
    // A plain pointer that the caller does not own; it is good only while the screen stays open.
    return view->remoteView().get();
  }
  // Lets running turns and animations finish.
  void Settle() {
    // Thirty steps of 0.1 advance the time by 3 in all, in small steps so that each stage of a
    // turn gets its own update.
    for (int i = 0; i < 30; ++i) engine.Advance(0.1);
  }
  void Tap(ScrapbookNavigationButtonView* button) {
    ASSERT_TRUE(button && button->button.get());
    // The click event is raised directly, so the state that would block a real tap has to be
    // checked here first.
    ASSERT_TRUE(button->button->IsInteractable()) << button->GetGameObject()->Name() << " takes no tap";
    button->button->onClick.Raise();
    // Lets the page turn end, so the caller can read the page type and index straight away.
    Settle();
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<BookPresenter> presenter = std::make_shared<BookPresenter>();
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
  std::shared_ptr<Orvex::Presentation::Router> router;
};

TEST_F(ScrapbookRouteCheckTest, TheBookOpensFromItsTemplateAndItsButtonsTurnThePages) {
  ASSERT_TRUE(router->HasRouteToViewType(Engine::TypeOf<IScrapbookView>())) << "no route to the collection book";
  // The data goes in before Open(), since the fake hands it over during the load that opening
  // triggers.
  presenter->groups = {Testing::MakeGroup(1, 3, 0), Testing::MakeGroup(2, 12, 1)};
  presenter->track = Testing::MakeRewards(3);
  auto* book = Open();
  ASSERT_TRUE(book) << "the book template was not loaded into the screen";
  auto* pages = book->scrapbookPoolAbleView.get();
  ASSERT_TRUE(pages && pages->isConfigurationValid());
  // Opening asks for the data exactly once, even though the screen and its book arrive separately.
  EXPECT_EQ(presenter->loads, 1);
  EXPECT_EQ(pages->pageType(), PageType::Foreword) << "a first reader lands on the foreword";
  struct Step {
    const char* button;
    // A pointer to member, so the table can name a button on the book without holding a reference
    // to one.
    Engine::ComponentRef<ScrapbookNavigationButtonView> ScrapbookRemoteView::*field;
    PageType type;
    std::int32_t index;
  };
  // The steps build on each other: each starts on the page where the last one ended, beginning at
  // the foreword. Changing or moving a row changes what the later rows must expect.
  const Step steps[] = {
      {"next", &ScrapbookRemoteView::nextNavigationButtonView, PageType::Index, 0},
      {"next", &ScrapbookRemoteView::nextNavigationButtonView, PageType::SpecialIndex, 0},
      {"next", &ScrapbookRemoteView::nextNavigationButtonView, PageType::Collection, 0},
      {"next", &ScrapbookRemoteView::nextNavigationButtonView, PageType::Collection, 1},
      {"previous", &ScrapbookRemoteView::previousNavigationButtonView, PageType::Collection, 0},
      {"rewards", &ScrapbookRemoteView::rewardNavigationButtonView, PageType::Rewards, 0},
      {"index", &ScrapbookRemoteView::indexNavigationButtonView, PageType::Index, 0},
      {"foreword", &ScrapbookRemoteView::forewordNavigationButtonView, PageType::Foreword, 0},
  };
  for (const auto& step : steps) {
    // Names the button in failures raised inside Tap, which would otherwise point only at the
    // helper.
    SCOPED_TRACE(step.button);
    // The outer parentheses are needed because the call to get() binds tighter than the member
    // pointer access.
    Tap(((*book).*(step.field)).get());
    EXPECT_EQ(pages->pageType(), step.type);
    EXPECT_EQ(pages->index(), step.index);
  }
}

TEST_F(ScrapbookRouteCheckTest, ACompletedGroupsPageClaimsItsRewardAndAnOpenGroupsPageOffersNone) {
  auto done = Testing::MakeGroup(1, 2, 0);
  // The id 77 is what the claim has to carry when the button is pressed.
  done->reward = Testing::MakeReward(77, true);
  auto open = Testing::MakeGroup(2, 2, 1);
  open->reward = Testing::MakeReward();
  presenter->groups = {done, open};
  presenter->track = Testing::MakeRewards(1);
  presenter->seenForeword = true;
  auto* book = Open();
  ASSERT_TRUE(book);
  auto* pages = book->scrapbookPoolAbleView.get();
  EXPECT_EQ(pages->pageType(), PageType::Index) << "a returning reader skips the foreword";
  // From the index, the first tap leads to the special index and the second to the first
  // collection page.
  Tap(book->nextNavigationButtonView.get());
  Tap(book->nextNavigationButtonView.get());
  ASSERT_EQ(pages->pageType(), PageType::Collection);
  // The spread in view is the section's front buffer; its left page holds the group.
  auto claimOn = [&](std::size_t buffer) {
    // The cast gives null when the left page is of another kind; the lambda then returns null, and
    // the assertion after each call stops the test before the button is used.
    auto page = std::dynamic_pointer_cast<ScrapbookCollectionPoolAblePageView>(pages->_poolAblePages[4].view[buffer].leftPage);
    return page ? page->_claimRewardButton.get() : nullptr;
  };
  auto* claim = claimOn(0);
  ASSERT_TRUE(claim);
  // Checks the whole chain of parents as well as the button, since a button under a hidden parent
  // could not be tapped.
  ASSERT_TRUE(claim->GetGameObject()->ActiveInHierarchy() && claim->IsInteractable()) << "the completed group offers no claim";
  claim->onClick.Raise();
  engine.RunFrames(2);
  EXPECT_EQ(presenter->claims, (std::vector<std::int64_t>{77})) << "the claim of the group's user reward";
  // The fake presenter sends no new data after a claim, so the page has to disable the button
  // itself.
  EXPECT_FALSE(claim->IsInteractable()) << "a second tap would claim again";
  Tap(book->nextNavigationButtonView.get());
  ASSERT_EQ(pages->index(), 1);
  // Looked up again after the turn, because the front buffer now shows the second group and the
  // earlier pointer belongs to the first group's page.
  auto* none = claimOn(0);
  ASSERT_TRUE(none);
  // Looks at the button's own flag, so a hidden parent cannot make this pass.
  EXPECT_FALSE(none->GetGameObject()->ActiveSelf()) << "the open group shows a claim";
}

}  // namespace
}  // namespace VNT::Progression
