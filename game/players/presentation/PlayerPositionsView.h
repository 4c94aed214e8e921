#pragma once
// The position picker, shared by the player information screen and the filter's position screen.
//
//   PlayerPositionsView        the offense, defense and special buttons get their platoon's
//     positions in order (the rest of a longer list is left alone), titled by abbreviation; a tap
//     raises OnSelectPosition. Configure may run again: the earlier taps are detached first.
//   PlayerPositionButtonView   one position's button; its style shows whether it is chosen.
// Main thread.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/styling/StyleBootstrap.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/PlayerDefinitionCollections.h"

namespace VNT::Players {

class PlayerPositionButtonView : public Engine::Component {
 public:
  void UpdateTitle();
  void SetPosition(Player::Position position);
  void SetSelected(bool isSelected);
  Player::Position position() const noexcept { return _position; }
  Engine::Event<>& onPositionClicked();

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::StyleBootstrap> _styleBootstrap;
  Engine::ComponentRef<Orvex::UI::UIButton> _button;
  Engine::ComponentRef<Orvex::UI::UITextView> _title;
  Player::Position _position = Player::Position::Unknown;
  std::shared_ptr<PlayerLocalizedPositionCollection> _positionCollection;

 private:
  Engine::Event<> _noButton;
};

class PlayerPositionsView : public Orvex::UI::UIComponent {
 public:
  void Configure();
  void SetPositionSelected(Player::Position position, bool isSelected);
  PlayerPositionButtonView* ButtonFor(Player::Position position) const;

  Engine::Event<Player::Position> OnSelectPosition;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<PlayerPositionButtonView>> _offenseButtons;
  std::vector<Engine::ComponentRef<PlayerPositionButtonView>> _defenseButtons;
  std::vector<Engine::ComponentRef<PlayerPositionButtonView>> _specialButtons;

 protected:
  void OnDestroy() override;

 private:
  void ConfigureButtons(const std::vector<Engine::ComponentRef<PlayerPositionButtonView>>& buttons,
                        const std::vector<Player::Position>& positions);

  std::map<Player::Position, PlayerPositionButtonView*> _positionButtonMap;
  std::vector<std::pair<std::shared_ptr<PlayerPositionButtonView>, Engine::Event<>::Token>> _taps;
};

}  // namespace VNT::Players
