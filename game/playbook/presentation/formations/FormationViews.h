#pragma once
// The three formation drawings.
//
//   FormationSmallSpotView     one circle or square per player with its position's title ("QB" …
//                              "P"): squares for DE, DT and C, circles for the rest; the editor's
//                              slots and the picker's cells
//   FormationPlayerCardView    one owned-player card per spot, each inside a holder rectangle that
//                              is what gets placed; filled from a preset's line-up: spot i of
//                              position p shows the next player of lineup[p] whose card is a p
//                              (depth order), a spot with no player left keeps its card, and so
//                              does one whose position has no list. The cards are then re-sorted by
//                              their holders' height, highest first (stable), and drawn in that
//                              order, so a card lower on the field lies over the ones above it.
//                              Bind(players) shows players[i] on card i; cards past the list show
//                              none
//   FormationStrengthSpotsView pass and rush spots lit up to a formation's ratings, or to their
//                              averages over several formations (spot i lit when average > i;
//                              none for an empty list)
//
// `_showTitles` is designer data nothing reads. Main thread.
#include <memory>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/playbook/presentation/TacticsViewModels.h"
#include "game/playbook/presentation/formations/BaseFormationsView.h"
#include "game/players/presentation/UserPlayerBindableView.h"

namespace VNT::Playbook {

class FormationSmallSpotView : public BaseFormationsView<Orvex::UI::UIImageView> {
 public:
  // ---- Editor data ----------------------------------------------------------------------------
  std::shared_ptr<Engine::Sprite> _circleSprite;
  std::shared_ptr<Engine::Sprite> _squareSprite;
  std::vector<Engine::ComponentRef<Orvex::UI::UITextView>> _titleTextViews;
  bool _showTitles = true;

  static bool IsSquare(Position position) noexcept {
    return position == Position::DE || position == Position::DT || position == Position::C;
  }

 protected:
  void ConfigurePosition(Platoon platoon, Position position, std::int32_t index) override;
  Engine::RectTransform* GetPositionRectTransform(Orvex::UI::UIImageView& view) override;
};

class FormationPlayerCardView : public BaseFormationsView<Players::UserPlayerBindableView> {
 public:
  using BaseFormationsView::Configure;
  void Configure(const FormationDefinitionPtr& definition, const TacticsLineup& lineup, bool animated);
  void Bind(const std::vector<Players::UserPlayerViewModelPtr>& players);

 protected:
  void ConfigurePosition(Platoon, Position, std::int32_t) override {}
  // The card's holder (its parent); the card's own rectangle without one.
  Engine::RectTransform* GetPositionRectTransform(Players::UserPlayerBindableView& view) override;
};

class FormationStrengthSpotsView : public Orvex::UI::UIComponent {
 public:
  void Bind(const FormationViewModel& formation);
  void Bind(const std::vector<FormationViewModelPtr>& formations);

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<Orvex::UI::UIImageView>> _passSpots;
  std::vector<Engine::ComponentRef<Orvex::UI::UIImageView>> _rushSpots;
  std::shared_ptr<Engine::Sprite> _activePassSprite;
  std::shared_ptr<Engine::Sprite> _activeRushSprite;
  std::shared_ptr<Engine::Sprite> _emptyPassSprite;
  std::shared_ptr<Engine::Sprite> _emptyRushSprite;

 private:
  void Light(double pass, double rush);
};

}  // namespace VNT::Playbook
