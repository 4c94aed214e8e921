#pragma once
// The line-up screen and its position screen as the screen transitions see them: the line-up view's
// timelines towards and back from a position, and the position view's appear and disappear.
#include <memory>

#include "game/playbook/presentation/lineup/LineupPosition.h"
#include "game/playbook/presentation/lineup/LineupView.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/presentation/navigation/UIViewControllerDefinition.h"
#include "framework/presentation/screens/TypedUIViewController.h"

namespace VNT::Playbook {

class LineupViewController
    : public Orvex::Presentation::TypedUIViewController<LineupView, Orvex::Presentation::UIViewControllerDefinition> {};
class LineupPositionViewController
    : public Orvex::Presentation::TypedUIViewController<LineupPositionView, Orvex::Presentation::UIViewControllerDefinition> {};

}  // namespace VNT::Playbook
