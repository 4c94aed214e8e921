#pragma once
// A clip that plays its track's character spacing animator with the clip's spacing settings; its
// four fields (not its ease) are copied into the behaviour.
#include "engine/base/Vector3.h"
#include "framework/ui/text/CharacterSpacingAnimator.h"
#include "framework/ui/timeline/TweenClip.h"

namespace Orvex::UI {

class CharacterSpacingTweenClip : public TweenClip<> {
 public:
  CharacterSpacingAnimator::GrowthDirection growthDirection = CharacterSpacingAnimator::GrowthDirection::Grow;
  CharacterSpacingAnimator::HorizontalSpacingDirection horizontalSpacingDirection =
      CharacterSpacingAnimator::HorizontalSpacingDirection::None;
  CharacterSpacingAnimator::VerticalSpacingDirection verticalSpacingDirection =
      CharacterSpacingAnimator::VerticalSpacingDirection::None;
  Engine::Vector3 characterSpacing;

  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject& owner) override;
};

}  // namespace Orvex::UI
