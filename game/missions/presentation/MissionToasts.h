#pragma once
// The mission-completed toast as others watch it: the toast listener raises onToastShow right after
// a toast started its appear timeline (`sequence`). Least forms; the missions' issues complete them
// (the listener becomes the overlay listener of mission completion messages).
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/core/Component.h"

namespace VNT::Missions {

class MissionCompletedToastView : public Engine::Component {
 public:
  Engine::Sequence sequence;
};

class MissionApplicationStateListener : public Engine::Component {
 public:
  Engine::Event<MissionCompletedToastView*> onToastShow;
};

}  // namespace VNT::Missions
