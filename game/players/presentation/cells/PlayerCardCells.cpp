/*
 * Fills player cards, line-up cells and position headers with the item they are to show. Configure
 * passes through the base cell first, then hands the view model to the bound card, and a view that
 * is not assigned is skipped. The line-up cell also unpacks a highlight flag and a zero-based rank
 * from its tuple. The disabled look is not part of Configure: the collection view sets it with a
 * separate call afterwards.
 */
#include "game/players/presentation/cells/PlayerCardCells.h"

#include <array>

#include "engine/core/Runtime.h"
#include "engine/text/FormatArg.h"

namespace VNT::UI {

using Path = Orvex::CollectionView::IndexPath;
using Orvex::UI::StyleBootstrap;

void PlayerCardCollectionViewCell::Configure(Players::UserPlayerViewModelPtr model, Path indexPath, bool shouldAnimateAppear) {
  BaseCollectionViewCell::Configure(model, indexPath, shouldAnimateAppear);
  if (auto* card = _bindableView.get()) card->Bind(model);
}

void PlayerCardCollectionViewCell::Configure(Players::UserPlayerViewModelPtr model, Players::UserPlayerViewModelPtr comparing,
                                             Path indexPath, bool) {
  // A compared card stays put: whatever the caller asks, no appear animation.
  BaseCollectionViewCell::Configure(model, indexPath, false);
  if (auto* card = _bindableView.get()) card->Bind(model, comparing);
}

void PlayerCardCollectionViewHeader::Configure(Players::Player::Position position, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(position, indexPath, shouldAnimate);
  auto* text = _positionTextView.get();
  // Without the text view or the collection, the header leaves its text as it was.
  if (!text || !_positionCollection) return;
  const auto title = _positionCollection->GetPositionLocalization(position, Players::PlayerLocalizationType::Title);
  // A position without its name shows an empty title (the collection logs it).
  text->SetText(title.IsEmpty() ? std::string() : title.GetLocalizedString());
}

void PlayerCardLineupCollectionViewCell::Configure(LineupCellItem item, Path indexPath, bool shouldAnimate) {
  BaseCollectionViewCell::Configure(item, indexPath, shouldAnimate);
  const auto& player = std::get<0>(item);
  if (auto* card = userPlayerBindableView.get()) card->Bind(player);
  if (auto* context = contextUserPlayerBindableView.get()) context->Bind(player);
  ApplyStateAndRank(item);
}

void PlayerCardLineupCollectionViewCell::Configure(LineupCellItem item, LineupCellItem comparing, Path indexPath,
                                                   bool shouldAnimateAppear) {
  // Passes item by copy, not by move, because its player, flag and rank are read again below.
  Configure(item, indexPath, shouldAnimateAppear);
  const auto& player = std::get<0>(item);
  const auto& other = std::get<0>(comparing);
  if (auto* card = userPlayerBindableView.get()) card->Bind(player, other);
  if (auto* context = contextUserPlayerBindableView.get()) context->Bind(player, other);
  ApplyStateAndRank(item);
}

void PlayerCardLineupCollectionViewCell::SetDisabled(bool isDisabled) {
  if (auto* overlay = _disabledOverlayCanvasGroup.get()) overlay->SetAlpha(isDisabled ? 1.0f : 0.0f);
}

void PlayerCardLineupCollectionViewCell::ApplyStateAndRank(const LineupCellItem& item) {
  // Sets the state in both cases, so a cell configured again for a plain item loses its earlier
  // highlight.
  ApplyStyles(std::get<1>(item) ? StyleBootstrap::State::Highlighted : StyleBootstrap::State::Default);
  if (auto* rank = _rankTextView.get()) {
    // Widened to 64 bits before adding 1: a stored 0 shows as 1, and the largest 32-bit rank does
    // not overflow.
    const std::array<Engine::FormatArg, 1> arguments{static_cast<std::int64_t>(std::get<2>(item)) + 1};
    rank->SetText(_rankLocalization.GetLocalizedString(arguments));
  }
}

}  // namespace VNT::UI
