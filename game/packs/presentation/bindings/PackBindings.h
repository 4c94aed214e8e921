#pragma once
// The pack bindings that screens put on a PackBindableView (the selection list, shop products,
// reward claims), and the tier-point stack's amount text with its kind view.
//
//   PackMinimumRatingGuaranteeTextBinding   `_minRatingGuaranteeLocalizedString` formatted with the
//                                           guaranteed minimum rating (GuaranteedMinimumRating)
//   PackNameAndAmountTextBinding            `_multiplicativeIdentifierLocalizedString` formatted with
//                                           the amount, a space, the pack's localized name
//   PackNameLocalizedTextBinding            the localized text's reference = the pack's name
//   PackAmountCanvasGroupBinding            enabled when the amount is above 1, at once
//   PackAmountMultiplicativeTextBinding     `_multiplicativeIdentifierLocalizedString` with the amount
//   PackAmountTextBinding                   the amount in decimal
//   PackBackgroundSpriteBinding, PackLogoSpriteBinding   the definition's pictures
//   PackPlayersAmountTitleTextBinding       the players the pack draws (PlayersInPack), in decimal
//   PackUnsellablePlayersCanvasGroupBinding enabled when the pack draws unsellable players, at once
//   TierPointStackAmountTextBinding         the stack's `stackSize` in decimal
//
// Odds the pack does not carry are never looked into (mended: the designed bindings read the entry
// without asking): no rating entry shows the fallback, no entity-type entry (or no player count in
// it) leaves the players text as it was, no unsellable entry disables the group. A pack without a
// definition leaves its name and pictures as they were. Main thread.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/text/LocalizedString.h"
#include "framework/content/presentation/entities/BaseEntityReferenceBindableView.h"
#include "framework/content/presentation/packs/PackPresentation.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "game/progression/presentation/TierPointStackViewModel.h"

namespace VNT::Packs {

namespace PackOdds {
inline constexpr std::int64_t kEntityTypeProperty = 2;
inline constexpr std::int64_t kRatingProperty = 4;
inline constexpr std::int64_t kUnsellableProperty = 30;
inline constexpr std::int64_t kPlayerType = 3;
inline constexpr std::int64_t kNonSellablePlayerType = 10;

// The highest rating drawn with certainty: the property-4 values whose probability is 100 within a
// relative millionth (compared in single precision); none, or a highest of 0, gives `fallbackRating`.
std::int32_t GuaranteedMinimumRating(const Orvex::Content::PackViewModel& pack, std::int32_t fallbackRating);
// The property-2 count of non-sellable players when at least 1, else that of players; none when the
// pack carries no such entry or neither count.
std::optional<std::int32_t> PlayersInPack(const Orvex::Content::PackViewModel& pack);
// Whether the property-30 entry counts at least one unsellable player (value 1).
bool HasUnsellablePlayers(const Orvex::Content::PackViewModel& pack);
}  // namespace PackOdds

class PackMinimumRatingGuaranteeTextBinding : public Orvex::Presentation::TextBinding<Orvex::Content::PackViewModel> {
 public:
  Engine::LocalizedString _minRatingGuaranteeLocalizedString;
  std::int32_t _fallbackRating = 65;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackNameAndAmountTextBinding
    : public Orvex::Content::BaseEntityReferenceBinding<Orvex::UI::UITextView, Orvex::Content::PackViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  Engine::LocalizedString _multiplicativeIdentifierLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
            std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackNameLocalizedTextBinding : public Orvex::Presentation::LocalizedTextBinding<Orvex::Content::PackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackAmountCanvasGroupBinding
    : public Orvex::Content::BaseEntityReferenceBinding<Engine::CanvasGroup, Orvex::Content::PackViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::int64_t amount,
            std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackAmountMultiplicativeTextBinding
    : public Orvex::Content::BaseEntityReferenceBinding<Orvex::UI::UITextView, Orvex::Content::PackViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  Engine::LocalizedString _multiplicativeIdentifierLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
            std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackAmountTextBinding : public Orvex::Content::BaseEntityReferenceBinding<Orvex::UI::UITextView, Orvex::Content::PackViewModel> {
 public:
  using BaseEntityReferenceBinding::Bind;
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::int64_t amount,
            std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackBackgroundSpriteBinding : public Orvex::Presentation::SpriteBinding<Orvex::Content::PackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackLogoSpriteBinding : public Orvex::Presentation::SpriteBinding<Orvex::Content::PackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackPlayersAmountTitleTextBinding : public Orvex::Presentation::TextBinding<Orvex::Content::PackViewModel> {
 public:
  void Bind(std::shared_ptr<Orvex::UI::UITextView> text, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

class PackUnsellablePlayersCanvasGroupBinding : public Orvex::Presentation::CanvasGroupBinding<Orvex::Content::PackViewModel> {
 public:
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<Orvex::Content::PackViewModel> model) override;
};

// The season progression's (plain decimal digits), named here for the pack screens' slots.
using TierPointStackAmountTextBinding = Progression::TierPointStackAmountTextBinding;

// The binding component pairing a canvas group with a pack canvas-group binding.
class PackCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<Orvex::Content::PackViewModel> {};

// The tier-point stack's kind view inside an entity slot.
class TierStackBindableView
    : public Orvex::Content::BaseEntityReferenceBindableView<Progression::TierPointStackViewModel, Progression::ITierPointStackViewModelCollection> {};

}  // namespace VNT::Packs
