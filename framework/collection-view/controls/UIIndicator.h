#pragma once
// One marker of an indicator row: active or not. Subclasses show the state (or let their view show
// it). Main thread only.
#include "engine/core/Component.h"

namespace Orvex::CollectionView {

class UIIndicator : public Engine::Component {
 public:
  bool IsActive = false;

  // Stores the flag.
  virtual void SetActive(bool active) { IsActive = active; }

 protected:
  UIIndicator() = default;
};

}  // namespace Orvex::CollectionView
