/*
 * Fills three groups of position buttons and turns their taps into one OnSelectPosition event.
 * Configure hands each platoon's list to ConfigureButtons, which pairs buttons with positions by
 * index, records the subscriptions in _taps and the buttons in _positionButtonMap.
 * SetPositionSelected looks its button up in that map, so it does nothing for a position that
 * Configure has not placed.
 */
#include "game/players/presentation/PlayerPositionsView.h"

#include "game/players/presentation/tabbar/VNTUIConstants.h"

namespace VNT::Players {

void PlayerPositionButtonView::UpdateTitle() {
  auto* title = _title.get();
  if (!title || !_positionCollection) return;
  title->SetText(_positionCollection->GetPositionLocalization(_position, PlayerLocalizationType::Abbreviation).GetLocalizedString());
}

void PlayerPositionButtonView::SetPosition(Player::Position position) {
  _position = position;
  UpdateTitle();
}

void PlayerPositionButtonView::SetSelected(bool isSelected) {
  using State = Orvex::UI::StyleBootstrap::State;
  if (auto* style = _styleBootstrap.get()) style->ApplyStyles(isSelected ? State::Selected : State::Default);
}

Engine::Event<>& PlayerPositionButtonView::onPositionClicked() {
  auto* button = _button.get();
  // Without a button the caller gets a reference to _noButton, so it can add or remove a handler
  // without a null check.
  return button ? button->onClick : _noButton;
}

void PlayerPositionsView::Configure() {
  // Handlers are removed before the tokens are cleared, because a token is needed to detach its
  // handler. Otherwise a second Configure would make one tap raise OnSelectPosition twice.
  for (auto& [button, token] : _taps)
    if (button) button->onPositionClicked().Remove(token);
  _taps.clear();
  _positionButtonMap.clear();
  const auto& platoons = UI::VNTUIConstants::positions();
  ConfigureButtons(_offenseButtons, platoons.at(Platoon::Offense));
  ConfigureButtons(_defenseButtons, platoons.at(Platoon::Defense));
  ConfigureButtons(_specialButtons, platoons.at(Platoon::Special));
}

void PlayerPositionsView::ConfigureButtons(const std::vector<Engine::ComponentRef<PlayerPositionButtonView>>& buttons,
                                           const std::vector<Player::Position>& positions) {
  std::weak_ptr<PlayerPositionsView> weak = SharedAs<PlayerPositionsView>();
  // An unresolved button still uses up its index, so its position is skipped and not moved to the
  // next button.
  for (std::size_t i = 0; i < positions.size() && i < buttons.size(); ++i) {
    auto* button = buttons[i].get();
    if (!button) continue;
    const auto position = positions[i];
    button->_position = position;
    button->UpdateTitle();
    // The handler holds the view weakly, so a subscription does not keep the view alive, and it
    // raises nothing once the view is destroyed.
    auto token = button->onPositionClicked().Add([weak, position] {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->OnSelectPosition.Raise(position);
    });
    _taps.emplace_back(button->SharedAs<PlayerPositionButtonView>(), token);
    // A position listed twice ends up mapped to its last button.
    _positionButtonMap[position] = button;
  }
}

void PlayerPositionsView::SetPositionSelected(Player::Position position, bool isSelected) {
  if (auto* button = ButtonFor(position)) button->SetSelected(isSelected);
}

PlayerPositionButtonView* PlayerPositionsView::ButtonFor(Player::Position position) const {
  auto found = _positionButtonMap.find(position);
  return found == _positionButtonMap.end() ? nullptr : found->second;
}

void PlayerPositionsView::OnDestroy() {
  UIComponent::OnDestroy();
  for (auto& [button, token] : _taps)
    if (button) button->onPositionClicked().Remove(token);
  _taps.clear();
}

}  // namespace VNT::Players
