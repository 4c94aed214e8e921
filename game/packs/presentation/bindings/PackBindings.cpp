/*
 * Reads a pack's odds and definition and writes the results into the text, image and canvas-group
 * components that a screen hands to each binding. The three PackOdds functions do the reading:
 * they look up one property's odds and reduce them to a rating, a count or a yes/no, allowing for
 * odds or tables that are absent. The Bind methods then format or apply that answer. No binding
 * here keeps state between calls, so what a missing model or count leaves on screen depends on
 * whether that Bind returns early or still writes.
 */
#include "game/packs/presentation/bindings/PackBindings.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "engine/text/FormatArg.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Packs {

namespace Content = Orvex::Content;

namespace PackOdds {

// Keeps the largest certain value whatever the map's order: 70 at 100, 75 at 100 and 80 at 35 give
// 75.
std::int32_t GuaranteedMinimumRating(const Content::PackViewModel& pack, std::int32_t fallbackRating) {
  const auto odds = pack.GetOddsForProperty(kRatingProperty);
  std::optional<std::int64_t> highest;
  if (odds && odds->probabilities) {
    for (const auto& [value, probability] : *odds->probabilities) {
      const float p = static_cast<float>(probability);
      // For probabilities up to 100 the tolerance is 0.0001, so 99.99995 counts as certain and
      // 99.999 does not.
      const float tolerance = 0.000001f * std::max(std::fabs(p), 100.0f);
      if (std::fabs(100.0f - p) < tolerance && (!highest || value > *highest)) highest = value;
    }
  }
  if (!highest || *highest == 0) return fallbackRating;
  return static_cast<std::int32_t>(*highest);
}

// The two counts are never added: 2 non-sellable and 5 ordinary players give 2, while 0 and 5 give
// 5. An ordinary count of 0 is still returned as 0, which differs from nullopt.
std::optional<std::int32_t> PlayersInPack(const Content::PackViewModel& pack) {
  const auto odds = pack.GetOddsForProperty(kEntityTypeProperty);
  if (!odds || !odds->contents) return std::nullopt;
  const auto& contents = *odds->contents;
  if (auto nonSellable = contents.find(kNonSellablePlayerType); nonSellable != contents.end() && nonSellable->second >= 1)
    return nonSellable->second;
  if (auto players = contents.find(kPlayerType); players != contents.end()) return players->second;
  return std::nullopt;
}

bool HasUnsellablePlayers(const Content::PackViewModel& pack) {
  const auto odds = pack.GetOddsForProperty(kUnsellableProperty);
  if (!odds || !odds->contents) return false;
  const auto found = odds->contents->find(1);
  return found != odds->contents->end() && found->second > 0;
}

}  // namespace PackOdds

namespace {

// Both states are applied explicitly, so a group bound again to another model does not keep its
// earlier state.
void SetGroupEnabled(Engine::CanvasGroup& group, bool enabled) {
  if (enabled) {
    Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(group, false);
  } else {
    Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(group, false);
  }
}

std::string LocalizedNameOf(const Content::PackViewModel* model) {
  return model && model->definition ? model->definition->localizedName.GetLocalizedString() : std::string();
}

}  // namespace

void PackMinimumRatingGuaranteeTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text,
                                                 std::shared_ptr<Content::PackViewModel> model) {
  if (!text || !model) return;
  // The span below points at this local, so it must outlive the FormatString call.
  const Engine::FormatArg rating = PackOdds::GuaranteedMinimumRating(*model, _fallbackRating);
  FormatString(*text, _minRatingGuaranteeLocalizedString, std::span(&rating, 1));
}

// A null model or definition does not stop the write: the text becomes the formatted amount and a
// trailing space, replacing what was there.
void PackNameAndAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
                                        std::shared_ptr<Content::PackViewModel> model) {
  if (!text) return;
  text->SetText(_multiplicativeIdentifierLocalizedString.GetLocalizedString({amount}) + " " + LocalizedNameOf(model.get()));
}

void PackNameLocalizedTextBinding::Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text,
                                        std::shared_ptr<Content::PackViewModel> model) {
  if (text && model && model->definition) text->SetStringReference(model->definition->localizedName);
}

void PackAmountCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group, std::int64_t amount,
                                        std::shared_ptr<Content::PackViewModel>) {
  // An amount of 2 enables the group; 1, 0 and negative amounts disable it.
  if (group) SetGroupEnabled(*group, amount > 1);
}

void PackAmountMultiplicativeTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
                                               std::shared_ptr<Content::PackViewModel>) {
  if (text) text->SetText(_multiplicativeIdentifierLocalizedString.GetLocalizedString({amount}));
}

void PackAmountTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
                                 std::shared_ptr<Content::PackViewModel>) {
  if (text) text->SetText(std::to_string(amount));
}

void PackBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Content::PackViewModel> model) {
  if (image && model && model->definition) image->SetSprite(model->definition->background);
}

void PackLogoSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Content::PackViewModel> model) {
  if (image && model && model->definition) image->SetSprite(model->definition->logo);
}

void PackPlayersAmountTitleTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<Content::PackViewModel> model) {
  if (!text || !model) return;
  // A count of 0 is written as "0"; only nullopt leaves the text alone.
  if (const auto players = PackOdds::PlayersInPack(*model)) text->SetText(std::to_string(*players));
}

void PackUnsellablePlayersCanvasGroupBinding::Bind(std::shared_ptr<Engine::CanvasGroup> group,
                                                   std::shared_ptr<Content::PackViewModel> model) {
  // The null test must come before the dereference, and it makes a missing model disable the group
  // instead of leaving it as it was.
  if (group) SetGroupEnabled(*group, model && PackOdds::HasUnsellablePlayers(*model));
}

}  // namespace VNT::Packs
