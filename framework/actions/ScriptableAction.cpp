/*
 * Runs the handlers of actions that yield no value. HandleOutput calls them directly through
 * HandleNow while they complete at once, and a coroutine takes over from the first step that
 * waits.
 */
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Actions::internal {

std::optional<Task<void>> HandleNow(const HandlerList<void>& handlers, size_t& next) {
  while (next < handlers.size()) {
    Task<void> step = CallStep<void>([&] { return handlers[next]->HandleAsync(); });
    // Advances before the check so that no handler is called twice: if the second of three waits,
    // next is already 2 and AwaitHandlers goes on with the third.
    ++next;
    if (!step.IsCompletedSuccessfully()) return step;
  }
  return std::nullopt;
}

namespace {
// Holds the list by pointer, so the action owning it must outlive the returned Task.
Task<void> AwaitHandlers(const HandlerList<void>* handlers, size_t next, Task<void> waiting) {
  co_await waiting;
  for (size_t i = next; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync();
}

Task<void> AwaitWork(const HandlerList<void>* handlers, Task<void> work) {
  co_await work;
  for (size_t i = 0; i < handlers->size(); ++i) co_await (*handlers)[i]->HandleAsync();
}
}  // namespace

Task<void> HandleOutput(const HandlerList<void>* handlers, Task<void> work) {
  if (!work.IsCompleted()) return AwaitWork(handlers, std::move(work));
  if (!work.IsCompletedSuccessfully() || handlers->empty()) return work;
  size_t next = 0;
  std::optional<Task<void>> stop = HandleNow(*handlers, next);
  if (!stop) return work;
  if (stop->IsCompleted()) return std::move(*stop);  // its failure, unchanged
  return AwaitHandlers(handlers, next, std::move(*stop));
}

}  // namespace Orvex::Actions::internal
