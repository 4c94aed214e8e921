#pragma once
// The rating badge: a number on a background that changes with the rating's level.
// Configure(value) sets the background image's sprite to the sprite of the collection's style for
// the value in `_size` (the style's colour is not applied: the badge keeps its tint) and writes the
// value with `_ratingValueFormat` ("N1") in the current culture. A value that finds no style (below
// every limit, NaN) keeps the background's sprite and still writes the text. Main thread.
#include <memory>
#include <string>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "game/ui/rating/RatingSpriteCollection.h"

namespace VNT::UI {

class RatingView : public Orvex::UI::UIView {
 public:
  void Configure(double value);

  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<RatingSpriteCollection> _collection;
  RatingSpriteDefinition::Size _size = RatingSpriteDefinition::Size::Small;
  std::string _ratingValueFormat = "N1";
  Engine::ComponentRef<Orvex::UI::UIImageView> _background;
  Engine::ComponentRef<Orvex::UI::UITextView> _value;
};

}  // namespace VNT::UI
