#pragma once
// Reports which rich-text link of a text the user tapped: onLinkClicked(index, link) with the
// index into the text's link list and its record (identifier and text). A tap outside every link
// raises nothing. Main thread only.
#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/EventSystemHandlers.h"
#include "engine/ui/TextGraphic.h"

namespace Orvex::UI {

class UITextMeshLinkFinder : public Engine::Component, public Engine::IPointerClickHandler {
 public:
  void OnPointerClick(Engine::PointerEventData& eventData) override;

  Engine::Event<int, const Engine::TextLinkInfo&> onLinkClicked;
  Engine::ComponentRef<Engine::TextGraphic> _textView;
};

}  // namespace Orvex::UI
