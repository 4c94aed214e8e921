#pragma once
// The parent of the overlay listeners in the scene: it adds nothing to BaseApplicationStateListener
// and only passes every lifecycle event on to its children (the toast, alert and mission toast
// listeners).
#include "startup/BaseApplicationStateListener.h"

namespace VNT::Startup {

class OverlayApplicationStateListener : public BaseApplicationStateListener {};

}  // namespace VNT::Startup
