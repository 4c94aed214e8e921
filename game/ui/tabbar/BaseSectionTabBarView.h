#pragma once
// The content view of one section of a SectionTabBarView. Screens derive their section views from
// it; PrepareForReuse runs before a section that was cleared is shown again.
#include "framework/ui/components/UIView.h"

namespace VNT::UI {

class BaseSectionTabBarView : public Orvex::UI::UIView {
 public:
  virtual void PrepareForReuse() = 0;
};

}  // namespace VNT::UI
