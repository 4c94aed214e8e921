// The team's heaviest list screen, the training player select ("PlayerTrainingPlayerSelect": the
// roster's named cards three a row in sections by position), made from its template.
// Run: scripts/bench
//
//   PushPop          the screen opened on the navigation stack from its template, unanimated, with
//                    a roster of 53 cards in 14 positions loaded by its presenter and the frames
//                    until its cells are laid out; then removed, with the frames until it is gone
//                    ("allocs/cycle")
//   ScrollFrame/N    one frame of the same screen holding N cards, its list scrolled by one row:
//                    the cost must not grow with N (10,000 against 100)
//   ScrollFrameOneSection/N  the same with all N cards at one position and names of one length:
//                    every row in view is a full row of three cards at both sizes. Over 14
//                    positions 100 cards make sections of a header and rows of 3, 3 and 1 cards
//                    (two cards a row on average), 10,000 cards full rows only, and their names are
//                    longer, so ScrollFrame/10000 binds half as many cards again a row, each with
//                    more text, as ScrollFrame/100; here only the number of cards differs.
// Goals: PushPop within 2 ms and 2,000 allocations; ScrollFrame/10000 within 1.5 × ScrollFrame/100
// ("ratio"); ScrollFrameOneSection/10000 the frame cost of ScrollFrameOneSection/100.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/CountingAllocator.h"
#include "engine/content/AssetRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/core/bus/MessageBus.h"
#include "framework/core/container/DependencyContainer.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/presentation/navigation/ContentRestrictionHandler.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "game/players/presentation/PlayerViewModel.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelect.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectScreen.h"
#include "game/training/playerselect/presentation/PlayerTrainingPlayerSelectTemplate.h"
#include "game/training/presentation/PlayerTrainingSelectTemplates.h"
#include "game/ui/templates/ScreenLinks.h"
#include "game/ui/templates/TemplateParts.h"

namespace {

using namespace VNT;
using Position = Players::Player::Position;

// The roster's positions and counts (53 cards).
constexpr std::pair<Position, int> kRoster[] = {
    {Position::QB, 3}, {Position::RB, 4}, {Position::WR, 6}, {Position::TE, 3}, {Position::C, 2}, {Position::OT, 4}, {Position::OG, 4},
    {Position::DT, 5}, {Position::DE, 3}, {Position::LB, 6}, {Position::CB, 5}, {Position::S, 4}, {Position::K, 2},  {Position::P, 2}};

// `widthOfNames`: the names' digits padded to that many, so names are as long at every size.
Players::UserPlayerViewModelPtr Card(std::int64_t id, Position position, std::size_t widthOfNames = 0) {
  auto content = std::make_shared<Players::PlayerViewModel>();
  content->id = 1000 + id;
  content->position = position;
  std::string digits = std::to_string(id);
  if (digits.size() < widthOfNames) digits.insert(0, widthOfNames - digits.size(), '0');
  content->fullName = "Player " + digits;
  auto owned = std::make_shared<Players::UserPlayerViewModel>(Players::UserPlayer::Location::Roster, true);
  owned->id = id;
  owned->content = std::move(content);
  return owned;
}

// The roster, or `total` cards spread over the positions (or all at the first one).
Training::PlayerTrainingPlayerRows Rows(int total, bool oneSection) {
  Training::PlayerTrainingPlayerRows rows;
  std::int64_t id = 1;
  if (oneSection) {
    std::vector<Training::PlayerTrainingPlayerRow> list;
    for (int i = 0; i < total; ++i) list.emplace_back(Card(id++, Position::WR, 5), i < 2, i);
    rows.emplace_back(Position::WR, std::move(list));
    return rows;
  }
  const int perPosition = total / 14;
  for (const auto& [position, count] : kRoster) {
    std::vector<Training::PlayerTrainingPlayerRow> list;
    const int cards = total == 53 ? count : perPosition;
    for (int i = 0; i < cards; ++i) list.emplace_back(Card(id++, position), i < 2, i);
    rows.emplace_back(position, std::move(list));
  }
  return rows;
}

// Hands the prepared rows to the screen when it loads.
class Presenter final : public Training::IPlayerTrainingPlayerSelectPresenter {
 public:
  void Bind(std::shared_ptr<Training::IPlayerTrainingPlayerSelectListView> view) override { _view = std::move(view); }
  void Unbind() override { _view.reset(); }
  Engine::Task<void> LoadDataAsync(std::int64_t, Players::PlayerPreFilter, Players::PlayerFilterViewModelPtr) override {
    if (_view) _view->DidLoadData(rows);
    return Engine::CompletedTask();
  }
  void OpenTrainingSelect(std::shared_ptr<Orvex::Core::Dictionary>) override {}
  Training::PlayerTrainingPlayerRows rows;

 private:
  std::shared_ptr<Training::IPlayerTrainingPlayerSelectListView> _view;
};

int ActiveCells(const Engine::RectTransform& content) {
  int cells = 0;
  for (const auto& child : content.GetGameObject()->Children()) cells += child->ActiveInHierarchy() ? 1 : 0;
  return cells;
}

struct Scene {
  explicit Scene(int cards, bool oneSection = false) {
    Engine::Screen::SetSize(1080, 1920);
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.ClearAll();
    container.RegisterSingleton<Orvex::Core::IMessageBus>(std::make_shared<Orvex::Core::MessageBus>());
    container.RegisterSingleton<Orvex::Presentation::IContentRestrictionHandler>(
        std::make_shared<Orvex::Presentation::ContentRestrictionHandler>());
    container.Register<Orvex::Core::IPlayerPrefWrapper, Orvex::Core::PlayerPrefWrapper>();
    container.RegisterSingleton<Players::IPlayerViewModelCollection>(std::make_shared<Players::PlayerViewModelCollection>());
    presenter->rows = Rows(cards, oneSection);
    container.RegisterSingleton<Training::IPlayerTrainingPlayerSelectPresenter>(presenter);
    Training::RegisterPlayerSelectScreen();
    link = UI::Templates::MakeLink(Training::kPlayerSelectTemplate, "vnt://playertrainingplayerselect",
                                   Engine::TypeOf<Training::PlayerTrainingPlayerSelectView>());
    canvas = Engine::GameObject::Create("Canvas");
    Engine::RectTransform::GetOrAdd(*canvas);
    canvas->AddComponent<Engine::Canvas>();
    auto navigationObject = Engine::GameObject::Create("Navigation", canvas.get());
    navigationObject->SetActive(false);
    auto view = Engine::RectTransform::GetOrAdd(*Engine::GameObject::Create("View", navigationObject.get())).SharedAs<Engine::RectTransform>();
    // The stack fills the screen, as the main window's does.
    UI::Templates::Stretch(Engine::RectTransform::GetOrAdd(*navigationObject));
    UI::Templates::Stretch(*view);
    navigation = navigationObject->AddComponent<Orvex::Presentation::UINavigationController>();
    navigation->SetTemplate(view, nullptr, {}, true);
    navigationObject->SetActive(true);
    engine.RunFrames(1);
  }
  ~Scene() {
    Engine::DestroyImmediate(canvas.get());
    UI::Templates::ClearMainLinks();
    Engine::AssetRegistry::Clear();
    Orvex::Core::DependencyContainer::Instance().ClearAll();
  }

  // Opens the screen and runs the frames until its list holds cells.
  Training::PlayerTrainingPlayerSelectView* Push() {
    navigation->Open(link, std::make_shared<Orvex::Core::Dictionary>(), false, {}, false);
    Training::PlayerTrainingPlayerSelectView* shown = nullptr;
    engine.RunUntil(
        [&] {
          auto top = navigation->topViewController();
          auto view = top ? top->GetGameObject()->GetComponent<Training::PlayerTrainingPlayerSelectView>() : nullptr;
          shown = view && view->collectionView() && view->collectionView()->activeData() ? view.get() : nullptr;
          return shown != nullptr;
        },
        100);
    if (!shown) return nullptr;
    // Laid out: the cells in view placed (the pools fill over the first frames), no more coming.
    auto* content = shown->collectionView()->scrollView->content.get();
    for (int frame = 0, before = -1; frame < 100; ++frame) {
      const int now = ActiveCells(*content);
      if (now > 1 && now == before) break;
      before = now;
      engine.RunFrames(1);
    }
    return shown;
  }
  void Pop() {
    if (auto top = navigation->topViewController()) navigation->Remove(top, false);
    engine.RunUntil([&] { return navigation->allViewControllers().empty(); }, 100);
  }

  Engine::Testing::EngineHarness engine;
  std::shared_ptr<Presenter> presenter = std::make_shared<Presenter>();
  std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> link;
  std::shared_ptr<Engine::GameObject> canvas;
  std::shared_ptr<Orvex::Presentation::UINavigationController> navigation;
};

void PushPop(benchmark::State& state) {
  Scene scene(53);
  VNT::Bench::AllocationTally tally;
  for (auto _ : state) {
    VNT::Bench::CountedStep step(tally);
    if (!scene.Push()) state.SkipWithError("the screen did not load");
    scene.Pop();
  }
  tally.Report(state, "allocs/cycle");
}

void Scroll(benchmark::State& state, bool oneSection) {
  Scene scene(static_cast<int>(state.range(0)), oneSection);
  auto* view = scene.Push();
  auto* scroll = view ? view->collectionView()->scrollView.get() : nullptr;
  if (!scroll || !scroll->content.get()) {
    state.SkipWithError("the screen did not load");
    return;
  }
  auto* content = scroll->content.get();
  float step = 1;
  for (auto _ : state) {
    // One row down, back up at the end of the content.
    Engine::Vector2 at = content->anchoredPosition();
    at.y += 96 * step;
    if (at.y > content->rect().height - 1920 || at.y < 0) step = -step;
    content->SetAnchoredPosition(at);
    scene.engine.RunFrames(1);
  }
}

void ScrollFrame(benchmark::State& state) { Scroll(state, false); }
void ScrollFrameOneSection(benchmark::State& state) { Scroll(state, true); }

BENCHMARK(PushPop)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollFrame)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScrollFrameOneSection)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

}  // namespace

VNT_BENCH_RATIOS({{"ScrollFrame/10000", "ScrollFrame/100"}, {"ScrollFrameOneSection/10000", "ScrollFrameOneSection/100"}})
