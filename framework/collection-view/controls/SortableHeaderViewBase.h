#pragma once
// A group of sort buttons above a list or in a section's header row: one SortDescriptorView per
// rule. Tapping a button makes it the active one, flips its direction, shows its arrow and asks
// `Delegate` for that sorting of section `groupIndex`. A button never tapped first asks for
// descending order; one that lost the active role first asks for ascending order again.
//
//   header->Delegate = view;                         // held weakly
//   header->groupIndex = section;
//   header->SetSortingWithoutNotify(rule, ascending); // shows the section's current sorting
//
// Order: the buttons are hooked when the header starts (after it wakes, before its first frame);
// arrows of buttons other than the active one are hidden then, so a sorting shown before the start
// keeps its arrow. Without a delegate taps update the buttons and send nothing. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/collection-view/controls/SortDescriptorView.h"
#include "framework/collection-view/views/ISortDescriptorListener.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::CollectionView {

template <class T>
class SortableHeaderViewBase : public UI::UIComponent {
 public:
  using Descriptor = std::shared_ptr<SortDescriptorDefinition<T>>;

  // Shows which rule is current, in which direction, without a request. A rule no button has hides
  // every arrow and leaves the active button as it was.
  void SetSortingWithoutNotify(const Descriptor& identifier, bool ascending) {
    for (const auto& ref : _descriptors) {
      SortDescriptorView<T>* button = ref.get();
      if (button == nullptr) continue;
      if (button->definition != identifier) {
        button->SetArrowShown(false);
        continue;
      }
      _activeDescriptorView = button;
      button->SetEnabled(ascending);
    }
  }

  std::weak_ptr<ISortDescriptorListener<T>> Delegate;
  std::int32_t groupIndex = 0;
  // Editor data ("Sorting"): the buttons in display order.
  std::vector<Engine::ComponentRef<SortDescriptorView<T>>> _descriptors;

 protected:
  void Start() override {
    UI::UIComponent::Start();
    InitializeDescriptors();
  }

 private:
  void InitializeDescriptors() {
    std::weak_ptr<SortableHeaderViewBase> weak = SharedAs<SortableHeaderViewBase>();
    for (const auto& ref : _descriptors) {
      SortDescriptorView<T>* button = ref.get();
      if (button == nullptr) continue;
      if (button != _activeDescriptorView.get()) button->SetArrowShown(false);
      UI::UIButton* target = button->button.get();
      if (target == nullptr) continue;
      Engine::ComponentRef<SortDescriptorView<T>> tapped = button;
      target->onClick.Add([weak, tapped] {
        auto self = weak.lock();
        SortDescriptorView<T>* view = tapped.get();
        if (self && !self->isNullOrDestroyed() && view != nullptr) self->Tap(*view);
      });
    }
  }

  void Tap(SortDescriptorView<T>& button) {
    if (SortDescriptorView<T>* active = _activeDescriptorView.get()) {
      active->SetArrowShown(false);
      if (active != &button) active->ascending = false;
    }
    button.SetEnabled(!button.ascending);
    _activeDescriptorView = &button;
    if (auto listener = Delegate.lock()) listener->Sort(button.definition, groupIndex, button.ascending);
  }

  Engine::ComponentRef<SortDescriptorView<T>> _activeDescriptorView;
};

}  // namespace Orvex::CollectionView
