/*
 * Closes all bubbles, lets the caller's builder fill the one asked for, and shows it from a
 * coroutine at the end of the frame. That delayed step holds weak references, so it keeps neither
 * the bubble nor its target alive.
 */
#include "framework/ui/tooltips/UITooltipHandler.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/tooltips/UITooltipView.h"

namespace Orvex::UI {

void UITooltipHandler::Constructor(std::shared_ptr<Core::IMessageBus> messageBus) {
  if (messageBus) messageBus->Subscribe(SharedAs<UITooltipHandler>());
}

void UITooltipHandler::Awake() {
  Core::BaseInjectedComponent::Awake();
  CloseAll();
}

void UITooltipHandler::CloseAll() {
  for (const auto& tooltip : _tooltips)
    if (auto* view = tooltip.view.get()) view->Close(false);
}

void UITooltipHandler::ShowTooltip(const std::string& identifier, std::shared_ptr<Engine::RectTransform> target,
                                   const std::function<void(Presentation::ITooltipView&)>& builder) {
  CloseAll();
  // If two entries share an identifier, the first in the list is opened.
  const auto found = std::find_if(_tooltips.begin(), _tooltips.end(),
                                  [&](const UITooltip& tooltip) { return tooltip.identifier == identifier; });
  if (found == _tooltips.end()) return;
  auto* view = found->view.get();
  if (!view) return;
  if (builder) builder(*view);
  std::weak_ptr<UITooltipView> weakView = view->SharedAs<UITooltipView>();
  std::weak_ptr<Engine::RectTransform> weakTarget = target;
  StartCoroutine(Core::Extensions::RunAtEndOfFrame(SharedAs<UITooltipHandler>(), [weakView, weakTarget] {
    auto v = weakView.lock();
    if (!v || v->isNullOrDestroyed()) return;
    // A target that has gone by now becomes null. The bubble is still shown, but UpdatePosition
    // then leaves it where it was.
    v->SetTarget(weakTarget.lock());
    v->Show();
  }));
}

}  // namespace Orvex::UI
