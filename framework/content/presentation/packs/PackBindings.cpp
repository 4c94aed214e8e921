/*
 * Connects a pack view's information button to the message bus. Injection supplies the bus, waking
 * attaches the listener, and a press publishes the request.
 */
#include "framework/content/presentation/packs/PackBindings.h"

#include "engine/ui/RectTransform.h"

namespace Orvex::Content {

void PackBindableView::CollectInjectionMethods(Core::InjectionMethods& methods) {
  BaseEntityReferenceBindableView::CollectInjectionMethods(methods);
  methods.Add(static_cast<void (PackBindableView::*)(std::shared_ptr<Core::IMessageBus>)>(&PackBindableView::Constructor));
}

void PackBindableView::Awake() {
  BaseEntityReferenceBindableView::Awake();
  if (Engine::IsNullOrDestroyed(_informationButton)) return;
  // The listener holds the view weakly, so the button does not keep it alive and a press after its
  // destruction does nothing.
  std::weak_ptr<PackBindableView> weak = SharedAs<PackBindableView>();
  _informationButton->onClick.Add([weak] {
    auto self = weak.lock();
    if (self && !self->IsDestroyed()) self->RequestToolTip();
  });
}

void PackBindableView::RequestToolTip() {
  if (!_messageBus || Engine::IsNullOrDestroyed(_informationButton)) return;
  RequestProbabilityToolTipMessage message;
  // Read at press time, so a view bound again after waking sends its current pack.
  message.pack = model;
  message.targetRectTransform = _informationButton->rectTransform().SharedAs<Engine::RectTransform>();
  _messageBus->Publish(message);
}

}  // namespace Orvex::Content
