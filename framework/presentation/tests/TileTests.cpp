/*
 * Checks tiles that ask their content restrictions whether they are available and open a deep link
 * when tapped. MakeTile wires a tile on an inactive object, hands it the fixture's navigation
 * stack, activates it and runs one frame, in which the restrictions are asked. The tests then
 * raise the button's click event, answer a held restriction or advance time, and read the results
 * from the button, the overlay, the stack and the shared log. The last tests cover the view's
 * styles, its content fades and the report of a failed load.
 */
#include <gtest/gtest.h>

#include "engine/async/TaskCompletionSource.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "framework/presentation/tests/NavigationTestSupport.h"
#include "framework/presentation/tiles/TileViewController.h"

namespace Orvex::Presentation::Testing {
namespace {

// Records the style states the tile's bootstrap applies.
class RecordingStyle : public UI::StyleBootstrap::BaseStyleData {
 public:
  void ApplyStyles(UI::StyleBootstrap::State state) override {
    // Names just the two states that the tests expect; anything else becomes "other" and would
    // break the comparison.
    Log(std::string("style:") + (state == UI::StyleBootstrap::State::Default       ? "Default"
                                 : state == UI::StyleBootstrap::State::Highlighted ? "Highlighted"
                                                                                   : "other"));
  }
};

class NewsTileView : public TileViewControllerView {
 public:
  // Read again at each GetDeeplinkParameters call, so a test can change it after the tile has
  // loaded.
  std::string tab = "news";
  std::shared_ptr<Core::Dictionary> GetDeeplinkParameters() override {
    // Adds to the base view's dictionary instead of replacing it, so whatever the base supplies
    // goes along with "tab".
    auto parameters = TileViewControllerView::GetDeeplinkParameters();
    parameters->Set("tab", Core::Value(tab));
    return parameters;
  }
};

class NewsTile : public TileViewController<NewsTileView> {
 public:
  // Its line in the log shows that a tap got as far as opening the link; its absence shows that
  // the tap was stopped earlier.
  void OnWillDeeplink() override { Log("tile:OnWillDeeplink"); }
};

// The presenter form: a tile view with its interface and the tile's own presenter.
class IScoutTileView {
 public:
  virtual ~IScoutTileView() = default;
};
// Has two bases, so the tile can use it as a tile view while the presenter sees it through
// IScoutTileView alone.
class ScoutTileView : public TileViewControllerView, public IScoutTileView {};
class ScoutTilePresenter : public IPresenter<IScoutTileView> {
 public:
  // A shared pointer, so the presenter keeps the view alive until Unbind clears it.
  std::shared_ptr<IScoutTileView> view;
  void Bind(std::shared_ptr<IScoutTileView> bound) override { view = std::move(bound); }
  void Unbind() override { view = nullptr; }
};
class ScoutTile : public TileViewController<ScoutTileView, IScoutTileView, ScoutTilePresenter> {};

// A restriction whose answer the test gives later.
class PendingRestriction : public ContentRestrictionBase {
 public:
  Engine::TaskCompletionSource<bool> answer;
  // Hands out the task of one completion source, so the tile's check stays open until the test
  // sets the answer.
  Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary>) override { return answer.Task(); }
};

// Holds shared pointers to the pieces a test reads, so a piece such as the button can be inspected
// after its tile has been destroyed.
struct TileParts {
  std::shared_ptr<NewsTile> tile;
  std::shared_ptr<UI::UIButton> button;
  std::shared_ptr<Engine::CanvasGroup> content;
  std::shared_ptr<Engine::CanvasGroup> overlay;
  std::shared_ptr<UI::LocalizeStringEvent> reason;
  std::shared_ptr<UI::StyleBootstrap> styles;
};

class TileTest : public NavigationFixture {
 protected:
  // The restriction handler is registered before Start and before any tile wakes. Passing false
  // leaves it out, which is how the missing handler case is set up.
  explicit TileTest(bool withRestrictionHandler = true) {
    if (withRestrictionHandler)
      Core::DependencyContainer::Instance().RegisterSingleton<IContentRestrictionHandler>(
          std::make_shared<ContentRestrictionHandler>());
    Start();
  }

  // The defaults describe a tile that is available, opens its link on a tap and shows its content
  // without fades, so each test names only what differs.
  struct Setup {
    bool isAlwaysAvailable = true;
    std::vector<std::shared_ptr<ContentRestrictionBase>> restrictions;
    bool deeplinkOnClick = true;
    bool withDeepLink = true;
    bool fadeOutOnAwake = false;
    bool fadeInOnAwake = false;
    float contentAlpha = 1;
  };

  // A tile built as its template would be, inside the stack's screen, then activated.
  TileParts MakeTile(const Setup& setup) {
    TileParts parts;
    auto object = Engine::GameObject::Create("NewsTile");
    // Inactive until everything is wired; activating earlier would wake the tile and its view
    // before their references were set.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    parts.tile = object->AddComponent<NewsTile>();
    auto view = object->AddComponent<NewsTileView>();
    parts.tile->view = view;
    parts.tile->definition = std::make_shared<TileViewControllerDefinition>();
    parts.tile->definition->isAlwaysAvailable = setup.isAlwaysAvailable;
    parts.tile->definition->restrictions = setup.restrictions;
    parts.tile->_deeplinkOnClick = setup.deeplinkOnClick;
    if (setup.withDeepLink) parts.tile->_deepLinkDefinition = Definition("News", "vnt://news");

    auto buttonObject = Engine::GameObject::Create("Button", object.get());
    Engine::RectTransform::GetOrAdd(*buttonObject);
    parts.button = buttonObject->AddComponent<UI::UIButton>();
    parts.tile->_button = parts.button.get();

    auto contentObject = Engine::GameObject::Create("Content", object.get());
    parts.content = contentObject->AddComponent<Engine::CanvasGroup>();
    // Set before waking, so the view's fade flags act on this starting value.
    parts.content->SetAlpha(setup.contentAlpha);
    view->_contentCanvasGroup = parts.content.get();
    view->_fadeOutContentCanvasGroupOnAwake = setup.fadeOutOnAwake;
    view->_fadeInContentCanvasGroupOnAwake = setup.fadeInOnAwake;

    parts.styles = object->AddComponent<UI::StyleBootstrap>();
    // Replaces the style list with one recorder, which turns each applied state into a log line.
    parts.styles->_styleData = std::vector<std::shared_ptr<UI::StyleBootstrap::BaseStyleData>>{
        std::make_shared<RecordingStyle>()};
    view->_styleBootstrap = parts.styles.get();

    auto overlayObject = Engine::GameObject::Create("Unavailable", object.get());
    auto overlayView = overlayObject->AddComponent<TileUnavailableOverlayView>();
    parts.overlay = overlayObject->AddComponent<Engine::CanvasGroup>();
    // Starts hidden, so alpha 1 later means the overlay was shown, and alpha 0 after a failed
    // check means it was left alone.
    parts.overlay->SetAlpha(0);
    parts.reason = overlayObject->AddComponent<UI::LocalizeStringEvent>();
    overlayView->_unavailableCanvasGroup = parts.overlay.get();
    overlayView->_unavailableLocalizedText = parts.reason.get();
    view->unavailableOverlayView = overlayView.get();

    parts.tile->SetNavigationController(stack);
    object->SetActive(true);
    engine.RunFrames(1);  // starts: ViewDidLoad asks the restrictions
    return parts;
  }

  // Builds a restriction with a fixed answer. The key names an entry in the "Tiles" table, and the
  // overlay shows it when this restriction is the one that refuses.
  static std::shared_ptr<FixedRestriction> Restriction(bool available, std::string reasonKey = {}) {
    auto restriction = std::make_shared<FixedRestriction>();
    restriction->available = available;
    restriction->unavailableLocalization = Engine::LocalizedString("Tiles", std::move(reasonKey));
    return restriction;
  }

  void Tap(const TileParts& parts) {
    // Raises the event itself instead of clicking the button, so the button's interactable flag
    // plays no part: a tap without effect means that no handler was added. The frames afterwards
    // give the navigation time to finish.
    parts.button->onClick.Raise();
    engine.RunFrames(3);
  }
  // Returns the log lines that begin with the prefix, in order; text further along a line does not
  // count, since rfind from position 0 can match at the start alone.
  std::vector<std::string> Contains(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& line : log)
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
};

TEST_F(TileTest, AnAlwaysAvailableTileOpensItsDeepLinkWithTheParametersOfTheTap) {
  // The restriction would refuse, but isAlwaysAvailable takes precedence, so the tile opens all
  // the same.
  auto parts = MakeTile({.isAlwaysAvailable = true, .restrictions = {Restriction(false, "Locked")}});
  EXPECT_EQ(parts.button->onClick.Count(), 1u) << "available: the tap handler is added";
  EXPECT_TRUE(parts.button->interactable());
  EXPECT_EQ(parts.overlay->alpha(), 0.0f) << "the overlay keeps its template state";

  parts.tile->view->tab = "latest";  // the parameters are read at the moment of the tap
  TakeLog();
  Tap(parts);
  EXPECT_EQ(Contains("tile:"), Lines{"tile:OnWillDeeplink"});
  ASSERT_EQ(Names(), Lines{"News"});
  auto opened = stack->topViewController();
  ASSERT_TRUE(opened->context());
  EXPECT_EQ(opened->context()->At("tab").ToString(), "latest");
}

TEST_F(TileTest, AnUnavailableTileShowsTheReasonAndIgnoresTaps) {
  auto open = Restriction(true, "Open");
  auto locked = Restriction(false, "Locked");
  // The first restriction agrees and the second refuses, so the reason must come from the one that
  // refused and not from the first in the list.
  auto parts = MakeTile({.isAlwaysAvailable = false, .restrictions = {open, locked}});
  EXPECT_EQ(parts.overlay->alpha(), 1.0f);
  EXPECT_TRUE(parts.overlay->interactable() && parts.overlay->blocksRaycasts());
  EXPECT_EQ(parts.reason->StringReference().TableEntryReference(), "Locked") << "the first restriction that says no";
  EXPECT_EQ(locked->lastContext, nullptr) << "asked without a context";
  EXPECT_FALSE(parts.button->interactable());
  EXPECT_EQ(parts.button->onClick.Count(), 0u) << "no click handler";
  TakeLog();
  Tap(parts);
  EXPECT_TRUE(Contains("tile:").empty());
  EXPECT_TRUE(Names().empty());
}

TEST_F(TileTest, ThePresenterFormInjectsBothItsPresenterAndTheRestrictionHandler) {
  // The presenter is registered under its own type, because the tile names the concrete class as
  // its template argument.
  Core::DependencyContainer::Instance().Register<ScoutTilePresenter, ScoutTilePresenter>();
  auto object = Engine::GameObject::Create("ScoutTile");
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto tile = object->AddComponent<ScoutTile>();
  auto view = object->AddComponent<ScoutTileView>();
  tile->view = view;
  tile->definition = std::make_shared<TileViewControllerDefinition>();
  tile->definition->isAlwaysAvailable = false;
  tile->definition->restrictions = {Restriction(false, "Locked")};
  // This tile has no overlay, content group or styles, so the button is where the result of the
  // check can be seen.
  auto button = Engine::GameObject::Create("Button", object.get())->AddComponent<UI::UIButton>();
  tile->_button = button.get();
  object->SetActive(true);
  engine.RunFrames(1);

  ASSERT_TRUE(tile->presenter());
  // The cast matters: with two bases, the IScoutTileView part may lie at another address than the
  // view object, and the presenter holds that part.
  EXPECT_EQ(tile->presenter()->view.get(), static_cast<IScoutTileView*>(view.get())) << "bound to the tile's view";
  EXPECT_TRUE(tile->_contentRestrictionHandler) << "both injection methods ran";
  EXPECT_FALSE(button->interactable()) << "the restriction check ran with the injected handler";
}

TEST_F(TileTest, TapsThatOpenNothing) {
  // Opening on tap switched off: no handler, available or not.
  for (bool available : {true, false}) {
    auto parts = MakeTile({.isAlwaysAvailable = false, .restrictions = {Restriction(available, "Locked")},
                           .deeplinkOnClick = false});
    EXPECT_EQ(parts.button->onClick.Count(), 0u) << available;
    Tap(parts);
  }
  // No deep link: neither the hook nor the stack.
  auto parts = MakeTile({.withDeepLink = false});
  TakeLog();
  Tap(parts);
  EXPECT_TRUE(Contains("tile:").empty());
  EXPECT_TRUE(Names().empty());
}

TEST_F(TileTest, AFailedCheckLeavesTheTemplateStateAndIsLogged) {
  Engine::ConsoleCapture console;
  auto broken = Restriction(false, "Locked");
  // Makes the check fail instead of answering. A failure counts neither as yes nor as no: no
  // handler is added, and the button and overlay stay as they were built.
  broken->fail = true;
  auto parts = MakeTile({.isAlwaysAvailable = false, .restrictions = {broken}});
  EXPECT_EQ(parts.button->onClick.Count(), 0u);
  EXPECT_TRUE(parts.button->interactable());
  EXPECT_EQ(parts.overlay->alpha(), 0.0f);
  bool logged = false;
  for (const auto& entry : console.Entries()) logged = logged || entry.exception != nullptr;
  EXPECT_TRUE(logged) << "the failure reaches the engine's log";
}

// A tile woken where no restriction handler is registered.
class TileWithoutRestrictionHandlerTest : public TileTest {
 protected:
  TileWithoutRestrictionHandlerTest() : TileTest(false) {}
};

TEST_F(TileWithoutRestrictionHandlerTest, TheMissingHandlerIsLoggedAndTheTileKeepsItsTemplateState) {
  // Capturing has to begin before MakeTile, because the failure is logged while the tile wakes and
  // loads.
  Engine::ConsoleCapture console;
  auto parts = MakeTile({.isAlwaysAvailable = false, .restrictions = {Restriction(false, "Locked")}});
  EXPECT_FALSE(parts.tile->_contentRestrictionHandler);
  EXPECT_EQ(parts.button->onClick.Count(), 0u);
  EXPECT_TRUE(parts.button->interactable());
  EXPECT_EQ(parts.overlay->alpha(), 0.0f);
  bool named = false;
  // Both conditions must hold for the same entry: it carries an exception and its text names the
  // missing interface.
  for (const auto& entry : console.Entries())
    named = named || (entry.exception != nullptr && entry.text.find("IContentRestrictionHandler") != std::string::npos);
  EXPECT_TRUE(named) << "the failure names the missing handler in the engine's log";
}

TEST_F(TileTest, ALateAnswerReachesOnlyALiveTile) {
  auto pending = std::make_shared<PendingRestriction>();
  auto parts = MakeTile({.isAlwaysAvailable = false, .restrictions = {pending}});
  EXPECT_EQ(parts.button->onClick.Count(), 0u) << "undecided: no handler yet";
  pending->answer.TrySetResult(true);
  engine.RunFrames(2);
  EXPECT_EQ(parts.button->onClick.Count(), 1u);

  auto later = std::make_shared<PendingRestriction>();
  auto gone = MakeTile({.isAlwaysAvailable = false, .restrictions = {later}});
  // Keeps the button alone alive. Clearing the parts drops the test's other references, so the
  // late answer arrives when the tile is already destroyed.
  auto button = gone.button;
  Engine::DestroyImmediate(gone.tile->GetGameObject());
  gone = {};
  later->answer.TrySetResult(true);
  engine.RunFrames(2);
  EXPECT_EQ(button->onClick.Count(), 0u) << "a tile destroyed meanwhile is not touched";
}

TEST_F(TileTest, StyleStatesAndTheUnavailableOverlay) {
  auto parts = MakeTile({});
  EXPECT_EQ(Contains("style:"), Lines{"style:Default"}) << "a tile view wakes in its default state";
  // Drops the line written on waking, so the next check sees just the two states set by hand.
  TakeLog();
  parts.tile->view->SetTileToClaimableState();
  parts.tile->view->SetTileToDefaultState();
  EXPECT_EQ(Contains("style:"), (Lines{"style:Highlighted", "style:Default"}));

  auto* overlay = parts.tile->view->unavailableOverlayView.get();
  overlay->Configure(true, Engine::LocalizedString("Tiles", "Soon"));
  EXPECT_EQ(parts.overlay->alpha(), 1.0f);
  // Hiding still stores the new reason; the text goes from "Soon" to "Later" although the overlay
  // can no longer be seen.
  overlay->Configure(false, Engine::LocalizedString("Tiles", "Later"));
  EXPECT_EQ(parts.overlay->alpha(), 0.0f) << "hidden at once";
  EXPECT_FALSE(parts.overlay->interactable() || parts.overlay->blocksRaycasts());
  EXPECT_EQ(parts.reason->StringReference().TableEntryReference(), "Later") << "the reason is set all the same";
  EXPECT_EQ(overlay->unavailableCanvasGroup(), parts.overlay.get());
}

TEST_F(TileTest, ContentFadesUseTheStandardTiming) {
  auto parts = MakeTile({});
  auto& view = *parts.tile->view;
  view.FadeOutContent(true);
  EXPECT_FALSE(parts.content->interactable()) << "input follows at once";
  // A fade lasts 0.2 s, so 0.05 s is a quarter of it. In-out sine gives (1 − cos(π/4)) / 2 ≈
  // 0.146, and a fade from 1 to 0 then stands at about 0.854.
  engine.Advance(0.05);
  EXPECT_NEAR(parts.content->alpha(), 0.854f, 0.02f) << "a quarter through in-out sine (linear would be 0.75)";
  engine.Advance(0.05);
  EXPECT_NEAR(parts.content->alpha(), 0.5f, 0.05f) << "half way through 0.2 s of in-out sine";
  // Brings the total to 0.25 s, past the 0.2 s of the fade, so alpha can be compared exactly.
  engine.Advance(0.15);
  EXPECT_EQ(parts.content->alpha(), 0.0f);
  view.FadeInContent(false);
  EXPECT_EQ(parts.content->alpha(), 1.0f);

  // Visible content: the callback only after the fade-out, then an animated fade-in.
  int called = 0;
  view.FadeOutInContent(true, [&] { ++called; });
  engine.Advance(0.1);
  EXPECT_EQ(called, 0);
  // 0.25 s have now passed in total: the fade-out ended at 0.2 s and ran the callback once, and
  // the fade-in that follows has not finished.
  engine.Advance(0.15);
  EXPECT_EQ(called, 1);
  EXPECT_LT(parts.content->alpha(), 1.0f) << "fading in";
  engine.Advance(0.25);
  EXPECT_EQ(parts.content->alpha(), 1.0f);

  // Not animated: the fade-out is at once, the fade-in still animated.
  view.FadeOutInContent(false, [&] { ++called; });
  // No time has been advanced since the call, so the callback ran inside FadeOutInContent, while
  // alpha was 0.
  EXPECT_EQ(called, 2);
  EXPECT_EQ(parts.content->alpha(), 0.0f);
  engine.Advance(0.25);
  EXPECT_EQ(parts.content->alpha(), 1.0f);

  // Fully transparent content: the callback at once, then the fade-in.
  parts.content->SetAlpha(0);
  // There is nothing to fade out, so the fade-in starts with this call: 0.1 s is half of 0.2 s,
  // which gives an alpha near 0.5. Had an invisible fade-out come first, alpha would still be 0
  // here.
  view.FadeOutInContent(true, [&] { ++called; });
  EXPECT_EQ(called, 3);
  engine.Advance(0.1);
  EXPECT_NEAR(parts.content->alpha(), 0.5f, 0.05f);
}

TEST_F(TileTest, WakingHidesAndFadesInTheContentOnlyWhenAsked) {
  // MakeTile runs a single frame after activation, too little for the whole fade, so the content
  // is caught on its way up.
  auto both = MakeTile({.fadeOutOnAwake = true, .fadeInOnAwake = true});
  EXPECT_LT(both.content->alpha(), 1.0f) << "hidden when it woke, fading in";
  engine.Advance(0.25);
  EXPECT_EQ(both.content->alpha(), 1.0f);

  auto hidden = MakeTile({.fadeOutOnAwake = true});
  engine.Advance(0.25);
  EXPECT_EQ(hidden.content->alpha(), 0.0f);
  EXPECT_FALSE(hidden.content->interactable());

  // The value 0.4 is neither end of a fade, so any fade that ran would show as a move to 0 or 1.
  auto onlyIn = MakeTile({.fadeInOnAwake = true, .contentAlpha = 0.4f});
  engine.Advance(0.25);
  EXPECT_FLOAT_EQ(onlyIn.content->alpha(), 0.4f) << "the fade-in flag alone does nothing";
}

TEST_F(TileTest, AFailedLoadIsLoggedWithTheViewsName) {
  auto parts = MakeTile({});
  Engine::ConsoleCapture console;
  parts.tile->view->DidFailToLoadData();
  bool found = false;
  for (const auto& entry : console.Entries())
    found = found || entry.text.find("Failed to load data for: NewsTile!") != std::string::npos;
  EXPECT_TRUE(found);
  // For a tile this call destroys nothing; the object is still alive afterwards.
  parts.tile->HandleDestroy();
  EXPECT_FALSE(parts.tile->isNullOrDestroyed()) << "a tile goes with the screen that contains it";
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
