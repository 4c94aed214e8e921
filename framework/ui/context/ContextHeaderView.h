#pragma once
// Layout description of a screen's context header (title, content and additional rows with their
// heights), read by the screens that own it; no behaviour of its own.
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/components/UIComponent.h"

namespace Orvex::UI {

class ContextHeaderView : public UIComponent {
 public:
  Engine::ComponentRef<Engine::RectTransform> _contentRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _titleContainerRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _contentContainerRectTransform;
  Engine::ComponentRef<Engine::RectTransform> _additionalContentRectTransform;
  bool _hasTitle = false;
  float _titleHeight = 92;
  bool _hasContent = false;
  float _contentHeight = 92;
  bool _hasAdditionalContent = false;
  float _additionalContentHeight = 0;
};

}  // namespace Orvex::UI
