#include "shell/liveops/popups/LiveOpsViewController.h"

#include <utility>

#include "framework/core/platform/CallbackExtensions.h"

namespace VNT::LiveOps::internal {

namespace {

// One link of a view's dismiss chain: what the chain held before, then the owner's action.
struct DismissLink {
  std::function<void()> before;
  const void* owner = nullptr;
  std::function<void()> dismiss;

  void operator()() const {
    if (before) before();
    if (dismiss) dismiss();
  }
};

}  // namespace

std::function<void()> DismissOnce(std::function<void()> handler) {
  if (!handler) return {};
  return [handler = std::move(handler), done = std::make_shared<bool>(false)] {
    if (*done) return;
    *done = true;
    handler();
  };
}

void AddDismissLink(std::function<void()>& chain, const void* owner, std::function<void()> dismiss) {
  chain = DismissLink{std::move(chain), owner, std::move(dismiss)};
}

void RemoveDismissLink(std::function<void()>& chain, const void* owner) {
  const auto* link = chain.target<DismissLink>();
  if (!link || link->owner != owner) return;
  std::function<void()> before = link->before;
  chain = std::move(before);
}

void DismissOnScreenDestroyed(UI::BaseLiveOpsView& view) {
  if (view.isNullOrDestroyed()) return;
  // Taken off the view, so the view's own destruction, later in this teardown, finds nothing to tell.
  std::function<void()> onDismiss = std::exchange(view.onDismiss, {});
  Orvex::Core::Extensions::SafeInvoke(onDismiss);
}

}  // namespace VNT::LiveOps::internal
