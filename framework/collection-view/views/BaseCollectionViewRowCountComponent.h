#pragma once
// Shows how many items a status collection view holds: after every reload of `_collectionView` the
// subclass's FormatCount gets the item count over all shown sections (headers and footers not
// counted). Nothing is reported before the first reload, and a data change without a reload is
// reported with the next one. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::CollectionView {

template <class TKey, class TModel>
class BaseCollectionViewRowCountComponent : public UI::UIComponent {
 public:
  // Editor data (required).
  Engine::ComponentRef<BaseCollectionView<TKey, TModel>> _collectionView;

 protected:
  virtual void FormatCount(std::int32_t count) = 0;

  void Awake() override {
    UI::UIComponent::Awake();
    auto* view = _collectionView.get();
    if (view == nullptr) return;
    std::weak_ptr<BaseCollectionViewRowCountComponent> weak = SharedAs<BaseCollectionViewRowCountComponent>();
    _listener = view->OnDidReloadData.Add([weak] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->HandleCollectionViewOnReloadData();
    });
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
