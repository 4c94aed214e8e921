#pragma once
// Requests its clip group on its channel (with its scene object's identity number as the sender)
// for every item the player selects in its collection view; subscribed while it lives.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/engine/UICollectionView.h"
#include "framework/services/audio/AudioDefinitions.h"

namespace Orvex::Services {

class AudioEventChannelPublisherCollectionView : public Engine::Component {
 public:
  std::shared_ptr<AudioClipGroupDefinition> _definition;
  std::shared_ptr<AudioEventChannelListener> _channel;
  Engine::ComponentRef<CollectionView::UICollectionView<void, void>> _collectionView;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::weak_ptr<Engine::Event<CollectionView::IndexPath>> _subscribed;
  Engine::Event<>::Token _token = 0;
};

}  // namespace Orvex::Services
