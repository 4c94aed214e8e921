/*
 * Builds the amount text of a reward cell and holds the one instantiation of the cell templates
 * for both reward model types. A typed cell's SetReward leads to WriteRewardValueText, which looks
 * up the currency format when one is needed and passes it to RewardValueText, which only builds
 * the string.
 */
#include "game/progression/presentation/BaseRewardCollectionViewCell.h"

#include <cstdint>

#include "engine/text/TextFormat.h"
#include "game/content/VNTEntityType.h"

namespace Orvex::CollectionView {
// These definitions answer the header's extern template declarations; without them the cells would
// not link. They stand in this namespace because an explicit instantiation must be in a namespace
// enclosing its template.
template class UICollectionViewCell<Orvex::Content::RewardViewModelPtr>;
template class UICollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;
template class BaseCollectionViewCell<Orvex::Content::RewardViewModelPtr>;
template class BaseCollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;
}  // namespace Orvex::CollectionView

namespace VNT::Progression {

template class BaseRewardCollectionViewCell<Orvex::Content::RewardViewModelPtr>;
template class BaseRewardCollectionViewCell<Orvex::Content::UserRewardViewModelPtr>;

using Orvex::Content::VNTEntityType;

std::string RewardValueText(const Orvex::Content::RewardViewModel* reward, const std::string* tierPointFormat) {
  if (!reward || !reward->entities || reward->entities->empty()) return {};
  const auto& entities = *reward->entities;
  const Orvex::Content::EntityReferenceViewModel* first = entities.front().get();
  if (!first) return {};
  // Adds up every reference whatever its type, skipping null ones; a null first reference has
  // already returned empty text.
  auto sum = [&entities] {
    std::int64_t total = 0;
    for (const auto& entity : entities)
      if (entity) total += entity->amount;
    return total;
  };
  // The first reference alone picks the wording: a Currency of 100 followed by a reference of 50
  // reads "+150", while an Item of 2 followed by the same reads "2x".
  switch (static_cast<VNTEntityType>(first->typeId)) {
    case VNTEntityType::Pack:
      return std::to_string(first->amount);
    case VNTEntityType::TierPointStack: {
      const std::int64_t total = sum();
      const std::string amount = tierPointFormat ? Engine::Format(*tierPointFormat, {total}) : std::to_string(total);
      return std::string("<color=") + (total < 0 ? "red" : "white") + ">" + amount + "</color>";
    }
    case VNTEntityType::Item:
      return Engine::Format("{0}x", {first->amount});
    case VNTEntityType::Currency:
      return Engine::Format("+{0}", {sum()});
    default:
      return {};
  }
}

namespace internal {

void WriteRewardValueText(Orvex::UI::UITextView* text, const Orvex::Content::RewardViewModel* reward,
                          const Orvex::Economy::CurrencyIdentifier& currency) {
  if (!text) return;
  // The currency is looked up only for tier points: other rewards never need the container.
  const bool tierPoints = reward && reward->entities && !reward->entities->empty() && reward->entities->front() &&
                          reward->entities->front()->typeId == static_cast<std::int32_t>(VNTEntityType::TierPointStack);
  // Held until the end of the function, because `format` points into this model's definition.
  std::shared_ptr<Orvex::Economy::CurrencyViewModel> model = tierPoints ? currency.GetData() : nullptr;
  const std::string* format = model && model->definition ? &model->definition->format : nullptr;
  text->SetText(RewardValueText(reward, format));
}

}  // namespace internal
}  // namespace VNT::Progression
