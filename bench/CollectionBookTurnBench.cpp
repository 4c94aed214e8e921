// The collection book's automatic page turn: one-second turns (60 frames of 1/60 s each, forward
// and back in turn) of a 12-leaf book on an 800 x 500 panel, beside the same 60 frames with the
// book at rest. Reported per frame: time (items are frames) and allocations ("allocs/frame").
// Run: scripts/bench
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/progression/collection-book/presentation/ScrapbookAnimationView.h"

namespace {

using namespace VNT::Progression;

// Each leaf has a front and a back, so the book is made of 24 page objects.
constexpr int kLeaves = 12;
constexpr int kFrames = 60;
constexpr double kFrame = 1.0 / kFrames;

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent, float w, float h) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object).SetSizeDelta(Engine::Vector2(w, h));
  return object;
}

// The assembled scene for one benchmark run. It has to be created after the harness, so that it is
// destroyed while the harness still exists. The view gets its components as bare pointers, and
// keep holds shared references to the images and canvas groups for as long as the book lives.
struct Book {
  std::shared_ptr<Engine::GameObject> root;
  std::shared_ptr<ScrapbookAnimationView> view;
  std::shared_ptr<ScrapbookAnimationPageFlipper> flipper;
  std::vector<std::shared_ptr<Engine::Component>> keep;

  Book() {
    root = Ui("Book", nullptr, 2000, 2000);
    // Inactive while it is put together; it is switched on only after the papers and the flipper's
    // book are set.
    root->SetActive(false);
    auto panel = Ui("Panel", root.get(), 800, 500);
    auto left = Ui("LeftPose", root.get(), 400, 500);
    auto right = Ui("RightPose", root.get(), 400, 500);
    view = Ui("Curl", root.get(), 100, 100)->AddComponent<ScrapbookAnimationView>();
    view->_bookPanel = Engine::RectTransform::Of(panel.get());
    view->leftPageTransform = Engine::RectTransform::Of(left.get());
    view->rightPageTransform = Engine::RectTransform::Of(right.get());
    auto clip = Ui("Clip", root.get(), 100, 100)->AddComponent<Engine::Image>();
    keep.push_back(clip);
    view->clippingPlane = clip.get();
    view->interactable = false;
    for (int i = 0; i < kLeaves; ++i) {
      Paper paper;
      // Runs twice for each leaf, first for the front and then for the back. Each side gets its
      // own page with a canvas group and an image, and the conditional assignments below pick the
      // matching fields of the paper.
      for (bool front : {true, false}) {
        auto page = Ui("Page", panel.get(), 400, 500);
        auto canvas = page->AddComponent<Engine::CanvasGroup>();
        auto image = page->AddComponent<Engine::Image>();
        keep.push_back(canvas);
        keep.push_back(image);
        (front ? paper.Front : paper.Back) = Engine::RectTransform::Of(page.get());
        (front ? paper.FrontCanvas : paper.BackCanvas) = canvas.get();
        (front ? paper.FrontImage : paper.BackImage) = image.get();
      }
      view->papers.push_back(paper);
    }
    flipper = Ui("Flipper", root.get(), 100, 100)->AddComponent<ScrapbookAnimationPageFlipper>();
    flipper->book = view.get();
    root->SetActive(true);
  }
  ~Book() {
    // The extra references are dropped first, so keep no longer holds any component when the root
    // is destroyed.
    keep.clear();
    Engine::DestroyImmediate(root.get());
  }
};

void BookAutomaticTurn(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  Book book;
  // Two frames run before the measuring starts, so the work of a newly activated book stays out of
  // both the time and the allocation tally.
  engine.RunFrames(2, kFrame);
  VNT::Bench::AllocationTally tally;
  bool forward = true;
  for (auto _ : state) {
    // Lives for one pass of the loop, so a step spans the whole turn: asking for it and all 60
    // frames.
    VNT::Bench::CountedStep step(tally);
    // Sets the starting leaf anew for each turn: 1 before a forward turn and 2 before a backward
    // one. The same leaf goes over and back, and the book never runs out of leaves however many
    // iterations there are.
    book.view->SetCurrentPaper(forward ? 1 : 2);
    // The turn ends in its 60th frame: its time is the second less the frame it was asked in.
    book.flipper->FlipPage(1.0f + static_cast<float>(kFrame), forward ? FlipMode::RightToLeft : FlipMode::LeftToRight, {});
    engine.RunFrames(kFrames, kFrame);
    forward = !forward;
  }
  // A step so far is a whole turn. Multiplying by 60 before the report turns the figure into
  // allocations per frame: 10 turns count as 600 steps.
  tally.steps *= kFrames;
  tally.Report(state);
  state.SetItemsProcessed(state.iterations() * kFrames);
}

// The same book, warm-up and 60 frames as the turning benchmark but with no turn requested, so the
// difference between the two is the cost of the turn.
void BookAtRest(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  Book book;
  engine.RunFrames(2, kFrame);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    engine.RunFrames(kFrames, kFrame);
  }
  // Scaled as in the turning benchmark, so that both report per frame.
  tally.steps *= kFrames;
  tally.Report(state);
  state.SetItemsProcessed(state.iterations() * kFrames);
}

BENCHMARK(BookAutomaticTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BookAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"BookAutomaticTurn", "BookAtRest"}})
