#include "game/ui/rating/RatingView.h"

#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"

namespace VNT::UI {

void RatingView::Configure(double value) {
  const auto style = _collection ? _collection->GetStyle(value, _size) : nullptr;
  // No style for the value: the background stays as it was rather than losing its sprite.
  if (auto* background = _background.get(); background && style) background->SetSprite(style->sprite);
  if (auto* text = _value.get()) text->SetText(Engine::FormatNumber(value, _ratingValueFormat, Engine::Culture::Current()));
}

}  // namespace VNT::UI
