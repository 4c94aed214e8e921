/*
 * Keeps the finalize handlers in a shared list that is never edited in place: Add and Remove build
 * a copy and swap the pointer, while Raise walks the list it took at the start. CompleteContext is
 * the work an overlay's own handler does, waking whoever awaits the completion source in the
 * screen's context.
 */
#include "framework/presentation/screens/OverlayFinalizer.h"

#include <algorithm>

#include "engine/async/TaskCompletionSource.h"
#include "engine/base/Console.h"
#include "engine/base/Exceptions.h"

namespace Orvex::Presentation {

void OverlayFinalizer::Add(FinalizeHandler handler) {
  auto next = _handlers ? std::vector<FinalizeHandler>(*_handlers) : std::vector<FinalizeHandler>();
  next.push_back(std::move(handler));
  _handlers = std::make_shared<const std::vector<FinalizeHandler>>(std::move(next));
}

void OverlayFinalizer::Remove(const FinalizeHandler& handler) {
  if (!_handlers) return;
  auto next = std::vector<FinalizeHandler>(*_handlers);
  // Compares pointers, not the functions inside, and takes the first match: removing A from A, B,
  // A leaves B, A.
  const auto found = std::find(next.begin(), next.end(), handler);
  if (found == next.end()) return;
  next.erase(found);
  _handlers = std::make_shared<const std::vector<FinalizeHandler>>(std::move(next));
}

void OverlayFinalizer::Raise(const Engine::Object* context) const {
  // This reference keeps the list alive if a handler calls Add or Remove during the loop.
  const auto snapshot = _handlers;
  if (!snapshot) return;
  for (const auto& handler : *snapshot) {
    if (!handler || !*handler) continue;
    try {
      (*handler)();
    } catch (...) {
      Engine::Console::LogException(std::current_exception(), context);
    }
  }
}

void OverlayFinalizer::CompleteContext(const std::shared_ptr<Core::Dictionary>& screenContext,
                                       const Engine::Object* context) {
  if (!screenContext) return;
  const Core::Value* entry = screenContext->Find("completion");
  if (!entry || entry->IsNull()) return;
  // The exact type is checked first because As below relies on it.
  if (entry->Kind() != Core::ValueKind::Object ||
      entry->Type() != Engine::TypeOf<Engine::TaskCompletionSource<void>>()) {
    Engine::Console::LogWarning("The overlay's \"completion\" entry is no completion source; it is left alone.",
                                context);
    return;
  }
  entry->As<std::shared_ptr<Engine::TaskCompletionSource<void>>>()->TrySetResult();
}

}  // namespace Orvex::Presentation
