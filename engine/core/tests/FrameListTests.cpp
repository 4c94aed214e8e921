// The frame's update lists and active-in-hierarchy are kept as state between frames: these cases
// change the hierarchy, activity and components in every way that must reach the next pass (or
// the rest of the running one), and check the calls against the lifecycle rules.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/RuntimeImpl.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;

namespace {

// Null outside a test, so hooks that run while the fixture's engine is torn down record nothing.
std::vector<std::string>* g_calls = nullptr;

// Writes its tag with ".U" or ".L" for each call, so one list shows both which component was
// called and in which pass.
class Ticker : public Component {
 public:
  explicit Ticker(std::string t) : tag(std::move(t)) {}
  std::string tag;
  // Runs after the update has been recorded, so a change it makes shows in the entries that follow
  // this component's own.
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    if (g_calls) g_calls->push_back(tag + ".U");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (g_calls) g_calls->push_back(tag + ".L");
  }
};

// Overrides only LateUpdate; a subclass of a class that overrides Update; a final class.
class LateOnly : public Component {
 protected:
  void LateUpdate() override {
    if (g_calls) g_calls->push_back("late.L");
  }
};
class UpdatesInBase : public Component {
 protected:
  void Update() override {
    if (g_calls) g_calls->push_back("base.U");
  }
};
// Declares no hook itself; its update has to be found through the base class.
class InheritsUpdate : public UpdatesInBase {};
class Sealed final : public Component {
 protected:
  void Update() override {
    if (g_calls) g_calls->push_back("sealed.U");
  }
};
// Has no hooks at all, so it must appear in neither update list.
class SealedIdle final : public Component {};
// Takes its update from the base and adds its own late update, so it belongs in both lists.
class SealedLate final : public UpdatesInBase {
 protected:
  void LateUpdate() override {
    if (g_calls) g_calls->push_back("sealed.L");
  }
};

class FrameListTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls = &calls; }
  void TearDown() override { g_calls = nullptr; }
  // Clears before stepping, so the result holds the calls of this one frame and nothing recorded
  // earlier.
  std::vector<std::string> Frame() {
    calls.clear();
    engine.RunFrames(1);
    return calls;
  }

  // Declared before the engine, so it is destroyed after it.
  std::vector<std::string> calls;
  EngineHarness engine;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(FrameListTest, HooksOfTheTypeAreCalledWhereverTheTypeDeclaresThem) {
  auto o = GameObject::Create("o");
  // Added first, yet its entry comes last below: the late updates begin when all the updates are
  // done.
  o->AddComponent<LateOnly>();
  o->AddComponent<InheritsUpdate>();
  o->AddComponent<Sealed>();
  engine.RunFrames(1);
  EXPECT_EQ(Frame(), (Calls{"base.U", "sealed.U", "late.L"}));
  // A copy calls the same hooks.
  Instantiate(*o);
  // The copy is a later root, so its entries follow the original's within each pass. It starts and
  // updates in the first frame after the copying.
  EXPECT_EQ(Frame(), (Calls{"base.U", "sealed.U", "base.U", "sealed.U", "late.L", "late.L"}));
}

TEST_F(FrameListTest, ChangesReachTheNextFrameInSceneOrder) {
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  auto ta = a->AddComponent<Ticker>("a");
  auto tb = b->AddComponent<Ticker>("b");
  engine.RunFrames(1);
  EXPECT_EQ(Frame(), (Calls{"a.U", "b.U", "a.L", "b.L"}));

  // The steps build on one another: each expected list is for the scene that all the steps before
  // it have left. Order is depth first, parent before child, so moving a under b keeps "b, a", and
  // a returned to the roots comes after b.
  struct Step {
    const char* what;
    std::function<void()> change;
    Calls expected;
  };
  std::shared_ptr<GameObject> c;
  const std::vector<Step> steps = {
      {"b first among the roots", [&] { b->SetAsFirstSibling(); }, {"b.U", "a.U", "b.L", "a.L"}},
      {"a under b", [&] { a->SetParent(b.get()); }, {"b.U", "a.U", "b.L", "a.L"}},
      {"b deactivated hides a too", [&] { b->SetActive(false); }, {}},
      {"a back to the roots while b is off", [&] { a->SetParent(nullptr); }, {"a.U", "a.L"}},
      {"b on again", [&] { b->SetActive(true); }, {"b.U", "a.U", "b.L", "a.L"}},
      {"a's component disabled", [&] { ta->SetEnabled(false); }, {"b.U", "b.L"}},
      {"enabled again", [&] { ta->SetEnabled(true); }, {"b.U", "a.U", "b.L", "a.L"}},
      {"a child added to b starts in the next frame and runs in its place", [&] {
         // As a child of b, c runs between b and the next root, a, although it was created last.
         c = GameObject::Create("c", b.get());
         c->AddComponent<Ticker>("c");
       }, {"b.U", "c.U", "a.U", "b.L", "c.L", "a.L"}},
      {"b destroyed with its child", [&] { DestroyImmediate(b.get()); }, {"a.U", "a.L"}},
      {"a's component destroyed", [&] { DestroyImmediate(ta.get()); }, {}},
  };
  for (const auto& step : steps) {
    // The change is made between frames and just one frame follows, so a list brought up to date a
    // frame late would fail here.
    step.change();
    EXPECT_EQ(Frame(), step.expected) << step.what;
  }
}

TEST_F(FrameListTest, ChangesMadeDuringThePassApplyToTheRestOfIt) {
  auto a = GameObject::Create("a");
  auto b = GameObject::Create("b");
  auto c = GameObject::Create("c");
  auto d = GameObject::Create("d");
  auto ta = a->AddComponent<Ticker>("a");
  auto tb = b->AddComponent<Ticker>("b");
  auto tc = c->AddComponent<Ticker>("c");
  auto td = d->AddComponent<Ticker>("d");
  // Gets all four components started and listed before the pass that changes them.
  engine.RunFrames(1);
  // a's update disables b's component, deactivates c and destroys d's component at once; a new
  // object made during the pass has not started.
  ta->onUpdate = [&] {
    // The first component in the pass makes the changes, so b, c and d are all still waiting for
    // their turn when they are switched off or destroyed.
    tb->SetEnabled(false);
    c->SetActive(false);
    DestroyImmediate(td.get());
    GameObject::Create("e")->AddComponent<Ticker>("e");
    ta->onUpdate = nullptr;
  };
  // The late pass of the same frame leaves out b, c and d as well, and e as it has not started.
  EXPECT_EQ(Frame(), (Calls{"a.U", "a.L"}));
  // By now e has started and runs as the last root; b and c are still off and d's component is
  // gone.
  EXPECT_EQ(Frame(), (Calls{"a.U", "e.U", "a.L", "e.L"}));
  // Re-enabled during the pass before its turn: called in the same pass.
  ta->onUpdate = [&] {
    tb->SetEnabled(true);
    ta->onUpdate = nullptr;
  };
  // b was not in the update list when the pass began, but is in the late-update list.
  EXPECT_EQ(Frame(), (Calls{"a.U", "e.U", "a.L", "b.L", "e.L"}));
  // With b in the list from the start of the frame, it runs at its scene position, between a and
  // e, and not at the end where a late arrival might be put.
  EXPECT_EQ(Frame(), (Calls{"a.U", "b.U", "e.U", "a.L", "b.L", "e.L"}));
}

TEST_F(FrameListTest, ActiveInHierarchyFollowsEveryAncestor) {
  auto root = GameObject::Create("root");
  auto mid = GameObject::Create("mid", root.get());
  auto leaf = GameObject::Create("leaf", mid.get());
  auto other = GameObject::Create("other");
  // Each case starts from the state the last one left; the two flags are the answers expected for
  // mid and leaf once its change is made.
  struct Case {
    const char* what;
    std::function<void()> change;
    bool mid, leaf;
  };
  const std::vector<Case> cases = {
      {"all on", [] {}, true, true},
      {"root off", [&] { root->SetActive(false); }, false, false},
      {"leaf off under an inactive root", [&] { leaf->SetActive(false); }, false, false},
      {"root on, leaf still off", [&] { root->SetActive(true); }, true, false},
      {"leaf on", [&] { leaf->SetActive(true); }, true, true},
      {"other off, mid moved under it", [&] {
         // Both mid and leaf are switched on themselves; they become inactive purely through the
         // new parent.
         other->SetActive(false);
         mid->SetParent(other.get());
       }, false, false},
      {"other on", [&] { other->SetActive(true); }, true, true},
      {"mid back to the roots of an off root's scene", [&] {
         // As a root, mid depends on its own switch alone, so it is active again although the
         // parent it left is off.
         other->SetActive(false);
         mid->SetParent(nullptr);
       }, true, true},
      {"a copy of an inactive tree is inactive", [&] {
         // The copied child's own switch is on; it is inactive because the copied parent above it
         // is off.
         mid->SetActive(false);
         auto copy = Instantiate(*mid);
         EXPECT_FALSE(copy->ActiveInHierarchy());
         EXPECT_FALSE(copy->GetChild(0)->ActiveInHierarchy());
         mid->SetActive(true);
       }, true, true},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(mid->ActiveInHierarchy(), c.mid) << c.what;
    EXPECT_EQ(leaf->ActiveInHierarchy(), c.leaf) << c.what;
  }
  // The shared pointers keep both objects readable after the destruction, and each then answers
  // inactive, the child along with its parent.
  DestroyImmediate(mid.get());
  EXPECT_FALSE(mid->ActiveInHierarchy());
  EXPECT_FALSE(leaf->ActiveInHierarchy());
}

TEST_F(FrameListTest, RemovedRootsKeepTheOrderOfTheRest) {
  std::vector<std::shared_ptr<GameObject>> roots;
  for (int i = 0; i < 6; ++i) roots.push_back(GameObject::Create(std::to_string(i)));
  DestroyImmediate(roots[1].get());
  DestroyImmediate(roots[4].get());
  // Joins the root names in scene order, so one short string shows the whole order.
  auto names = [] {
    std::string out;
    for (auto& r : SceneManager::GetActiveScene().GetRootGameObjects()) out += r->Name();
    return out;
  };
  EXPECT_EQ(SceneManager::GetActiveScene().RootCount(), 4u);
  EXPECT_EQ(names(), "0235");
  // The index counts the roots that remain: with 0, 2, 3 and 5 left, object 3 is at index 2.
  EXPECT_EQ(roots[3]->GetSiblingIndex(), 2u);
  DestroyImmediate(roots[0].get());
  roots[5]->SetAsFirstSibling();
  // Removing 0 leaves 2, 3, 5, and moving 5 to the front gives 5, 2, 3.
  EXPECT_EQ(names(), "523");
  DestroyImmediate(roots[2].get());
  GameObject::Create("6");
  // Without 2 the roots are 5, 3, and a new root goes to the end.
  EXPECT_EQ(names(), "536");
  roots[3]->SetParent(roots[5].get());
  EXPECT_EQ(names(), "56");
  EXPECT_EQ(roots[5]->GetSiblingIndex(), 0u);
}

// A routine waiting on a task that a worker completes comes back in the main queue; when its
// component is destroyed before that pump, it never resumes.
TEST_F(FrameListTest, RoutineOfADestroyedComponentIsNotResumedByAWorkerCompletion) {
  auto o = GameObject::Create("o");
  auto owner = o->AddComponent<Ticker>("o");
  TaskCompletionSource<int> source;
  int resumed = 0;
  std::thread::id resumedOn;
  // The counters are parameters because a coroutine keeps copies of its parameters in its frame,
  // while captures would stay behind in the lambda object.
  auto body = [](Task<int> t, int* count, std::thread::id* on) -> Routine {
    co_await t;
    ++*count;
    *on = std::this_thread::get_id();
  };
  owner->StartCoroutine(body(source.Task(), &resumed, &resumedOn));
  // The control: it waits on the same source but its component lives on, which shows that the
  // completion does get delivered.
  auto second = GameObject::Create("p")->AddComponent<Ticker>("p");
  second->StartCoroutine(body(source.Task(), &resumed, &resumedOn));
  // Joining the thread makes sure the task is complete before the next check.
  std::thread([source] { source.TrySetResult(1); }).join();
  // The worker completed the task, yet it did not resume the routines on its own thread.
  EXPECT_EQ(resumed, 0);
  // Must come before the frame is run: the resumption is already queued at this point and has to
  // be dropped.
  DestroyImmediate(o.get());
  engine.RunFrames(1);
  // One and not two: the second routine alone resumed, and the next check shows it did so on the
  // main thread.
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
}

#ifndef NDEBUG
// Uses no fixture: each statement builds its own engine inside the process that is meant to die.
TEST(FrameThreadDeathTest, SceneObjectsAndTheFrameLoopAbortOffTheMainThread) {
  // This style runs the test program afresh for each death statement instead of merely forking,
  // which suits statements that start threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The text must match what the dying process writes to standard error, so an abort for some
  // other reason fails the test.
  EXPECT_DEATH(
      {
        EngineHarness engine;
        auto o = GameObject::Create("o");
        std::thread([&] { o->SetActive(false); }).join();
      },
      "GameObject::SetActive called off the main thread");
  EXPECT_DEATH(
      {
        EngineHarness engine;
        std::thread([&] { engine.runtime().Step(0.1); }).join();
      },
      "Runtime::Step called off the main thread");
  EXPECT_DEATH(
      {
        EngineHarness engine;
        std::thread([&] { GameObject::Create("x"); }).join();
      },
      "GameObject::Create called off the main thread");
}
#endif

TEST_F(FrameListTest, OnlyTypesThatOverrideAHookAreListedForItFinalTypesIncluded) {
  // A final type is read like any other: a sealed component without hooks (as every UI object's
  // rect transform is) costs an idle frame nothing.
  auto o = GameObject::Create("o");
  // Two of them, so that wrongly listing such a type would change the counts below.
  o->AddComponent<SealedIdle>();
  o->AddComponent<SealedIdle>();
  o->AddComponent<SealedLate>();
  o->AddComponent<LateOnly>();
  engine.RunFrames(1);
  EXPECT_EQ(Frame(), (Calls{"base.U", "sealed.L", "late.L"}));
  // The lists are read directly because the calls cannot show a component that is listed but
  // inherits an empty hook: it would cost time and leave no record.
  const auto& impl = engine.runtime().impl();
  EXPECT_EQ(impl.updaters.size(), 1u);      // SealedLate, by its base
  EXPECT_EQ(impl.lateUpdaters.size(), 2u);  // SealedLate, LateOnly
}
