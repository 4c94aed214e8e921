#pragma once
// The user's item on the navigation bar. Least form: the rectangle of its tier image, which the
// tier-up claim screen's rewards fly towards; the item's own content comes with the bar's items.
#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/presentation/navigation/UINavigationBarItem.h"

namespace VNT::Progression {

class UserNavigationBarItemView : public Orvex::Presentation::UINavigationBarItem {
 public:
  std::shared_ptr<Engine::RectTransform> tierImageRectTransform;
};

}  // namespace VNT::Progression
