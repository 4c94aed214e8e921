#pragma once
// Shows how many items a framework collection view holds: 0 from the moment it wakes, then after
// every reload of `_collectionView` the item count over all shown sections. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/OrvexCollectionView.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class OrvexCollectionViewRowCountComponent : public UI::UIComponent {
 public:
  // Editor data (required).
  Engine::ComponentRef<OrvexCollectionView<TKey, TModel>> _collectionView;

 protected:
  virtual void FormatCount(std::int32_t count) = 0;

  void Awake() override {
    UI::UIComponent::Awake();
    if (auto* view = _collectionView.get()) {
      std::weak_ptr<OrvexCollectionViewRowCountComponent> weak = SharedAs<OrvexCollectionViewRowCountComponent>();
      _listener = view->OnDidReloadData.Add([weak] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleCollectionViewOnReloadData();
      });
    }
    FormatCount(0);
  }

  void OnDestroy() override {
    UI::UIComponent::OnDestroy();
    if (auto* view = _collectionView.get(); view && _listener) view->OnDidReloadData.Remove(_listener);
    _listener = 0;
  }

 private:
  void HandleCollectionViewOnReloadData() {
    if (auto* view = _collectionView.get()) FormatCount(view->GetTotalRowCount());
  }

  Engine::Event<>::Token _listener = 0;
};

}  // namespace Orvex::CollectionView
