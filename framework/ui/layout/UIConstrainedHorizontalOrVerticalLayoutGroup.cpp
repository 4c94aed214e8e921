#include "framework/ui/layout/UIConstrainedHorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace Orvex::UI {

void UIConstrainedHorizontalOrVerticalLayoutGroup::SetDefault() {
  SetChildControlWidth(false);
  SetChildControlHeight(false);
  SetChildForceExpandWidth(false);
  SetChildForceExpandHeight(false);
}

void UIConstrainedHorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  Engine::LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

void UIConstrainedHorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }

void UIConstrainedHorizontalOrVerticalLayoutGroup::LayOut(bool isVertical) {
  const auto* own = rectTransform();
  if (!own) return;
  const Engine::Rect rect = own->rect();
  // A count below 1 would divide by zero; one item then takes the whole space.
  const int count = std::max(1, _maxItemCount);
  const float between = std::max(0.0f, spacing() * static_cast<float>(count - 1));
  const auto pad = padding();
  for (auto* child : rectChildren()) {
    if (isVertical) {
      const float height = std::max(0.0f, (rect.height - between - static_cast<float>(pad.vertical())) / count);
      const float width = childForceExpandWidth() ? std::max(0.0f, rect.width - static_cast<float>(pad.horizontal()))
                                                  : child->rect().width;
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    } else {
      const float width = std::max(0.0f, (rect.width - between - static_cast<float>(pad.horizontal())) / count);
      const float height = childForceExpandHeight() ? std::max(0.0f, rect.height - static_cast<float>(pad.vertical()))
                                                    : child->rect().height;
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, width);
      child->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
    }
  }
  SetChildrenAlongAxis(0, isVertical);
  SetChildrenAlongAxis(1, isVertical);
}

}  // namespace Orvex::UI
