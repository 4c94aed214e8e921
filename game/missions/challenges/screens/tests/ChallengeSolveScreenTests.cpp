// The solve screen: the slot board's rows and scale, the buttons through the presenter's calls, and
// the controller's order of calls on opening, against a recording presenter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/UIEffect.h"
#include "engine/base/Console.h"
#include "engine/ui/CanvasGroup.h"
#include "game/missions/challenges/screens/ChallengeRequirementsScreen.h"
#include "game/missions/challenges/screens/ChallengeSolveScreen.h"
#include "game/missions/challenges/screens/tests/ChallengeScreensTestSupport.h"

namespace VNT::Missions {
namespace {

using Testing::ChallengeScreenTest;

// Up to six slots stay in one row. Above that the top row takes the extra one of an odd count, so
// 7 gives 4 and 3, and 13 gives 7 and 6. Zero slots give two empty rows.
TEST(ChallengeSlotLayoutTest, RowsSplitAboveSixAndTheBoardOnlyShrinks) {
  struct Case {
    std::int32_t slots;
    ChallengeSlotRows rows;
  };
  for (const auto& c : std::vector<Case>{{1, {1, 0}}, {3, {3, 0}}, {6, {6, 0}}, {7, {4, 3}}, {9, {5, 4}}, {11, {6, 5}}, {13, {7, 6}}, {0, {0, 0}}})
    EXPECT_EQ(SplitChallengeSlots(c.slots), c.rows) << c.slots << " slots";
  // The scale is the first width over the second, held to at most 1: 900 / 1200 is 0.75, while 900
  // / 600 would be 1.5 and stays 1. A second width of 0 also gives 1 instead of a division by
  // zero.
  EXPECT_FLOAT_EQ(ChallengeBoardScale(900, 1200), 0.75f);
  EXPECT_FLOAT_EQ(ChallengeBoardScale(900, 600), 1.0f);
  EXPECT_FLOAT_EQ(ChallengeBoardScale(900, 0), 1.0f);
}

// Wires a solve view with 13 slot views and no controller, so a test can call the view directly,
// as a presenter would.
class ChallengeSolveViewTest : public ChallengeScreenTest {
 protected:
  void SetUp() override {
    ChallengeScreenTest::SetUp();
    // The parts are attached while the root is inactive. The view is given them as raw pointers,
    // and the tree under the root keeps them alive.
    view = root->AddComponent<ChallengeSolveView>();
    view->claimButton = Button("Claim").get();
    view->clearAllButton = Button("Clear").get();
    view->viewRewardButton = Button("Reward").get();
    view->autoFillButton = Button("AutoFill").get();
    view->slotContainerCanvasGroup = Add<Engine::CanvasGroup>("Board").get();
    view->_claimButtonEffectTweener = Add<Engine::UIEffectTweener>("Effect").get();
    // A parent of its own lets the whole bottom row be hidden at once.
    bottomRow = Part("Bottom", root.get());
    view->_bottomChallengeSlotsRow = &Engine::RectTransform::GetOrAdd(*bottomRow);
    // Builds one slot with separate groups for the card and for the empty state, so a test can
    // read which of the two is showing.
    auto slot = [&](const std::string& name, Engine::GameObject* parent) {
      auto object = Part(name, parent);
      auto s = object->AddComponent<ChallengeSlotView>();
      s->selectButton = Button(name + " button", object.get()).get();
      s->_playerCardCanvasGroup = Part("Card", object.get())->AddComponent<Engine::CanvasGroup>().get();
      s->_emptySlotCanvasGroup = Part("Empty", object.get())->AddComponent<Engine::CanvasGroup>().get();
      return s;
    };
    // Seven on top and six below give the combined indexes 0 to 12.
    for (int i = 0; i < 7; ++i) view->_topSlots.push_back(slot("Top " + std::to_string(i), root.get()).get());
    for (int i = 0; i < 6; ++i) view->_bottomSlots.push_back(slot("Bottom " + std::to_string(i), bottomRow.get()).get());
    // Activated only when the buttons and both slot lists are filled; one frame then runs before
    // the test body.
    root->SetActive(true);
    engine.RunFrames(1);
  }
  // The id is enough to tell players apart here.
  static Players::UserPlayerViewModelPtr Player(std::int64_t id) {
    auto p = std::make_shared<Players::UserPlayerViewModel>();
    p->id = id;
    return p;
  }
  // A live claim button shows two signs: it can be tapped and its effect is playing.
  bool ClaimLive() { return view->claimButton->interactable() && view->_claimButtonEffectTweener->isPlaying(); }
  bool BoardOpen() { return view->slotContainerCanvasGroup->interactable(); }

  std::shared_ptr<ChallengeSolveView> view;
  std::shared_ptr<Engine::GameObject> bottomRow;
};

// Nine slots split into 5 and 4, so indexes 0 to 4 are on top and 5 to 8 below. Index 6 is
// therefore bottom view 6 - 5 = 1.
TEST_F(ChallengeSolveViewTest, SlotsOfTheCombinedIndexFillFromTheTopRowThenTheBottom) {
  EXPECT_FALSE(view->claimButton->interactable()) << "claim starts off";
  view->ShowSlots(9);
  EXPECT_TRUE(bottomRow->ActiveInHierarchy());
  // Each bool adds 0 or 1, so the sums are the counts of visible slots.
  int shownTop = 0, shownBottom = 0;
  for (auto& s : view->_topSlots) shownTop += s->GetGameObject()->ActiveInHierarchy();
  for (auto& s : view->_bottomSlots) shownBottom += s->GetGameObject()->ActiveInHierarchy();
  EXPECT_EQ(shownTop, 5);
  EXPECT_EQ(shownBottom, 4);
  EXPECT_EQ(view->SlotAt(6), view->_bottomSlots[1].get()) << "slot 6 of 9 is the bottom row's second";

  // The keys are combined indexes too, so key 6 must fill the same bottom view that SlotAt(6)
  // returned. Slot 1 has no entry and shows its empty state.
  view->DidLoadPlayers({{0, Player(5101)}, {6, Player(5102)}});
  EXPECT_TRUE(view->SlotAt(0)->isFilled());
  EXPECT_EQ(view->_bottomSlots[1]->player()->id, 5102);
  EXPECT_FALSE(view->SlotAt(1)->isFilled());
  EXPECT_FLOAT_EQ(view->SlotAt(1)->_emptySlotCanvasGroup->alpha(), 1.0f);

  // Going from 9 slots to 3 must hide the row shown before, so ShowSlots can be called again with
  // a smaller count.
  view->ShowSlots(3);
  EXPECT_FALSE(bottomRow->ActiveInHierarchy()) << "no bottom row up to 6 slots";
}

TEST_F(ChallengeSolveViewTest, ASavedSlotPastTheSlotViewsIsIgnoredAndLogged) {
  Engine::ConsoleCapture capture;
  // 13 is one past the last index, 12. The bad entry must not stop the load: slot 2 of the same
  // map is still filled.
  view->DidLoadPlayers({{13, Player(1)}, {2, Player(2)}});
  // An index below 0 is ignored as well, which gives the second of the two warnings.
  view->DidSelectPlayer(-1, Player(3));
  EXPECT_TRUE(view->SlotAt(2)->isFilled());
  EXPECT_EQ(capture.Texts(Engine::LogType::Warning).size(), 2u);
}

TEST_F(ChallengeSolveViewTest, ButtonsFollowValidationClearingAndClaiming) {
  view->DidValidate(true);
  EXPECT_TRUE(ClaimLive());
  // The button and its effect have to go off together, so each is checked by itself; ClaimLive
  // would be false with just one of them off.
  view->DidValidate(false);
  EXPECT_FALSE(view->claimButton->interactable());
  EXPECT_FALSE(view->_claimButtonEffectTweener->isPlaying());

  // Clear-all: busy and the board closed until the presenter answers.
  view->DidValidate(true);
  // A filled slot is needed to tell a failed clear, which keeps it, from a successful one, which
  // empties it.
  view->DidLoadPlayers({{0, Player(1)}});
  view->WillClearAllPlayers();
  EXPECT_TRUE(view->isClearAllBusy());
  EXPECT_FALSE(BoardOpen());
  view->DidFailToClearAllPlayers();
  EXPECT_FALSE(view->isClearAllBusy());
  EXPECT_TRUE(BoardOpen());
  EXPECT_TRUE(view->SlotAt(0)->isFilled()) << "a failed clear keeps the slots";
  view->WillClearAllPlayers();
  // A successful clear also turns claim off, although the last validation said true: that answer
  // was for the squad now gone.
  view->DidClearAllPlayers();
  EXPECT_FALSE(view->SlotAt(0)->isFilled());
  EXPECT_FALSE(view->claimButton->interactable());
  EXPECT_FALSE(view->isClearAllBusy());
  EXPECT_TRUE(BoardOpen());

  // Claiming: everything off and claim busy; either outcome turns them back on.
  for (bool claimed : {true, false}) {
    // Both outcomes run in turn on one view, so the second pass also shows that the first left it
    // ready for another claim.
    view->WillClaimChallenge();
    EXPECT_TRUE(view->isClaimBusy());
    EXPECT_FALSE(view->SlotAt(0)->selectButton->interactable());
    if (claimed) view->DidClaimChallenge();
    else view->DidFailToClaimChallenge();
    EXPECT_FALSE(view->isClaimBusy());
    EXPECT_TRUE(view->SlotAt(0)->selectButton->interactable());
  }
}

TEST_F(ChallengeSolveViewTest, AutoFillShowsOnlyWhenOffered) {
  // Hidden, not just disabled: the button's object is no longer active in the hierarchy.
  view->SetAutoFillEnabled(false);
  EXPECT_FALSE(view->autoFillButton->GetGameObject()->ActiveInHierarchy());
  view->SetAutoFillEnabled(true);
  EXPECT_TRUE(view->autoFillButton->GetGameObject()->ActiveInHierarchy());
}

// Records the order of what the screen asks.
class RecordingSolvePresenter final : public IChallengeSolvePresenter {
 public:
  // Borrowed from the fixture and set before the first call, since Record writes through it.
  std::vector<std::string>* log = nullptr;
  // Kept so that the filters of two taps can be compared by pointer.
  Players::PlayerFilterViewModelPtr lastFilter;
  void Bind(std::shared_ptr<IChallengeSolveView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr) override { return Record("load"); }
  Engine::Task<void> ValidateAsync(UserChallengeViewModelPtr) override { return Record("validate"); }
  Engine::Task<void> ClaimAsync(UserChallengeViewModelPtr) override { return Record("claim"); }
  Engine::Task<void> ClearAllPlayersAsync(UserChallengeViewModelPtr) override { return Record("clear"); }
  void DidTapSelectPlayer(UserChallengeViewModelPtr, std::int32_t slotIndex, Players::PlayerFilterViewModelPtr filter) override {
    lastFilter = std::move(filter);
    // The interface returns nothing here, so the finished task is let go.
    Record("slot " + std::to_string(slotIndex)).Forget();
  }
  Engine::Task<void> AutoFillAsync(UserChallengeViewModelPtr) override { return Record("autofill"); }
  // The entry is written before the finished task is returned, so the log holds the calls in the
  // order the controller made them.
  Engine::Task<void> Record(std::string what) {
    log->push_back(std::move(what));
    return Engine::CompletedTask();
  }
};

// Writes to the same log as the solve presenter, so a load of the overlay would show up in the
// order too. The expected logs hold no such entry: opening gives the overlay its model but doesn't
// make it load.
class RecordingRequirementsPresenter final : public IChallengeRequirementsPresenter {
 public:
  std::vector<std::string>* log = nullptr;
  void Bind(std::shared_ptr<IChallengeRequirementsView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(UserChallengeViewModelPtr) override {
    log->push_back("requirements load");
    return Engine::CompletedTask();
  }
};

// Adds the controller and the requirements overlay to the wired view. The solve presenter comes
// from the container, while the overlay's is handed to it directly.
class ChallengeSolveControllerTest : public ChallengeSolveViewTest {
 protected:
  void SetUp() override {
    solve->log = &log;
    // Registered before anything is activated, since the controller must have found it by the time
    // its object is active. The base SetUp adds to the container and doesn't clear it.
    Orvex::Core::DependencyContainer::Instance().RegisterSingleton<IChallengeSolvePresenter>(solve);
    ChallengeSolveViewTest::SetUp();
    // Made without a parent, as the controller's object is, so TearDown has to destroy both by
    // hand.
    requirementsObject = Part("Requirements");
    requirementsObject->SetActive(false);
    requirements = requirementsObject->AddComponent<ChallengeRequirementsViewController>();
    requirements->view = requirementsObject->AddComponent<ChallengeRequirementsView>();
    auto other = std::make_shared<RecordingRequirementsPresenter>();
    other->log = &log;
    requirements->Constructor(other);
    controllerObject = Part("Solve");
    controllerObject->SetActive(false);
    controller = controllerObject->AddComponent<ChallengeSolveViewController>();
    controller->view = view;
    controller->_challengeRequirementsViewController = requirements.get();
    auto context = std::make_shared<Orvex::Core::Dictionary>();
    // The challenge reaches the controller under this key of the context, the same key the full
    // flow test uses.
    context->Set("challenge", Orvex::Core::Value(model));
    controller->SetContext(context);
    controllerObject->SetActive(true);
  }
  void TearDown() override {
    // The controller goes before the overlay it was given by raw pointer, and both go before the
    // base TearDown clears the container.
    Engine::DestroyImmediate(controllerObject.get());
    Engine::DestroyImmediate(requirementsObject.get());
    ChallengeSolveViewTest::TearDown();
  }
  // Declared before the presenters' owners, so it is destroyed after them; both presenters write
  // here by raw pointer.
  std::vector<std::string> log;
  std::shared_ptr<RecordingSolvePresenter> solve = std::make_shared<RecordingSolvePresenter>();
  // Nine slots, so that both rows have to appear.
  UserChallengeViewModelPtr model = Challenge(8801, 0, false, 9);
  std::shared_ptr<Engine::GameObject> requirementsObject, controllerObject;
  std::shared_ptr<ChallengeRequirementsViewController> requirements;
  std::shared_ptr<ChallengeSolveViewController> controller;
};

TEST_F(ChallengeSolveControllerTest, OpeningHandsTheOverlayItsModelThenLoadsThenValidatesOnAppearing) {
  // Proves that the controller took the presenter from the container; otherwise the log would say
  // nothing about it.
  ASSERT_EQ(controller->presenter(), solve);
  controller->ViewDidLoad();
  EXPECT_EQ(requirements->challenge(), model) << "the overlay has the model before the load";
  EXPECT_EQ(log, (std::vector<std::string>{"load"}));
  EXPECT_TRUE(bottomRow->ActiveInHierarchy()) << "9 slots: two rows";
  controller->ViewWillAppear(false);
  EXPECT_EQ(log, (std::vector<std::string>{"load", "validate"}));

  // Each slot asks with its own index and the screen's one filter (view type 1).
  view->SlotAt(6)->selectButton->onClick.Raise();
  view->SlotAt(0)->selectButton->onClick.Raise();
  // Taken after the tap on slot 0 and compared after the next tap on slot 6, so the same filter
  // object has to serve different slots.
  auto first = solve->lastFilter;
  view->SlotAt(6)->selectButton->onClick.Raise();
  EXPECT_EQ(solve->lastFilter, first);
  EXPECT_EQ(first->viewType, Players::PlayerFilterViewModel::ViewType::RightInset);
  // Clear-all closes the board before the presenter runs.
  view->clearAllButton->onClick.Raise();
  // The recording presenter never answers the view, so the busy state and the closed board are
  // still there to be seen.
  EXPECT_FALSE(BoardOpen());
  EXPECT_TRUE(view->isClearAllBusy());
  EXPECT_EQ(log, (std::vector<std::string>{"load", "validate", "slot 6", "slot 0", "slot 6", "clear"}));
}

}  // namespace
}  // namespace VNT::Missions
