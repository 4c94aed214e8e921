#pragma once
// The bases of the tactics views.
//
//   TacticsFormationView        one formation slot of an editor: tapped, it raises onSelectFormation
//                               with its slot index; Bind shows a formation (or the empty state with
//                               its badge), Appear plays its appear animation afresh
//   BaseTacticsView<VM>         an editor's row of slots. On wake each slot gets its index and its
//                               taps are raised as onFormationPressed(slot). DidLoadData binds slot
//                               i to the first formation with slot index i (none without one); a
//                               formation that became used since the previous load plays its slot's
//                               appear animation, none on the first load
//   TacticsPresetSelectCollectionView<VM>  the preset list: entries (is active, preset or none);
//                               a tap on the active row does nothing, on a preset selects it, on an
//                               empty row asks to create one; SetLoadingEnabled reloads all rows
//   BaseTacticsPresetSelectCollectionViewCell<VM>  a preset row: select off for the active preset,
//                               busy buttons while loading, the active mark at once, and the task
//                               badge (amount 1) while fewer than four formations are used
// Main thread.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/views/BaseCollectionView.h"
#include "framework/collection-view/views/BaseCollectionViewCell.h"
#include "framework/presentation/notifications/TaskNotificationIndicatorView.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/bindings/TacticsBindings.h"
#include "game/playbook/presentation/formations/FormationViews.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Playbook {

class TacticsFormationView : public Orvex::UI::UIComponent {
 public:
  Engine::Event<std::int32_t> onSelectFormation;

  void SetIndex(std::int32_t index) { _index = index; }
  std::int32_t index() const noexcept { return _index; }
  // The tap on the slot.
  void Select() { onSelectFormation.Raise(_index); }
  // The formation's values, the filled or the empty state at once, its small drawing (not
  // animated); the badge only on an empty slot.
  virtual void Bind(FormationViewModelPtr formation);
  // Kills and completes a running appear animation, then plays a new one.
  virtual void Appear();
  const FormationViewModelPtr& formation() const noexcept { return _formation; }
  const Engine::Sequence& appearSequence() const noexcept { return _appearSequence; }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<FormationSmallSpotView> _formationSmallSpotView;
  Engine::ComponentRef<FormationBindableView> _bindableView;
  Engine::ComponentRef<Engine::CanvasGroup> _activeCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _emptyCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIButton> _selectFormationButton;
  Engine::ComponentRef<Orvex::UI::TaskNotificationIndicatorView> _taskNotificationIndicatorView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimation;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::int32_t _index = 0;
  FormationViewModelPtr _formation;
  Engine::Sequence _appearSequence;
  Engine::Event<>::Token _selectToken = 0;
};

template <class TViewModel>
class ITacticsView : public virtual Orvex::Presentation::IView {
 public:
  virtual Engine::Event<std::int32_t>::Token AddOnFormationPressed(std::function<void(std::int32_t)> handler) = 0;
  virtual void RemoveOnFormationPressed(Engine::Event<std::int32_t>::Token token) = 0;
  virtual void DidLoadData(std::shared_ptr<TViewModel> tacticsViewModel) = 0;
};

template <class TViewModel>
class BaseTacticsView : public Orvex::Presentation::BaseViewControllerView, public virtual ITacticsView<TViewModel> {
 public:
  Engine::Event<std::int32_t>::Token AddOnFormationPressed(std::function<void(std::int32_t)> handler) override {
    return onFormationPressed.Add(std::move(handler));
  }
  void RemoveOnFormationPressed(Engine::Event<std::int32_t>::Token token) override { onFormationPressed.Remove(token); }

  void DidLoadData(std::shared_ptr<TViewModel> vm) override {
    tactics = vm;
    std::map<std::int32_t, FormationViewModelPtr> newlyUsed;
    std::vector<std::int32_t> used;
    if (vm)
      for (const auto& formation : vm->formations) {
        if (!formation || !formation->isUsed()) continue;
        used.push_back(formation->id);
        if (_usedFormationIds && std::find(_usedFormationIds->begin(), _usedFormationIds->end(), formation->id) == _usedFormationIds->end())
          newlyUsed.emplace(formation->slotIndex, formation);
      }
    _usedFormationIds = std::move(used);
    for (std::size_t i = 0; i < _formationViews.size(); ++i) {
      auto* view = _formationViews[i].get();
      if (!view) continue;
      const auto slot = static_cast<std::int32_t>(i);
      if (newlyUsed.contains(slot)) view->Appear();
      FormationViewModelPtr bound;
      if (vm)
        for (const auto& formation : vm->formations)
          if (formation && formation->slotIndex == slot) {
            bound = formation;
            break;
          }
      view->Bind(std::move(bound));
    }
  }

  Engine::Event<std::int32_t> onFormationPressed;
  std::shared_ptr<TViewModel> tactics;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<TacticsFormationView>> _formationViews;

 protected:
  void Awake() override {
    BaseViewControllerView::Awake();
    _tokens.clear();
    for (std::size_t i = 0; i < _formationViews.size(); ++i) {
      auto* view = _formationViews[i].get();
      if (!view) {
        _tokens.push_back(0);
        continue;
      }
      _tokens.push_back(view->onSelectFormation.Add([this](std::int32_t index) { onFormationPressed.Raise(index); }));
      view->SetIndex(static_cast<std::int32_t>(i));
    }
  }
  void OnDestroy() override {
    for (std::size_t i = 0; i < _formationViews.size() && i < _tokens.size(); ++i)
      if (auto* view = _formationViews[i].get(); view && _tokens[i]) view->onSelectFormation.Remove(_tokens[i]);
    _tokens.clear();
    BaseViewControllerView::OnDestroy();
  }

  std::optional<std::vector<std::int32_t>> _usedFormationIds;  // none before the first load

 private:
  std::vector<Engine::Event<std::int32_t>::Token> _tokens;
};

template <class TViewModel>
using TacticsPresetEntry = std::pair<bool, std::shared_ptr<TViewModel>>;

template <class TViewModel>
class BaseTacticsPresetSelectCollectionViewCell : public Orvex::CollectionView::BaseCollectionViewCell<TacticsPresetEntry<TViewModel>> {
  using Base = Orvex::CollectionView::BaseCollectionViewCell<TacticsPresetEntry<TViewModel>>;

 public:
  using Callback = std::function<void(std::shared_ptr<TViewModel>)>;
  using Base::Configure;

  virtual void Configure(TacticsPresetEntry<TViewModel> entry, Orvex::CollectionView::IndexPath indexPath, bool isLoading,
                         bool shouldAnimate) {
    Base::Configure(entry, indexPath, shouldAnimate);
    _entry = entry;
    const bool isActive = entry.first;
    if (auto* select = _selectButton.get()) select->SetInteractable(!isActive);
    for (auto* button : {_selectButton.get(), _renameButton.get(), _editButton.get()})
      if (button) button->ToggleIndicator(isLoading);
    if (auto* indicator = _activeIndicator.get()) indicator->SetAlpha(isActive ? 1.0f : 0.0f);
    const std::size_t used = entry.second ? entry.second->UsedFormationCount() : 0;
    if (auto* badge = _taskIndicator.get()) {
      const bool missing = used < static_cast<std::size_t>(VNTPlaybookConstants::requiredFormations);
      if (auto* object = badge->GetGameObject()) object->SetActive(missing);
      badge->SetAmount(missing ? 1 : 0);
    }
  }

  Callback onEditPreset;
  Callback onSelectPreset;
  Callback onRenamePreset;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> _selectButton;
  Engine::ComponentRef<UI::BaseButton> _renameButton;
  Engine::ComponentRef<UI::BaseButton> _editButton;
  Engine::ComponentRef<Engine::CanvasGroup> _activeIndicator;
  Engine::ComponentRef<Orvex::UI::TaskNotificationIndicatorView> _taskIndicator;

 protected:
  void Awake() override {
    Base::Awake();
    Hook(_selectButton.get(), &BaseTacticsPresetSelectCollectionViewCell::onSelectPreset);
    Hook(_renameButton.get(), &BaseTacticsPresetSelectCollectionViewCell::onRenamePreset);
    Hook(_editButton.get(), &BaseTacticsPresetSelectCollectionViewCell::onEditPreset);
  }

 private:
  void Hook(UI::BaseButton* button, Callback BaseTacticsPresetSelectCollectionViewCell::*callback) {
    if (!button) return;
    button->onClick.Add([this, callback] {
      if (const auto& raise = this->*callback) raise(_entry.second);
    });
  }

  TacticsPresetEntry<TViewModel> _entry{};
};

// The row of an empty preset slot: its one button asks to create a preset.
template <class TViewModel>
class CreateTacticsPresetCell : public Orvex::CollectionView::BaseCollectionViewCell<TacticsPresetEntry<TViewModel>> {
  using Base = Orvex::CollectionView::BaseCollectionViewCell<TacticsPresetEntry<TViewModel>>;

 public:
  using Base::Configure;
  void Configure(std::function<void()> onCreate) { _onCreate = std::move(onCreate); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIButton> createPresetButton;

 protected:
  void Awake() override {
    Base::Awake();
    if (auto* button = createPresetButton.get())
      button->onClick.Add([this] {
        if (_onCreate) _onCreate();
      });
  }

  std::function<void()> _onCreate;
};

template <class TViewModel>
class TacticsPresetSelectCollectionView
    : public Orvex::CollectionView::BaseCollectionView<std::int32_t, TacticsPresetEntry<TViewModel>> {
 public:
  using Base = Orvex::CollectionView::BaseCollectionView<std::int32_t, TacticsPresetEntry<TViewModel>>;
  using Callback = std::function<void(std::shared_ptr<TViewModel>)>;

  void SetLoadingEnabled(bool isEnabled) {
    _isLoading = isEnabled;
    this->ReloadData(false, Orvex::CollectionView::IndexPath::empty, Orvex::CollectionView::UICollectionViewScrollPosition::Top);
  }
  bool isLoading() const noexcept { return _isLoading; }

  // The tap handling, as the framework runs it on a click.
  void HandleSelection(typename Base::Cell& cell, const Orvex::CollectionView::IndexPath& indexPath) { DidSelectItem(cell, indexPath); }

  // ---- Editor data ----------------------------------------------------------------------------
  float _cellWidth = 0;

  Callback onSelectPreset;
  Callback onEditPreset;
  Callback onRenamePreset;
  std::function<void()> onCreatePreset;

 protected:
  Engine::Vector2 SizeForItemAtIndexPath(const Orvex::CollectionView::IndexPath&) override {
    const auto* content = this->contentTransform.get();
    const float height = this->_layout && content ? this->_layout->GetDesiredInsetSize(*content) : 0.0f;
    return {_cellWidth, height};
  }

  // Replaces the base's selection handling.
  void DidSelectItem(typename Base::Cell&, const Orvex::CollectionView::IndexPath& indexPath) override {
    const auto entry = this->GetValue(indexPath);
    if (entry.first) return;
    if (entry.second) {
      if (onSelectPreset) onSelectPreset(entry.second);
    } else if (onCreatePreset) {
      onCreatePreset();
    }
  }

  // For the concrete views' cells: a preset row configured with the list's state and callbacks, or
  // the create row.
  void ConfigurePresetCell(BaseTacticsPresetSelectCollectionViewCell<TViewModel>& cell, const Orvex::CollectionView::IndexPath& indexPath) {
    cell.Configure(this->GetValue(indexPath), indexPath, _isLoading, this->_shouldAnimateAppearingCells());
    cell.onSelectPreset = onSelectPreset;
    cell.onEditPreset = onEditPreset;
    cell.onRenamePreset = onRenamePreset;
  }
  void ConfigureCreateCell(CreateTacticsPresetCell<TViewModel>& cell, const Orvex::CollectionView::IndexPath& indexPath) {
    cell.Configure(this->GetValue(indexPath), indexPath, this->_shouldAnimateAppearingCells());
    cell.Configure(onCreatePreset);
  }

  bool _isLoading = false;
};

}  // namespace VNT::Playbook

namespace VNT::Playbook {
extern template class BaseTacticsView<OffenseTacticsViewModel>;
extern template class BaseTacticsView<DefenseTacticsViewModel>;
extern template class BaseTacticsPresetSelectCollectionViewCell<OffenseTacticsViewModel>;
extern template class BaseTacticsPresetSelectCollectionViewCell<DefenseTacticsViewModel>;
extern template class TacticsPresetSelectCollectionView<OffenseTacticsViewModel>;
extern template class TacticsPresetSelectCollectionView<DefenseTacticsViewModel>;
}  // namespace VNT::Playbook
