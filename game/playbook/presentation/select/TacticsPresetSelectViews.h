#pragma once
// The tactics preset selection screens as routing targets: other modules open them by these view
// types (the formation check of a match points the player at the offense presets).
#include "framework/ui/contracts/IView.h"

namespace VNT::Playbook {

class IOffenseTacticsPresetSelectView : public virtual Orvex::Presentation::IView {};

}  // namespace VNT::Playbook
