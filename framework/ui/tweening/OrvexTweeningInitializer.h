#pragma once
// Sets the tweening library up when the application runs its initialisers: safe mode on (a tween
// whose target was destroyed is dropped instead of failing), room for 2500 tweens and 2500
// sequences, then the library's own initialisation with its defaults. Completes at once.
#include "framework/core/config/IOrvexInitializer.h"

namespace Orvex::UI {

class OrvexTweeningInitializer : public Core::IOrvexInitializer {
 public:
  static constexpr int kTweenCapacity = 2500;
  static constexpr int kSequenceCapacity = 2500;

  Engine::Task<void> InitializeAsync() override;
};

}  // namespace Orvex::UI
