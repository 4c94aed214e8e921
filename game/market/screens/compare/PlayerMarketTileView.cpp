/*
 * Writes a listing tile's fee text once on waking, then keeps the add button's color in step with
 * whether the price input holds text.
 */
#include "game/market/screens/compare/PlayerMarketTileView.h"

#include <cstdint>
#include <memory>

namespace VNT::Market {

void PlayerMarketTileView::Awake() {
  BaseViewControllerView::Awake();
  const auto fee = _transferFee.GetData();
  if (auto* text = _transferDescriptionTextView.get())
    text->SetText(_transferDescriptionLocalizedString.GetLocalizedString({fee ? fee->value : std::int64_t{0}}));
  if (auto* input = _priceInputView.get()) {
    // A weak reference keeps the subscription from prolonging the tile's life.
    std::weak_ptr<PlayerMarketTileView> weak = SharedAs<PlayerMarketTileView>();
    _valueChangedToken = input->onValueChanged.Add([weak](const std::string& text) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleValueChanged(text);
    });
    // Changes alone raise the event, so text already present is handled here.
    HandleValueChanged(input->text());
  }
}

void PlayerMarketTileView::OnDestroy() {
  BaseViewControllerView::OnDestroy();
  // The token stays 0 when Awake found no input.
  if (auto* input = _priceInputView.get(); input && _valueChangedToken) input->onValueChanged.Remove(_valueChangedToken);
  _valueChangedToken = 0;
}

void PlayerMarketTileView::HandleValueChanged(const std::string&) {
  // The input is read directly, and a missing one counts as empty, giving Gray.
  auto* input = _priceInputView.get();
  if (auto* button = _addToMarketButton.get())
    button->SetStyle(input && !input->text().empty() ? UI::BaseButton::ButtonColor::LightBlue : UI::BaseButton::ButtonColor::Gray);
}

void PlayerMarketTileView::DidAddPlayerToMarket() {
  if (auto* button = _addToMarketButton.get()) button->HideIndicator();
}

void PlayerMarketTileView::DidFailToAddPlayerToMarket() {
  if (auto* button = _addToMarketButton.get()) button->HideIndicator();
}

}  // namespace VNT::Market
