#pragma once
// The sort dropdown above player lists: the framework's sort dropdown plus an icon for the chosen
// entry's direction, and the chosen entry's position kept in a preference so a list opens again
// with the sorting last chosen.
//
//   wake     the dropdown's own wake (entries, initial or persisted entry), then injection
//   start    position = the stored int of `_savedKey`; a stored 0 reads as no value and takes the
//            active entry (GetActiveIndex); the icon, then SetSorting(position), which clamps it
//            and asks the list to sort
//   choose   the dropdown's handling, the icon, then the position (the running index) is stored
// Icon: with `_isSortedByAscending` even positions sort ascending and odd ones descending; without
// it, the reverse. Main thread.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "engine/ui/Sprite.h"
#include "framework/collection-view/controls/SortableDropdownBase.h"
#include "framework/core/container/InjectionUtils.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/UIImageView.h"

namespace VNT::UI {

template <class T, class TCell>
class VNTSortableDropDownView : public Orvex::CollectionView::SortableDropdownBase<T, TCell> {
 public:
  using Base = Orvex::CollectionView::SortableDropdownBase<T, TCell>;
  using typename Base::Cell;

  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
    _playerPrefWrapper = std::move(playerPrefWrapper);
  }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _currentSortingStateImageView;
  std::shared_ptr<Engine::Sprite> _ascendingSpriteIcon;
  std::shared_ptr<Engine::Sprite> _descendingSpriteIcon;
  bool _isSortedByAscending = true;
  std::string _savedKey;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&VNTSortableDropDownView::Constructor);
  }

  void Awake() override {
    Base::Awake();
    Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  }

  void Start() override {
    Base::Start();
    std::int32_t index = _playerPrefWrapper ? _playerPrefWrapper->GetInt(_savedKey) : 0;
    if (index == 0) index = this->GetActiveIndex();
    SetSortingSprite(index);
    this->SetSorting(index);
  }

  void DidSelectItem(Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) override {
    Base::DidSelectItem(cell, indexPath);
    SetSortingSprite(indexPath.index);
    if (_playerPrefWrapper) _playerPrefWrapper->SetInt(_savedKey, indexPath.index);
  }

 private:
  void SetSortingSprite(std::int32_t index) {
    const bool even = index % 2 == 0;
    const bool ascending = _isSortedByAscending ? even : !even;
    if (Orvex::UI::UIImageView* image = _currentSortingStateImageView.get())
      image->SetSprite(ascending ? _ascendingSpriteIcon : _descendingSpriteIcon);
  }

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
};

}  // namespace VNT::UI
