// One scroll frame of the pack choice (the packs module's "PackOpenSelect" template: a row of
// unopened packs, each cell naming its pack) over 10,000 packs beside the same over 100.
// Run: scripts/bench
//
// The screen is made as the registered template makes it, in a 600 × 1000 canvas, and handed its
// packs as its presenter hands them (`DidLoadData`); each frame moves the row 150 units on (back to
// the start past its end) and runs the frame: the visibility pass releases the cells that left and
// binds the ones that came in (the pack's name through its localized text binding).
//   Scroll10000   the frame over 10,000 packs
//   Scroll100     the frame over 100 packs
// Goal: a list screen scrolls 10,000 entries with the frame cost of 100 ("ratio" ≤ about 1);
// "allocs/frame" is reported for both.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "game/packs/presentation/PackOpenSelect.h"
#include "game/packs/presentation/PackOpenSelectScreen.h"
#include "game/packs/presentation/PackScreenTemplates.h"

namespace {

namespace Content = Orvex::Content;

// The screen's presenter: the benchmark hands the packs to the view itself.
class NoPresenter final : public VNT::Packs::IPackOpenSelectPresenter {
 public:
  void Bind(std::shared_ptr<VNT::Packs::IPackOpenSelectView>) override {}
  void Unbind() override {}
  Engine::Task<void> LoadDataAsync(std::vector<Content::UserPackViewModelPtr>) override { return Engine::CompletedTask(); }
  void OpenPack(Content::UserPackViewModelPtr) override {}
};

struct PackChoiceScene {
  explicit PackChoiceScene(int packs) {
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Content::IPackViewModelCollection>(std::make_shared<Content::PackViewModelCollection>());
    container.RegisterSingleton<VNT::Packs::IPackOpenSelectPresenter>(std::make_shared<NoPresenter>());
    canvas = Engine::GameObject::Create("Canvas");
    auto& canvasRect = Engine::RectTransform::GetOrAdd(*canvas);
    canvasRect.SetSizeDelta({600, 1000});
    canvas->AddComponent<Engine::Canvas>();
    screen = VNT::Packs::MakePackOpenSelectTemplate();
    screen->SetParent(canvas.get());
    screen->SetActive(true);
    view = screen->GetComponent<VNT::Packs::PackOpenSelectView>();
    engine.RunFrames(5);  // the cell pools filled

    auto definition = std::make_shared<Content::PackDefinition>();
    definition->localizedName = Engine::LocalizedString("Content", "Pack_DraftPack");
    std::vector<Content::UserPackViewModelPtr> owned;
    owned.reserve(static_cast<std::size_t>(packs));
    for (int i = 0; i < packs; ++i) {
      auto content = std::make_shared<Content::PackViewModel>();
      content->id = 700 + i % 10;
      content->definition = definition;
      auto pack = std::make_shared<Content::UserPackViewModel>();
      pack->id = 9'000 + i;
      pack->content = content;
      owned.push_back(pack);
    }
    view->DidLoadData(std::move(owned));
    engine.RunFrames(5);  // reloaded and laid out
    scroll = view->collectionView->scrollView.get();
    length = static_cast<float>(packs) * view->collectionView->_cellWidth - 600;
  }
  ~PackChoiceScene() {
    Engine::DestroyImmediate(canvas.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
    Engine::Screen::Reset();
  }

  // Moves the row 150 units on (back to the start past its end) and runs one frame.
  void Frame() {
    offset += 150;
    if (offset > length) offset = 0;
    auto* content = scroll->content.get();
    auto position = content->anchoredPosition();
    position.x = -offset;
    content->SetAnchoredPosition(position);
    engine.RunFrames(1);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Engine::GameObject> screen;
  std::shared_ptr<VNT::Packs::PackOpenSelectView> view;
  Orvex::CollectionView::UIScrollView* scroll = nullptr;
  float offset = 0;
  float length = 0;
};

void Scroll(benchmark::State& state, int packs) {
  PackChoiceScene scene(packs);
  for (int i = 0; i < 20; ++i) scene.Frame();  // every pool warm
  VNT::Bench::AllocationTally counted;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(counted);
    scene.Frame();
  }
  counted.Report(state);
}

void Scroll10000(benchmark::State& state) { Scroll(state, 10'000); }
void Scroll100(benchmark::State& state) { Scroll(state, 100); }
BENCHMARK(Scroll10000);
BENCHMARK(Scroll100);

}  // namespace

VNT_BENCH_RATIOS({{"Scroll10000", "Scroll100"}})
