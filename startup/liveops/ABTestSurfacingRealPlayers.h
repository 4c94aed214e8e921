#pragma once
// Lets the sprite randomizer beside it run only for the A/B test's group: RandomizeSprite (bound to
// a scene event; nothing in code calls it) randomizes the image only while the linked variable's
// current value is true; otherwise the image keeps the sprite it has.
#include <memory>

#include "startup/liveops/RemoteConfigBoolVariable.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/BaseComponent.h"
#include "framework/ui/images/ImageSpriteRandomizerComponent.h"

namespace VNT::LiveOps {

class ABTestSurfacingRealPlayers : public Orvex::UI::BaseComponent {
 public:
  std::shared_ptr<RemoteConfigBoolVariable> _remoteConfigBoolVariable;
  Engine::ComponentRef<Orvex::UI::ImageSpriteRandomizerComponent> _imageSpriteRandomizerComponent;

  void RandomizeSprite();
};

}  // namespace VNT::LiveOps
