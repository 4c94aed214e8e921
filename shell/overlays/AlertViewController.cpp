/*
 * Turns a route context into a working alert: it reads the entries with checks, runs the builder
 * on the loaded view and ties the view's dismiss event to the navigation stack. The context is
 * untrusted as to shape, so a missing or wrongly typed entry becomes a null builder or false
 * instead of an exception.
 */
#include "shell/overlays/AlertViewController.h"

#include <memory>

#include "startup/overlays/AlertOverlayApplicationStateListener.h"
#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"

namespace VNT::Shell {

using Startup::AlertBuilder;
using Startup::AlertRouteKeys;

namespace {
// A missing context or key, another kind of value, an object of another type, a null pointer and
// an empty function all give null, so ViewDidLoad has a single case to test.
std::shared_ptr<AlertBuilder> BuilderOf(const Orvex::Core::Dictionary* context) {
  if (!context) return nullptr;
  const Orvex::Core::Value* entry = context->Find(AlertRouteKeys::builder);
  if (!entry || entry->Kind() != Orvex::Core::ValueKind::Object) return nullptr;
  try {
    auto builder = entry->As<std::shared_ptr<AlertBuilder>>();
    // The pointer is tested before it is dereferenced; the second test is for a builder that holds
    // no function.
    return builder && *builder ? builder : nullptr;
  } catch (const Engine::InvalidCastException&) {
    return nullptr;
  }
}

bool RespondsToBackButton(const Orvex::Core::Dictionary* context) {
  if (!context) return false;
  const Orvex::Core::Value* entry = context->Find(AlertRouteKeys::shouldRespondToBackButton);
  // The kind is checked before As<bool>, so an entry of another type counts as false.
  return entry && entry->Kind() == Orvex::Core::ValueKind::Bool && entry->As<bool>();
}
}  // namespace

void AlertViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  const Orvex::Core::Dictionary* context = this->context().get();
  // Set before the view is tested, so the back key rule holds even when there is no view.
  respondsToBackButton = RespondsToBackButton(context);
  if (!view) return;
  auto builder = BuilderOf(context);
  if (!builder) {
    Orvex::Core::Log::Error(Orvex::Core::LogChannel::UI, "An alert was opened without a builder; it is closed.", this);
    // Removed without animation. Returning here leaves _dismissToken at 0, so OnDestroy has
    // nothing to take off.
    if (auto stack = navigationController.lock()) stack->Remove(SharedAs<UIViewController>(), false);
    return;
  }
  (*builder)(*view);
  std::weak_ptr<AlertViewController> weak = SharedAs<AlertViewController>();
  _dismissToken = view->onDismiss.Add([weak](std::function<void()> completion) {
    if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->Dismiss(std::move(completion));
  });
}

void AlertViewController::Dismiss(std::function<void()> completion) {
  auto stack = navigationController.lock();
  // With no stack there is nothing to be removed from, but the completion still runs, at once, so
  // a caller waiting for it is not left hanging.
  if (!stack) {
    if (completion) completion();
    return;
  }
  stack->Remove(SharedAs<UIViewController>(), true, std::move(completion));
}

void AlertViewController::OnDestroy() {
  Base::OnDestroy();
  // The base's step comes first, so the view may already be gone and is tested before its event is
  // touched.
  if (view && !view->isNullOrDestroyed() && _dismissToken != 0) view->onDismiss.Remove(_dismissToken);
}

void RegisterAlertViewType() {
  Orvex::Presentation::ViewTypeRegistry::Register<AlertView, DialogView, Orvex::Presentation::IAlertView>();
}

}  // namespace VNT::Shell
