#pragma once
// UI shader effects, as state: nothing is drawn here, so an effect is the preset it was last given
// and whether it is enabled; its tweener (a component beside it that animates the effect) is only
// switched on and off.
//
//   auto effect = object->AddComponent<UIEffect>();
//   effect->LoadPreset(*glowPreset);        // the effect now shows the preset's values
//   object->AddComponent<UIEffectTweener>();
//
// Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

// A designer-made set of effect values, by name.
class UIEffectPreset : public Object {
 public:
  using Object::Object;
  std::map<std::string, float> values;
};

class UIEffect : public Component {
 public:
  // Takes the preset's values (and remembers the preset).
  void LoadPreset(const UIEffectPreset& preset) {
    loadedPreset_ = std::static_pointer_cast<const UIEffectPreset>(preset.shared_from_this());
    values = preset.values;
  }
  std::shared_ptr<const UIEffectPreset> loadedPreset() const { return loadedPreset_.lock(); }

  std::map<std::string, float> values;

 private:
  std::weak_ptr<const UIEffectPreset> loadedPreset_;
};

// Animates the effect on its object (its behaviour is the designer's; here it is only state): the
// timing it was last given and whether it plays. Play starts it with that timing; Stop ends it.
class UIEffectTweener : public Component {
 public:
  enum class WrapMode : int { Once = 0, Loop = 1 };

  float duration = 1;
  float loopInterval = 0;  // the pause between two loops
  float startDelay = 0;
  WrapMode wrapMode = WrapMode::Loop;

  void Play() { isPlaying_ = true; }
  void Stop() { isPlaying_ = false; }
  bool isPlaying() const noexcept { return isPlaying_; }

 private:
  bool isPlaying_ = false;
};

}  // namespace Engine
