/*
 * Shows the time left of a product's promotion as segment 0 of a stacked bar, and hides the bar's
 * object when the product has no promotion period.
 */
#include "shell/effects/ProductTimerBindings.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "framework/core/time/ServerDateTime.h"
#include "game/shop/presentation/ProductDefinitionPromotionMetadata.h"

namespace VNT::Effects {

void ProductTemporaryTimerStackedProgressBarTimerBinding::Bind(std::shared_ptr<Orvex::View::Elements::UIStackedProgressBar> bar,
                                                               std::shared_ptr<Orvex::Economy::ProductViewModel> model) {
  if (!model) return;
  const auto promotion =
      model->definition ? model->definition->metadata.GetMetadata<Shop::ProductDefinitionPromotionMetadata>() : nullptr;
  auto* object = bar->GetGameObject();
  // Both timestamps must be 0 to count as no period; a single 0 still shows the bar.
  if (!promotion || (promotion->startTimestamp == 0 && promotion->endTimestamp == 0)) {
    if (object) object->SetActive(false);
    return;
  }
  if (object) object->SetActive(true);
  // Timestamps come from remote configuration: differences in double and in wrapping 64-bit
  // arithmetic, so no value of theirs overflows.
  const double length = std::max(0.0, static_cast<double>(promotion->endTimestamp) - static_cast<double>(promotion->startTimestamp));
  // With start 100, end 400 and server time 250, the range is 0..300 and the value 150. After the
  // end, at 460, the value is -60 and the bar clamps it to empty.
  const auto remaining = static_cast<std::int32_t>(static_cast<std::uint64_t>(promotion->endTimestamp) -
                                                   static_cast<std::uint64_t>(Orvex::Core::ServerDateTime::CurrentTimestamp()));
  bar->SetRange(0, static_cast<float>(length));
  bar->SetValue(0, static_cast<float>(remaining));
  bar->SetColor(0, _color);
}

}  // namespace VNT::Effects
