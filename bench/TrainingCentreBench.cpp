// The training centre's result animation beside binding its cards. Run: scripts/bench
//
// A grid of four result slots (two a row) on a 600 × 1000 screen, every cell visible; each result
// card carries the fitness text, the focus rating text and the focus rating fill bindings, and the
// cell its staged focus bar. The four result sequences are the sequence component's own (its step
// writes the focus and fitness as the presenter does, then rebinds the visible card), driven by
// hand so only the animations' work is timed:
//   ResultFrame    one 1/60 s update of the four running result sequences: the count tweens, the
//                  four steps with their writes and card rebinds, the bars (goal: within 1.5 × of
//                  the baseline; "allocs/frame")
//   BindFourCards  the baseline: the four cards bound once with the same view models
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/anim/Tweening.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "game/players/presentation/bindings/PlayerCardBindingWrappers.h"
#include "game/training/presentation/PlayerTrainingBindings.h"
#include "game/training/presentation/PlayerTrainingCenterSequences.h"

namespace {

using namespace VNT::Training;
using State = PlayerTrainingCenterSlotViewModel::State;

// The device clock is fixed at this second and each player's fitness timestamp starts from it, so
// a freshly started card has a fitness of 100 and later timestamps cost points relative to this
// value.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr int kSlots = 4;

// A null parent makes a root object. Either way the object gets a RectTransform, which the anchors
// and sizes set below depend on.
std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// The game's rule with 600 s of rest per point, on a fixed clock.
class Fitness final : public IPlayerFitnessCalculator {
 public:
  std::int32_t Calculate(std::int64_t timestamp) const override {
    // Adding 599 before the division rounds up, so a point is lost as soon as its 600 s begin:
    // kNow + 1 and kNow + 600 both give 99, and kNow + 601 gives 98.
    return timestamp <= kNow ? 100 : 100 - static_cast<std::int32_t>((timestamp - kNow + 599) / 600);
  }
  // The limit is reached 40 points down: kNow + 24,000 still gives 60 and is fit, one second more
  // gives 59 and is not.
  bool CalculateIsFit(std::int64_t timestamp) const override { return Calculate(timestamp) >= 60; }
  // This mirrors Calculate: from kNow, 10 points move the timestamp by 6,000 s, which Calculate
  // turns back into 90. A timestamp before kNow loses fewer points, because the part up to kNow
  // costs nothing.
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t points) const override { return timestamp + 600 * points; }
};

// Registered in the container so that a lookup of the interface finds an instance; it ignores each
// request and reports the high refresh rate as off.
class NoBoost final : public Orvex::Performance::IRefreshRateManager {
 public:
  void SetBoostDuration(float) override {}
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return false; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}
};

struct Scene {
  Scene() {
    Engine::Application::SetPlaying(true);
    Engine::Screen::SetSize(600, 1000);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container is shared by the whole process, so registrations left by an earlier scene are
    // dropped before this one adds its own, and that happens before any component is created.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Performance::IRefreshRateManager>(std::make_shared<NoBoost>());
    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    // Inactive, so the cells built under it serve as templates and are not part of the live
    // screen.
    templates->SetActive(false);
    auto scrollObject = Ui("Scroll", canvas.get());
    // The object stays inactive while its scroll view, templates and layout are wired, and is
    // activated once they are all in place. Activating it earlier would bring the components up
    // with empty fields.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 0});
    viewport.SetSizeDelta({600, 1000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
    // The content spans the viewport's width and hangs from its top edge; with the pivot at the
    // top left, added height extends downwards.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    scroll->content = content;
    list = scrollObject->AddComponent<PlayerTrainingCenterCollectionView>();
    list->scrollView = scroll.get();
    list->_initialCellsPerFrameInstantiateLimit = 100;
    // With the automatic reload off, setting the data source does not fill the grid by itself,
    // hence the explicit ReloadData after SetDataSource.
    list->_hasAutomaticReloadDataOnSetDataSource = false;
    list->_desiredAmountOfVisibleCells = kSlots;
    list->_maxAspectRatio = 1.5f;
    list->Register<PlayerTrainingCenterResultCollectionViewCell>(ResultTemplate(templates.get()), kSlots);
    list->Register<PlayerTrainingCenterAvailableCollectionViewCell>(
        Ui("Available", templates.get())->AddComponent<PlayerTrainingCenterAvailableCollectionViewCell>(), 1);
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->desiredElementsPerRow = 2;
    layout->itemSpacing = 20;
    list->SetLayoutEngine(layout);
    scrollObject->SetActive(true);

    auto sequenceObject = Ui("Sequences", canvas.get());
    sequenceObject->SetActive(false);
    sequences = sequenceObject->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
    sequences->_collectionView = list.get();
    sequenceObject->SetActive(true);
    // What the presenter's ApplyFocusGain writes.
    list->onUpdateFocusGain.Add([this](std::int32_t slot, std::int32_t focus, std::int64_t fitness) {
      // Slots count from 1 and the list from 0, so slot 4 is entry 3. The list is reached through
      // this at call time, which is why the handler can be added before slots is created, and why
      // the scene must stay at one address.
      const auto& player = (*slots)[slot - 1]->trainingSession->userPlayer;
      player->focus = focus;
      player->fitnessReplenishedTimestamp = fitness;
    });

    slots = std::make_shared<PlayerTrainingCenterSlotList>();
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) slots->push_back(Slot(slot));
    list->SetDataSource(slots);
    list->ReloadData(false);
    // Cells() returns visible cells only, so this runs the engine until all four are laid out. The
    // wait is bounded and its outcome is not checked here, so both benchmarks test the count again
    // before timing.
    engine.RunUntil([this] { return Cells().size() == kSlots; }, 600);
    engine.RunFrames(2);
  }
  ~Scene() {
    // The sequences go first, since they write to cells and models that the next lines and the
    // member destructors take away.
    for (auto& sequence : running) sequence.Kill();
    Engine::DestroyImmediate(canvas.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell> ResultTemplate(Engine::GameObject* parent) {
    auto object = Ui("Result", parent);
    auto cell = object->AddComponent<PlayerTrainingCenterResultCollectionViewCell>();
    auto cones = std::make_shared<PlayerTrainingConeVisualDefinitionCollection>();
    for (int stage = 0; stage < 5; ++stage) {
      auto cone = std::make_shared<PlayerTrainingConeVisualDefinition>();
      // The stages cover one unit each without gaps: stage 0 spans 0 to 1 and stage 4 spans 4 to
      // 5.
      cone->displayRange = Engine::Vector2(static_cast<float>(stage), static_cast<float>(stage + 1));
      cone->fillImage = Engine::Sprite::Create({.name = "fill"});
      cones->GetAll().push_back(cone);
    }
    auto barObject = Ui("Bar", object.get());
    auto bar = barObject->AddComponent<PlayerTrainingStagedProgressBarView>();
    bar->playerTrainingConeVisualDefinitionCollection = cones;
    bar->_fillImage = Ui("Fill", barObject.get())->AddComponent<Orvex::UI::UIImageView>().get();
    bar->_focusTextView = Ui("Text", barObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    cell->_playerTrainingStagedProgressBarView = bar.get();
    cell->_playerTrainingConeVisualDefinitionCollection = cones;
    // One calculator serves both the cell's animation and the card's fitness text, so the
    // timestamps written by the count are read back by the same rule.
    auto fitness = std::make_shared<Fitness>();
    cell->_fitnessCalculator = fitness;
    // No delay means the count begins with the first update. At 1/60 s a step, 30 s last 1,800
    // updates, and the restart limit in ResultFrame has to stay below that.
    cell->_focusGainDelay = 0;
    cell->_focusGainDuration = 30;

    auto cardObject = Ui("Card", object.get());
    auto card = cardObject->AddComponent<VNT::Players::UserPlayerBindableView>();
    auto fitnessText = Ui("Fitness", cardObject.get())->AddComponent<VNT::Players::UserPlayerTextBindingWrapper>();
    fitnessText->component = fitnessText->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
    auto fitnessBinding = std::make_shared<PlayerFitnessValueTextBinding>();
    fitnessBinding->_calculator = fitness;
    fitnessText->binding = fitnessBinding;
    auto focusText = Ui("Focus", cardObject.get())->AddComponent<VNT::Players::UserPlayerTextBindingWrapper>();
    focusText->component = focusText->GetGameObject()->AddComponent<Orvex::UI::UITextView>();
    focusText->binding = std::make_shared<PlayerFocusIncreasedRatingTextBinding>();
    auto focusFill = Ui("Rating", cardObject.get())->AddComponent<VNT::Players::UserPlayerSpriteBindingWrapper>();
    focusFill->component = focusFill->GetGameObject()->AddComponent<Orvex::UI::UIImageView>();
    focusFill->binding = std::make_shared<PlayerFocusIncreasedRatingSpriteBinding>();
    // These three bindings are the work that one Bind of the card performs, so adding or removing
    // one changes both benchmarks.
    card->_bindings = {fitnessText, focusText, focusFill};
    cell->updateableUserPlayerBindableView = card.get();
    return cell;
  }

  static PlayerTrainingCenterSlotViewModelPtr Slot(std::int32_t slot) {
    auto model = std::make_shared<PlayerTrainingCenterSlotViewModel>();
    model->slot = slot;
    model->state = State::Result;
    model->trainingSession = std::make_shared<PlayerTrainingSessionViewModel>();
    model->trainingSession->training = std::make_shared<PlayerTrainingViewModel>();
    model->trainingSession->training->cost = 10;
    model->trainingSession->timer = std::make_shared<TimerViewModel>();
    model->trainingSession->userPlayer =
        std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Roster, true);
    model->trainingResult = std::make_shared<PlayerTrainingResultViewModel>();
    model->trainingResult->focusGain = 80;
    return model;
  }

  // Slots that are not visible or yield no cell are left out, so entry i belongs to slot i + 1
  // only when all four are returned. BindFourCards pairs cells with slots by index and relies on
  // its size check for this.
  std::vector<std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell>> Cells() {
    std::vector<std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell>> cells;
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
      const auto indexPath = PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot);
      if (!list->IsIndexPathVisible(indexPath)) continue;
      if (auto cell = list->Dequeue<PlayerTrainingCenterResultCollectionViewCell>(indexPath)) cells.push_back(cell);
    }
    return cells;
  }

  // The four result sequences from focus 10, paused so the bench advances them by hand.
  void Start() {
    // Earlier sequences are killed before the models are reset, so none of them can write to the
    // same players again and running holds just one per slot.
    for (auto& sequence : running) sequence.Kill();
    running.clear();
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
      const auto& model = (*slots)[slot - 1];
      // The previous run left a higher focus and a later timestamp, so both are put back before
      // the new sequence is made.
      model->trainingSession->userPlayer->focus = 10;
      model->trainingSession->userPlayer->fitnessReplenishedTimestamp = kNow;
      running.push_back(sequences->PlayTrainingResultSequence(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot), slot,
                                                              model->trainingResult, nullptr));
      running.back().Pause();
    }
    frames = 0;
  }

  // The harness and the clock are declared first: they exist before the constructor body builds
  // the screen, and they are destroyed last, after the destructor has taken the canvas down.
  Engine::Testing::EngineHarness engine;
  Engine::ScopedDeviceClock clock{Engine::DateTime::FromUnixSeconds(kNow, Engine::DateTimeKind::Utc)};
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<PlayerTrainingCenterCollectionView> list;
  std::shared_ptr<PlayerTrainingCenterCollectionViewManagedSequenceComponent> sequences;
  std::shared_ptr<PlayerTrainingCenterSlotList> slots;
  std::vector<Engine::Sequence> running;
  int frames = 0;
};

void ResultFrame(benchmark::State& state) {
  Scene scene;
  if (scene.Cells().size() != kSlots) {
    state.SkipWithError("the four result cells are not all visible");
    return;
  }
  scene.Start();
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    {
      // The inner braces end the counted step before the restart check, so the allocations made by
      // Start() are not charged to a frame.
      VNT::Bench::CountedStep step(tally);
      for (auto& sequence : scene.running) sequence.ManualUpdate(1.0f / 60.0f);
    }
    // 30 s of counting; started again before the end (outside the timing), so every frame steps.
    if (++scene.frames == 1'700) {
      // 1,700 updates of 1/60 s are about 28.3 s, which leaves some 100 updates of the 30 s count
      // unused.
      state.PauseTiming();
      scene.Start();
      state.ResumeTiming();
    }
  }
  tally.Report(state);
}
BENCHMARK(ResultFrame)->Unit(benchmark::kMicrosecond);

void BindFourCards(benchmark::State& state) {
  Scene scene;
  // The cells are looked up once before the loop, so the timing covers the binding and not the
  // search.
  auto cells = scene.Cells();
  if (cells.size() != kSlots) {
    state.SkipWithError("the four result cells are not all visible");
    return;
  }
  std::int64_t fitness = kNow;
  for (auto _ : state) {
    // A cost of 10 points at 600 s each is 6,000 s, spread over 1,800 updates: about 3.3 s each.
    // At 3 s an iteration the fitness shown changes once in 200 iterations, while the timestamp
    // changes each time.
    fitness += 3;  // as much as a frame of the count moves it
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const auto& player = (*scene.slots)[i]->trainingSession->userPlayer;
      player->fitnessReplenishedTimestamp = fitness;
      cells[i]->updateableUserPlayerBindableView.get()->Bind(player);
    }
  }
}
BENCHMARK(BindFourCards)->Unit(benchmark::kMicrosecond);

}  // namespace

// These are the function names that BENCHMARK registers, so renaming a benchmark means changing it
// here as well.
VNT_BENCH_RATIOS({{"ResultFrame", "BindFourCards"}})
