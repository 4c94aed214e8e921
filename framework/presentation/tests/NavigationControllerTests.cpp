/*
 * Drives a started navigation stack through pushes, removals, replacements, whole-stack sets,
 * definition opens, the back key and destruction. Most cases read the shared log, where a plain
 * line is a screen's own hook and an "ev:" line is the stack's event. TakeLog empties that log, so
 * calling it before a change leaves only that change's lines to compare. A log read before any
 * RunFrames shows what ran inside the call itself, while completions and queued changes need
 * frames. The frame counts are therefore part of each case.
 */
#include <gtest/gtest.h>

#include "engine/ui/testing/InputSimulator.h"
#include "framework/presentation/tests/NavigationTestSupport.h"

namespace Orvex::Presentation::Testing {
namespace {

using Mode = UIViewControllerPresentationMode;

class NavigationControllerTest : public NavigationFixture {};

TEST_F(NavigationControllerTest, AddOnAnIdleStackRunsItsFirstStepInsideTheCall) {
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  bool aDone = false;
  stack->Add(a, false, Mode::FullScreen, [&] { aDone = true; });
  // The screen's own hook comes before the stack's event of the same name. Loading shows only as
  // an event here, because A:DidLoad is not written inside the call.
  EXPECT_EQ(TakeLog(), (Lines{"ev:DidLoad A", "A:WillAppear", "ev:WillAppear A", "A:DidAppear", "ev:DidAppear A"}));
  EXPECT_FALSE(aDone) << "the completion waits for the routine's wait";
  engine.RunFrames(2);
  EXPECT_TRUE(aDone);
  // Drops whatever the two frames logged, so that the next comparison holds nothing but the add of
  // B.
  TakeLog();

  stack->Add(b, true, Mode::FullScreen);
  // The two screens take turns, with the leaving one first in each pair: A will disappear, B will
  // appear, A did disappear, B did appear. Removal pairs them the other way round.
  EXPECT_EQ(TakeLog(), (Lines{"ev:DidLoad B", "A:WillDisappear", "ev:WillDisappear A", "B:WillAppear",
                              "ev:WillAppear B", "A:DidDisappear", "ev:DidDisappear A", "B:DidAppear",
                              "ev:DidAppear B"}));
  EXPECT_FALSE(a->rootCanvas()->Enabled()) << "covered by a full-screen screen";
  EXPECT_TRUE(b->rootCanvas()->Enabled());
  // Covering a screen also takes its input away through the canvas group, not just its drawing.
  EXPECT_FALSE(a->rootCanvasGroup()->interactable());
  EXPECT_TRUE(b->rootCanvasGroup()->interactable());
  EXPECT_EQ(a->navigationController.lock(), stack);
  EXPECT_EQ(b->GetGameObject()->Parent(), view->GetGameObject()) << "embedded into the stack's view";
}

// B is queued before A's completion asks for C, yet C must land first. A change made from a
// completion goes ahead of changes already waiting, which gives A, C, B rather than A, B, C.
TEST_F(NavigationControllerTest, ChangesRunOneAtATimeAndACompletionsChangeGoesFirst) {
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  auto c = MakeScreen("C");
  stack->Add(a, false, Mode::FullScreen, [&] {
    Log("done A");
    stack->Add(c, false, Mode::FullScreen, [] { Log("done C"); });
  });
  stack->Add(b, false, Mode::FullScreen, [] { Log("done B"); });
  EXPECT_EQ(Names(), Lines{"A"}) << "the second add waits in the queue";
  EXPECT_FALSE(b->rootCanvas()->Enabled()) << "its immediate part ran: embedded with the canvas off";
  engine.RunFrames(10);
  EXPECT_EQ(Names(), (Lines{"A", "C", "B"}));
  Lines done;
  // The log is read in place and filtered, since the hook lines of three adds lie between the
  // completion lines and only the order of the completions matters here.
  for (const auto& line : log)
    if (line.starts_with("done")) done.push_back(line);
  EXPECT_EQ(done, (Lines{"done A", "done C", "done B"}));
}

// Visible screens are listed from the top down to the first full-screen one, that one included. In
// the second case S2 lies over its context, S1 is full screen and ends the walk, so S0 is left out
// and its canvas is off. In the first case only S0 is full screen, so all three are reached.
TEST_F(NavigationControllerTest, VisibleScreensFollowThePresentationModes) {
  struct Case {
    std::vector<Mode> modes;
    Lines visible;
    std::vector<bool> canvases;
  } cases[] = {
      {.modes = {Mode::FullScreen, Mode::OverCurrentContext, Mode::OverCurrentContext},
       .visible = {"S2", "S1", "S0"},
       .canvases = {true, true, true}},
      {.modes = {Mode::FullScreen, Mode::FullScreen, Mode::OverCurrentContext},
       .visible = {"S2", "S1"},
       .canvases = {false, true, true}},
  };
  Start();
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<RecordingScreen>> screens;
    for (size_t i = 0; i < c.modes.size(); ++i) {
      screens.push_back(MakeScreen("S" + std::to_string(i)));
      stack->Add(screens.back(), false, c.modes[i]);
      // Lets each add finish before the next begins, so the queue plays no part in the result.
      engine.RunFrames(2);
    }
    Lines visible;
    for (const auto& s : stack->GetVisibleViewControllers()) visible.push_back(NameOf(s.get()));
    EXPECT_EQ(visible, c.visible);
    for (size_t i = 0; i < screens.size(); ++i) EXPECT_EQ(screens[i]->rootCanvas()->Enabled(), c.canvases[i]) << i;
    // Both cases use one stack and the same screen names, so the screens of this case are cleared
    // before the next one pushes its own.
    stack->Set({}, false);
    engine.RunFrames(2);
  }
}

// A overrides sorting with order 7, so B, pushed above it, must get 7 + 1 = 8. Without the raise B
// could be drawn beneath the screen it covers.
TEST_F(NavigationControllerTest, NewTopTakesTheSortingOrderAboveAnOverridingTop) {
  Start();
  auto a = MakeScreen("A");
  a->rootCanvas()->SetOverrideSorting(true);
  a->rootCanvas()->SetSortingOrder(7);
  auto b = MakeScreen("B");
  stack->Add(a, false, Mode::FullScreen);
  stack->Add(b, false, Mode::FullScreen);
  engine.RunFrames(5);
  EXPECT_EQ(b->rootCanvas()->sortingOrder(), 8);
}

TEST_F(NavigationControllerTest, RemoveUncoversAndDisposesAndNeverTakesTheLastScreen) {
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  stack->Add(a, false, Mode::FullScreen);
  stack->Add(b, false, Mode::FullScreen);
  engine.RunFrames(5);
  TakeLog();

  bool removed = false;
  stack->Remove(b, false, [&] { removed = true; });
  // On removal the uncovered screen leads each pair: A will appear before B will disappear. B's
  // unload event and disposal follow within the same call, so code after Remove already deals with
  // a disposed screen, while the completion still needs frames.
  EXPECT_EQ(TakeLog(), (Lines{"A:WillAppear", "ev:WillAppear A", "B:WillDisappear", "ev:WillDisappear B", "A:DidAppear",
                              "ev:DidAppear A", "B:DidDisappear", "ev:DidDisappear B", "ev:WillUnload B",
                              "B:HandleDestroy"}));
  EXPECT_TRUE(a->rootCanvas()->Enabled());
  EXPECT_TRUE(a->rootCanvasGroup()->interactable());
  // The object is switched off inside the call, before any frame has run.
  EXPECT_FALSE(b->GetGameObject()->ActiveSelf());
  engine.RunFrames(2);
  EXPECT_TRUE(removed);

  bool lastDone = false;
  // With A alone on the stack the removal does nothing: no hook, event or unload is logged.
  // Callers that wait on the completion are still released.
  stack->Remove(a, false, [&] { lastDone = true; });
  engine.RunFrames(2);
  EXPECT_EQ(Names(), Lines{"A"});
  EXPECT_TRUE(lastDone) << "the completion still runs";
  EXPECT_TRUE(TakeLog().empty());
}

// A lies under B when it is replaced. C does not take A's place but goes to the top, turning A, B
// into B, C.
TEST_F(NavigationControllerTest, ReplacePutsTheNewScreenOnTopWithItsOwnHookOrder) {
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  auto c = MakeScreen("C");
  stack->Add(a, false, Mode::FullScreen);
  stack->Add(b, false, Mode::OverCurrentContext);
  engine.RunFrames(5);
  TakeLog();
  stack->Replace(a, c, false);
  // A's disappear hooks run here without their stack events, unlike in an add or a removal, so a
  // listener to the events hears only of A's unloading. B logs nothing although C now lies above
  // it.
  EXPECT_EQ(TakeLog(), (Lines{"ev:DidLoad C", "A:WillDisappear", "C:WillAppear", "ev:WillAppear C", "A:DidDisappear",
                              "C:DidAppear", "ev:DidAppear C", "ev:WillUnload A", "A:HandleDestroy"}));
  EXPECT_EQ(Names(), (Lines{"B", "C"})) << "on top, wherever the replaced screen stood";
  // Replace takes no mode argument, so the new screen gets the mode held by the stack.
  EXPECT_EQ(c->presentationMode, stack->presentationMode) << "the stack's own mode";
}

TEST_F(NavigationControllerTest, SetPushesSilentlyAndAddsTheLastWithHooks) {
  Start();
  auto old = MakeScreen("O");
  auto kept = MakeScreen("K");
  stack->Add(old, false, Mode::FullScreen);
  stack->Add(kept, false, Mode::FullScreen);
  engine.RunFrames(5);
  TakeLog();

  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  a->presentationMode = Mode::FullScreen;
  b->presentationMode = Mode::FullScreen;
  // The list covers each way Set treats a screen: K is already stacked and stays, A is new but not
  // last and is listed twice, B is the last. O is missing from the list, so it is dropped. The
  // repeated A is stacked once, which gives K, A, B.
  stack->Set({kept, a, a, b}, false);
  // O is unloaded and disposed of without disappear hooks. A gets no load or appear line, yet it
  // does get disappear lines, because it is the top at the moment B is added.
  EXPECT_EQ(TakeLog(), (Lines{"ev:WillUnload O", "O:HandleDestroy", "ev:DidLoad B", "A:WillDisappear",
                              "ev:WillDisappear A", "B:WillAppear", "ev:WillAppear B", "A:DidDisappear",
                              "ev:DidDisappear A", "B:DidAppear", "ev:DidAppear B"}))
      << "K is kept without being unloaded; A pushed silently gets B's disappear hooks";
  EXPECT_EQ(Names(), (Lines{"K", "A", "B"}));
  // A silent push leaves the screen marked as not loaded, though it is on the stack.
  EXPECT_FALSE(a->hasLoadedBefore);

  auto d = MakeScreen("D");
  d->presentationMode = Mode::OverCurrentContext;
  engine.RunFrames(3);
  TakeLog();
  // A is on the stack already, but this time it gets its load and appear events, and they must end
  // before D starts to load. K is no longer listed and is unloaded first.
  stack->Set({a, d}, false);
  engine.RunFrames(3);
  const auto lines = TakeLog();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "ev:WillUnload K");
  // Positions are compared instead of the whole log, so other hook lines may fall between these
  // without failing the case.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "ev:DidLoad A"), lines.end()) << "A is added with hooks first";
  EXPECT_LT(std::find(lines.begin(), lines.end(), "ev:DidAppear A"), std::find(lines.begin(), lines.end(), "ev:DidLoad D"));
}

// A transition ends only when the animator calls its completion. Until then the change stays open
// and the queue behind it stands still, however many frames pass.
TEST_F(NavigationControllerTest, AnAnimatorHoldsTheChangeAndTheQueue) {
  auto animator = std::make_shared<HeldAnimator>();
  auto definition = std::make_shared<UIViewControllerDefinition>();
  definition->transitionAnimator = animator;
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  // Only B has a definition with an animator, so A's add logs no transition.
  b->definition = definition;
  stack->Add(a, false, Mode::FullScreen);
  engine.RunFrames(2);
  bool done = false;
  stack->Add(b, true, Mode::FullScreen, [&] { done = true; });
  // Asked for while the add is still held, so it must wait. Its animated flag is false, yet the
  // animator is used for it as well, as the Disappear line below shows.
  stack->Remove(b, false);
  engine.RunFrames(5);
  EXPECT_FALSE(done);
  EXPECT_EQ(log.back(), "transition:Appear A>B");
  // Ends the add alone. The removal that then starts hands over a completion of its own, which
  // stays held until the second FinishAll.
  animator->FinishAll();
  engine.RunFrames(2);
  EXPECT_TRUE(done);
  EXPECT_EQ(log.back(), "transition:Disappear B>A") << "the queued removal started after the add";
  animator->FinishAll();
  engine.RunFrames(2);
  EXPECT_EQ(Names(), Lines{"A"});
}

TEST_F(NavigationControllerTest, OpenCreatesThroughTheDefinitionAndHonoursRestrictions) {
  Start();
  auto shop = Definition("Shop", "vnt://shop", Mode::OverCurrentContext);
  auto data = std::make_shared<Core::Dictionary>();
  data->Set("location", Core::Value("promotions"));
  bool opened = false;
  stack->Open(shop, data, false, [&] { opened = true; });
  engine.RunFrames(3);
  ASSERT_EQ(Names(), Lines{"Shop"});
  EXPECT_TRUE(opened);
  // The dictionary passed to Open reaches the screen as the same object, not as a copy.
  EXPECT_EQ(stack->topViewController()->context(), data);
  EXPECT_EQ(stack->topViewController()->presentationMode, Mode::OverCurrentContext);

  // Two ways for a restriction to stop an open: answering false, and failing with an exception.
  // Both leave the stack alone and, unlike a removal that changes nothing, do not run the caller's
  // completion.
  auto closed = Definition("Closed");
  auto restriction = std::make_shared<FixedRestriction>();
  restriction->available = false;
  closed->restrictions = {restriction};
  bool closedDone = false;
  stack->Open(closed, nullptr, false, [&] { closedDone = true; });
  auto broken = Definition("Broken");
  auto failing = std::make_shared<FixedRestriction>();
  failing->fail = true;
  broken->restrictions = {failing};
  stack->Open(broken, nullptr, false, [&] { closedDone = true; });
  engine.RunFrames(5);
  EXPECT_EQ(Names(), Lines{"Shop"});
  EXPECT_FALSE(closedDone);
  // Restrictions are asked before the template is instantiated, so a closed screen is never built.
  // The lookup yields 0 for a key that was never counted.
  EXPECT_EQ(created["Closed"], 0);
}

TEST_F(NavigationControllerTest, UnforcedOpenWhileBusyWaitsItsTurnInsteadOfBeingLost) {
  Start();
  auto a = MakeScreen("A");
  auto shop = Definition("Shop");
  stack->Add(a, false, Mode::FullScreen);
  // Stops the case unless the stack really is busy, as an open on an idle stack would prove
  // nothing about waiting.
  ASSERT_TRUE(stack->isRoutineActive());
  bool opened = false;
  stack->Open(shop, nullptr, false, [&] { opened = true; });
  EXPECT_EQ(created["Shop"], 0) << "not while the add runs";
  engine.RunFrames(10);
  EXPECT_EQ(Names(), (Lines{"A", "Shop"}));
  EXPECT_TRUE(opened) << "the caller's completion runs";

  auto forced = Definition("Forced");
  stack->Add(MakeScreen("B"), false, Mode::FullScreen);
  // The last argument forces the open. The screen is built inside the call, but its add still
  // queues behind B, so Forced ends above B.
  stack->Open(forced, nullptr, false, {}, true);
  EXPECT_EQ(created["Forced"], 1) << "a forced open goes ahead at once; its add is queued";
  engine.RunFrames(10);
  EXPECT_EQ(Names(), (Lines{"A", "Shop", "B", "Forced"}));
}

TEST_F(NavigationControllerTest, PreloadedScreensAreReusedAndKept) {
  auto shop = Definition("Shop");
  Start({shop, shop});
  EXPECT_EQ(created["Shop"], 1) << "each definition preloaded once";
  auto preloaded = stack->PreloadedViewController(*shop);
  ASSERT_TRUE(preloaded);
  EXPECT_FALSE(preloaded->GetGameObject()->ActiveSelf());
  // A base screen is needed, since the last screen is never removed and the rounds below could not
  // take the preloaded one off again.
  stack->Add(MakeScreen("A"), false, Mode::FullScreen);
  engine.RunFrames(3);
  TakeLog();

  for (int round = 0; round < 2; ++round) {
    stack->Open(shop, nullptr, false);
    engine.RunFrames(3);
    EXPECT_EQ(stack->topViewController(), preloaded);
    stack->Remove(preloaded, false);
    engine.RunFrames(3);
    EXPECT_FALSE(preloaded->GetGameObject()->ActiveSelf()) << "kept for reuse, not destroyed";
  }
  EXPECT_EQ(created["Shop"], 1);
  const auto lines = TakeLog();
  // Two rounds of Open give two calls and the object's first start adds one, 2 + 1 = 3.
  // ViewDidLoad of a reused screen must therefore stand being called more than once.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shop:DidLoad"), 3) << "twice by Open, once by its own start";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shop:HandleDestroy"), 0);
}

TEST_F(NavigationControllerTest, BackKeyOnEachKindOfTopAndDevice) {
  Start();
  Engine::Testing::InputSimulator input;
  // The frame between down and up is what lets the stack see the key; released at once, the press
  // could pass unread.
  auto press = [&] {
    input.KeyDown(Engine::KeyCode::Escape);
    engine.RunFrames(1);
    input.KeyUp(Engine::KeyCode::Escape);
  };
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  stack->Add(a, false, Mode::FullScreen);
  stack->Add(b, false, Mode::FullScreen);
  press();  // while the adds run: ignored, not remembered
  engine.RunFrames(5);
  EXPECT_EQ(Names(), (Lines{"A", "B"}));

  b->respondsToBackButton = false;
  press();
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"A", "B"})) << "a top that does not respond swallows the key";

  // The same press now removes B, so it was the flag alone that held it back.
  b->respondsToBackButton = true;
  press();
  engine.RunFrames(3);
  EXPECT_EQ(Names(), Lines{"A"});

  TakeLog();
  // A is the last screen and cannot be removed, so the key raises the quit event instead.
  press();
  engine.RunFrames(1);
  EXPECT_EQ(TakeLog(), Lines{"ev:Quit"});

  // The stack is still just A, the state that raised the quit event a moment ago, so the device
  // model alone makes the difference.
  Engine::DeviceFacts::SetDeviceModel("Motorola MOTO g(60)");
  press();
  engine.RunFrames(1);
  EXPECT_TRUE(TakeLog().empty()) << "no quit on such a device";

  Engine::DeviceFacts::SetDeviceModel("");
  stack->SetBackButtonEnabled(false);
  press();
  engine.RunFrames(1);
  EXPECT_TRUE(TakeLog().empty());
}

// Shop is held twice, as a stacked screen and as a preloaded one. The unload event comes once for
// each holding, but disposal must come once for the object.
TEST_F(NavigationControllerTest, DestroyingTheStackUnloadsEveryScreenOnceAndDropsTheQueue) {
  auto shop = Definition("Shop");
  Start({shop});
  auto a = MakeScreen("A");
  stack->Add(a, false, Mode::FullScreen);
  engine.RunFrames(3);
  stack->Open(shop, nullptr, false);
  engine.RunFrames(3);
  bool queuedDone = false;
  // B's add is running when the stack is destroyed and C's is waiting behind it, so both kinds of
  // unfinished change are present.
  stack->Add(MakeScreen("B"), false, Mode::FullScreen);
  stack->Add(MakeScreen("C"), false, Mode::FullScreen, [&] { queuedDone = true; });
  TakeLog();
  Engine::DestroyImmediate(stack->GetGameObject());
  const auto lines = TakeLog();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "ev:WillUnload Shop"), 2) << "stacked and preloaded";
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Shop:HandleDestroy"), 1) << "disposed of once";
  EXPECT_NE(std::find(lines.begin(), lines.end(), "A:HandleDestroy"), lines.end());
  // Gives a leftover routine the chance to run on; C's completion must stay silent.
  engine.RunFrames(3);
  EXPECT_FALSE(queuedDone);
}


TEST_F(NavigationControllerTest, RemoveAndReplaceOfScreensOffTheStack) {
  Start();
  auto a = MakeScreen("A");
  auto b = MakeScreen("B");
  stack->Add(a, false, Mode::FullScreen);
  stack->Add(b, false, Mode::FullScreen);
  engine.RunFrames(5);
  auto stranger = MakeScreen("X");
  int done = 0;
  stack->Remove(stranger, false, [&] { ++done; });
  auto gone = MakeScreen("G");
  // The shared pointer outlives the object here, so Remove gets a screen that is not null but
  // already destroyed.
  Engine::DestroyImmediate(gone->GetGameObject());
  stack->Remove(gone, false, [&] { ++done; });
  engine.RunFrames(5);
  EXPECT_EQ(done, 2) << "each ends at once, its completion still runs";
  EXPECT_EQ(Names(), (Lines{"A", "B"}));

  TakeLog();
  auto c = MakeScreen("C");
  // The screen to be replaced is not on the stack. It is disposed of all the same, so passing a
  // screen to Replace gives it up wherever it stood.
  stack->Replace(stranger, c, false);
  engine.RunFrames(3);
  EXPECT_EQ(Names(), (Lines{"A", "B", "C"})) << "the new screen is pushed";
  const auto lines = TakeLog();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "X:HandleDestroy"), lines.end()) << "the old one is disposed of";
}

TEST_F(NavigationControllerTest, TheStacksOwnHooksReachTheVisibleScreensTopFirst) {
  Start();
  stack->Add(MakeScreen("A"), false, Mode::FullScreen);
  stack->Add(MakeScreen("B"), false, Mode::FullScreen);
  stack->Add(MakeScreen("C"), false, Mode::OverCurrentContext);
  engine.RunFrames(6);
  TakeLog();
  // Calls the stack's own hooks directly, as when the stack is itself shown or hidden. They are
  // passed on to the visible screens only, and no stack event is raised.
  stack->ViewWillAppear(false);
  stack->ViewDidDisappear(false);
  EXPECT_EQ(TakeLog(), (Lines{"C:WillAppear", "B:WillAppear", "C:DidDisappear", "B:DidDisappear"}))
      << "no events, A is covered";
}

}  // namespace
}  // namespace Orvex::Presentation::Testing
