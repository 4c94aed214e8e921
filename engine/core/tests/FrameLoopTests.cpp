#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/MainThread.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"
#include "engine/testing/EngineHarness.h"

using namespace Engine;
using Engine::Testing::EngineHarness;
using namespace std::chrono_literals;

namespace {

// A frame loop on a fresh engine. A slow tick (one a second unless a case sets its own) tells a wake
// by a post or by owed frames from one by the tick.
class FrameLoopTest : public ::testing::Test {
 protected:
  void SetUp() override { Application::SetTargetFrameRate(1); }
  void TearDown() override {
    for (auto& thread : threads) thread.join();
  }
  void After(std::chrono::milliseconds wait, std::function<void()> work) {
    threads.emplace_back([wait, work = std::move(work)] {
      std::this_thread::sleep_for(wait);
      work();
    });
  }

  EngineHarness engine;
  FrameLoop loop{engine.runtime()};
  std::vector<std::thread> threads;
};

std::vector<std::string>* g_order = nullptr;

class Recorder : public Component {
 protected:
  void Update() override { g_order->push_back("Update"); }
  void LateUpdate() override { g_order->push_back("LateUpdate"); }
};

Routine EveryFrame(std::vector<std::string>* order) {
  for (;;) {
    co_await NextFrame();
    order->push_back("routine");
  }
}

// Keeps frames owed the way an asset operation does: each step posts the next one.
struct SelfPosting {
  std::shared_ptr<int> steps = std::make_shared<int>(0);
  std::shared_ptr<bool> running = std::make_shared<bool>(true);
  void Start() { Schedule(steps, running); }
  static void Schedule(std::shared_ptr<int> steps, std::shared_ptr<bool> running) {
    MainThread::Post([steps, running] {
      if (!*running) return;
      ++*steps;
      Schedule(steps, running);
    });
  }
};

Task<int> DecodeOffMain(std::atomic<bool>* onWorker) {
  const int value = co_await WorkerPool::Run([onWorker] {
    std::this_thread::sleep_for(20ms);
    *onWorker = !MainThread::IsCurrent();
    return 42;
  });
  co_return value;
}

}  // namespace

TEST_F(FrameLoopTest, APostFromAnotherThreadWakesTheIdleLoopBeforeItsTick) {
  loop.RunFrame();
  ASSERT_FALSE(FrameLoop::FramesOwed());
  bool ran = false;
  After(30ms, [&ran] { MainThread::Post([&ran] { ran = true; }); });
  EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Posted);
  EXPECT_LT(FrameLoop::Clock::now(), loop.NextTick());
  loop.RunFrame();
  EXPECT_TRUE(ran);
}

TEST_F(FrameLoopTest, OwedFramesRunAtOnceAndAnIdleLoopWaitsForTheTick) {
  // Work queued on the main thread itself.
  loop.RunFrame();
  MainThread::Post([] {});
  EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
  loop.RunFrame();

  // A scene load is owed its two steps (progress, then activation); a parked one is not.
  SceneManager::RegisterScene("Next", [](Scene&) {});
  auto load = SceneManager::LoadSceneAsync("Next");
  load->SetAllowSceneActivation(false);
  EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
  loop.RunFrame();
  EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
  EXPECT_FALSE(FrameLoop::FramesOwed());
  load->SetAllowSceneActivation(true);
  EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
  loop.RunFrame();
  EXPECT_TRUE(load->IsDone());

  // Nothing owed: the loop sleeps to the tick, 50 ms after the last frame began.
  Application::SetTargetFrameRate(20);
  EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Tick);
  EXPECT_GE(FrameLoop::Clock::now(), loop.NextTick());
}

TEST_F(FrameLoopTest, WorkThatPostsItsNextStepTakesOneStepPerFrame) {
  SelfPosting work;
  work.Start();
  for (int frame = 1; frame <= 5; ++frame) {
    EXPECT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
    loop.RunFrame();
    EXPECT_EQ(*work.steps, frame);
  }
  *work.running = false;
}

TEST_F(FrameLoopTest, AWaitForTheEndOfAFrameIsOwedItsFrameAndAnEveryFramePollIsNot) {
  // Paced like a cell pool's filling: a step, then the end of the frame, three times.
  struct Owner : Component {};
  auto owner = GameObject::Create("o")->AddComponent<Owner>();
  auto paced = [](int* steps) -> Routine {
    for (int i = 0; i < 3; ++i) {
      ++*steps;
      co_await WaitForEndOfFrame();
    }
  };
  std::vector<std::string> polls;
  owner->StartCoroutine(EveryFrame(&polls));
  loop.RunFrame();
  ASSERT_FALSE(FrameLoop::FramesOwed()) << "a routine polling every frame owes no frames";
  int steps = 0;
  auto filling = owner->StartCoroutine(paced(&steps));
  for (int frame = 1; frame <= 3; ++frame) {
    ASSERT_TRUE(FrameLoop::FramesOwed()) << "before frame " << frame;
    ASSERT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
    loop.RunFrame();
    EXPECT_EQ(steps, frame < 3 ? frame + 1 : 3);
  }
  EXPECT_FALSE(filling->IsRunning());
  EXPECT_FALSE(FrameLoop::FramesOwed());

  // A stopped routine's wait is not owed either once a frame's end has passed.
  steps = 0;
  filling = owner->StartCoroutine(paced(&steps));
  owner->StopCoroutine(filling);
  loop.RunFrame();
  EXPECT_EQ(steps, 1);
  EXPECT_FALSE(FrameLoop::FramesOwed());
  owner->GetGameObject()->SetActive(false);
}

TEST_F(FrameLoopTest, DelaysFollowTheRealClockWhileFramesRunAtOnce) {
  struct Owner : Component {};
  auto owner = GameObject::Create("o")->AddComponent<Owner>();
  bool scaled = false, unscaled = false;
  auto wait = [](double seconds, bool ignoreTimeScale, bool* done) -> Routine {
    co_await Delay(seconds, ignoreTimeScale);
    *done = true;
  };
  SelfPosting busy;
  busy.Start();
  loop.RunFrame();
  // The engine's time is the last frame's: the delays count from when it began.
  const auto start = loop.NextTick() - loop.Tick();
  owner->StartCoroutine(wait(0.2, false, &scaled));
  owner->StartCoroutine(wait(0.2, true, &unscaled));
  const double startTime = Time::timeAsDouble();
  int frames = 0;
  while (!(scaled && unscaled)) {
    ASSERT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
    loop.RunFrame();
    ++frames;
    if (!(scaled && unscaled)) {
      ASSERT_LT(FrameLoop::Clock::now() - start, 200ms + 1s) << "the delays never ended";
    }
  }
  *busy.running = false;
  EXPECT_GE(FrameLoop::Clock::now() - start, 200ms);
  EXPECT_GE(Time::timeAsDouble() - startTime, 0.2);
  // However many frames ran back to back, the delays ended by the clock, not by a frame count.
  EXPECT_GT(frames, 1);
}

TEST_F(FrameLoopTest, AFrameRunAtOnceKeepsUpdateRoutinesAndLateUpdateInOrder) {
  std::vector<std::string> order;
  g_order = &order;
  auto object = GameObject::Create("o");
  auto recorder = object->AddComponent<Recorder>();
  recorder->StartCoroutine(EveryFrame(&order));
  loop.RunFrame();
  order.clear();
  MainThread::Post([&order] { order.push_back("posted"); });
  ASSERT_EQ(loop.WaitForNextFrame(), FrameLoop::Wake::Owed);
  loop.RunFrame();
  EXPECT_EQ(order, (std::vector<std::string>{"Update", "posted", "routine", "LateUpdate"}));
  object->SetActive(false);
  g_order = nullptr;
}

TEST_F(FrameLoopTest, ADecodeOnAWorkerWakesTheLoopWhenItCompletes) {
  std::atomic<bool> onWorker{false};
  auto decoded = DecodeOffMain(&onWorker);
  loop.RunFrame();
  ASSERT_FALSE(decoded.IsCompleted());
  // The worker's completion posts the awaiting coroutine's resumption: the loop wakes for it.
  FrameLoop::Wake wake = FrameLoop::Wake::Tick;
  for (int i = 0; i < 3 && !decoded.IsCompleted(); ++i) {
    wake = loop.WaitForNextFrame();
    ASSERT_NE(wake, FrameLoop::Wake::Tick);
    loop.RunFrame();
  }
  ASSERT_TRUE(decoded.IsCompleted());
  EXPECT_EQ(decoded.Result(), 42);
  EXPECT_TRUE(onWorker);
}
