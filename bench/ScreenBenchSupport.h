#pragma once
// What the screen benchmarks share: a navigation stack in a window made hidden, screens added and
// removed unanimated with the frames until their completion, and the frames until a pushed
// screen's rows in view stop growing (its lists make their cells a few a frame), and the measured
// loops of a template's making and of a list's scroll.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UINavigationController.h"

namespace VNT::Bench {

// Sets `window` to a canvas holding "Nav", a navigation controller whose screens go under its
// "View"; both are shown only once set up. Returns the controller.
inline std::shared_ptr<Orvex::Presentation::UINavigationController> MakeNavigationWindow(
    std::shared_ptr<Engine::GameObject>& window) {
  window = Engine::GameObject::Create("Window");
  window->SetActive(false);
  Engine::RectTransform::GetOrAdd(*window);
  window->AddComponent<Engine::Canvas>();
  auto object = Engine::GameObject::Create("Nav", window.get());
  object->SetActive(false);
  Engine::RectTransform::GetOrAdd(*object);
  auto viewObject = Engine::GameObject::Create("View", object.get());
  auto view = Engine::RectTransform::GetOrAdd(*viewObject).SharedAs<Engine::RectTransform>();
  auto stack = object->AddComponent<Orvex::Presentation::UINavigationController>();
  stack->SetTemplate(view, nullptr, {}, false);
  object->SetActive(true);
  window->SetActive(true);
  return stack;
}

// Starts a change with a completion and runs frames until it is called.
template <class F>
void RunToCompletion(Engine::Testing::EngineHarness& engine, F start) {
  bool done = false;
  start([&done] { done = true; });
  engine.RunUntil([&] { return done; }, 20);
}

inline void PushScreen(Engine::Testing::EngineHarness& engine, Orvex::Presentation::UINavigationController& stack,
                       const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  RunToCompletion(engine, [&](auto done) {
    stack.Add(screen, false, Orvex::Presentation::UIViewControllerPresentationMode::FullScreen, done);
  });
}

// Removes `screen`, then runs the frame in which the removed screen goes.
inline void PopScreen(Engine::Testing::EngineHarness& engine, Orvex::Presentation::UINavigationController& stack,
                      const std::shared_ptr<Orvex::Presentation::UIViewController>& screen) {
  RunToCompletion(engine, [&](auto done) { stack.Remove(screen, false, done); });
  engine.RunFrames(1);
}

// Runs frames, at most 30, until the count `rows()` gives after a frame stays the same (from the
// third frame on).
template <class Rows>
void RunUntilRowsSettle(Engine::Testing::EngineHarness& engine, Rows rows) {
  std::size_t before = 0;
  for (int frame = 0; frame < 30; ++frame) {
    engine.RunFrames(1);
    if (frame > 1 && rows() == before) break;
    before = rows();
  }
}

// One push and pop: `screen` pushed, the frames until `loaded()` (at most 20) and until the rows in
// view settle, then popped. Returns the rows shown before the pop.
template <class Loaded, class Rows>
std::size_t PushUntilShownThenPop(Engine::Testing::EngineHarness& engine, Orvex::Presentation::UINavigationController& stack,
                                  const std::shared_ptr<Orvex::Presentation::UIViewController>& screen, Loaded loaded,
                                  Rows rows) {
  PushScreen(engine, stack, screen);
  engine.RunUntil(loaded, 20);
  RunUntilRowsSettle(engine, rows);
  const std::size_t shown = rows();
  PopScreen(engine, stack, screen);
  return shown;
}

// The measured loop of a template's making: each step makes the object with `make()`, destroys it
// and runs the frame in which it goes; the allocations are reported a cycle.
template <class Make>
void MakeAndDestroyEachStep(benchmark::State& state, Engine::Testing::EngineHarness& engine, Make make) {
  AllocationTally tally;
  for (auto _ : state) {
    CountedStep step(tally);
    auto object = make();
    Engine::Destroy(object.get());
    engine.RunFrames(1);
  }
  tally.Report(state, "allocs/cycle");
}

// The measured loop of a list's scroll: `content` moves two rows of `rowHeight` a frame down and
// back, so the same rows come into view at every list size; the allocations are reported a frame.
inline void ScrollTwoRowsAFrameDownAndBack(benchmark::State& state, Engine::Testing::EngineHarness& engine,
                                           Engine::RectTransform& content, float rowHeight) {
  const float step = 2 * rowHeight;
  const Engine::Vector2 top = content.anchoredPosition();
  int frame = 0;
  AllocationTally tally;
  for (auto _ : state) {
    CountedStep counted(tally);
    const int offset = frame < 8 ? frame : 16 - frame;
    frame = (frame + 1) % 16;
    content.SetAnchoredPosition({top.x, top.y + step * static_cast<float>(offset)});
    engine.RunFrames(1);
  }
  tally.Report(state, "allocs/frame");
}

}  // namespace VNT::Bench
