// A whole replay against the stand-in: the quick-match overlay finds the player's newest quick game
// and fills the screen's context, the replay screen (the real view with its field, indicators and
// play list on a headless screen, stepped by the harness clock) loads it, the versus overlay is
// dismissed, and the game runs unattended to the report's route and the match-played action.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/match/bootstrap/MatchModule.h"
#include "game/match/logic/MatchExperienceMessages.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/match/tests/MatchTestSupport.h"
#include "game/modes/presentation/SeasonViewModels.h"
#include "game/modes/tests/ModesTestSupport.h"
#include "game/players/data/PlayerDataSources.h"
#include "game/players/logic/PlayerReadActions.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Match {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Core::Value;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Strings = std::vector<std::string>;

// The harness clock moves by this step while the replay runs, and the timing checks use it as
// their unit of tolerance.
constexpr double kFrame = 1.0 / 60.0;
// The intro and half time lengths go into the expected running time. The outro's length does not,
// because the measurement stops as soon as the outro state is reached.
constexpr float kIntro = 1.5f;
constexpr float kHalfTime = 2.0f;
constexpr float kOutro = 1.0f;

// A designer animation of a fixed length on the harness clock.
class TimedAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(float seconds) : _seconds(seconds) {}
  // Counts the call and starts a fresh sequence that holds nothing but an interval, so the
  // completion arrives after that many seconds of harness time and not at once. Code that waits
  // for the animation therefore waits as it would for a designed one.
  void Play(Engine::TweenCallback onComplete) override {
    ++plays;
    _playback = Engine::Tweening::Sequence();
    _playback.AppendInterval(_seconds);
    if (onComplete) _playback.OnComplete(std::move(onComplete));
  }
  // The handle is tested first because it is empty until the first Play.
  bool IsPlaying() const override { return _playback && _playback.IsActive() && _playback.IsPlaying(); }
  // Tells which animations the replay chose. The three outros have the same length, so timing
  // alone could not tell them apart.
  int plays = 0;

 private:
  float _seconds;
  Engine::Sequence _playback;
};

// The routes asked for and what the replay and the match-played action announced, in order.
class Road final : public IRouter,
                   public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>,
                   public Orvex::Core::ISubscriber<MatchExperienceStartedMessage>,
                   public Orvex::Core::ISubscriber<MatchExperienceCompletedMessage>,
                   public Orvex::Core::ISubscriber<MatchExperienceSkippedMessage>,
                   public Orvex::Core::ISubscriber<Modes::MatchPlayedMessage> {
 public:
  // Routes and announcements share one list, so a single comparison checks their order as well as
  // their content.
  Strings lines;
  // Parameters of the latest route to the versus view, null until one is asked for. The test waits
  // on this and takes the dismissal callback out of it.
  std::shared_ptr<Dictionary> versus;
  std::shared_ptr<Dictionary> report;

  // Runs the request's builder against this router, which is how a message on the bus ends up as a
  // "route ..." line below.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  void OnMessage(const MatchExperienceStartedMessage& m) override { lines.push_back("Started " + std::to_string(m.id)); }
  void OnMessage(const MatchExperienceCompletedMessage& m) override { lines.push_back("Completed " + std::to_string(m.id)); }
  void OnMessage(const MatchExperienceSkippedMessage& m) override { lines.push_back("Skipped " + std::to_string(m.id)); }
  void OnMessage(const Modes::MatchPlayedMessage& m) override {
    // The words after the id appear just for flags that are set, so an own win that is no replay
    // reads "MatchPlayed 7701 own won".
    lines.push_back("MatchPlayed " + std::to_string(m.matchId) + (m.matchIsOwn ? " own" : "") + (m.didWin ? " won" : "") +
                    (m.isReplay ? " replay" : ""));
  }
  std::size_t Count(const std::string& prefix) const {
    // rfind from position 0 can match at the start of the line alone, so this is a prefix test:
    // "MatchPlayed" finds the line whatever id and flags follow.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; }));
  }

  // The chained calls return this same object, so whatever a builder asks for next is still
  // recorded here.
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  // Logs the view's short type name and shares, without copying, the parameters of the two views
  // the test looks into. The completion is not called.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    lines.push_back("route " + type->ShortName());
    if (type->ShortName() == "IMatchExperienceVersusView") versus = parameters;
    if (type->ShortName() == "IMatchReportView") report = parameters;
    return *this;
  }
  // Logged without running the view test. The replay test watches for this line while it waits for
  // the versus route.
  IRouter& RemoveViewType(ViewTest, bool, Completion) override {
    lines.push_back("remove");
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  // Overlay requests get a task that is already complete, so code awaiting them goes on without a
  // frame passing.
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// Makes a UI object with a sized RectTransform; a null parent makes a root. Open drops the
// returned pointer for most children and keeps raw pointers to their components, so it counts on
// the parent to keep its children alive.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float width = 0, float height = 0) {
  auto object = Engine::GameObject::Create(name, parent);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta({width, height});
  return object;
}

// Builds the replay from registered actions and mappers. What is replaced is the router and
// subscriber (Road), the owned-player mapper (CardMapper) and the designer animations
// (TimedAnimation).
class MatchReplayEndToEndTest : public Modes::Testing::ModesTest {
 protected:
  // The base fixture comes first, since the registrations below use its client and cache and add
  // to the shared container.
  void SetUp() override {
    ModesTest::SetUp();
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The cached source wraps the plain one, so the players' action reads through the cache as
    // well as the client.
    container.RegisterSingleton<Players::IUserPlayerDataSource>(std::make_shared<Players::UserPlayerCachedDataSource>(
        std::make_shared<Players::UserPlayerDataSource>(client), cache));
    container.Register<Players::IUserPlayerGetAllInMatchAction, Players::UserPlayerGetAllInMatchAction>(
        Orvex::Core::DependencyScope::Singleton);
    // No cards are filled in, so owned players get an empty name, an unknown position and a rating
    // of 0. Nothing in this test reads them.
    container.RegisterSingleton<Players::IUserPlayerViewModelMapper>(std::make_shared<Testing::CardMapper>());
    container.Register<IMatchPlayViewModelMapper, MatchPlayViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<IMatchDriveViewModelMapper, MatchDriveViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUser, Account::UserSessionVariable>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IUserViewModelMapper, Account::UserViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    container.Register<Account::IFranchiseViewModelMapper, Account::FranchiseViewModelMapper>(Orvex::Core::DependencyScope::Singleton);
    MatchModule().RegisterPresentation(container);
    auto bus = Orvex::Core::MessageBus::Default();
    // Road has five subscriber bases. Each cast picks the one whose message is being subscribed
    // to, which a plain pointer to Road would leave open.
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage>>(road));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceStartedMessage>>(road));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceCompletedMessage>>(road));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<MatchExperienceSkippedMessage>>(road));
    bus->Subscribe(std::static_pointer_cast<Orvex::Core::ISubscriber<Modes::MatchPlayedMessage>>(road));
  }
  void TearDown() override {
    // Both objects are tested for null because a test that fails before Open has made neither.
    if (screen) Engine::Destroy(screen->GetGameObject());
    if (stackObject) Engine::Destroy(stackObject.get());
    // One frame runs after the objects are destroyed and before Road leaves the bus, so work that
    // destruction leaves for the next frame still finds the harness and the bus in place.
    engine.RunFrames(1);
    Orvex::Core::MessageBus::Default()->Unsubscribe(road.get());
    ModesTest::TearDown();
  }

  // The context the quick-match overlay gives the replay screen.
  std::shared_ptr<Dictionary> QuickMatchContext() {
    auto overlay = std::make_shared<QuickMatchExperienceOverlayDefinition>();
    auto mapper = std::make_shared<Modes::MatchViewModelMapper>(Get<Account::IUserViewModelMapper>(),
                                                                Get<Account::IFranchiseViewModelMapper>(), franchise);
    overlay->Constructor(Get<Modes::IMatchGetRecentAction>(), mapper, franchise, std::make_shared<Orvex::Core::PlayerPrefWrapper>());
    // ShouldShow has to complete before the parameters are read, since the due game it finds is
    // what they describe. A failed expectation does not stop here; the caller asserts that the
    // context exists.
    EXPECT_TRUE(Result(overlay->ShouldShow())) << "the newest quick game is due";
    return overlay->parameters;
  }

  // The replay screen with its real view: field, footer, play list, scoreboard and indicators.
  void Open(std::shared_ptr<Dictionary> context) {
    auto root = Ui("MatchExperience", nullptr, 1000, 600);
    // The tree stays inactive while components are added and wired, so none of them becomes active
    // before its references and durations are set.
    root->SetActive(false);
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasGroup>();
    auto made = root->AddComponent<MatchExperienceView>();
    // The raw pointer is for the test's convenience; the shared one goes to the controller below.
    view = made.get();
    auto fieldObject = Ui("Field", root.get(), 1000, 300);
    auto* field = fieldObject->AddComponent<MatchExperienceFieldView>().get();
    field->_fieldContainer = &Engine::RectTransform::GetOrAdd(*Ui("Area", fieldObject.get(), 1000, 300));
    field->_lineOfScrimmageContainer = &Engine::RectTransform::GetOrAdd(*Ui("Line", fieldObject.get(), 4, 300));
    field->_yardLineContainer = &Engine::RectTransform::GetOrAdd(*Ui("First down", fieldObject.get(), 4, 300));
    auto carrier = Ui("Carrier", fieldObject.get(), 20, 20);
    field->_dukeContainer = Engine::RectTransform::Of(carrier.get());
    // The canvas group sits on the carrier and the ball is its child, so moving or fading the
    // carrier takes the ball along.
    field->_dukeContainerCanvasGroup = carrier->AddComponent<Engine::CanvasGroup>().get();
    field->_duke = Engine::RectTransform::Of(Ui("Ball", carrier.get(), 20, 12).get());
    view->_fieldView = field;
    auto* footer = view->_footerView = Ui("Footer", root.get())->AddComponent<MatchExperienceFooterView>().get();
    view->_collectionView = Ui("List", root.get())->AddComponent<MatchExperiencePlayListCollectionView>().get();
    view->_timerTextView = Ui("Clock", root.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_awayScoreText = Ui("Away", root.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_homeScoreText = Ui("Home", root.get())->AddComponent<Orvex::UI::UITextView>().get();
    view->_driveEndDelay = 0.5f;
    // The same objects stay in the fixture, so the test can read their play counts after the run.
    view->_introSequencerController = intro;
    view->_halfTimeSequencerController = halfTime;
    view->_outroSequencerController = outro;
    view->_outroOwnMatchSequencerController = outroOwn;
    view->_outroHasWonMatchSequencerController = outroWon;
    auto indicators = Ui("Indicators", root.get());
    auto* manager = indicators->AddComponent<MatchExperiencePlayIndicatorManager>().get();
    manager->_footerView = footer;
    auto* players = Ui("Players", indicators.get())->AddComponent<MatchExperiencePlayerIndicatorContainerView>().get();
    // Looping over the addresses of the two fields creates both side indicators and gives them
    // identical durations.
    for (auto** side : {&players->_leftPlayerIndicatorView, &players->_rightPlayerIndicatorView}) {
      *side = Ui("Side", indicators.get())->AddComponent<MatchExperiencePlayerIndicatorView>().get();
      (*side)->_showDuration = 0.3f;
      (*side)->_hideDuration = 0.2f;
      (*side)->_moveDuration = 0.25f;
      (*side)->_seekDuration = 0.4f;
      (*side)->_runUpDuration = 0.35f;
    }
    auto* overlay = Ui("Overlay", indicators.get())->AddComponent<MatchExperiencePlayOverlayView>().get();
    overlay->_popOverDuration = 1.0f;
    overlay->_fullScreenDuration = 2.0f;
    auto* commentator = Ui("Commentator", indicators.get())->AddComponent<MatchExperienceCommentatorView>().get();
    commentator->_appearDuration = 0.4f;
    commentator->_disappearDuration = 0.3f;
    manager->_playIndicators = {players, overlay, commentator};
    view->_playIndicatorManager = manager;

    screen = root->AddComponent<MatchExperienceViewController>();
    screen->view = made;
    screen->_defaultDelay = 1.5f;
    screen->_skipMatchExperienceDelay = 0.25f;
    // Moves Open's own copy of the pointer. The test keeps the same dictionary and the match in it
    // for its later comparisons.
    screen->SetContext(std::move(context));
    // The navigation controller lives on an object outside the screen's tree, which is why
    // TearDown destroys it separately.
    stackObject = Ui("Stack", nullptr);
    stack = stackObject->AddComponent<Orvex::Presentation::UINavigationController>();
    screen->SetNavigationController(stack);
    // Activation waits until the view, delays, context and navigation controller are all set.
    // ViewDidAppear is then called by hand, because no navigation stack presents this screen.
    root->SetActive(true);
    screen->ViewDidAppear(false);
  }

  // Exists before SetUp runs, which subscribes it to the bus.
  std::shared_ptr<Road> road = std::make_shared<Road>();
  std::shared_ptr<TimedAnimation> intro = std::make_shared<TimedAnimation>(kIntro);
  std::shared_ptr<TimedAnimation> halfTime = std::make_shared<TimedAnimation>(kHalfTime);
  std::shared_ptr<TimedAnimation> outro = std::make_shared<TimedAnimation>(kOutro);
  std::shared_ptr<TimedAnimation> outroOwn = std::make_shared<TimedAnimation>(kOutro);
  std::shared_ptr<TimedAnimation> outroWon = std::make_shared<TimedAnimation>(kOutro);
  // Does not own the view, and stays null until Open.
  MatchExperienceView* view = nullptr;
  std::shared_ptr<MatchExperienceViewController> screen;
  std::shared_ptr<Engine::GameObject> stackObject;
  std::shared_ptr<Orvex::Presentation::UINavigationController> stack;
};

// Walks the chain in order: overlay context, versus route, dismissal, drives, outro, report route,
// match-played message. The running time is checked against the sum of the timelines that were
// shown.
TEST_F(MatchReplayEndToEndTest, TheNewestQuickGameRunsFromTheOverlayThroughOvertimeToTheReport) {
  const std::int64_t own = OwnFranchiseId();
  // Set before the overlay looks for a game, so the match counts as the player's own. That decides
  // which outros play and the "own" in the final line.
  SetFranchise(own);
  auto context = QuickMatchContext();
  ASSERT_TRUE(context);
  const auto match = context->At("match").As<MatchViewModelPtr>();
  ASSERT_TRUE(match);
  ASSERT_EQ(match->matchId, 7701) << "the newest quick game: won at home in overtime";
  EXPECT_FALSE(context->At("skipMatchExperience").As<bool>());

  Open(context);
  // Waits for either outcome. If the screen is removed instead of routing to the versus view, the
  // wait still ends and the comparison below shows what was asked for.
  ASSERT_TRUE(engine.PumpUntil([&] { return road->versus != nullptr || road->Count("remove") > 0; }));
  // Nothing but the route may be logged yet: "Started" has to wait for the versus view to be
  // dismissed.
  ASSERT_EQ(road->lines, (Strings{"route IMatchExperienceVersusView"}));

  // Every drive's timeline as it is shown (overtime shows its first drive inside another advance).
  std::vector<float> timelines;
  // The last timeline recorded. Several advances can show the same one, and comparing handles
  // keeps its seconds from being added twice.
  Engine::Sequence counted;
  // The callback refers to this test's local variables, so it is removed again once the outro is
  // reached.
  const auto watch = view->onAdvance.Add([&](MatchExperienceMatchMode) {
    const Engine::Sequence& shown = view->timeline();
    // Advances with no timeline add nothing here. The intro and half time are added from their
    // constants instead.
    if (!shown || shown == counted) return;
    counted = shown;
    timelines.push_back(shown.Duration());
  });

  Value onDisappeared;
  ASSERT_TRUE(road->versus->TryGetValue("onDisappeared", onDisappeared));
  // Read just before the dismissal, so the whole intro falls inside the measured time.
  const double start = Engine::Time::time();
  (*onDisappeared.As<std::shared_ptr<MatchExperienceVersusDisappeared>>())();  // the versus is tapped away
  // No frame has run since the callback, so the intro must have been started directly by it.
  EXPECT_EQ(intro->plays, 1);
  ASSERT_TRUE(engine.RunUntil([&] { return screen->presenter()->GetState() == MatchExperienceState::Outro; }, 200000, kFrame));
  const double replayed = Engine::Time::time() - start;
  view->onAdvance.Remove(watch);

  EXPECT_EQ(halfTime->plays, 1);
  // An own win plays two outros, the one for an own match and the one for a win, and leaves the
  // plain one alone.
  EXPECT_EQ(outroOwn->plays, 1);
  EXPECT_EQ(outroWon->plays, 1) << "an own win";
  EXPECT_EQ(outro->plays, 0);
  // Asserted and not just expected, because the sum below would mean little with drives missing.
  ASSERT_GE(timelines.size(), 21u) << "twenty drives of regulation and overtime's";
  double expected = kIntro + kHalfTime;
  for (const float seconds : timelines) expected += seconds;
  // Each drive, the intro and half time end on a frame, and the next starts with the frame after.
  EXPECT_NEAR(replayed, expected, kFrame * static_cast<double>(timelines.size() + 2))
      << "intro to outro: the intro, half time and " << timelines.size() << " drives";
  // Waiting for the next frame can lengthen the replay but not shorten it, so the lower bound has
  // one frame of slack. The check above is looser: with 21 drives it allows 23 frames, about 0.38
  // s, either way.
  EXPECT_GT(replayed, expected - kFrame) << "no drive cut short";

  // The match-played line is expected last, after the report route, so once it is there the
  // report's parameters can be read.
  ASSERT_TRUE(engine.PumpUntil([&] { return road->Count("MatchPlayed") > 0; }));
  ASSERT_TRUE(road->report);
  // Compares pointers: the report must receive the very view model the overlay made, not an equal
  // one.
  EXPECT_EQ(road->report->At("match").As<MatchViewModelPtr>(), match);
  EXPECT_FALSE(road->report->At("replay").As<bool>());
  // One more second gives a late or repeated announcement time to appear before the full list is
  // compared.
  engine.Advance(1.0);
  EXPECT_EQ(road->lines, (Strings{"route IMatchExperienceVersusView", "Started 7701", "Completed 7701", "route IMatchReportView",
                                  "MatchPlayed 7701 own won"}));
  // The handle converts to false once no timeline is held.
  EXPECT_FALSE(view->timeline()) << "nothing is left running under the report";
}

}  // namespace
}  // namespace VNT::Match
