// The training centre's result animations: one frame while four visible result cells count their
// focus up (the sequences' steps, the focus and fitness written back into the slot models as the
// presenter does, each visible card rebound), beside binding the same four cards once. The cards
// carry a real fitness text binding. IdleFrame is the same screen's frame with nothing animating. The animations restart (untimed) whenever they have all
// finished, so every timed frame steps four running sequences. Run: scripts/bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/engine/UICollectionViewVerticalLayout.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/services/performance/IRefreshRateManager.h"
#include "game/training/presentation/PlayerTrainingBindings.h"
#include "game/training/presentation/PlayerTrainingCenterScreen.h"
#include "game/training/presentation/PlayerTrainingCenterSequences.h"

namespace {

using namespace VNT::Training;
using State = PlayerTrainingCenterSlotViewModel::State;

// The number of slots is also the pool size of the result cell and the count of completions that
// ends a run.
constexpr int kSlots = 4;

class NoRefreshRate final : public Orvex::Performance::IRefreshRateManager {
 public:
  void SetBoostDuration(float) override {}
  void SetContinuousBoostEnabled(bool) override {}
  bool GetHighRefreshRateEnabled() override { return false; }
  void SetHighRefreshRateEnabled(bool) override {}
  void RefreshMaxRefreshRate() override {}
};

class FixedFitness final : public IPlayerFitnessCalculator {
 public:
  // The fitness does not depend on the timestamp, so the card's text stays the same through the
  // whole count, while DecreaseFitness still moves the timestamp by 600 for each point.
  std::int32_t Calculate(std::int64_t) const override { return 100; }
  bool CalculateIsFit(std::int64_t) const override { return true; }
  std::int64_t DecreaseFitness(std::int64_t timestamp, std::int32_t points) const override { return timestamp + 600 * points; }
};

// Gives the wrapper template a concrete class for user players, which can then be added to an
// object as a component.
class FitnessText final : public Orvex::Presentation::TextBindingWrapper<VNT::Players::UserPlayerViewModel> {};

// The card as its template has it: its bindings are editor data.
class Card final : public VNT::Players::UserPlayerBindableView {
 public:
  using VNT::Players::UserPlayerBindableView::_bindings;
};

std::shared_ptr<Engine::GameObject> Ui(const char* name, Engine::GameObject* parent) {
  auto object = parent ? Engine::GameObject::Create(name, parent) : Engine::GameObject::Create(name);
  Engine::RectTransform::GetOrAdd(*object);
  return object;
}

// Builds the screen but lays nothing out by itself: callers create the engine first and run frames
// on it before they use Cell() or Start(). The event handlers hold this, so a grid must not be
// copied or moved.
struct Grid {
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<PlayerTrainingCenterCollectionView> list;
  std::shared_ptr<PlayerTrainingCenterSlotList> slots;
  std::vector<PlayerTrainingResultViewModelPtr> results;
  int completed = 0;
  std::int64_t steps = 0;

  Grid() {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    // The container outlives each benchmark, so leftovers of the previous grid are cleared, and
    // the three services are in place before the first component is made.
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Core::IServerDateTime>(Orvex::Core::ServerDateTime::Instance());
    container.RegisterSingleton<Orvex::Performance::IRefreshRateManager>(std::make_shared<NoRefreshRate>());
    canvas = Ui("Canvas", nullptr);
    canvas->AddComponent<Engine::Canvas>();
    auto templates = Ui("Templates", canvas.get());
    templates->SetActive(false);
    auto scrollObject = Ui("Scroll", canvas.get());
    // Inactive until the list has its scroll view and its cell template, so that it does not come
    // up half wired.
    scrollObject->SetActive(false);
    auto& viewport = *Engine::RectTransform::Of(scrollObject.get());
    viewport.SetAnchorMin({0, 0});
    viewport.SetAnchorMax({0, 0});
    viewport.SetPivot({0, 1});
    viewport.SetSizeDelta({1000, 4000});
    auto scroll = scrollObject->AddComponent<Orvex::CollectionView::UIScrollView>();
    scroll->inertia = false;
    auto* content = &Engine::RectTransform::GetOrAdd(*Ui("Content", scrollObject.get()));
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0, 1});
    scroll->content = content;
    list = scrollObject->AddComponent<PlayerTrainingCenterCollectionView>();
    list->scrollView = scroll.get();
    list->_initialCellsPerFrameInstantiateLimit = 100;
    // The reload is requested by hand at the end of the constructor, once the handlers and all
    // four slot models exist.
    list->_hasAutomaticReloadDataOnSetDataSource = false;
    list->_desiredAmountOfVisibleCells = kSlots;
    list->_maxAspectRatio = 1.5f;

    auto cellObject = Ui("Result", templates.get());
    auto cell = cellObject->AddComponent<PlayerTrainingCenterResultCollectionViewCell>();
    cell->_playerTrainingBindableView = Ui("Training", cellObject.get())->AddComponent<PlayerTrainingBindableView>().get();
    cell->_playerTrainingSessionBindableView = Ui("Session", cellObject.get())->AddComponent<PlayerTrainingSessionBindableView>().get();
    auto barObject = Ui("Bar", cellObject.get());
    auto bar = barObject->AddComponent<PlayerTrainingStagedProgressBarView>();
    bar->_focusTextView = Ui("Text", barObject.get())->AddComponent<Orvex::UI::UITextView>().get();
    cell->_playerTrainingStagedProgressBarView = bar.get();
    // The fitness text and the cell share this instance, so the animation and the card work by the
    // same rule.
    auto fitness = std::make_shared<FixedFitness>();
    auto cardObject = Ui("Card", cellObject.get());
    auto card = cardObject->AddComponent<Card>();
    auto wrapper = cardObject->AddComponent<FitnessText>();
    wrapper->component = Ui("Fitness", cardObject.get())->AddComponent<Orvex::UI::UITextView>();
    auto binding = std::make_shared<PlayerFitnessValueTextBinding>();
    binding->_calculator = fitness;
    wrapper->binding = binding;
    card->_bindings.push_back(wrapper);
    cell->updateableUserPlayerBindableView = card.get();
    auto cones = std::make_shared<PlayerTrainingConeVisualDefinitionCollection>();
    // No definition with a range is added, only the fallback, so it is the one definition this
    // collection can offer for any focus.
    cones->_fallback = std::make_shared<PlayerTrainingConeVisualDefinition>();
    cell->_playerTrainingConeVisualDefinitionCollection = cones;
    cell->_fitnessCalculator = fitness;
    // Only the result cell is registered, which suffices because each model below is in the Result
    // state.
    list->Register<PlayerTrainingCenterResultCollectionViewCell>(cell, kSlots);
    scrollObject->SetActive(true);
    auto layout = std::make_shared<Orvex::CollectionView::UICollectionViewVerticalLayout>();
    layout->desiredElementsPerRow = 2;
    layout->itemSpacing = 20;
    list->SetLayoutEngine(layout);

    auto sequenceObject = Ui("Sequences", canvas.get());
    sequenceObject->SetActive(false);
    auto sequences = sequenceObject->AddComponent<PlayerTrainingCenterCollectionViewManagedSequenceComponent>();
    sequences->_collectionView = list.get();
    sequenceObject->SetActive(true);
    // The presenter's write of each step into its slot model.
    list->onUpdateFocusGain.Add([this](std::int32_t slot, std::int32_t focus, std::int64_t fitnessEnd) {
      // Slots are numbered from 1, so slot 1 writes to entry 0. The list is read when the event
      // fires, by which time the constructor has filled it.
      auto& player = (*slots)[static_cast<std::size_t>(slot - 1)]->trainingSession->userPlayer;
      player->focus = focus;
      player->fitnessReplenishedTimestamp = fitnessEnd;
      // Counts the callbacks of all cells together: four cells stepping in one frame add 4.
      ++steps;
    });
    // Each finished slot adds one whichever it is, so kSlots means that all have ended, provided
    // Start() has set the count back to 0.
    list->onFocusGainCompleted.Add([this](std::int32_t) { ++completed; });

    slots = std::make_shared<PlayerTrainingCenterSlotList>();
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
      auto model = std::make_shared<PlayerTrainingCenterSlotViewModel>();
      model->slot = slot;
      model->state = State::Result;
      model->trainingSession = std::make_shared<PlayerTrainingSessionViewModel>();
      model->trainingSession->training = std::make_shared<PlayerTrainingViewModel>();
      model->trainingSession->training->cost = 10;
      model->trainingSession->timer = std::make_shared<TimerViewModel>();
      model->trainingSession->userPlayer =
          std::make_shared<VNT::Players::UserPlayerViewModel>(VNT::Players::UserPlayer::Location::Roster, true);
      auto result = std::make_shared<PlayerTrainingResultViewModel>();
      result->focusGain = 60;
      result->visualDefinition = std::make_shared<PlayerTrainingResultVisualDefinition>();
      model->trainingResult = result;
      // The same result object is kept here and in the slot model, so Start() passes on exactly
      // what the cell is bound to.
      results.push_back(result);
      slots->push_back(model);
    }
    list->SetDataSource(slots);
    list->ReloadData(false);
  }
  ~Grid() {
    // The canvas is destroyed while the container is still filled, so components that reach for a
    // service on their way out can still find it.
    Engine::DestroyImmediate(canvas.get());
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // The result can be null while the slot has not been laid out yet, so callers run frames first
  // and check it.
  std::shared_ptr<PlayerTrainingCenterResultCollectionViewCell> Cell(std::int32_t slot) {
    return list->Dequeue<PlayerTrainingCenterResultCollectionViewCell>(PlayerTrainingCenterCollectionView::GetIndexPathForSlot(slot));
  }
  void Start() {
    // Without this reset the old count of four would make ResultFrame restart the animations in
    // each iteration.
    completed = 0;
    for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
      auto& player = (*slots)[static_cast<std::size_t>(slot - 1)]->trainingSession->userPlayer;
      // Back to the starting values before the count begins, as the previous run left its end
      // values in these same models.
      player->focus = 20;
      player->fitnessReplenishedTimestamp = 0;
      list->StartFocusGain(slot, results[static_cast<std::size_t>(slot - 1)], nullptr);
    }
  }
};

void ResultFrame(benchmark::State& state) {
  // The engine is declared before the grid and so is destroyed after it, which lets the grid's
  // destructor take its objects down while the engine still exists.
  Engine::Testing::EngineHarness engine;
  Engine::Application::SetPlaying(true);
  Grid grid;
  engine.RunFrames(30);  // the pools fill and the four cells are laid out
  grid.Start();
  engine.RunFrames(1);
  std::int64_t frames = 0;
  // Clears the steps of the first, untimed frame, so that the counter starts together with the
  // timed loop.
  grid.steps = 0;
  for (auto _ : state) {
    // Checked before the timed frame, so a run that ended in the previous iteration is replaced
    // first. The restart and its first frame are outside the timing.
    if (grid.completed >= kSlots) {
      state.PauseTiming();
      grid.Start();
      engine.RunFrames(1);
      state.ResumeTiming();
    }
    engine.RunFrames(1);
    ++frames;
  }
  // 400 steps over 100 frames read as 4. With no timed frame the value is 0, which avoids dividing
  // by zero.
  state.counters["stepsPerFrame"] = frames ? static_cast<double>(grid.steps) / static_cast<double>(frames) : 0;
}

// The same grid's frame with nothing animating: what an engine frame of this screen costs alone.
void IdleFrame(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  Engine::Application::SetPlaying(true);
  Grid grid;
  // The same warm-up as in ResultFrame but without Start(), so the difference between the two is
  // what the animations add to a frame.
  engine.RunFrames(30);
  for (auto _ : state) engine.RunFrames(1);
}

void BindFourCards(benchmark::State& state) {
  Engine::Testing::EngineHarness engine;
  Engine::Application::SetPlaying(true);
  Grid grid;
  engine.RunFrames(30);
  // The cards are plain pointers: the cells they belong to are kept by the grid, which has to live
  // until the loop is done.
  std::vector<VNT::Players::UserPlayerBindableView*> cards;
  std::vector<VNT::Players::UserPlayerViewModelPtr> players;
  for (std::int32_t slot = 1; slot <= kSlots; ++slot) {
    auto cell = grid.Cell(slot);
    if (!cell) {
      state.SkipWithError("a result cell is not laid out");
      // Leaves before the timed loop, since a missing cell would mean binding fewer than four
      // cards.
      return;
    }
    cards.push_back(cell->updateableUserPlayerBindableView.get());
    players.push_back((*grid.slots)[static_cast<std::size_t>(slot - 1)]->trainingSession->userPlayer);
  }
  // Only Bind is timed here, with no engine frame around it, and the view models stay unchanged
  // from one iteration to the next.
  for (auto _ : state)
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->Bind(players[i]);
}

}  // namespace

BENCHMARK(ResultFrame);
BENCHMARK(BindFourCards);
BENCHMARK(IdleFrame);
BENCHMARK(ResultFrame);
BENCHMARK(BindFourCards);
BENCHMARK(IdleFrame);
// The third value is the goal: at 1.5, a binding time of 20 allows 30 for the animated frame. The
// idle pair has no goal of its own and shows how much of that frame the engine takes alone.
VNT_BENCH_RATIOS({{"ResultFrame", "BindFourCards", 1.5}, {"IdleFrame", "BindFourCards"}})
