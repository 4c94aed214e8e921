/*
 * Turns a configured list of overlay definitions into screens, either stacked at once or handed
 * back to the caller. Both public generators first await BuildQueueAsync, which decides what is
 * due, then pass each queue entry to CreateOverlay, which makes and prepares its screen. The queue
 * index does three jobs: it sets the canvas order, the place on the stack and which handler ends
 * the queue. After that, control returns through the finalize handlers, which run DidShow on the
 * definition they captured.
 */
#include "framework/presentation/navigation/OverlayCollection.h"

#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/screens/IOverlay.h"

namespace Orvex::Presentation {

namespace {

// Creates the screen of queue entry `index` as the queue needs it; `onFinalize` is its handler.
std::shared_ptr<UIViewController> CreateOverlay(const std::shared_ptr<OverlayDefinition>& definition, int index,
                                                std::function<void()> onFinalize) {
  // Filled by the callback below. The reference captures and the plain return rely on
  // CreateViewController calling back before it returns; a later callback would write to dead
  // locals.
  std::shared_ptr<UIViewController> created;
  const auto& deeplink = definition->deeplink();
  if (!deeplink) throw Engine::InvalidOperationException("The overlay definition has no deep link.");
  deeplink->CreateViewController(
      [&](std::shared_ptr<UIViewController> screen) {
        // The cast also gives null for a null screen, so both cases end in the exception before
        // `screen` is used.
        auto overlay = std::dynamic_pointer_cast<IOverlay>(screen);
        if (!overlay) throw Engine::InvalidCastException("The overlay's screen is no IOverlay.");
        // `onFinalize` is moved out here, so the callback can serve one call only.
        overlay->AddOnFinalize(MakeFinalizeHandler(std::move(onFinalize)));
        screen->SetContext(definition->parameters);
        if (auto* object = screen->GetGameObject())
          if (auto canvas = object->GetComponent<Engine::Canvas>()) canvas->SetSortingOrder(index);
        // The stack receives a finished screen through Set, without its deep link, so the mode has
        // to be on the screen by then.
        screen->presentationMode = deeplink->presentationMode;
        created = std::move(screen);
      },
      definition->parameters);
  return created;
}

}  // namespace

void OverlayCollection::Deserialize(const Engine::AssetReader& fields) {
  Core::CollectionConfigAssetBase<OverlayDefinition>::Deserialize(fields);
  identifier = fields.GetString("identifier", "");
}

void OverlayCollection::Init() {
  for (const auto& definition : _items)
    if (definition) definition->Init();
}

Engine::Task<std::vector<std::shared_ptr<OverlayDefinition>>> OverlayCollection::BuildQueueAsync() {
  std::vector<std::shared_ptr<OverlayDefinition>> queue;
  // The loop suspends at each co_await, so it walks a copy; a change to `_items` meanwhile cannot
  // shift the indices.
  const auto items = _items;
  // The test reads i before lowering it: three items give 2, 1, 0, and an empty list never enters.
  // With A, B, C listed and A and C due, the queue is C, A.
  for (size_t i = items.size(); i-- > 0;) {
    auto definition = items[i];
    if (!definition) continue;
    bool due = false;
    try {
      auto availability = definition->IsContentAvailable();
      const bool available = co_await availability;
      if (available) {
        definition->parameters->Clear();
        auto answer = definition->ShouldShow();
        due = co_await answer;
      }
    } catch (...) {
      Engine::Console::LogError("Overlay '" + definition->Name() + "' of queue '" + identifier +
                                "' skipped: " + Engine::DescribeException(std::current_exception()));
      due = false;
    }
    if (due) queue.push_back(definition);
  }
  co_return queue;
}

Engine::Task<std::int32_t> OverlayCollection::GenerateAndProcessOverlaysAsync(
    std::shared_ptr<UINavigationController> navigationController, std::function<void()> onGenerated,
    std::function<void()> onQueueCompleted, Engine::CancellationToken cancellationToken) {
  auto building = BuildQueueAsync();
  const auto queue = co_await building;
  // A cancelled run still completes: whoever waits for the queue (the main menu) goes on.
  if (queue.empty() || cancellationToken.IsCancellationRequested()) {
    if (onGenerated) onGenerated();
    if (onQueueCompleted) onQueueCompleted();
    co_return 0;
  }
  auto stack = navigationController->allViewControllers();
  for (size_t i = 0; i < queue.size(); ++i) {
    // The handler runs long after this loop, so it captures the definition by value and keeps it
    // alive.
    auto definition = queue[i];
    // Entry 0 lies beneath the other overlays. For the queue C, A the stack ends in C, A: closing
    // A from the top uncovers C, and finalizing C completes the queue.
    const bool completesQueue = i == 0;
    stack.push_back(CreateOverlay(definition, static_cast<int>(i), [definition, completesQueue, onQueueCompleted] {
      definition->DidShow();
      if (completesQueue && onQueueCompleted) onQueueCompleted();
    }));
  }
  // Reached only when every screen exists, so a CreateOverlay that throws leaves the old stack
  // untouched.
  navigationController->Set(std::move(stack), false);
  if (onGenerated) onGenerated();
  co_return static_cast<std::int32_t>(queue.size());
}

Engine::Task<std::vector<std::shared_ptr<UIViewController>>> OverlayCollection::GenerateOverlaysAsync(
    Engine::CancellationToken cancellationToken) {
  auto building = BuildQueueAsync();
  const auto queue = co_await building;
  std::vector<std::shared_ptr<UIViewController>> screens;
  if (queue.empty() || cancellationToken.IsCancellationRequested()) co_return screens;
  for (size_t i = 0; i < queue.size(); ++i) {
    auto definition = queue[i];
    screens.push_back(CreateOverlay(definition, static_cast<int>(i), [definition] { definition->DidShow(); }));
  }
  co_return screens;
}

}  // namespace Orvex::Presentation
