// The screen reader and the played session's wait. Run: scripts/bench
//
//   ScreenReaderShow/1000   `show` on a screen of 1,000 visible elements (500 buttons with a
//                           text label each, in a 20-column grid): the tree read and its text
//                           written (goal ≤ 2 ms)
//   BaselineNameWalk/1000   a plain depth-first walk over the same objects appending each name
//   ScriptWaitAfterIdle     `wait` while a 10-frame tween plays: reports "frames after idle", the
//                           frames the wait ran after the frame in which the client became idle
//                           (goal ≤ 1)
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "bench/BenchMain.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextGraphic.h"
#include "engine/ui/reader/ScreenReader.h"
#include "startup/script/ScriptRunner.h"

namespace {

// The grid has to fit the 1000 by 2000 screen set in Build: 20 columns of 50 fill the width
// exactly, and 500 buttons make 25 rows of 20, which is 500 high. Larger cells or more columns
// would push elements off the screen.
constexpr float kCellWidth = 50, kCellHeight = 20;
constexpr int kColumns = 20;

// Members are destroyed in reverse order, so the objects are released before the engine they were
// made in.
struct Screen {
  std::unique_ptr<Engine::Testing::EngineHarness> engine;
  std::shared_ptr<Engine::GameObject> canvas, screen;
};

// Makes a child of `parent` one cell in size. Both anchors and the pivot sit at the same corner,
// so x and y are plain offsets from the parent's corner.
std::shared_ptr<Engine::GameObject> Part(Engine::GameObject& parent, const std::string& name, float x, float y) {
  auto object = Engine::GameObject::Create(name, &parent);
  auto& rect = Engine::RectTransform::GetOrAdd(*object);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetPivot({0, 0});
  rect.SetSizeDelta({kCellWidth, kCellHeight});
  rect.SetAnchoredPosition({x, y});
  return object;
}

// Half of `elements` are buttons and half are their labels, so 1000 gives 500 of each; an odd
// count loses one.
Screen Build(int elements) {
  Screen s;
  s.engine = std::make_unique<Engine::Testing::EngineHarness>();
  // The size is shared by the whole process, which is why each benchmark that calls Build ends
  // with Screen::Reset.
  Engine::Screen::SetSize(1000, 2000);
  s.canvas = Engine::GameObject::Create("Canvas");
  Engine::RectTransform::GetOrAdd(*s.canvas);
  s.canvas->AddComponent<Engine::Canvas>();
  s.screen = Engine::GameObject::Create("Home", s.canvas.get());
  Engine::RectTransform::GetOrAdd(*s.screen);
  for (int i = 0; i < elements / 2; ++i) {
    // Fills row by row: button 47 is in column 7 of row 2, at x = 350, y = 40.
    const float x = static_cast<float>(i % kColumns) * kCellWidth, y = static_cast<float>(i / kColumns) * kCellHeight;
    auto button = Part(*s.screen, "Button", x, y);
    button->AddComponent<Engine::Graphic>();
    button->AddComponent<Engine::Button>();
    // The label is a child of its button, not of the screen, so the screen has one direct child
    // per button. The check in ScreenReaderShow counts on that.
    auto label = Part(*button, "Label", 0, 0);
    label->AddComponent<Engine::TextGraphic>()->SetText("Player " + std::to_string(i));
  }
  s.engine->RunFrames(1);
  return s;
}

void ScreenReaderShow(benchmark::State& state) {
  Screen s = Build(static_cast<int>(state.range(0)));
  const std::vector<Engine::Reader::ScreenRoot> roots = {{.name = "", .root = s.screen}};
  std::size_t length = 0;
  for (auto _ : state) {
    const auto screens = Engine::Reader::Read(roots);
    const std::string text = Engine::Reader::ToText(screens);
    length = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  // Read once more outside the timed loop, to show that the time belongs to a full read: one
  // screen with 500 direct children for 1000 elements. A partial read would otherwise pass as a
  // fast one.
  const auto screens = Engine::Reader::Read(roots);
  if (screens.size() != 1 || screens[0].root.children.size() != static_cast<std::size_t>(state.range(0) / 2))
    state.SkipWithError("the screen did not read whole");
  state.counters["bytes"] = static_cast<double>(length);
  Engine::Screen::Reset();
}
BENCHMARK(ScreenReaderShow)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Adds the parent's name before its children's. From "Home" with 1000 elements it writes 1,001
// lines, the screen's own included.
void Walk(const Engine::GameObject& object, std::string& out) {
  out += object.Name();
  out += '\n';
  for (const auto& child : object.Children()) Walk(*child, out);
}

void BaselineNameWalk(benchmark::State& state) {
  Screen s = Build(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::string out;
    Walk(*s.screen, out);
    benchmark::DoNotOptimize(out.data());
  }
  Engine::Screen::Reset();
}
BENCHMARK(BaselineNameWalk)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Lets the script runner drive the harness. It counts frames and errors for the benchmark to read,
// drops printed text and offers no screens.
class HarnessHost final : public VNT::Script::ScriptHost {
 public:
  explicit HarnessHost(Engine::Testing::EngineHarness& engine) : engine_(engine) {}
  void RunFrame() override {
    engine_.RunFrames(1);
    ++frames;
  }
  // Engine time, not the wall clock, so the runner sees the time of the frames it runs.
  double Now() override { return Engine::Time::unscaledTimeAsDouble(); }
  std::vector<Engine::Reader::ScreenRoot> Screens() override { return {}; }
  void Print(const std::string&) override {}
  void Error(const std::string&) override { ++errors; }
  int frames = 0, errors = 0;

 private:
  Engine::Testing::EngineHarness& engine_;
};

void ScriptWaitAfterIdle(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  HarnessHost host(engine);
  VNT::Script::ScriptRunner runner(host);
  // The largest value over all iterations, so a single late wait is not averaged away.
  int worst = 0;
  for (auto _ : state) {
    float value = 0;
    // Stays -1 unless the tween completes. RunFrame raises the count only after the frame has run,
    // so a completion during the tenth frame reads 9, and a wait that ends with that frame gives
    // 10 - 9 = 1.
    int idleAt = -1;
    Engine::Tweening::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f,
                                static_cast<float>(10 * Engine::Testing::EngineHarness::kFrame))
        .OnComplete([&] { idleAt = host.frames; });
    runner.RunLine("wait");
    worst = std::max(worst, host.frames - idleAt);
    // Without a completion the difference above means nothing, so the run is reported as an error.
    if (idleAt < 0 || host.errors > 0) state.SkipWithError("the wait did not see the tween end");
  }
  state.counters["frames after idle"] = worst;
}
BENCHMARK(ScriptWaitAfterIdle)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({
    {"ScreenReaderShow/1000", "BaselineNameWalk/1000"},
})
