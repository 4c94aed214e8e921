#pragma once
// Shows how many items a status collection view (BaseCollectionView, OrvexCollectionView) holds:
// after every reload of `_collectionView` the subclass's FormatCount gets the item count over all
// shown sections (headers and footers not counted); a data change without a reload is reported
// with the next one. A view whose `kRowCountFromWake` is set (the framework's own view) has 0
// reported from the moment the component wakes, the others nothing before the first reload. Main
// thread only.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::CollectionView {

template <class TView>
class CollectionViewRowCountComponent : public UI::UIComponent {
 public:
  // Editor data (required).
  Engine::ComponentRef<TView> _collectionView;

 protected:
  virtual void FormatCount(std::int32_t count) = 0;

  void Awake() override {
    UI::UIComponent::Awake();
    if (auto* view = _collectionView.get()) {
      std::weak_ptr<CollectionViewRowCountComponent> weak = SharedAs<CollectionViewRowCountComponent>();
      _listener = view->OnDidReloadData.Add([weak] {
        if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleCollectionViewOnReloadData();
      });
    }
    if constexpr (TView::kRowCountFromWake) FormatCount(0);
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
