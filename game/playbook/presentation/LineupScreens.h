#pragma once
// The line-up screen and its position screen as the screen transitions see them: the line-up view's
// timelines towards and back from a position, and the position view's appear and disappear.
// Least forms; the playbook's screens complete them.
#include <memory>

#include "engine/anim/Sequence.h"
#include "engine/anim/Tweening.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/TypedUIViewController.h"

namespace VNT::Playbook {

class LineupView : public Orvex::Presentation::UIViewController::View {
 public:
  virtual Engine::Sequence GenerateTransitionToLineupPosition() { return Engine::Tweening::Sequence(); }
  virtual Engine::Sequence GenerateTransitionFromLineupPosition() { return Engine::Tweening::Sequence(); }
};

class LineupPositionView : public Orvex::Presentation::UIViewController::View {
 public:
  virtual Engine::Sequence GenerateAppearSequence() { return Engine::Tweening::Sequence(); }
  virtual Engine::Sequence GenerateDisappearSequence() { return Engine::Tweening::Sequence(); }
};

class LineupViewController
    : public Orvex::Presentation::TypedUIViewController<LineupView, Orvex::Presentation::UIViewControllerDefinition> {};
class LineupPositionViewController
    : public Orvex::Presentation::TypedUIViewController<LineupPositionView, Orvex::Presentation::UIViewControllerDefinition> {};

}  // namespace VNT::Playbook
