/*
 * Checks when components wake, start, update and are destroyed, and when coroutines and waits
 * resume, mostly against a log of hook calls. A recorder component appends its tag and the hook's
 * name to that log through a global pointer, which the fixture sets for the length of each test.
 * The tests step frames or time by hand, take the log, which also empties it, and compare it with
 * the exact lines due. The later ones turn to hooks that act on the engine while it is running
 * them: throwing, destroying again, adding a component or stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// Null outside a test, so the disable and destroy hooks that run as the fixture's engine goes away
// log nothing.
std::vector<std::string>* g_log = nullptr;

class Recorder : public Component {
 public:
  // Copied along with the component when its object is instantiated, so a copy logs under the
  // original's tag.
  std::string tag = "R";
  Recorder() = default;
  explicit Recorder(std::string t) : tag(std::move(t)) {}

 protected:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) {
    if (g_log) g_log->push_back(tag + "." + what);
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  // Empties the log as it returns it, so each check sees just what happened since the last one.
  // Calls whose result is dropped discard setup lines.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  std::vector<std::string> log;
  EngineHarness engine;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST_F(LifecycleTest, WakeAtAddStartBeforeFirstFrameThenUpdatesInOrder) {
  auto object = GameObject::Create("a");
  object->AddComponent<Recorder>();
  // No frame has run yet: both hooks are called inside AddComponent.
  EXPECT_EQ(Take(), (Lines{"R.Awake", "R.OnEnable"}));
  engine.RunFrames(2);
  EXPECT_EQ(Take(), (Lines{"R.Start", "R.Update", "R.LateUpdate", "R.Update", "R.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndDisabledComponentStartsWhenEnabled) {
  auto object = GameObject::Create("a");
  // Switched off before the component is added, so adding it calls no hook.
  object->SetActive(false);
  auto r = object->AddComponent<Recorder>();
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());
  // Disabled before the object is activated, which separates the hook that depends on the object
  // alone from those that also need the component enabled.
  r->SetEnabled(false);
  object->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"R.Awake"}));  // Awake even while disabled
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());
  r->SetEnabled(true);
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"R.OnEnable", "R.Start", "R.Update", "R.LateUpdate"}));
  object->SetActive(false);
  object->SetActive(true);
  // Both hooks run inside SetActive, with no frame between.
  EXPECT_EQ(Take(), (Lines{"R.OnDisable", "R.OnEnable"}));  // Awake and Start only once
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameAndImmediateAtOnce) {
  auto a = GameObject::Create("a");
  auto ra = a->AddComponent<Recorder>("A");
  auto b = GameObject::Create("b");
  b->AddComponent<Recorder>("B");
  // Gets the starts out of the way, so the frame checked below holds updates alone.
  engine.RunFrames(1);
  Take();
  // Marks the object for destruction; until the frame ends it counts as alive and is updated as
  // usual.
  Destroy(a.get());
  EXPECT_FALSE(a->IsDestroyed());
  engine.RunFrames(1);
  // The destruction hooks come after the late updates of both objects, not straight after A's own.
  EXPECT_EQ(Take(), (Lines{"A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate", "A.OnDisable", "A.OnDestroy"}));
  // The shared pointers are not null, so a destroyed object has to be recognised by its state.
  EXPECT_TRUE(IsNullOrDestroyed(a));
  EXPECT_TRUE(IsNullOrDestroyed(ra));
  EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 1u);
  DestroyImmediate(b.get());
  EXPECT_EQ(Take(), (Lines{"B.OnDisable", "B.OnDestroy"}));
  engine.RunFrames(1);
  EXPECT_TRUE(Take().empty());
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAndAComponentAlone) {
  auto parent = GameObject::Create("p");
  auto child = GameObject::Create("c", parent.get());
  auto rc = child->AddComponent<Recorder>("C");
  auto rp = parent->AddComponent<Recorder>("P");
  Take();
  // Destroys the component alone; its object stays usable, as the lookup that follows shows.
  DestroyImmediate(rp.get());
  EXPECT_EQ(Take(), (Lines{"P.OnDisable", "P.OnDestroy"}));
  // The test still holds the component, but the object no longer lists it.
  EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
  DestroyImmediate(parent.get());
  EXPECT_TRUE(child->IsDestroyed());
  // Destruction goes all the way down: from the parent to the child object and on to the child's
  // component.
  EXPECT_TRUE(rc->IsDestroyed());
}

TEST_F(LifecycleTest, ComponentsFoundDepthFirstInSiblingOrderSkippingInactive) {
  auto root = GameObject::Create("root");
  auto first = GameObject::Create("first", root.get());
  auto deep = GameObject::Create("deep", first.get());
  auto second = GameObject::Create("second", root.get());
  auto inDeep = deep->AddComponent<Recorder>("deep");
  second->AddComponent<Recorder>("second");
  // The component in "deep" lies a level lower than the one in "second", but the whole branch
  // under "first" is searched before the next sibling.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), inDeep);
  // Switches off the branch that holds "deep", so the default search passes it by and finds
  // "second"; passing true takes inactive objects in again.
  first->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>()->tag, "second");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), inDeep);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The search upwards begins at the object itself, so "deep" finds its own component.
  EXPECT_EQ(deep->GetComponentInParent<Recorder>(true), inDeep);
  EXPECT_EQ(second->GetSiblingIndex(), 1u);
  second->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), second.get());
}

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
  auto original = GameObject::Create("card");
  original->AddComponent<Recorder>("orig");
  auto child = GameObject::Create("label", original.get());
  child->AddComponent<Recorder>("child");
  Take();
  auto copy = Instantiate(*original);
  // The copied root alone gets the suffix; the child keeps its plain name.
  EXPECT_EQ(copy->Name(), "card(Clone)");
  ASSERT_EQ(copy->ChildCount(), 1u);
  EXPECT_EQ(copy->GetChild(0)->Name(), "label");
  EXPECT_NE(copy->GetComponent<Recorder>(), original->GetComponent<Recorder>());
  EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
  // The originals' lines were taken before the copying, so these come from the copy, parent first.
  EXPECT_EQ(Take(), (Lines{"orig.Awake", "orig.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, SceneLoadWakesAfterBuildingAndSingleLoadUnloadsTheOldScene) {
  std::vector<std::string> unloaded;
  // The handler refers to a local of this test, so it is removed again at the end, before that
  // local goes.
  auto token = SceneManager::sceneUnloaded().Add([&](const Scene& s) { unloaded.push_back(s.Name()); });
  SceneManager::RegisterScene("Splash", [this](Scene& scene) {
    auto a = GameObject::CreateInScene("first", scene);
    a->AddComponent<Recorder>("A");
    // Marks a moment during the build. It is logged after A was added and yet before A wakes,
    // which shows that waking is held back until the builder has returned.
    log.push_back("built A");
    GameObject::CreateInScene("second", scene)->AddComponent<Recorder>("B");
  });
  SceneManager::RegisterScene("Main", [](Scene& scene) { GameObject::CreateInScene("main", scene); });
  Scene& splash = SceneManager::LoadScene("Splash");
  EXPECT_EQ(Take(), (Lines{"built A", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  ASSERT_EQ(splash.RootCount(), 2u);
  EXPECT_EQ(splash.GetRootGameObjects()[0]->Name(), "first");

  auto kept = GameObject::Create("kept");
  kept->AddComponent<Recorder>("K");
  // Takes the object out of the reach of the next load, so no line tagged K appears when the old
  // scene is unloaded.
  DontDestroyOnLoad(*kept);
  Take();
  SceneManager::LoadScene("Main");
  EXPECT_EQ(Take(), (Lines{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_EQ(unloaded, (Lines{"Splash"}));
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Main");
  // The old scene's recorders are gone, so a search through everything finds the kept one.
  EXPECT_EQ(FindObjectOfType<Recorder>()->tag, "K");
  EXPECT_THROW(SceneManager::LoadScene("Nowhere"), ArgumentException);
  SceneManager::sceneUnloaded().Remove(token);
}

TEST_F(LifecycleTest, AsyncLoadWaitsForActivation) {
  SceneManager::RegisterScene("Session", [](Scene& scene) { GameObject::CreateInScene("s", scene); });
  auto op = SceneManager::LoadSceneAsync("Session");
  // Set before any frame runs, so the load cannot activate first.
  op->SetAllowSceneActivation(false);
  engine.RunFrames(3);
  // Progress stops at 0.9 while activation is held back, however many frames pass.
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  op->SetAllowSceneActivation(true);
  // One frame is enough, as the loading part was already done.
  engine.RunFrames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_TRUE(op->Completion().IsCompletedSuccessfully());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Session");
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  // Its object is created first, so it is updated ahead of the recorder, and an exception let
  // through would cost the recorder its calls.
  struct Faulty : Component {
    void Update() override { throw InvalidOperationException("update failed"); }
  };
  ConsoleCapture capture;
  GameObject::Create("f")->AddComponent<Faulty>();
  GameObject::Create("r")->AddComponent<Recorder>();
  Take();
  engine.RunFrames(1);
  EXPECT_EQ(Take(), (Lines{"R.Start", "R.Update", "R.LateUpdate"}));
  // One frame gives one failing update and so one logged exception.
  EXPECT_EQ(capture.Texts(LogType::Exception).size(), 1u);
}

// ---- Routines and waits ----------------------------------------------------------------------

namespace {
// Its second wait begins when the first one ends, so the second of delay is counted from the frame
// that ran step 2.
Routine Steps(std::vector<std::string>* out) {
  out->push_back("step 1");
  co_await NextFrame();
  out->push_back("step 2");
  co_await Delay(1.0);
  out->push_back("step 3");
}

struct Owner : Component {};
}  // namespace

TEST_F(LifecycleTest, RoutineRunsItsFirstStepInsideStartAndResumesOnFramesAndTime) {
  auto owner = GameObject::Create("o")->AddComponent<Owner>();
  std::vector<std::string> steps;
  auto routine = owner->StartCoroutine(Steps(&steps));
  // No frame has run: the routine went as far as its first wait inside StartCoroutine.
  EXPECT_EQ(steps, (Lines{"step 1"}));
  engine.RunFrames(1);
  EXPECT_EQ(steps.size(), 2u);
  // The delay is 1.0 s: 0.9 s falls short of it, and the further 0.2 s make 1.1 s and end it.
  engine.Advance(0.9);
  EXPECT_EQ(steps.size(), 2u);
  engine.Advance(0.2);
  EXPECT_EQ(steps.size(), 3u);
  EXPECT_FALSE(routine->IsRunning());
  EXPECT_TRUE(routine->Completion().IsCompletedSuccessfully());
}

TEST_F(LifecycleTest, RoutineDiesWithItsComponentAndWithDeactivation) {
  // Lives in the coroutine's frame, so its destructor proves that the frame itself was destroyed
  // and not merely left suspended.
  struct Guard {
    bool* dead;
    ~Guard() { *dead = true; }
  };
  auto body = [](bool* dead, int* resumed) -> Routine {
    Guard g{dead};
    for (;;) {
      co_await NextFrame();
      ++*resumed;
    }
  };
  auto object = GameObject::Create("o");
  auto owner = object->AddComponent<Owner>();
  bool dead = false;
  int resumed = 0;
  auto routine = owner->StartCoroutine(body(&dead, &resumed));
  engine.RunFrames(2);
  EXPECT_EQ(resumed, 2);
  // Destroys the component but not its object, which is used again below.
  Destroy(owner.get());
  engine.RunFrames(1);  // resumes once more in this frame; destroyed at its end
  EXPECT_TRUE(dead);
  EXPECT_FALSE(routine->IsRunning());
  engine.RunFrames(2);
  // Two resumes before the destruction and one in its last frame make three; the two frames after
  // it add none.
  EXPECT_EQ(resumed, 3);

  auto other = object->AddComponent<Owner>();
  bool dead2 = false;
  int resumed2 = 0;
  other->StartCoroutine(body(&dead2, &resumed2));
  // Deactivation destroys the routine at once: the check that follows needs no frame.
  object->SetActive(false);
  EXPECT_TRUE(dead2);
  ConsoleCapture capture;
  // Starting a routine on an inactive object is refused with a null result and one logged error;
  // it does not throw.
  EXPECT_EQ(other->StartCoroutine(body(&dead2, &resumed2)), nullptr);  // inactive object
  EXPECT_EQ(capture.Texts(LogType::Error).size(), 1u);
}

TEST_F(LifecycleTest, WaitsFollowScaledAndUnscaledTimeAndCancellation) {
  // At half speed, the first 1.0 s advanced is 0.5 s of scaled time, which ends the unscaled delay
  // but not the scaled one. After 1.1 s more, 2.1 s have passed, or 1.05 s scaled, and both have
  // ended.
  Time::SetTimeScale(0.5f);
  auto scaled = Delay(1.0);
  auto unscaled = Delay(1.0, true);
  auto frames = DelayFrame(3);
  CancellationTokenSource cts;
  // Its 5 s are never reached here, so cancellation is what ends it.
  auto cancelled = Delay(5.0, false, cts.Token());
  engine.Advance(1.0);
  EXPECT_TRUE(unscaled.IsCompleted());
  EXPECT_FALSE(scaled.IsCompleted());
  EXPECT_TRUE(frames.IsCompleted());
  engine.Advance(1.1);
  EXPECT_TRUE(scaled.IsCompleted());
  cts.Cancel();
  // No frame runs between the cancelling and this check: the wait is cancelled inside the call.
  EXPECT_TRUE(cancelled.IsCanceled());

  bool flag = false;
  auto until = WaitUntil([&flag] { return flag; });
  auto endOfFrame = WaitForEndOfFrame();
  engine.RunFrames(1);
  EXPECT_TRUE(endOfFrame.IsCompleted());
  EXPECT_FALSE(until.IsCompleted());
  // Set between frames; the wait notices when the next frame tests its condition.
  flag = true;
  engine.RunFrames(1);
  EXPECT_TRUE(until.IsCompleted());
  // At 60 frames a second, 1.0 s is 60 frames and 1.1 s is 66; the two single frames make 128.
  EXPECT_EQ(Time::frameCount(), 60 + 66 + 2);
}

// Builds the engine in an inner scope instead of using the fixture, because the engine has to stop
// before the last check.
TEST(RuntimeLifetime, PendingWaitsAreAbandonedWhenTheEngineStops) {
  bool destroyed = false;
  struct Guard {
    bool* flag;
    ~Guard() { *flag = true; }
  };
  {
    EngineHarness engine;
    // The flag is passed as a parameter, which the coroutine copies into its frame. The lambda is
    // a temporary and is gone while the coroutine is still waiting, so a capture would dangle.
    [](bool* flag) -> Task<void> {
      Guard g{flag};
      co_await Delay(100);
    }(&destroyed)
                          .Forget();
    EXPECT_FALSE(destroyed);
  }
  // The 100 s never passed, so the guard can have been destroyed only by the engine's end
  // releasing the waiting coroutine.
  EXPECT_TRUE(destroyed);
}

namespace {
// Destroys again, from inside its own destruction, what its test names.
class DestroysAgain : public Component {
 public:
  // Set by the test once the component has been added, and read when the destruction hooks run.
  enum class Target { Itself, ItsObject } target = Target::Itself;
  bool fromDisable = false;
  int destroyed = 0;

 protected:
  void OnDisable() override {
    if (fromDisable) Again();
  }
  void OnDestroy() override {
    // Counted before destroying again, so a nested or repeated OnDestroy would raise the count
    // above one.
    ++destroyed;
    Again();
  }

 private:
  void Again() {
    if (target == Target::Itself)
      DestroyImmediate(this);
    else
      DestroyImmediate(GetGameObject());
  }
};
}  // namespace

// A handler run by OnDestroy (a popup's dismiss handler, say) may destroy what is being destroyed:
// the hooks still run once each, and the destruction does not recurse.
TEST_F(LifecycleTest, DestroyingAgainFromItsOwnDestructionRunsTheHooksOnce) {
  using Target = DestroysAgain::Target;
  struct Case {
    const char* name;
    Target target;
    bool fromDisable;
    // Says what the test itself destroys first; the target says what the hook then destroys from
    // inside.
    bool destroyTheObject;  // else the component alone
  };
  const std::vector<Case> cases = {
      {"a component destroying itself", Target::Itself, false, false},
      {"a component destroying its object", Target::ItsObject, false, false},
      {"an object's component destroying it again", Target::ItsObject, false, true},
      {"an object's component destroying itself", Target::Itself, false, true},
      {"from OnDisable", Target::ItsObject, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto object = GameObject::Create("a");
    auto again = object->AddComponent<DestroysAgain>();
    again->target = c.target;
    again->fromDisable = c.fromDisable;
    // A bystander on the same object: its lines tell whether the whole object went, and whether
    // its hooks ran once.
    object->AddComponent<Recorder>();
    Take();
    if (c.destroyTheObject)
      DestroyImmediate(object.get());
    else
      DestroyImmediate(again.get());
    EXPECT_EQ(again->destroyed, 1);
    EXPECT_TRUE(again->IsDestroyed());
    // The object goes if either the test or the hook asked for it. In the first case both name
    // just the component, so the object stays.
    const bool objectGone = c.destroyTheObject || c.target == Target::ItsObject;
    EXPECT_EQ(object->IsDestroyed(), objectGone);
    EXPECT_EQ(Take(), (objectGone ? Lines{"R.OnDisable", "R.OnDestroy"} : Lines{}));
    if (!objectGone) { EXPECT_EQ(object->Components().size(), 1u) << "the other component stays"; }
  }
}

namespace {
// Adds a recorder to its object when it starts and, once, steps a frame from inside its start.
class AddsInStart : public Component {
 public:
  // Asks for a frame to be stepped from within the start hook, once.
  bool stepInside = false;

 protected:
  void Start() override {
    if (g_log) g_log->push_back("Adder.Start");
    GetGameObject()->AddComponent<Recorder>("Added");
    // The flag is cleared before the step begins, so the frame stepped inside cannot lead to
    // another.
    if (std::exchange(stepInside, false)) Runtime::Current().Step(1.0 / 60);
  }
};
}  // namespace

// The starts of a frame and those its start handlers queue are kept apart, also when a handler
// steps a frame of its own: each component starts once, the queued one in the next frame stepped.
TEST_F(LifecycleTest, AComponentAddedInAStartStartsOnceInTheNextFrameAlsoWhenTheStartStepsOne) {
  for (const bool stepInside : {false, true}) {
    SCOPED_TRACE(stepInside ? "a frame stepped inside the start" : "no frame inside");
    auto object = GameObject::Create("a");
    object->AddComponent<AddsInStart>()->stepInside = stepInside;
    Take();
    // Holds the start lines of each outer frame in turn. The third frame is there to show that
    // nothing starts again later.
    std::vector<Lines> frames;
    for (int frame = 0; frame < 3; ++frame) {
      engine.RunFrames(1);
      Lines starts;
      // Keeps the start lines alone; the added recorder also logs its waking and its updates.
      for (const auto& line : Take())
        if (line.ends_with(".Start")) starts.push_back(line);
      frames.push_back(starts);
    }
    // Stepped inside, the next frame is the one the handler steps.
    const std::vector<Lines> expected = stepInside ? std::vector<Lines>{{"Adder.Start", "Added.Start"}, {}, {}}
                                                   : std::vector<Lines>{{"Adder.Start"}, {"Added.Start"}, {}};
    // With a frame stepped inside, the added component starts within the first outer frame, after
    // the adder's line, which was logged before the step.
    EXPECT_EQ(frames, expected);
    // Clears the scene and the log, so the second round begins with neither objects nor lines of
    // the first.
    DestroyImmediate(object.get());
    Take();
  }
}
