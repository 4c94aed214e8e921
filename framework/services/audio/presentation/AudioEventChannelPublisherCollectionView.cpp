/*
 * Plays one clip group whenever an item of a collection view is selected, whichever item it is.
 * Awake subscribes to the view's selection event, creating it if absent, and OnDestroy
 * unsubscribes.
 */
#include "framework/services/audio/presentation/AudioEventChannelPublisherCollectionView.h"

#include "engine/async/WeakGuard.h"
#include "engine/core/GameObject.h"

namespace Orvex::Services {

void AudioEventChannelPublisherCollectionView::Awake() {
  auto* view = _collectionView.get();
  if (!view) return;
  if (!view->onDidSelectItem) view->onDidSelectItem = std::make_shared<Engine::Event<CollectionView::IndexPath>>();
  Engine::WeakGuard guard(this);
  _token = view->onDidSelectItem->Add([guard](CollectionView::IndexPath) {
    auto self = guard.Lock();
    if (!self || !self->_channel) return;
    auto* object = self->GetGameObject();
    // The object's ID as sender gives repeated selections the same key, so the manager restarts
    // the sound instead of layering it.
    self->_channel->RaisePlayEvent(self->_definition, object ? object->GetInstanceID() : self->GetInstanceID());
  });
  // Remembers the event that issued the token, in case the view's event is replaced later.
  _subscribed = view->onDidSelectItem;
}

void AudioEventChannelPublisherCollectionView::OnDestroy() {
  // Only while the collection view (and so its event) still exists.
  if (_collectionView.get() == nullptr) return;
  if (auto event = _subscribed.lock()) event->Remove(_token);
}

}  // namespace Orvex::Services
