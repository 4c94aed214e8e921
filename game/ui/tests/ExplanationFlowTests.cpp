/*
 * Drives an explanation view and its screen controller through loading, sequencing and teardown,
 * with marker animations standing in for the real ones. Each marker writes a line to a shared log
 * when the playhead passes its start, so a test reads timing as the list of lines logged up to a
 * given time. Entry objects come from a registered prefab factory whose counters show how many
 * were made and released. The view tests call ConfigureAsync directly and move the sequence by
 * hand, while the screen tests let frames run and check when the controller starts playback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/testing/SequenceControllerStub.h"
#include "engine/anim/Tweening.h"
#include "engine/base/Console.h"
#include "engine/content/AssetRegistry.h"
#include "engine/content/ContentDelivery.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/presentation/presenters/IPresenter.h"
#include "game/ui/explanation/ExplanationViewController.h"

namespace VNT::UI {
namespace {

using Lines = std::vector<std::string>;

// An appear animation whose sequence, when its start is passed, writes down the step text of its
// entry (or its own name).
class MarkingAnimation : public Engine::Testing::SequenceControllerStub {
 public:
  // The log is borrowed, not owned: it has to outlive the sequences built here, since their
  // callbacks write through this pointer.
  MarkingAnimation(Lines* log, std::string name, float duration) : log_(log), name_(std::move(name)), duration_(duration) {}
  Engine::ComponentRef<Orvex::UI::UITextView> stepText;
  Engine::Sequence GenerateSequence() override {
    Engine::Sequence sequence = Engine::Tweening::Sequence();
    Lines* log = log_;
    // The callback captures copies instead of this, so it does not depend on the animation object
    // still existing when the playhead arrives. The text itself is read only when the callback
    // fires, so it shows the number the entry carries at that moment, not the one it had when the
    // sequence was built.
    auto text = stepText;
    std::string name = name_;
    sequence.InsertCallback(0, [log, text, name] {
      auto* step = text.get();
      log->push_back(step ? step->text() : name);
    });
    // The callback sits at time 0 and takes no time, so this interval is what gives the sequence
    // its length.
    sequence.AppendInterval(duration_);
    return sequence;
  }

 private:
  Lines* log_;
  std::string name_;
  float duration_;
};

class IExplanationTestView {
 public:
  virtual ~IExplanationTestView() = default;
};
class TestExplanationView : public ExplanationView, public IExplanationTestView {};
class TestPresenter : public Orvex::Presentation::IPresenter<IExplanationTestView> {
 public:
  void Bind(std::shared_ptr<IExplanationTestView>) override {}
  void Unbind() override {}
};
class TestExplanationScreen : public ExplanationViewController<TestExplanationView, IExplanationTestView, TestPresenter> {};

// Shared setup for view and screen tests. The harness is the first member, so it is built before
// the other members and destroyed after them. The constructor body runs once the members exist,
// which is why it can already fill in the definition.
class ExplanationFlowTest : public ::testing::Test {
 protected:
  ExplanationFlowTest() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.Register<TestPresenter, TestPresenter>();
    definition->instanceView = Engine::AssetReference("ExplanationEntry");
    // Both callbacks capture this and touch the counters, so the registration must not outlive the
    // fixture; the destructor resets the assets while the members are still alive.
    Engine::AssetRegistry::RegisterPrefab<Engine::GameObject>(
        "ExplanationEntry", [this] { return MakeEntry(); },
        [this](const std::shared_ptr<Engine::GameObject>& entry) {
          ++released;
          Engine::Destroy(entry.get());
        });
  }
  ~ExplanationFlowTest() override {
    Engine::ContentDelivery::ResetAssets();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Builds one entry as the prefab factory: a border object, a step text and an appear animation
  // that reports that text. The view under test gets its entries only through this function.
  std::shared_ptr<Engine::GameObject> MakeEntry() {
    ++made;
    auto object = Engine::GameObject::Create("entry");
    Engine::RectTransform::GetOrAdd(*object);
    // The count is raised before this check, so it starts at 1: failingEntry = 2 spoils the second
    // entry made, and the default 0 matches none.
    if (made == failingEntry) return object;  // a template without its entry view
    auto entry = object->AddComponent<ExplanationFlowEntryView>();
    auto border = Engine::GameObject::Create("border", object.get());
    entry->_borderObject = border;
    auto stepObject = Engine::GameObject::Create("step", object.get());
    Engine::RectTransform::GetOrAdd(*stepObject);
    auto step = stepObject->AddComponent<Orvex::UI::UITextView>();
    entry->_flowStepIndicatorTextView = step.get();
    // The name stays empty because the step text is set on the next line and takes precedence over
    // it in the log.
    auto animation = std::make_shared<MarkingAnimation>(&log, "", 0.3f);
    animation->stepText = step.get();
    entry->_appearAnimationController = animation;
    return object;
  }
  // Replaces the definition's data. Borders alternate starting with the first entry, so Entries(4)
  // gives true, false, true, false.
  void Entries(int count) {
    definition->data.clear();
    for (int i = 0; i < count; ++i) definition->data.push_back({.hasBorder = i % 2 == 0});
  }
  // Wires a view whose timing the tests rely on: content runs for 2.0 seconds from time 0, and
  // entry i starts at 0.5 + 0.2 * i, that is 0.5, 0.7, 0.9 and 1.1 for four entries.
  std::shared_ptr<TestExplanationView> MakeView(Engine::GameObject& object) {
    auto view = object.AddComponent<TestExplanationView>();
    view->_explanationFlowRectTransform = Engine::RectTransform::Of(flow.get());
    view->_explanationFlowDefinition = definition;
    view->_appearContentAnimationController = std::make_shared<MarkingAnimation>(&log, "content", 2.0f);
    view->_insertAppearFlowEntryViewAtPosition = 0.5f;
    view->_appearEntryDelay = 0.2f;
    return view;
  }
  // Which marks the appear sequence has passed at each time.
  Lines MarksAt(Engine::Sequence sequence, float time) {
    // Clearing first means the result holds just the marks crossed by this jump, not those of
    // earlier calls. The tests therefore ask for rising times on one sequence.
    log.clear();
    sequence.Goto(time);
    return log;
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<ExplanationFlowDefinition> definition = std::make_shared<ExplanationFlowDefinition>();
  std::shared_ptr<Engine::GameObject> flow = [] {
    auto o = Engine::GameObject::Create("flow");
    Engine::RectTransform::GetOrAdd(*o);
    return o;
  }();
  Lines log;
  int made = 0, released = 0, failingEntry = 0;
};

// Each expected start is probed just before and just after, for example 0.49 and 0.51 around the
// first entry at 0.5, so a shift of more than about a hundredth of a second fails.
TEST_F(ExplanationFlowTest, EntriesAreNumberedAndStartOneDelayApartFromTheirInsertionTime) {
  Entries(4);
  auto object = Engine::GameObject::Create("view");
  auto view = MakeView(*object);
  bool completed = false;
  auto task = view->ConfigureAsync([&] { completed = true; });
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 60));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_TRUE(completed);
  ASSERT_EQ(flow->ChildCount(), 4u) << "placed under the flow";
  for (std::size_t i = 0; i < 4; ++i) {
    // Children are expected in data order, with step numbers counting from 1 although the index
    // counts from 0.
    auto entry = flow->GetChild(i)->GetComponent<ExplanationFlowEntryView>();
    EXPECT_EQ(entry->_flowStepIndicatorTextView->text(), std::to_string(i + 1));
    EXPECT_EQ(entry->_borderObject.lock()->ActiveSelf(), i % 2 == 0);
  }
  Engine::Sequence appear = view->_sequence;
  ASSERT_TRUE(appear);
  EXPECT_FALSE(appear.IsPlaying()) << "paused until the screen plays it";
  EXPECT_EQ(MarksAt(appear, 0.01f), Lines{"content"});
  EXPECT_TRUE(MarksAt(appear, 0.49f).empty());
  EXPECT_EQ(MarksAt(appear, 0.51f), Lines{"1"});
  EXPECT_EQ(MarksAt(appear, 0.69f), Lines{});
  EXPECT_EQ(MarksAt(appear, 0.71f), Lines{"2"});
  EXPECT_EQ(MarksAt(appear, 0.91f), Lines{"3"});
  EXPECT_EQ(MarksAt(appear, 1.09f), Lines{});
  EXPECT_EQ(MarksAt(appear, 1.11f), Lines{"4"});
}

// The missing second entry leaves a gap at 0.7 instead of pulling the later ones forward: the
// third still starts at 0.9 and still reads 3. Start times and numbers thus follow the position in
// the data, not the count of entries that loaded.
TEST_F(ExplanationFlowTest, AFailedEntryIsLoggedAndLeftOutWhileTheOthersKeepTheirTimes) {
  Entries(4);
  failingEntry = 2;
  auto object = Engine::GameObject::Create("view");
  auto view = MakeView(*object);
  Engine::ConsoleCapture console;
  auto task = view->ConfigureAsync({});
  ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 60));
  EXPECT_EQ(console.Texts(Engine::LogType::Error).size(), 1u);
  Engine::Sequence appear = view->_sequence;
  // This is the first jump on the sequence, so it crosses the content mark at 0 as well as the
  // first entry at 0.5.
  EXPECT_EQ(MarksAt(appear, 0.51f), (Lines{"content", "1"}));
  EXPECT_EQ(MarksAt(appear, 0.71f), Lines{}) << "the second entry failed";
  EXPECT_EQ(MarksAt(appear, 0.91f), Lines{"3"});
  EXPECT_EQ(MarksAt(appear, 1.11f), Lines{"4"});
}

TEST_F(ExplanationFlowTest, DestroyingTheViewReleasesEveryHandleAndEndsTheConfigurationQuietly) {
  Entries(3);
  {
    auto object = Engine::GameObject::Create("view");
    auto view = MakeView(*object);
    auto task = view->ConfigureAsync({});
    ASSERT_TRUE(engine.RunUntil([&] { return task.IsCompleted(); }, 60));
    // Destroying the object is what triggers the release. The local shared pointer keeps the
    // view's memory valid, so its handle list can still be inspected afterwards.
    Engine::DestroyImmediate(object.get());
    EXPECT_TRUE(view->_handles.empty());
    EXPECT_EQ(released, 3);
    EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
  }
  // Destroyed while its entries are still loading: nothing touches it afterwards.
  auto object = Engine::GameObject::Create("view");
  auto view = MakeView(*object);
  bool completed = false;
  Engine::ConsoleCapture console;
  // No frame runs between this call and the destruction below, so the loads are caught in flight.
  // The task must still finish, yet without calling back, building a sequence or logging an error.
  auto task = view->ConfigureAsync([&] { completed = true; });
  Engine::DestroyImmediate(object.get());
  engine.RunFrames(5);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(completed);
  EXPECT_FALSE(view->_sequence);
  EXPECT_TRUE(console.Texts(Engine::LogType::Error).empty());
  EXPECT_EQ(Engine::ContentDelivery::LiveOperationCount(), 0u);
}

class ExplanationScreenTest : public ExplanationFlowTest {
 protected:
  std::shared_ptr<TestExplanationScreen> Screen() {
    auto object = Engine::GameObject::Create("screen");
    // The object stays inactive while it is assembled, so the controller already has its view when
    // activation and the later Start reach it.
    object->SetActive(false);
    Engine::RectTransform::GetOrAdd(*object);
    auto screen = object->AddComponent<TestExplanationScreen>();
    screen->view = MakeView(*object);
    object->SetActive(true);
    return screen;
  }
  // Counts the first entry's mark, which is written once per playthrough; the number of "1" lines
  // is therefore the number of times the animation ran.
  int EntryMarks() const { return static_cast<int>(std::count(log.begin(), log.end(), "1")); }
};

// Playback needs both a finished configuration and a first appearance, in either order. Each round
// supplies one condition, checks that nothing plays yet, then supplies the other.
TEST_F(ExplanationScreenTest, TheAnimationPlaysOnceWhenTheLaterOfConfiguringAndTheFirstAppearanceEnds) {
  Entries(2);
  for (bool appearFirst : {true, false}) {
    SCOPED_TRACE(appearFirst ? "appears, then configured" : "configured, then appears");
    auto screen = Screen();
    if (appearFirst) {
      screen->ViewWillAppear(false);
      EXPECT_FALSE(screen->view->_sequence);
      engine.RunFrames(1);  // Start: ViewDidLoad starts the configuration
      ASSERT_TRUE(engine.RunUntil([&] { return screen->_didConfigure; }, 60));
      EXPECT_TRUE(screen->view->_sequence.IsPlaying());
    } else {
      engine.RunFrames(1);
      ASSERT_TRUE(engine.RunUntil([&] { return screen->_didConfigure; }, 60));
      EXPECT_FALSE(screen->view->_sequence.IsPlaying());
      screen->ViewWillAppear(false);
      EXPECT_TRUE(screen->view->_sequence.IsPlaying());
    }
    log.clear();
    // Content lasts 2.0 seconds and the second entry ends at 0.7 + 0.3 = 1.0, so 2.5 seconds
    // covers the whole sequence.
    engine.Advance(2.5);
    EXPECT_EQ(EntryMarks(), 1);
    // The test sets the flag itself before the second appearance; that is the state in which
    // ViewWillAppear must not start the sequence again.
    screen->SetHasAppearedBefore(true);
    screen->ViewWillAppear(false);
    engine.Advance(2.5);
    EXPECT_EQ(EntryMarks(), 1) << "later appearances do not replay it";
    // Both rounds share the flow object and the log, so the first screen has to go before the next
    // one is built.
    Engine::DestroyImmediate(screen->GetGameObject());
  }
}

// A content animation that cannot be generated: the configuration fails.
class BrokenAnimation : public MarkingAnimation {
 public:
  using MarkingAnimation::MarkingAnimation;
  Engine::Sequence GenerateSequence() override { throw Engine::InvalidOperationException("no sequence"); }
};

TEST_F(ExplanationScreenTest, AFailedConfigurationIsLoggedAndTheAnimationNeverPlays) {
  Entries(1);
  auto screen = Screen();
  // Swapped in before any frame runs, because the configuration begins at Start and would
  // otherwise pick up the working animation.
  screen->view->_appearContentAnimationController = std::make_shared<BrokenAnimation>(&log, "content", 1.0f);
  Engine::ConsoleCapture console;
  screen->ViewWillAppear(false);
  engine.RunFrames(5);
  EXPECT_FALSE(screen->_didConfigure);
  EXPECT_FALSE(screen->view->_sequence);
  bool logged = false;
  // Looks for an attached exception instead of a message text, so the wording of the log entry is
  // free to change.
  for (const auto& entry : console.Entries()) logged = logged || entry.exception != nullptr;
  EXPECT_TRUE(logged) << "the dropped task's failure reaches the log";
}

}  // namespace
}  // namespace VNT::UI
