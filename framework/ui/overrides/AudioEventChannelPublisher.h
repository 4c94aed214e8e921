#pragma once
// The audio service's view used by audio overrides: a clip group definition (an identity only) and
// the component that plays one group on an audio channel, whose `definition` is read and replaced.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace Orvex::UI {

class AudioClipGroupDefinition {
 public:
  std::string name;
};

class AudioEventChannelPublisher : public Engine::Component {
 public:
  std::shared_ptr<AudioClipGroupDefinition> definition;
};

}  // namespace Orvex::UI
