#pragma once
// The mission-completed toasts as others watch them: the toast listener raises onToastShow right
// after a toast started its appear sequence. The toast itself binds the mission screens' views and
// lives with them (game/missions/screens/MissionCompletedToastView.h). The listener is a least form
// until it hears the mission completion messages.
#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace VNT::Missions {

class MissionCompletedToastView;

class MissionApplicationStateListener : public Engine::Component {
 public:
  Engine::Event<MissionCompletedToastView*> onToastShow;
};

}  // namespace VNT::Missions
