// The roster reveal: its view on the engine harness (wake, the steps through the platoons, tabs and
// swipes, the platoon pages' element order and sequences), the presenter's load against fakes and its
// completion against the stand-in, the screen reading its route context, the overlay definition and
// the position screens.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Tweening.h"
#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/config/IRemoteConfigCollection.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/navigation/IRouter.h"
#include "framework/presentation/presenters/RoutingRequestMessage.h"
#include "game/players/screens/bootstrap/PlayerScreensModule.h"
#include "game/players/screens/reveal/RosterRevealScreens.h"
#include "startup/account/data/AccountCacheKeys.h"
#include "startup/account/tests/AccountTestSupport.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Players {
namespace {

using Orvex::Core::Dictionary;
using Orvex::Presentation::IRouter;
using Orvex::Presentation::UIViewController;
using Position = Player::Position;
using State = RosterRevealView::State;
using Strings = std::vector<std::string>;

// Records each routing request: "route <view type> (<n> parameters)" or "remove <view>", and the
// parameters of the last route.
class RecordingRouter final : public IRouter, public Orvex::Core::ISubscriber<Orvex::Presentation::RoutingRequestMessage> {
 public:
  // Grows with every request, so tests that run several cases clear it before each one.
  Strings heard;
  std::shared_ptr<Dictionary> lastParameters;
  std::shared_ptr<UIViewController> reveal;  // what a removal is tested against
  // A message carries a function to be applied to a router. Running it here turns it at once into
  // the calls recorded below; a message without a function is skipped.
  void OnMessage(const Orvex::Presentation::RoutingRequestMessage& message) override {
    if (message.builder) message.builder(*this);
  }
  IRouter& Force() override { return *this; }
  IRouter& Route(std::string_view) override { return *this; }
  IRouter& Route(std::shared_ptr<Orvex::Presentation::UIDeepLinkDefinition>, std::shared_ptr<Dictionary>, Completion) override {
    return *this;
  }
  // Missing and empty parameters both count as 0. The parameters are kept after the text is made,
  // because the move leaves the argument empty.
  IRouter& RouteToViewType(Engine::TypeId type, std::shared_ptr<Dictionary> parameters, Completion) override {
    heard.push_back("route " + type->ShortName() + " (" + std::to_string(parameters ? parameters->Count() : 0) + " parameters)");
    lastParameters = std::move(parameters);
    return *this;
  }
  // A removal names its target by a predicate, not by a type. Trying it on the reveal's screen
  // shows whether that screen would be removed; with no screen set, the text reads "another
  // screen".
  IRouter& RemoveViewType(ViewTest isView, bool animated, Completion) override {
    heard.push_back(std::string("remove ") + (reveal && isView(*reveal) ? "the reveal" : "another screen") +
                    (animated ? ", animated" : ""));
    return *this;
  }
  IRouter& ReplaceViewType(ViewTest, Engine::TypeId, std::shared_ptr<Dictionary>, bool) override { return *this; }
  Engine::Task<std::int32_t> GenerateAndProcessOverlaysAsync(std::string_view, bool, Completion, Completion,
                                                             Engine::CancellationToken) override {
    return Engine::Task<std::int32_t>::FromResult(0);
  }
  Engine::Task<std::vector<std::shared_ptr<UIViewController>>> GenerateOverlaysAsync(std::string_view,
                                                                                      Engine::CancellationToken) override {
    return Engine::Task<std::vector<std::shared_ptr<UIViewController>>>::FromResult(std::vector<std::shared_ptr<UIViewController>>{});
  }
};

// A null parent makes a root object, which the caller has to destroy itself.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// An editor-made animation of a fixed length: counts the sequences it generates and its plays.
class TimedAnimation final : public Engine::Testing::SequenceControllerStub {
 public:
  explicit TimedAnimation(float seconds) : _seconds(seconds) {}
  // The sequence is a bare interval, so the lengths of the sequences built from it can be added up
  // exactly.
  Engine::Sequence GenerateSequence() override {
    ++generated;
    auto sequence = Engine::Tweening::Sequence();
    sequence.AppendInterval(_seconds);
    return sequence;
  }
  // Counts the play and drops the callback, so nothing that waits for the end of a directly played
  // animation goes on by itself.
  void Play(Engine::TweenCallback = {}) override { ++played; }
  // generated counts the times the animation was built into a larger sequence, played the times it
  // was started on its own. The tests use the difference to tell how a part was shown.
  int generated = 0, played = 0;

 private:
  float _seconds;
};

std::shared_ptr<TimedAnimation> Timed(float seconds = 1) { return std::make_shared<TimedAnimation>(seconds); }

// A card view that writes each player bound to it into a shared log ("<card>:<id>").
class RecordingCard final : public UserPlayerBindableView {
 public:
  std::string name;
  std::shared_ptr<Strings> log;
  void Bind(std::shared_ptr<UserPlayerViewModel> viewModel) override {
    // The bind is logged before it is passed on, and a null model is logged as "none", so clearing
    // a card would show up too.
    if (log) log->push_back(name + ":" + (viewModel ? std::to_string(viewModel->id) : "none"));
    UserPlayerBindableView::Bind(std::move(viewModel));
  }
};

// The content's id is the player's id plus 1000, which keeps the two from being mixed up: player 3
// has the card 1003. The rating goes into the first of the four slots, and each player has a
// picture address of his own.
UserPlayerViewModelPtr Model(std::int64_t id, Position position, std::int32_t rating) {
  auto model = std::make_shared<UserPlayerViewModel>(UserPlayer::Location::Roster, true);
  model->id = id;
  auto content = std::make_shared<PlayerViewModel>();
  content->id = id + 1000;
  content->position = position;
  content->ratings = {rating, 0, 0, 0};
  content->imageUrl = "http://127.0.0.1:1/img/" + std::to_string(id) + ".png";
  model->content = content;
  return model;
}

// Remote values without any variable: the elements' ratings are their decimal means.
class NoRemoteValues final : public Orvex::Core::IRemoteConfigCollection {
 public:
  void Define() override {}
  void OnVariablesChanged() override {}

 protected:
  const void* FindValue(const std::string&, Engine::TypeId) override { return nullptr; }
};

// A tap on a position element's button.
void Tap(Playbook::LineupPositionElementView& element) { element._button.get()->onClick.Raise(); }

// One platoon page with one element per position, each element with timed animations.
struct Page {
  // The view and the animations stay reachable here after the page is built. The three named
  // animations are shared by all elements of the page, so their counters add up over the whole
  // page.
  std::shared_ptr<RosterRevealPlatoonView> view;
  std::vector<std::shared_ptr<RosterRevealElementAnimation>> animations;
  std::shared_ptr<TimedAnimation> bubbleAppear = Timed(), bubbleDisappear = Timed(), revealTop = Timed();
};

// Builds the elements in the order of the given positions, so index 0 is the first of them.
// appendAnimations sets how many players an element can bring in with an animation; a smaller
// number than the players on hand is a case of its own.
Page MakePage(Engine::GameObject* parent, const std::vector<Position>& positions, const std::shared_ptr<Strings>& log,
              std::size_t appendAnimations = 3) {
  Page page;
  // The elements take the remote values from the container when they wake.
  auto& container = Orvex::Core::DependencyContainer::Instance();
  // The check is needed because several pages are made in one container, and the values must be
  // there before the first element wakes.
  if (!container.IsRegistered(Engine::TypeOf<Orvex::Core::IRemoteConfigCollection>()))
    container.RegisterSingleton<Orvex::Core::IRemoteConfigCollection>(std::make_shared<NoRemoteValues>());
  auto object = Ui("Platoon", parent);
  page.view = object->AddComponent<RosterRevealPlatoonView>();
  page.view->canvasGroup = object->AddComponent<Engine::CanvasGroup>();
  page.view->_appearAnimation = Timed();
  // The top player's part begins this long before the elements end, so half a second has to be
  // taken off each total length.
  page.view->_topPlayerInsetDuration = 0.5f;
  for (const auto position : positions) {
    auto elementObject = Ui("Element", object.get());
    // Asleep until all views and animations are set, since the element reads its parts on waking.
    elementObject->SetActive(false);
    auto element = elementObject->AddComponent<Playbook::LineupPositionElementView>();
    element->_position = position;
    element->_button = Ui("Button", elementObject.get())->AddComponent<Orvex::UI::UIButton>().get();
    for (int slot = 0; slot < 3; ++slot)
      element->_otherPlayerViews.emplace_back(Ui("Slot", elementObject.get())->AddComponent<Playbook::LineupPositionElementSideView>().get());
    auto animation = elementObject->AddComponent<RosterRevealElementAnimation>();
    animation->positionElement = element;
    auto highlighted = Ui("Highlighted", elementObject.get())->AddComponent<RecordingCard>();
    // The log tells the two cards of an element apart by these names: "h" is the highlighted card
    // that changes from player to player, "t" the card kept for the platoon's top player.
    highlighted->name = "h";
    highlighted->log = log;
    auto top = Ui("Top", elementObject.get())->AddComponent<RecordingCard>();
    top->name = "t";
    top->log = log;
    animation->highlightedUserPlayerBindableView = highlighted;
    animation->topUserPlayerUserPlayerBindableView = top;
    animation->_initialAnimation = Timed();
    for (std::size_t i = 0; i < appendAnimations; ++i) animation->_appendPlayerAnimations.push_back(Timed());
    animation->_showFirstPlayerAnimation = Timed();
    animation->_appearTopPlayerAnimation = Timed();
    animation->_revealTopPlayerAnimation = page.revealTop;
    animation->_revealRatingAnimation = Timed();
    animation->_speechBubbleAppearAnimation = page.bubbleAppear;
    animation->_speechBubbleDisappearAnimation = page.bubbleDisappear;
    elementObject->SetActive(true);
    // The two lists run in parallel: the animation at an index belongs to the element at the same
    // index.
    page.view->positionElements.push_back(element);
    page.view->elementAnimations.push_back(animation);
    page.animations.push_back(animation);
  }
  return page;
}

// The reveal's view as its template makes it: every part, animations of one second, tab switches of
// two seconds.
class RosterRevealViewTest : public ::testing::Test {
 protected:
  // Wires the whole screen while it sleeps and wakes it at the end, because the first test checks
  // the state that waking leaves. Each part gets a value of its own, so a mix-up between platoons
  // shows in a pivot, a title or a tab.
  RosterRevealViewTest() {
    // The container may still hold registrations of earlier tests. MakePage would take an old set
    // of remote values as its own, so the container is emptied first.
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    screen = Ui("RosterReveal", nullptr);
    screen->SetActive(false);
    screen->AddComponent<Engine::Canvas>();
    view = screen->AddComponent<RosterRevealView>();
    view->swipeDetector = Ui("Swipe", screen.get())->AddComponent<Orvex::UI::UISwipeDetector>();
    auto spinner = Ui("Spinner", screen.get());
    view->activityIndicator = spinner->AddComponent<UI::ActivityIndicator>();
    spinnerGroup = spinner->AddComponent<Engine::CanvasGroup>();
    view->activityIndicator->_canvasGroup = spinnerGroup.get();
    offense = MakePage(screen.get(), {Position::QB, Position::WR}, log);
    defense = MakePage(screen.get(), {Position::CB}, log);
    special = MakePage(screen.get(), {Position::K}, log);
    view->offenseRosterRevealPlatoonView = offense.view;
    view->defenseRosterRevealPlatoonView = defense.view;
    view->specialRosterRevealPlatoonView = special.view;
    view->contextHeaderCanvasGroup = Ui("Header", screen.get())->AddComponent<Engine::CanvasGroup>();
    auto bar = Ui("Bar", screen.get());
    view->platoonTabBarCanvasGroup = bar->AddComponent<Engine::CanvasGroup>();
    view->platoonTabBar = bar->AddComponent<UI::PlatoonTabBarView>();
    view->platoonTabBar->_setSelectedTabOnAwake = false;
    view->platoonTabBar->_showRating = false;
    // One tab for each platoon, in the order offense, defense, special teams; the view uses the
    // same indexes for its pages.
    for (int i = 0; i < 3; ++i) view->platoonTabBar->_tabButtons.emplace_back(Ui("Tab", bar.get())->AddComponent<UI::PlatoonTabBarButton>().get());
    auto continueObject = Ui("Continue", screen.get());
    continueButton = continueObject->AddComponent<UI::BaseButton>();
    continueButton->_hasTitle = true;
    continueTitle = Ui("Title", continueObject.get())->AddComponent<Orvex::UI::UITextView>();
    continueButton->_titleTextView = continueTitle.get();
    view->continueButton = continueButton.get();
    view->skipAnimationButton = Ui("Skip", screen.get())->AddComponent<Orvex::UI::UIButton>().get();
    view->_continueDefenseTitle = "On to defense";
    view->_continueSpecialTitle = "On to special teams";
    view->_continueFinishTitle = "Finish";
    view->_hideContinueButtonAnimation = hideContinue;
    view->_showContinueButtonAnimation = showContinue;
    view->_introStartAnimation = intro;
    auto title = Ui("Title", screen.get());
    view->titleText = title->AddComponent<Orvex::UI::UITextView>();
    view->titleCanvasGroup = title->AddComponent<Engine::CanvasGroup>();
    view->_offenseTitle = "Your offense";
    view->_defenseTitle = "Your defense";
    view->_specialTitle = "Your special teams";
    view->_titleSwapAnimation = Timed();
    view->_hideTitleAnimation = Timed();
    view->_showHeaderAnimation = Timed();
    // Two seconds for a tab switch: one second in, the field is still on its way, and after two
    // and a half it has arrived.
    view->_tabSwitchAnimationDuration = 2;
    view->tapToSkipCanvasGroup = Ui("TapToSkip", screen.get())->AddComponent<Engine::CanvasGroup>();
    auto field = Ui("Field", screen.get());
    view->fieldBackground = field->GetComponent<Engine::RectTransform>();
    // An anchor away from zero, so that a switch that moved the anchor instead of the pivot, or
    // reset it, would be seen.
    view->fieldBackground->SetAnchoredPosition({5, 7});
    view->_startingPivotY = 0.1f;
    view->_offensePivotY = 0.2f;
    view->_defensePivotY = 0.5f;
    view->_specialPivotY = 0.8f;
    view->_platoonSwitchDuration = 1;
    // The two offsets differ in sign, so the resting place of a page that slid away tells in which
    // direction it went.
    view->_platoonSwitchFromAwayPosY = -100;
    view->_platoonSwitchFromTowardsPosY = 100;
    view->_platoonSwitchAppearDuration = 0.5f;
    view->_platoonSwitchDisappearDuration = 0.5f;
    view->onComplete.Add([this] { ++completed; });
    screen->SetActive(true);
    // There is no controller in this fixture, so the listeners are attached here, after waking,
    // and taken off again in the destructor.
    view->AddListeners();
  }
  ~RosterRevealViewTest() override {
    view->RemoveListeners();
    // Destroy takes effect with a frame, so one is run before the container is emptied.
    Engine::Destroy(screen.get());
    engine.RunFrames(1);
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The offense QB 90 and WR 66/88/71/88, the defense CB 75, the special teams K 70.
  void LoadData() {
    // The number behind each list of players is the position's starter limit, for example 1 for
    // the quarterback and 3 for the receivers.
    RosterRevealPlatoon o{{Position::QB, {{Model(1, Position::QB, 90)}, 1}},
                          {Position::WR, {{Model(2, Position::WR, 66), Model(3, Position::WR, 88), Model(4, Position::WR, 71),
                                           Model(5, Position::WR, 88)},
                                          3}}};
    RosterRevealPlatoon d{{Position::CB, {{Model(6, Position::CB, 75)}, 2}}};
    RosterRevealPlatoon s{{Position::K, {{Model(7, Position::K, 70)}, 1}}};
    RosterRevealPlayers all;
    // Merges the three platoons into the list of all players by position. No position is in two
    // platoons, so nothing is overwritten.
    for (const auto* platoon : {&o, &d, &s})
      for (const auto& [position, entry] : *platoon) all[position] = entry.players;
    view->DidLoadData(all, o, d, s);
  }
  // Visible and usable together: full alpha, interactable and blocking raycasts. This is not the
  // opposite of Disabled, as a group that is still fading in is neither.
  bool Enabled(const std::shared_ptr<Engine::CanvasGroup>& group) const {
    return group->alpha() == 1.0f && group->interactable() && group->blocksRaycasts();
  }
  bool Disabled(const std::shared_ptr<Engine::CanvasGroup>& group) const {
    return group->alpha() == 0.0f && !group->interactable() && !group->blocksRaycasts();
  }
  // From wake through the intro (played out) to the offense's reveal, as the presenter drives it.
  void ToOffense() {
    // The intro has to be over before ShowNext, as in the presenter's own sequence. An ASSERT that
    // fails in here ends this helper and not the test that called it.
    auto introTask = view->ShowIntro();
    ASSERT_TRUE(engine.PumpUntil([&] { return introTask.IsCompleted(); }));
    LoadData();
    view->ShowNext();
  }
  // The handle is tested first, because there is no sequence before a platoon has been shown.
  bool RevealPlaying() const { return view->platoonRevealSequence() && view->platoonRevealSequence().IsPlaying(); }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Strings> log = std::make_shared<Strings>();
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<RosterRevealView> view;
  std::shared_ptr<Engine::CanvasGroup> spinnerGroup;
  Page offense, defense, special;
  std::shared_ptr<UI::BaseButton> continueButton;
  std::shared_ptr<Orvex::UI::UITextView> continueTitle;
  std::shared_ptr<TimedAnimation> hideContinue = Timed(), showContinue = Timed(), intro = Timed();
  // Counts how often the view raised onComplete.
  int completed = 0;
};

TEST_F(RosterRevealViewTest, AtWakeOnlyTheTapToSkipGroupShowsAndTheIntroIsOneScheduledStep) {
  EXPECT_EQ(spinnerGroup->alpha(), 0.0f) << "spinner hidden";
  EXPECT_FALSE(view->swipeDetector->Enabled());
  for (const auto& group : {view->titleCanvasGroup, view->platoonTabBarCanvasGroup, view->contextHeaderCanvasGroup})
    EXPECT_TRUE(Disabled(group));
  for (const auto* page : {&offense, &defense, &special}) EXPECT_TRUE(Disabled(page->view->canvasGroup));
  EXPECT_EQ(view->currentTabIndex(), 0);
  EXPECT_EQ(view->platoonTabBar->selectedTab(), 0);
  EXPECT_EQ(view->titleText->text(), "Your offense");
  EXPECT_FLOAT_EQ(view->fieldBackground->pivot().y, 0.1f);
  // The view starts before the first platoon; the state names the step that comes next and not the
  // one on screen.
  EXPECT_EQ(view->state(), State::Intro);
  // The group takes taps from the start, while its alpha still has to fade in. That is why Enabled
  // is checked after some time has passed.
  EXPECT_TRUE(view->tapToSkipCanvasGroup->interactable());
  engine.Advance(0.3);
  EXPECT_TRUE(Enabled(view->tapToSkipCanvasGroup)) << "faded in";

  // Called twice before a frame has ended. Both calls have to share one scheduled step and one
  // task, or the intro would be built twice.
  auto first = view->ShowIntro();
  auto second = view->ShowIntro();
  EXPECT_EQ(intro->generated, 0) << "the step waits for the end of the frame";
  engine.RunFrames(2);
  EXPECT_EQ(intro->generated, 1) << "one step for both calls";
  // The state moves on when the step starts, not when the intro has played out; the task is still
  // open at this point.
  EXPECT_EQ(view->state(), State::Offense);
  EXPECT_FALSE(first.IsCompleted());
  ASSERT_TRUE(engine.PumpUntil([&] { return first.IsCompleted(); }));
  EXPECT_TRUE(second.IsCompleted()) << "the same task";

  LoadData();
  view->ShowNext();
  // The offense is on screen now, and Defense is the step the next call will take.
  EXPECT_EQ(view->state(), State::Defense);
  // Asking again at this stage gives a finished task, so a caller waiting for the intro is not
  // held up.
  EXPECT_TRUE(view->ShowIntro().IsCompleted()) << "past the offense: nothing to wait for";
  engine.RunFrames(2);
  EXPECT_EQ(intro->generated, 1) << "and no step scheduled";
}

TEST_F(RosterRevealViewTest, SkippingTheIntroCompletesItsTask) {
  auto introTask = view->ShowIntro();
  // The intro's step is scheduled for the end of the frame, so these frames are needed before
  // there is an animation to complete.
  engine.RunFrames(2);
  ASSERT_EQ(view->state(), State::Offense);
  view->CompleteAnimations();
  EXPECT_TRUE(introTask.IsCompleted());
}

// Runs the same checks for each platoon: show it, press continue too early, skip, then look at
// what the skip left. After the third platoon, continue raises onComplete instead of showing
// another page.
TEST_F(RosterRevealViewTest, EachPlatoonRevealsUntilSkippedThenContinueShowsTheNextAndTheLastOpensTheRoster) {
  // before is the state in which ShowNext is called, tab and pivot are what it shows. The title
  // announces the platoon after it, and interactionAfter tells whether swipes, tabs and header
  // open up once the reveal is over.
  struct Step {
    State before;
    int tab;
    float pivot;
    const char* buttonTitle;
    bool interactionAfter;
  };
  const Step steps[] = {
      {State::Offense, 0, 0.2f, "On to defense", false},
      {State::Defense, 1, 0.5f, "On to special teams", false},
      {State::Special, 2, 0.8f, "Finish", true},
  };
  auto introTask = view->ShowIntro();
  ASSERT_TRUE(engine.PumpUntil([&] { return introTask.IsCompleted(); }));
  LoadData();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.buttonTitle);
    ASSERT_EQ(view->state(), step.before);
    // The counters grow over the whole loop, so each round compares with the values it started
    // from.
    const int hidden = hideContinue->played, shown = showContinue->played;
    view->ShowNext();  // the presenter's call once the intro ended, then the continue button's
    EXPECT_TRUE(RevealPlaying());
    EXPECT_EQ(view->currentTabIndex(), step.tab);
    EXPECT_EQ(view->platoonTabBar->selectedTab(), step.tab);
    EXPECT_EQ(hideContinue->played, hidden + 1);
    // Adding one works because the states follow each other in the order Offense, Defense,
    // Special, Completed.
    EXPECT_EQ(view->state(), static_cast<State>(static_cast<int>(step.before) + 1));

    // Continue while the platoon reveals: only the tap-to-skip group comes back.
    engine.Advance(0.5);
    // Hides the group first, so the next ShowNext has something to bring back; without this the
    // check below would pass by itself.
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*view->tapToSkipCanvasGroup, false);
    view->ShowNext();
    EXPECT_EQ(view->state(), static_cast<State>(static_cast<int>(step.before) + 1)) << "no step while revealing";
    EXPECT_TRUE(RevealPlaying());
    // While the special teams reveal, the state is already Completed, and in that state the group
    // is not brought back.
    EXPECT_EQ(view->tapToSkipCanvasGroup->interactable(), step.before != State::Special) << "not at the completion";
    // Still one play more than at the start of the round: the early press must not hide the
    // continue button a second time.
    EXPECT_EQ(hideContinue->played, hidden + 1);

    // Skip (the skip button): the reveal completes and the continue button shows at once with the next title.
    view->CompleteAnimations();
    EXPECT_FALSE(RevealPlaying());
    EXPECT_EQ(continueTitle->text(), step.buttonTitle);
    EXPECT_EQ(showContinue->played, shown + 1);
    EXPECT_FALSE(view->tapToSkipCanvasGroup->interactable());
    // Switching pages freely has to wait for the last platoon. Before that, a swipe or tab could
    // lead to a platoon that has not been revealed.
    EXPECT_EQ(view->swipeDetector->Enabled(), step.interactionAfter);
    EXPECT_EQ(view->platoonTabBarCanvasGroup->interactable(), step.interactionAfter);
    EXPECT_EQ(view->contextHeaderCanvasGroup->interactable(), step.interactionAfter);
    // Longer than the two seconds of a tab switch, so the field has reached its pivot and the page
    // has faded in.
    engine.Advance(2.5);
    EXPECT_FLOAT_EQ(view->fieldBackground->pivot().y, step.pivot);
    EXPECT_TRUE(Enabled(view->PlatoonViewAt(step.tab)->canvasGroup));
  }
  EXPECT_EQ(view->state(), State::Completed);
  // Reaching the last state is not enough: the event is raised by a press of continue in that
  // state.
  EXPECT_EQ(completed, 0);
  view->ShowNext();
  EXPECT_EQ(completed, 1);
  view->ShowNext();
  EXPECT_EQ(completed, 2) << "every continue at the end raises it";
  EXPECT_EQ(view->state(), State::Completed);
}

TEST_F(RosterRevealViewTest, SwipesStopAtTheOuterPagesAndTabsMoveTheFieldByItsPivot) {
  ToOffense();
  ASSERT_EQ(view->currentTabIndex(), 0);
  // True swipes towards the page above, false towards the one below. From the first page there is
  // nothing above, so the index stays 0.
  view->HandleOnSwipe(true);
  EXPECT_EQ(view->currentTabIndex(), 0) << "nothing above the offense";
  view->HandleOnSwipe(false);
  EXPECT_EQ(view->currentTabIndex(), 1) << "down: through the tab bar to the defense";
  EXPECT_EQ(view->platoonTabBar->selectedTab(), 1);
  // Half of the two seconds. The check asks for a pivot between the offense's 0.2 and the
  // defense's 0.5 and leaves the ease open.
  engine.Advance(1.0);
  const float midway = view->fieldBackground->pivot().y;
  EXPECT_GT(midway, 0.2f);
  EXPECT_LT(midway, 0.5f);
  // The field moves by its pivot alone, so its anchor keeps the 5 and 7 set in the fixture.
  EXPECT_EQ(view->fieldBackground->anchoredPosition().x, 5.0f) << "the anchor stays";
  EXPECT_EQ(view->fieldBackground->anchoredPosition().y, 7.0f);
  // Together with the second above this makes 2.5 s, more than the switch takes, so the final
  // places can be checked exactly.
  engine.Advance(1.5);
  EXPECT_FLOAT_EQ(view->fieldBackground->pivot().y, 0.5f);
  EXPECT_FLOAT_EQ(view->defenseRosterRevealPlatoonView->rectTransform().anchoredPosition().y, 0.0f) << "slid in";
  // The page that was left rests at the offset of 100 set in the fixture, while the one that came
  // in ends at 0.
  EXPECT_FLOAT_EQ(view->offenseRosterRevealPlatoonView->rectTransform().anchoredPosition().y, 100.0f) << "slid away";

  // Switched without an animation, so the next swipe can be tried at once from the last page.
  view->SetTabIndex(2, false);
  view->HandleOnSwipe(false);
  EXPECT_EQ(view->currentTabIndex(), 2) << "nothing below the special teams";
  // A valid index is 0 to 2. The exception has to come before anything changes, so the index is
  // checked again after it.
  EXPECT_THROW(view->SetTabIndex(3, true), Engine::ArgumentOutOfRangeException);
  EXPECT_EQ(view->currentTabIndex(), 2);
}

TEST_F(RosterRevealViewTest, APositionsBestComesFirstAndIsRevealedLastWhileThePlatoonsTopPlayerComesFirstOfTheHighest) {
  // QB and WR share the platoon's best rating, 88; WR holds two 88s in depth order 66, 88 (#3), 71, 88 (#5).
  RosterRevealPlatoon data{{Position::QB, {{Model(1, Position::QB, 88)}, 1}},
                           {Position::WR, {{Model(2, Position::WR, 66), Model(3, Position::WR, 88), Model(4, Position::WR, 71),
                                            Model(5, Position::WR, 88)},
                                           3}}};
  // The second argument asks for the speech bubble with the top player.
  offense.view->Configure(data, true);
  // Ids 2, 3, 4 and 5 have the ratings 66, 88, 71 and 88. The best goes to the front, and of two
  // equals the later one, 5, is taken. The rest follow from low to high: 2 with 66, 4 with 71, 3
  // with 88.
  const auto& wr = offense.view->positionElements[1]->GetPlayers();
  ASSERT_EQ(wr.size(), 4u);
  EXPECT_EQ((std::vector<std::int64_t>{wr[0]->id, wr[1]->id, wr[2]->id, wr[3]->id}), (std::vector<std::int64_t>{5, 2, 4, 3}))
      << "the later 88 first, then from the lowest upward";
  EXPECT_EQ(offense.view->positionElements[1]->starterAmount(), 3);
  // Between positions a tie goes the other way: the first highest rating is kept, so the
  // quarterback's 88 is not replaced by the receiver's.
  EXPECT_EQ(offense.view->topPlayerIndex(), 0) << "the QB's 88 comes first in the data";
  EXPECT_EQ(*log, (Strings{"t:1", "t:1"})) << "the top card is bound as the element's and the top player's sequences are made";

  // Elements: QB initial + appear-top = 2 s, WR initial + 3 appends + show-first + rating = 6 s; the top
  // player's reveal, rating and bubble (3 s) start 0.5 s before the elements end.
  EXPECT_FLOAT_EQ(offense.view->revealSequence().Duration(), 8.5f);
  // The elements play side by side, so the longer 6 s count and not the sum. With the inset and
  // the 3 s of the top player this makes 6 - 0.5 + 3 = 8.5 s.
  EXPECT_EQ(offense.bubbleAppear->generated, 1);
  // Drops what was bound while the sequences were made, so what follows is the order in which the
  // cards change during play.
  log->clear();
  auto reveal = offense.view->Reveal();
  ASSERT_TRUE(engine.PumpUntil([&] { return !reveal.IsActive(); }));
  // The single quarterback goes straight to the top card and is missing here. The receivers pass
  // over the highlighted card in their stored order, except that the first one is held back to the
  // end.
  EXPECT_EQ(*log, (Strings{"h:2", "h:4", "h:3", "h:5"})) << "66, 71, the earlier 88, then the best";
  EXPECT_TRUE(offense.view->hasShownSpeechBubble());
  offense.view->HideTopPlayerSpeechBubble();
  EXPECT_EQ(offense.bubbleDisappear->played, 1);

  // The bubble shows once: configured again, the top player comes without it.
  offense.view->Configure(data, true);
  EXPECT_EQ(offense.bubbleAppear->generated, 1);
  // One second less than before, because the bubble's animation is left out: 6 - 0.5 + 2 = 7.5 s.
  EXPECT_FLOAT_EQ(offense.view->revealSequence().Duration(), 7.5f);

  // A page without the bubble never hides one.
  defense.view->Configure({{Position::CB, {{Model(6, Position::CB, 75)}, 2}}}, false);
  defense.view->HideTopPlayerSpeechBubble();
  EXPECT_EQ(defense.bubbleAppear->generated, 0);
  EXPECT_EQ(defense.bubbleDisappear->played, 0);
}

TEST_F(RosterRevealViewTest, TheSpeechBubbleIsTheOffensesAloneAndATappedElementNamesItsPosition) {
  // Has to come before the data, as the choice is used when the pages are configured and their
  // sequences are built.
  view->ShowPlayerInspectSpeechBubble(true);
  LoadData();
  EXPECT_EQ(offense.bubbleAppear->generated, 1);
  EXPECT_EQ(defense.bubbleAppear->generated, 0);
  EXPECT_EQ(special.bubbleAppear->generated, 0);

  std::vector<Position> tapped;
  offense.view->onPositionSelected.Add([&](Position position) { tapped.push_back(position); });
  // The elements are tapped in the reverse of their order, so the result shows that each button
  // names its own position.
  Tap(*offense.view->positionElements[1]);
  Tap(*offense.view->positionElements[0]);
  EXPECT_EQ(tapped, (std::vector<Position>{Position::WR, Position::QB}));
}

TEST_F(RosterRevealViewTest, AnElementWithoutPlayersStaysEmptyAndExtraPlayersAreShownWithoutAnAnimation) {
  // bound is the log of both cards over configuring and playing together. topIndex is the element
  // that holds the platoon's best player, or -1 without any player.
  struct Case {
    const char* name;
    RosterRevealPlatoon data;
    std::size_t appendAnimations;
    float duration;
    std::int32_t topIndex;
    Strings bound;
  };
  const Case cases[] = {
      // QB: initial + appear-top (2 s), then the top player's reveal and rating (2 s) from 1.5 s.
      {"no entry for the WR", {{Position::QB, {{Model(1, Position::QB, 80)}, 1}}}, 3, 3.5f, 0, {"t:1", "t:1"}},
      {"an empty WR list", {{Position::QB, {{Model(1, Position::QB, 80)}, 1}}, {Position::WR, {{}, 3}}}, 3, 3.5f, 0, {"t:1", "t:1"}},
      {"a platoon without players", {}, 3, 0.0f, -1, {}},
      // WR 60, 70, 65 with one append animation: initial + 1 append + appear-top (3 s), the top player's
      // reveal and rating (2 s) from 2.5 s; the third player is bound all the same.
      {"fewer append animations than players",
       {{Position::WR, {{Model(2, Position::WR, 60), Model(3, Position::WR, 70), Model(4, Position::WR, 65)}, 3}}},
       1, 4.5f, 1, {"t:3", "t:3", "h:2", "h:4"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A log and a page of its own for every case, so nothing bound or counted earlier is carried
    // over.
    auto pageLog = std::make_shared<Strings>();
    auto page = MakePage(screen.get(), {Position::QB, Position::WR}, pageLog, c.appendAnimations);
    page.view->Configure(c.data, false);
    EXPECT_EQ(page.view->topPlayerIndex(), c.topIndex);
    // For one quarterback: 2 s for the element, less the 0.5 s inset, plus 2 s for the top player
    // make 3.5 s. The receivers with one append animation take 3 - 0.5 + 2 = 4.5 s. Without
    // players the sequence is empty.
    EXPECT_FLOAT_EQ(page.view->revealSequence().Duration(), c.duration);
    // In these cases at most the top player's element has players. The other one has to be empty,
    // and with index -1 both are checked.
    if (c.topIndex != 0) {
      EXPECT_TRUE(page.view->positionElements[0]->GetPlayers().empty());
    }
    if (c.topIndex != 1) {
      EXPECT_TRUE(page.view->positionElements[1]->GetPlayers().empty());
    }
    // Played to the end even where the length is 0: an empty reveal has to finish as well, or a
    // caller waiting for it would hang.
    auto reveal = page.view->Reveal();
    ASSERT_TRUE(engine.PumpUntil([&] { return !reveal.IsActive(); }));
    EXPECT_EQ(*pageLog, c.bound);
    Engine::Destroy(page.view->GetGameObject());
    engine.RunFrames(1);
  }
}

// ---- Presenter ----------------------------------------------------------------------------------

// Maps owned players by id to the models of a table.
class TableMapper final : public IUserPlayerViewModelMapper {
 public:
  std::map<std::int64_t, UserPlayerViewModelPtr> models;
  // Counts the calls that brought lists to compare with; the presenter's test expects none.
  int comparisonsGiven = 0;
  // An id that is not in the table gives null, and MapMany then leaves that player out of its
  // result.
  UserPlayerViewModelPtr MapSingle(const UserPlayerPtr& player, const UserPlayersByPosition*) override {
    auto found = models.find(player->id);
    return found == models.end() ? nullptr : found->second;
  }
  std::vector<UserPlayerViewModelPtr> MapMany(const UserPlayerList& players, const UserPlayersByPosition* all) override {
    if (all) ++comparisonsGiven;
    std::vector<UserPlayerViewModelPtr> out;
    for (const auto& player : players)
      if (auto model = player ? MapSingle(player, all) : nullptr) out.push_back(model);
    return out;
  }
  UserPlayerViewModelPtr MapSingle(const PlayerPtr&, const UserPlayersByPosition*) override { return nullptr; }
  std::vector<UserPlayerViewModelPtr> MapMany(const PlayerList&, const UserPlayersByPosition*) override { return {}; }
};

class RosterRead final : public Playbook::IRosterWithLineupGetAction {
 public:
  std::vector<std::int64_t> asked;
  Playbook::RosterWithLineup answer;
  bool fail = false;
  // Points to the fixture's log when set, so the roster read is placed in order among the view's
  // calls.
  Strings* log = nullptr;
  Engine::Task<bool> ValidateAsync(std::int64_t) override { return Engine::Task<bool>::FromResult(true); }
  // The request is logged before the failure is decided, so a failed load shows in the log as
  // well. The failure arrives through the task and is not thrown by the call.
  Engine::Task<Playbook::RosterWithLineup> ProcessAsync(std::int64_t franchiseId) override {
    asked.push_back(franchiseId);
    if (log) log->push_back("roster " + std::to_string(franchiseId));
    if (fail) return Engine::Task<Playbook::RosterWithLineup>::FromException(Engine::InvalidOperationException("offline"));
    return Engine::Task<Playbook::RosterWithLineup>::FromResult(answer);
  }
};

// Never answers: the load must not wait for the pictures.
class PendingPictures final : public Orvex::Services::IRemoteTextureGetAllAction {
 public:
  std::vector<std::vector<std::string>> asked;
  // Stays open for as long as a test runs. The fixture's destructor answers it, which releases
  // whatever is waiting for it.
  Engine::TaskCompletionSource<Orvex::Services::SpriteList> pending;
  Engine::Task<bool> ValidateAsync(std::vector<std::string>) override { return Engine::Task<bool>::FromResult(true); }
  Engine::Task<Orvex::Services::SpriteList> ProcessAsync(std::vector<std::string> urls) override {
    // One entry for each request with all of its addresses, so a test can tell one request for
    // five pictures from five requests for one.
    asked.push_back(std::move(urls));
    return pending.Task();
  }
};

// Turns a platoon into one line, such as "QB:[1]/1 WR:[3,2]/3": the position, the ids in their
// stored order and the starter limit. An empty platoon gives an empty text.
std::string Describe(const RosterRevealPlatoon& platoon) {
  std::string text;
  for (const auto& [position, entry] : platoon) {
    text += (text.empty() ? "" : " ") + std::string(ToString(position)) + ":[";
    std::string ids;
    for (const auto& player : entry.players) ids += (ids.empty() ? "" : ",") + std::to_string(player->id);
    text += ids + "]/" + std::to_string(entry.starterLimit);
  }
  return text;
}

class RevealViewLog final : public IRosterRevealView {
 public:
  // Has to be set before the view is bound, as the logging methods use it without a check.
  Strings* log = nullptr;
  // Stands open until the test completes it, which lets a case choose whether the intro ends
  // before or after the data arrives.
  Engine::TaskCompletionSource<void> intro;
  // Writes the number of positions and the three platoons, so one line covers the split, the order
  // of players and the limits.
  void DidLoadData(RosterRevealPlayers all, RosterRevealPlatoon o, RosterRevealPlatoon d, RosterRevealPlatoon s) override {
    log->push_back("DidLoadData " + std::to_string(all.size()) + " positions; " + Describe(o) + "; " + Describe(d) + "; " + Describe(s));
  }
  Engine::Task<void> ShowIntro() override {
    log->push_back("ShowIntro");
    return intro.Task();
  }
  void ShowNext() override { log->push_back("ShowNext"); }
  void ShowPlayerInspectSpeechBubble(bool) override {}
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}
};

UserPlayerPtr Owned(std::int64_t id) {
  auto player = std::make_shared<UserPlayer>();
  player->id = id;
  return player;
}

// Gives the presenter a bus, a franchise and a roster of five players. The router listens on this
// bus, so a request the presenter publishes ends up as text in its record.
class RosterRevealPresenterTest : public ::testing::Test {
 protected:
  RosterRevealPresenterTest() {
    auto own = std::make_shared<Account::FranchiseViewModel>();
    // The roster is asked for under this id, which gives the log entry "roster 77".
    own->id = 77;
    franchise->SetCurrent(own);
    bus->Subscribe(router);
    for (const auto& [id, position, rating] : {std::tuple{1, Position::QB, 80}, {2, Position::WR, 70}, {3, Position::WR, 75},
                                                {4, Position::CB, 72}, {5, Position::K, 60}})
      mapper->models[id] = Model(id, position, rating);
    roster->log = &log;
    roster->answer[Position::QB] = {{{Owned(1), nullptr}}, 1};
    // Listed as 3 before 2, against the order of the ids, to show that the roster's order is kept.
    roster->answer[Position::WR] = {{{Owned(3), nullptr}, {Owned(2), nullptr}}, 3};
    roster->answer[Position::CB] = {{{Owned(4), nullptr}}, 2};
    roster->answer[Position::K] = {{{Owned(5), nullptr}}, 1};
  }
  // The pictures' waiting load holds the action: answered, it lets go.
  ~RosterRevealPresenterTest() override { pictures->pending.TrySetResult(Orvex::Services::SpriteList{}); }
  // The four null arguments are the user read, its mapper, the current user and the cache.
  // DidComplete needs them, but the load and the position tap do not.
  std::shared_ptr<RosterRevealPresenter> Make() {
    return std::make_shared<RosterRevealPresenter>(bus, roster, pictures, mapper, nullptr, nullptr, franchise, nullptr, nullptr);
  }

  Engine::Testing::EngineHarness engine;
  Strings log;
  std::shared_ptr<Orvex::Core::MessageBus> bus = std::make_shared<Orvex::Core::MessageBus>();
  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
  std::shared_ptr<TableMapper> mapper = std::make_shared<TableMapper>();
  std::shared_ptr<RosterRead> roster = std::make_shared<RosterRead>();
  std::shared_ptr<PendingPictures> pictures = std::make_shared<PendingPictures>();
  std::shared_ptr<Account::FranchiseSessionVariable> franchise = std::make_shared<Account::FranchiseSessionVariable>();
};

TEST_F(RosterRevealPresenterTest, TheLoadAsksTheIntroFirstSplitsThePlatoonsAndRevealsTheOffenseOnceTheIntroEnded) {
  // The two lists are the log before and after the intro is completed by the test; routes is what
  // the router heard by the end.
  struct Case {
    const char* name;
    bool introEndsFirst;
    bool rosterFails;
    Strings beforeIntroEnds;
    Strings afterIntroEnds;
    Strings routes;
  };
  // The intro is asked for first, so it can play while the roster loads. The five players make
  // four positions, because the two receivers share one.
  const Strings loaded = {"ShowIntro", "roster 77",
                          "DidLoadData 4 positions; QB:[1]/1 WR:[3,2]/3; CB:[4]/2; K:[5]/1"};
  Strings loadedAndShown = loaded;
  loadedAndShown.push_back("ShowNext");
  const Case cases[] = {
      {"the data arrives during the intro", false, false, loaded, loadedAndShown, {}},
      {"the intro had ended", true, false, loadedAndShown, loadedAndShown, {}},
      {"the roster load fails", false, true, {"ShowIntro", "roster 77"}, {"ShowIntro", "roster 77"},
       {"route ISessionLeagueJoinView (0 parameters)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    router->heard.clear();
    pictures->asked.clear();
    roster->fail = c.rosterFails;
    // A new view for each case, because a completed intro cannot be opened again.
    auto view = std::make_shared<RevealViewLog>();
    view->log = &log;
    // Completed before the presenter is bound, so the load finds the intro already over and can
    // show the offense straight away.
    if (c.introEndsFirst) view->intro.TrySetResult();
    auto presenter = Make();
    presenter->Bind(view);
    auto load = presenter->LoadDataAsync();
    engine.RunFrames(2);
    EXPECT_TRUE(load.IsCompleted()) << "the load does not wait for the pictures or the intro";
    // In the first case the data is there but ShowNext is still missing: the offense has to wait
    // for the intro. After a failed load neither the data nor ShowNext follows.
    EXPECT_EQ(log, c.beforeIntroEnds);
    view->intro.TrySetResult();
    engine.RunFrames(2);
    EXPECT_EQ(log, c.afterIntroEnds);
    // A failed roster load must not leave the user on an empty reveal, so the flow goes on to the
    // league join screen.
    EXPECT_EQ(router->heard, c.routes);
    if (!c.rosterFails) {
      ASSERT_EQ(pictures->asked.size(), 1u);
      // One quarterback, two receivers, one cornerback and one kicker, all asked for in a single
      // request.
      EXPECT_EQ(pictures->asked[0].size(), 5u) << "every card's picture";
      EXPECT_EQ(mapper->comparisonsGiven, 0) << "mapped without comparison lists";
    }
  }
}

TEST_F(RosterRevealPresenterTest, APositionTapRoutesToItsPlayerList) {
  auto presenter = Make();
  presenter->ShowPlayersOfPosition(Position::WR);
  EXPECT_EQ(router->heard, Strings{"route IRosterRevealPlayerListView (1 parameters)"});
  ASSERT_TRUE(router->lastParameters);
  // The fallback is Unknown, so an entry that is missing or of another type makes the check fail.
  EXPECT_EQ(Orvex::Core::ValueOr<Position>(router->lastParameters, "position", Position::Unknown), Position::WR);
}

TEST(RosterRevealOverlayTest, TheOverlayIsAlwaysDueAndMarksItsRevealAsAnOverlay) {
  RosterRevealOverlayOverlayDefinition definition;
  // Puts the opposite value in first. The definition has to overwrite it, and the count of 1 at
  // the end shows that it did not add a second entry.
  definition.parameters->Set("isOverlay", Orvex::Core::Value(false));
  auto due = definition.ShouldShow();
  ASSERT_TRUE(due.IsCompleted());
  EXPECT_TRUE(due.Result());
  EXPECT_TRUE(Orvex::Core::ValueOr<bool>(definition.parameters, "isOverlay", false));
  EXPECT_EQ(definition.parameters->Count(), 1);
}

// ---- Completion against the stand-in --------------------------------------------------------------

// A current-user read that answers no user.
class NoUser final : public Account::IUserGetCurrentAction {
 public:
  Engine::Task<Account::UserPtr> ProcessAsync() override { return Engine::Task<Account::UserPtr>::FromResult(nullptr); }
};

class RosterRevealCompletionTest : public Account::Testing::AccountFixture {
 protected:
  // The completion uses the process-wide bus, so the router has to be taken off it again in the
  // destructor, or it would hear the next tests.
  RosterRevealCompletionTest() { Orvex::Core::MessageBus::Default()->Subscribe(router); }
  ~RosterRevealCompletionTest() override { Orvex::Core::MessageBus::Default()->Unsubscribe(router.get()); }

  // The user read is the part that varies between cases. The roster, the pictures and the mapper
  // are idle here, because completing does not load the reveal again.
  std::shared_ptr<RosterRevealPresenter> Make(std::shared_ptr<Account::IUserGetCurrentAction> userGetCurrentAction) {
    return std::make_shared<RosterRevealPresenter>(Orvex::Core::MessageBus::Default(), std::make_shared<RosterRead>(),
                                                   std::make_shared<PendingPictures>(), std::make_shared<TableMapper>(),
                                                   std::move(userGetCurrentAction), Resolve<Account::IUserViewModelMapper>(),
                                                   std::make_shared<Account::FranchiseSessionVariable>(), Resolve<Account::IUser>(), cache);
  }

  std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
};

TEST_F(RosterRevealCompletionTest, TheUserIsFetchedAnewAndTheFlowGoesOnToTheLeagueJoinStepOrTheRevealRemovesItself) {
  // userAnswer left empty means that the server answers by itself with the user made below.
  // userAfter is the name the current user has in the end.
  struct Case {
    const char* name;
    bool isOverlay;
    std::optional<Tools::ScriptedAnswer> userAnswer;
    Strings heard;
    const char* userAfter;
    bool emptyUser = false;  // the reload answers no user
  };
  const Case cases[] = {
      {"from the session", false, std::nullopt, {"route ISessionLeagueJoinView (0 parameters)"}, "Ada"},
      {"from an overlay queue", true, std::nullopt, {"remove the reveal, animated"}, "Ada"},
      {"the fetch fails", false, Tools::ScriptedAnswer{.status = 500}, {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
      {"the fetch fails as an overlay", true, Tools::ScriptedAnswer{.status = 500},
       {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
      {"no user any more", false, Tools::ScriptedAnswer{.status = 404}, {"route ISessionLeagueJoinView (0 parameters)"}, "Stale"},
      {"an empty user", false, std::nullopt, {"route ISessionLeagueJoinView (0 parameters)"}, "Stale", true},
  };
  SignIn();
  // Creates the user whom an unscripted read then finds, so the name "Ada" can come from the
  // server alone.
  ASSERT_TRUE(Await(Resolve<Account::IUserCreateAction>()->ProcessAsync("Ada")).IsCompletedSuccessfully());
  // The reveal's screen, never woken: what a removal is matched against.
  auto revealObject = Ui("RosterReveal", nullptr);
  revealObject->SetActive(false);
  auto revealScreen = revealObject->AddComponent<RosterRevealViewController>();
  revealScreen->view = revealObject->AddComponent<RosterRevealView>();
  // Lets the router try the removal's predicate on a reveal screen, which gives the text "remove
  // the reveal, animated".
  router->reveal = revealScreen;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearScripts();
    // The record is emptied so that the requests checked below belong to this case alone.
    server.ClearRecord();
    router->heard.clear();
    // Put both in the cache and in the current user. If the presenter read the cache, no request
    // would be made and the name would stay "Stale", so a fetch from the server can be told apart.
    auto stale = std::make_shared<Account::User>();
    stale->id = server.AccountId("ada");
    stale->name = "Stale";
    cache->AddOrUpdate(Account::AccountCacheKeys::kCurrentUser, stale, Account::AccountCacheKeys::kLifetime);
    Resolve<Account::IUser>()->SetCurrent(Resolve<Account::IUserViewModelMapper>()->MapSingle(stale));
    if (c.userAnswer) server.Script("GET", "api/v1/user", *c.userAnswer);

    auto presenter = c.emptyUser ? Make(std::make_shared<NoUser>()) : Make(Resolve<Account::IUserGetCurrentAction>());
    // Starts work that goes on after the call returns. The caller's pointer is dropped right after
    // it, so the work has to hold the presenter itself.
    presenter->DidComplete(c.isOverlay);
    presenter.reset();  // the completion keeps it alive
    ASSERT_TRUE(engine.PumpUntil([&] { return !router->heard.empty(); }));
    // An overlay removes itself only after a successful read. When the read fails, both kinds of
    // reveal go on to the league join screen.
    EXPECT_EQ(router->heard, c.heard);
    if (c.emptyUser) {
      // This read makes no request, so there is nothing in the server's record. The empty cache is
      // looked at directly to show that the old user was dropped.
      EXPECT_FALSE(cache->TryGet<Account::UserPtr>(Account::AccountCacheKeys::kCurrentUser).has_value()) << "the cached user was dropped";
    } else {
      EXPECT_EQ(Requests(), Strings{"GET api/v1/user"}) << "the cached user was dropped and read again";
    }
    // Without a user in the answer the current one stays as it was, so the app is not left without
    // a user.
    EXPECT_EQ(Resolve<Account::IUser>()->current()->name, c.userAfter);
  }
}

// ---- The position screens -------------------------------------------------------------------------

class OwnedWithCards final : public IUserPlayerGetAllWithContentAction {
 public:
  UserPlayerWithContentList answer;
  Engine::Task<UserPlayerWithContentList> ProcessAsync() override {
    return Engine::Task<UserPlayerWithContentList>::FromResult(answer);
  }
};

class PlayerListLog final : public IPlayerListView {
 public:
  Strings log;
  // Each id is followed by a space, also the last one, so two receivers read "WR:[1 3 ]".
  void DidLoadData(PlayerListGroups<Position, UserPlayerViewModelPtr> groups) override {
    std::string text;
    for (const auto& [position, players] : groups) {
      text += std::string(ToString(position)) + ":[";
      for (const auto& player : players) text += std::to_string(player->id) + " ";
      text += "]";
    }
    log.push_back(text);
  }
  void AddPlayers(std::vector<UserPlayerViewModelPtr>) override {}
  void UpdatePlayers(std::vector<UserPlayerViewModelPtr>) override {}
  void RemovePlayers(std::vector<UserPlayerViewModelPtr>) override {}
  // No data and failure are written as different texts, so neither can pass for the other or for
  // an empty list.
  void DidLoadNoData() override { log.push_back("no data"); }
  void DidFailToLoadData() override { log.push_back("failed"); }
};

TEST(RosterRevealPlayerListTest, APositionListsTheUsersCardsOfThatPositionAndARowOpensTheInformationInTheReveal) {
  Engine::Testing::EngineHarness engine;
  auto bus = std::make_shared<Orvex::Core::MessageBus>();
  auto router = std::make_shared<RecordingRouter>();
  bus->Subscribe(router);
  auto mapper = std::make_shared<TableMapper>();
  auto owned = std::make_shared<OwnedWithCards>();
  // Receivers at 1 and 3 with others between and after them, so a filter that took a range or
  // stopped early would give another list.
  for (const auto& [id, position] : {std::pair{1, Position::WR}, {2, Position::QB}, {3, Position::WR}, {4, Position::CB}}) {
    mapper->models[id] = Model(id, position, 70);
    auto card = std::make_shared<Player>();
    // The same offset that Model uses for its content, and baseId is set to it, so the owned
    // player, his card and his view model fit together.
    card->id = id + 1000;
    card->position = position;
    auto player = Owned(id);
    player->baseId = card->id;
    owned->answer.emplace_back(player, card);
  }
  auto presenter = std::make_shared<RosterRevealPlayerListPresenter>(mapper, bus, owned);
  auto view = std::make_shared<PlayerListLog>();
  presenter->Bind(view);
  auto filter = std::make_shared<PlayerFilterViewModel>();
  filter->positions = std::make_shared<std::vector<std::int32_t>>(std::vector<std::int32_t>{static_cast<std::int32_t>(Position::WR)});
  // The pre-filter is an empty function, so the position in the filter is what narrows the list.
  auto load = presenter->LoadDataAsync(-1, PlayerPreFilter{}, filter);
  ASSERT_TRUE(engine.PumpUntil([&] { return !view->log.empty(); }));
  EXPECT_EQ(view->log, Strings{"WR:[1 3 ]"});

  // The route carries the player and a flag that the screen was opened from within the reveal.
  // Both are read back with fallbacks that would fail the checks.
  presenter->InspectPlayer(mapper->models[3]);
  EXPECT_EQ(router->heard, Strings{"route IRosterRevealPlayerInformationView (2 parameters)"});
  ASSERT_TRUE(router->lastParameters);
  EXPECT_EQ(Orvex::Core::ValueOr<UserPlayerViewModelPtr>(router->lastParameters, "player", nullptr), mapper->models[3]);
  EXPECT_TRUE(Orvex::Core::ValueOr<bool>(router->lastParameters, "isInRosterReveal", false));
  presenter->Unbind();
}

// ---- The screen -----------------------------------------------------------------------------------

// Stands in for the presenter: what the screen asked of it.
class RecordingRevealPresenter final : public IRosterRevealPresenter {
 public:
  Strings calls;
  void Bind(std::shared_ptr<IRosterRevealView>) override { calls.push_back("bind"); }
  // Not recorded, so the expected calls do not depend on when a screen lets go of its presenter.
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync() override {
    calls.push_back("load");
    return Engine::CompletedTask();
  }
  // Records the overlay flag in the text, which shows what the screen made of its route context.
  void DidComplete(bool isOverlay) override { calls.push_back(std::string("complete") + (isOverlay ? " as overlay" : "")); }
  void ShowPlayersOfPosition(Position position) override { calls.push_back("players of " + std::string(ToString(position))); }
};

class RosterRevealScreenTest : public ::testing::Test {
 protected:
  RosterRevealScreenTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // Emptied before the presenter is registered, so the screen finds this presenter and nothing
    // of an earlier test.
    container.ClearAll();
    container.RegisterSingleton<IRosterRevealPresenter>(presenter);
  }
  ~RosterRevealScreenTest() override { Orvex::Core::DependencyContainer::Instance().ClearAll(); }

  // The reveal's screen with its buttons and an offense page, opened with `context`.
  std::shared_ptr<RosterRevealViewController> MakeReveal(std::shared_ptr<Dictionary> context) {
    // Builds the screen with the buttons and the offense page alone, so the view has to get
    // through its steps with the other pages and animations unset. The context is set while the
    // object sleeps, so it is in place when the screen wakes and reads it.
    auto object = Ui("RosterReveal", nullptr);
    object->SetActive(false);
    object->AddComponent<Engine::Canvas>();
    object->AddComponent<Engine::CanvasGroup>();
    auto view = object->AddComponent<RosterRevealView>();
    view->continueButton = Ui("Continue", object.get())->AddComponent<UI::BaseButton>().get();
    view->skipAnimationButton = Ui("Skip", object.get())->AddComponent<Orvex::UI::UIButton>().get();
    // Kept in the fixture because the tests tap its elements and read its counters.
    page = MakePage(object.get(), {Position::QB, Position::WR}, std::make_shared<Strings>());
    view->offenseRosterRevealPlatoonView = page.view;
    auto controller = object->AddComponent<RosterRevealViewController>();
    controller->view = view;
    controller->SetContext(std::move(context));
    object->SetActive(true);
    return controller;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<RecordingRevealPresenter> presenter = std::make_shared<RecordingRevealPresenter>();
  Page page;
};

TEST_F(RosterRevealScreenTest, TheRouteContextIsReadOnceAndTheEndOfTheRevealCompletesIt) {
  // fill writes the route context of the case. The last case holds a text and a number where flags
  // are expected; both have to read as false and not be converted.
  struct Case {
    const char* name;
    std::function<void(Dictionary&)> fill;
    bool speechBubble;
    bool isOverlay;
    Strings calls;
  };
  const Case cases[] = {
      {"no context entries", [](Dictionary&) {}, false, false, {"bind", "complete"}},
      {"from the session", [](Dictionary& d) { d.Set("showPlayerInspectSpeechBubble", Orvex::Core::Value(true)); }, true,
       false, {"bind", "complete"}},
      {"from an overlay queue", [](Dictionary& d) { d.Set("isOverlay", Orvex::Core::Value(true)); }, false, true,
       {"bind", "complete as overlay"}},
      {"entries of another kind", [](Dictionary& d) {
         d.Set("isOverlay", Orvex::Core::Value(std::string("yes")));
         d.Set("showPlayerInspectSpeechBubble", Orvex::Core::Value(std::int32_t{1}));
       }, false, false, {"bind", "complete"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    presenter->calls.clear();
    auto context = std::make_shared<Dictionary>();
    c.fill(*context);
    auto reveal = MakeReveal(context);
    engine.RunFrames(1);
    EXPECT_EQ(reveal->view->showsPlayerInspectSpeechBubble(), c.speechBubble);
    EXPECT_EQ(reveal->isOverlay, c.isOverlay);
    EXPECT_EQ(reveal->view->state(), State::Intro);
    // Four steps lead from Intro over the three platoons to Completed. Each is skipped at once,
    // because ShowNext does not advance while a reveal is playing.
    for (int step = 0; step < 4; ++step) {
      reveal->view->ShowNext();
      reveal->view->skipAnimationButton->onClick.Raise();
    }
    ASSERT_EQ(reveal->view->state(), State::Completed);
    // Continue in the last state ends the reveal. No "load" is expected in the calls, since the
    // screen is not told here that it appeared.
    reveal->view->continueButton->onClick.Raise();
    EXPECT_EQ(presenter->calls, c.calls);
    Engine::Destroy(reveal->GetGameObject());
    engine.RunFrames(1);
  }
}

TEST_F(RosterRevealScreenTest, TheLoadStartsOnTheFirstAppearanceAndATappedPositionHidesTheBubbleAndListsItsPlayers) {
  auto reveal = MakeReveal(std::make_shared<Dictionary>());
  engine.RunFrames(1);
  reveal->ViewDidAppear(false);
  engine.RunFrames(2);
  // The second appearance must not load again, or the reveal would start over whenever the user
  // comes back from a player list.
  reveal->ViewDidAppear(false);  // back from the position screens
  engine.RunFrames(2);
  EXPECT_EQ(presenter->calls, (Strings{"bind", "load"}));

  // Set before the data, because the offense's sequence is built with or without the bubble when
  // it arrives.
  reveal->view->ShowPlayerInspectSpeechBubble(true);
  reveal->view->DidLoadData({}, {{Position::WR, {{Model(2, Position::WR, 70)}, 3}}}, {}, {});
  auto shown = page.view->Reveal();
  // Jumps to the end of the reveal. The bubble counts as shown from then on, and only a bubble
  // that was shown can be hidden by the tap.
  shown.Complete();
  ASSERT_TRUE(page.view->hasShownSpeechBubble());
  // The data has receivers alone, and their element is the second on the page. The tap has to hide
  // the bubble and also reach the presenter.
  Tap(*page.view->positionElements[1]);
  EXPECT_EQ(page.bubbleDisappear->played, 1) << "the bubble hides first";
  EXPECT_EQ(presenter->calls.back(), "players of WR");
  Engine::Destroy(reveal->GetGameObject());
  engine.RunFrames(1);
}

TEST_F(RosterRevealScreenTest, ARoutesOwnCompletionReplacesThePresentersAndIsLetGoWithTheScreen) {
  int ran = 0;
  auto context = std::make_shared<Dictionary>();
  // The route may bring its own function, stored as a shared pointer of exactly this type. It then
  // takes the place of the presenter's completion.
  context->Set("onComplete", Orvex::Core::Value(std::make_shared<RosterRevealCompletion>([&ran] { ++ran; })));
  // Set as well to show that the route's function wins: otherwise the calls would hold "complete
  // as overlay".
  context->Set("isOverlay", Orvex::Core::Value(true));
  auto reveal = MakeReveal(context);
  engine.RunFrames(1);
  // The same four steps as above, skipped through the view itself, until continue means the end.
  for (int step = 0; step < 4; ++step) {
    reveal->view->ShowNext();
    reveal->view->CompleteAnimations();
  }
  reveal->view->continueButton->onClick.Raise();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(presenter->calls, Strings{"bind"}) << "no user reload, no route";

  // A destroyed screen's button reaches nobody.
  auto button = reveal->view->continueButton->SharedAs<Orvex::UI::UIButton>();
  // The shared pointer taken before this keeps the button object usable, so its event can still be
  // raised after the screen is destroyed.
  Engine::Destroy(reveal->GetGameObject());
  engine.RunFrames(1);
  button->onClick.Raise();
  // Still 1: the destroyed screen has taken its listener off, so the captured counter is not
  // reached a second time.
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace VNT::Players
