/*
 * Fills the odds panel from the pack carried by a tooltip request. Waking injects the message bus
 * and the rarity definitions, then subscribes; each message then goes through Configure, which
 * sets the title and fills the rating lines and the rarity lines in turn. The lines are fixed
 * slots that are reused from pack to pack, so each pass also hides those it does not need.
 */
#include "game/shop/presentation/ShopProbabilityView.h"

#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/text/FormatArg.h"
#include "framework/content/entities/EntityReference.h"
#include "game/content/GameContent.h"
#include "game/shop/presentation/ShopProbabilityBands.h"

namespace VNT::Shop {

namespace {
// A line that is null or has no object is skipped, so an unfilled slot in the editor data does no
// harm here.
void SetLineActive(ShopProbabilityPercentageView* line, bool active) {
  if (auto* object = line ? line->GetGameObject() : nullptr) object->SetActive(active);
}
}  // namespace

void ShopProbabilityPercentageView::Configure(const std::string& title, double percentage) {
  if (_titleTextView) _titleTextView->SetText(title);
  if (_percentageTextView) _percentageTextView->SetText(PercentageText(percentage));
}

void ShopProbabilityView::Constructor(std::shared_ptr<VNT::UI::IPlayerRarityDefinitionCollection> playerRarityDefinitionCollection,
                                      std::shared_ptr<Orvex::Core::IMessageBus> messageBus) {
  _playerRarityDefinitionCollection = std::move(playerRarityDefinitionCollection);
  _messageBus = std::move(messageBus);
}

void ShopProbabilityView::Awake() {
  UIView::Awake();
  // Injection calls Constructor, which sets the bus, so it has to come before the subscription
  // below; the other way round the bus would still be null and no request would arrive.
  Orvex::Core::InjectionUtils::HandleConstructorInjection(*this);
  if (_messageBus) _messageBus->Subscribe(SharedAs<ShopProbabilityView>());
}

void ShopProbabilityView::OnDestroy() {
  UIView::OnDestroy();
  if (_messageBus) {
    // The cast picks the subscriber base for this message type, the one the bus is to drop.
    _messageBus->Unsubscribe(static_cast<Orvex::Core::ISubscriber<Orvex::Content::RequestProbabilityToolTipMessage>*>(this));
  }
}

void ShopProbabilityView::OnMessage(const Orvex::Content::RequestProbabilityToolTipMessage& message) {
  Configure(message.pack);
}

void ShopProbabilityView::Configure(const Orvex::Content::PackViewModelPtr& pack) {
  // Returning here leaves the panel showing the previous pack.
  if (!pack || pack->odds.empty()) return;
  if (_titleTextView) {
    // A pack without a definition clears the title, so the last pack's name does not stay above
    // new odds.
    _titleTextView->SetText(pack->definition ? pack->definition->localizedName.GetLocalizedString() : std::string());
  }
  ConfigureRatings(*pack);
  ConfigureRarities(*pack);
}

void ShopProbabilityView::ConfigureRatings(const Orvex::Content::PackViewModel& pack) {
  std::vector<ShopProbabilityBand> bands;
  // When the pack has other odds but none for ratings, the bands stay empty and the loop hides
  // every rating line.
  if (auto odds = pack.GetOddsForProperty(Orvex::Content::PropertyIdentifierConstants::Rating); odds && odds->probabilities) {
    bands = ComputeRatingBands(*odds->probabilities);
  }
  for (std::size_t i = 0; i < _probabilityViews.size(); ++i) {
    ShopProbabilityPercentageView* line = _probabilityViews[i].get();
    // Bands and lines are paired by index; bands beyond the last line are not shown.
    if (i >= bands.size()) {
      SetLineActive(line, false);
      continue;
    }
    SetLineActive(line, true);
    if (line) line->Configure(_ratingLocalizedString.GetLocalizedString({Engine::FormatArg(RatingBandText(bands[i]))}), bands[i].percentage);
  }
}

void ShopProbabilityView::ConfigureRarities(const Orvex::Content::PackViewModel& pack) {
  // Hiding comes before the early return, so a pack without rarity odds leaves no line of the
  // previous pack visible.
  for (auto& line : _rarityProbabilityViews) SetLineActive(line.get(), false);
  auto odds = pack.GetOddsForProperty(Orvex::Content::PropertyIdentifierConstants::Rarity);
  if (!odds || !odds->probabilities || !_playerRarityDefinitionCollection) return;
  std::size_t next = 0;
  for (const auto& [rarity, percentage] : *odds->probabilities) {
    if (next >= _rarityProbabilityViews.size()) break;
    // Normal cards are never listed; a key beyond the rarities' range names none.
    if (percentage == 0 || rarity == static_cast<std::int64_t>(Orvex::Content::Rarity::Normal)) continue;
    // The range is checked before the cast to the enum, so an oversized key cannot be narrowed
    // into some other rarity.
    if (rarity < std::numeric_limits<std::int32_t>::min() || rarity > std::numeric_limits<std::int32_t>::max()) continue;
    auto definition = _playerRarityDefinitionCollection->GetByRarity(static_cast<Orvex::Content::Rarity>(rarity));
    if (!definition) continue;
    // A slot is taken only once the entry has passed every check, so skipped rarities leave no
    // gaps between the lines.
    ShopProbabilityPercentageView* line = _rarityProbabilityViews[next++].get();
    SetLineActive(line, true);
    if (line) line->Configure(definition->qualityLocalization.GetLocalizedString(), percentage);
  }
}

}  // namespace VNT::Shop
