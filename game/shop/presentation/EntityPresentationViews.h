#pragma once
// Two pieces of the granted-entity presentation:
//
//   BehaviourCanvasGroupBinding           shows its canvas group (alpha 1) exactly when the bound
//                                         behaviour's id is `_behaviour`'s, else hides it (alpha 0)
//   EntityReferenceScrollIndicatorView    the "scroll to the end" button of a horizontal list of
//                                         entities: shown while more than `_thresholdOffset` of
//                                         content lies beyond the viewport's right edge; a change
//                                         kills the running sequence (not completed) and plays the
//                                         appear or disappear one; the button scrolls to
//                                         `_horizontalNormalizedScrollPosition`, animated
//
// Main thread.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "framework/collection-view/engine/UIScrollView.h"
#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/content/presentation/entities/EntityReferenceBindableViews.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UIComponent.h"

namespace VNT::Shop {

class BehaviourCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<Orvex::Content::BehaviourViewModel> {
 public:
  Orvex::Content::BehaviourIdentifier _behaviour;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Orvex::Content::BehaviourViewModel> behaviour) override;
};

class BehaviourCanvasGroupBindingWrapper final
    : public Orvex::Presentation::CanvasGroupBindingWrapper<Orvex::Content::BehaviourViewModel> {};

class EntityReferenceScrollIndicatorView : public Orvex::UI::UIComponent {
 public:
  Orvex::UI::UIButton* button = nullptr;
  Orvex::CollectionView::UIScrollView* _scrollView = nullptr;
  Orvex::Content::EntityReferenceBindableView* _bindableView = nullptr;
  std::shared_ptr<Engine::IAnimationSequenceController> _initialSequence;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearSequence;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearSequence;
  float _thresholdOffset = 400;

  void SetEntityReference(std::shared_ptr<Orvex::Content::EntityReferenceViewModel> viewModel);
  void SetHorizontalNormalizedScrollPosition(float position) { _horizontalNormalizedScrollPosition = position; }
  void ToggleScrollToEndButtonVisibility(bool shouldShow);
  bool shouldShowScrollToEndButton() const { return _shouldShowScrollToEndButton; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  Engine::Sequence _runningSequence;
  bool _hasRunningSequence = false;
  bool _shouldShowScrollToEndButton = false;
  float _horizontalNormalizedScrollPosition = 1;
};

}  // namespace VNT::Shop
