#pragma once
// One numbered entry of an explanation screen: icon, text, step indicator with the step number
// (index + 1) and an optional border. Its appear animation comes from its own animation-sequence
// controller; asking for a new one completes and ends the previous one first. Main thread only.
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/ui/explanation/ExplanationFlowDefinition.h"

namespace VNT::UI {

class ExplanationFlowEntryView : public Orvex::UI::BaseView {
 public:
  void Configure(int index, const ExplanationFlowDefinition::Data& data);
  Engine::Sequence GetAppearSequence();

  // ---- Editor data (declaration order) --------------------------------------------------------
  std::weak_ptr<Engine::GameObject> _borderObject;
  Engine::ComponentRef<Orvex::UI::UIImageView> _iconImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _textView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _flowStepIndicatorImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _flowStepIndicatorTextView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearAnimationController;
  Engine::Sequence _sequence;
};

}  // namespace VNT::UI
