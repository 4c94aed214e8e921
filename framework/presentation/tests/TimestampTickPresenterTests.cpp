/*
 * Drives a tick presenter with a fake device clock and a scene-based ticker, and checks which
 * server seconds reach its tick hook. Time flows from the clock, plus the server offset, into the
 * ticker's late update, and from there to the registered presenter, which records each timestamp
 * it handles. Binding decides whether the presenter is registered, while a separate flag decides
 * whether it acts on a tick, so the tests vary the two independently.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/DeviceClock.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/presenters/TimestampTickPresenter.h"
#include "framework/presentation/tests/PresenterTestSupport.h"

namespace Orvex::Presentation {
namespace {

// The per-second ticker as the application runs it (a scene component ticking in its late update
// on every new server second); the application's own lives above the framework.
class SceneTicker : public Engine::Component, public Core::ITimestampTicker {
 public:
  void AddListener(Core::TimestampTickerUpdateMode mode, std::shared_ptr<Core::ITimestampTickListener> l) override {
    (mode == Core::TimestampTickerUpdateMode::Always ? always : mainMenu).push_back(std::move(l));
  }
  void RemoveListener(const std::shared_ptr<Core::ITimestampTickListener>& listener) override {
    for (auto* list : {&always, &mainMenu}) {
      // Compares by pointer and drops the first match in each list; a listener that is in neither
      // list is ignored.
      auto it = std::find(list->begin(), list->end(), listener);
      if (it != list->end()) list->erase(it);
    }
  }
  std::vector<std::shared_ptr<Core::ITimestampTickListener>> always, mainMenu;

 protected:
  void LateUpdate() override {
    const int64_t now = Core::ServerDateTime::CurrentTimestamp();
    // Several frames fall within one server second, so just the first of them gets past this
    // check.
    if (now == last_) return;
    last_ = now;
    // Iterates over a copy, so a listener may unregister itself inside Tick without invalidating
    // the loop.
    for (auto listener : std::vector(always)) listener->Tick(now);
  }

 private:
  int64_t last_ = 0;
};

class CountdownPresenter : public TimestampTickPresenter<Testing::TestView> {
 public:
  using TimestampTickPresenter::TimestampTickPresenter;
  using TimestampTickPresenter::isTicking;
  std::vector<int64_t> ticks;

 protected:
  void HandleOnTick(int64_t timestamp) override { ticks.push_back(timestamp); }
};

class TickPresenterTest : public ::testing::Test {
 protected:
  static constexpr int64_t kStart = 1'700'000'000;
  // Declared first because members are built in order: the engine and the ticker must already find
  // the fixed time.
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kStart, Engine::DateTimeKind::Utc)};
  Engine::Testing::EngineHarness engine;
  std::shared_ptr<SceneTicker> ticker = Engine::GameObject::Create("Ticker")->AddComponent<SceneTicker>();
  std::shared_ptr<Core::IServerDateTime> serverClock = Core::ServerDateTime::Instance();
  std::shared_ptr<CountdownPresenter> presenter = std::make_shared<CountdownPresenter>(
      std::make_shared<Core::MessageBus>(), ticker, serverClock);
  std::shared_ptr<Testing::TestView> view = std::make_shared<Testing::TestView>();

  void SetUp() override {
    serverClock->UpdateServerTimeOffset(100);  // the server is 100 s ahead of the device
    // Uses up the current second while nobody listens. Otherwise the ticker, starting from 0,
    // would deliver kStart + 100 in a later frame and add to the tick that enabling makes.
    engine.RunFrames(1);
  }
  void TearDown() override {
    presenter->Unbind();  // the ticker holds its listeners, as the screen's destruction would end it
    serverClock->UpdateServerTimeOffset(0);
  }
  // One more device second, over three frames.
  void NextSecond() {
    clock.AdvanceSeconds(1);
    engine.RunFrames(3);
  }
};

TEST_F(TickPresenterTest, TicksOncePerNewServerSecondWhileBoundAndTicking) {
  presenter->Bind(view);
  presenter->SetTickingEnabled(true);
  EXPECT_EQ(presenter->ticks, std::vector<int64_t>{kStart + 100}) << "at once, with the server's second";
  engine.RunFrames(5);
  EXPECT_EQ(presenter->ticks.size(), 1u) << "the same second ticks nothing";
  NextSecond();
  NextSecond();
  EXPECT_EQ(presenter->ticks, (std::vector<int64_t>{kStart + 100, kStart + 101, kStart + 102}));
}

TEST_F(TickPresenterTest, NotTickingReceivesTicksAndIgnoresThem) {
  presenter->Bind(view);
  NextSecond();
  EXPECT_TRUE(presenter->ticks.empty());
  presenter->SetTickingEnabled(true);
  presenter->SetTickingEnabled(false);
  NextSecond();
  // The single entry comes from enabling; neither passing second adds one, as the flag is off both
  // times.
  EXPECT_EQ(presenter->ticks.size(), 1u) << "switching off calls nothing";
  EXPECT_EQ(ticker->always.size(), 1u) << "still registered, in mode Always";
  EXPECT_TRUE(ticker->mainMenu.empty());
}

TEST_F(TickPresenterTest, NeverAfterUnbindAndAgainAfterANewBind) {
  presenter->Bind(view);
  presenter->SetTickingEnabled(true);
  presenter->Unbind();
  EXPECT_TRUE(ticker->always.empty());
  NextSecond();
  NextSecond();
  EXPECT_EQ(presenter->ticks.size(), 1u);
  EXPECT_TRUE(presenter->isTicking()) << "Unbind leaves the flag";
  presenter->Bind(view);
  NextSecond();
  // Seconds 101 and 102 pass while unbound and are not made up for. Binding again does not tick by
  // itself either, so the next entry is 103.
  EXPECT_EQ(presenter->ticks, (std::vector<int64_t>{kStart + 100, kStart + 103}));
}

TEST_F(TickPresenterTest, TickingEnabledBeforeBind) {
  presenter->SetTickingEnabled(true);
  EXPECT_EQ(presenter->ticks.size(), 1u);
  NextSecond();
  EXPECT_EQ(presenter->ticks.size(), 1u) << "no ticks before Bind";
  presenter->Bind(view);
  NextSecond();
  // Enabling ticks at 100 even without a view, 101 is lost because the presenter is not registered
  // yet, and 102 arrives after Bind.
  EXPECT_EQ(presenter->ticks, (std::vector<int64_t>{kStart + 100, kStart + 102}));
}

}  // namespace
}  // namespace Orvex::Presentation
