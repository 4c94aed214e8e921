#pragma once
// The view of an explanation screen (the quick-game and training-centre explanations): builds the
// vertical flow of numbered entries from its ExplanationFlowDefinition and their appear animation.
// Feature screens derive their view from it; ExplanationViewController plays the animation.
//
// ConfigureAsync(onCompleted): every entry template is instantiated by key under the flow's rect
// at the same time (their load handles kept in _handles) and configured with its index and data;
// then the content's appear sequence is generated with the entries' sequence inserted at
// _insertAppearFlowEntryViewAtPosition (entry i at i × _appearEntryDelay), paused and kept (a
// previous one is completed and ended first); then onCompleted. An entry that fails to load logs
// "Failed to instantiate instance." and is left out of the animation; the others keep their
// times. When the view is destroyed its handles are released (the entry views go with them) and
// no continuation touches it again: onCompleted is not called. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/async/Task.h"
#include "engine/content/AsyncOperationHandle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "game/ui/explanation/ExplanationFlowDefinition.h"
#include "game/ui/explanation/ExplanationFlowEntryView.h"

namespace VNT::UI {

class ExplanationView : public Orvex::Presentation::BaseViewControllerView {
 public:
  Engine::Task<void> ConfigureAsync(std::function<void()> onCompleted);
  // Plays the appear sequence, when one was made.
  void PlayAppear();

  // ---- Editor data and state (declaration order) ----------------------------------------------
  Engine::ComponentRef<Engine::RectTransform> _explanationFlowRectTransform;
  std::shared_ptr<ExplanationFlowDefinition> _explanationFlowDefinition;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearContentAnimationController;
  float _insertAppearFlowEntryViewAtPosition = 0;
  float _appearEntryDelay = 0;
  std::vector<Engine::AsyncOperationHandle<Engine::GameObject>> _handles;
  Engine::Sequence _sequence;

 protected:
  ExplanationView() = default;
  void OnDestroy() override;

 private:
  Engine::Task<std::shared_ptr<ExplanationFlowEntryView>> InstantiateFlowEntryView(int index);
  Engine::Sequence GenerateAppearSequence(const std::vector<std::shared_ptr<ExplanationFlowEntryView>>& views);
};

}  // namespace VNT::UI
