#pragma once
// The user strength panel embedded in the league, fixture and season tiles, and its statistics.
//
//   PlayerStatsGroupView     Configure(players): nothing for an empty array; else every statistic
//                            view of `_playerStats`, in order, with the same array
//   RosterStrengthStatView   Configure(players) = Configure(average by `_type`): Overall the mean
//                            primaryRating of all players; Offense / Defense / Special the mean of
//                            that platoon's players (0 for a platoon without players); other 0.
//                            Configure(value): the image's sprite from the collection's style (kept
//                            when no style fits); without both text views nothing more; else the
//                            description at index `_type` and the value in `_strengthValueFormat`
//                            ("N1", current culture)
//   UserStrengthView         on wake, when `_hideOnAwake` or `_isAnimated`: root enabled = not
//                            `_hideOnAwake` at once, overlay enabled = `_isAnimated`, content enabled
//                            = not `_isAnimated` (both animated when `_isAnimated`). DidLoadData:
//                            root faded in (0.2 s), the show animation when `_isAnimated`, then the
//                            statistics group; no data and failure leave the panel as it is
//   UserStrengthViewController
//                            ViewDidLoad: with `_shouldLoadOnAwake`, the franchise set by code, else
//                            the route's "franchise" (a FranchiseViewModel), is loaded, without one
//                            the user's own; SetFranchise(model) loads at once when the screen has
//                            loaded or nothing was set yet, and remembers the model either way
// Loads are not awaited. Main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewController.h"
#include "framework/presentation/screens/ViewControllerDefinitions.h"
#include "framework/ui/components/UIComponent.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/presentation/stats/BasePlayerStatView.h"
#include "game/players/presentation/stats/IUserStrengthPresenter.h"
#include "game/ui/rating/RatingSpriteCollection.h"

namespace VNT::UI {

class PlayerStatsGroupView : public Orvex::UI::UIComponent, public IPlayerStatView {
 public:
  void Configure(const UserPlayerViewModels& players) override;

  // ---- Editor data ----------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<BasePlayerStatView>> _playerStats;
};

class RosterStrengthStatView : public BasePlayerStatView {
 public:
  enum class Type : std::int32_t { Overall = 0, Offense = 1, Defense = 2, Special = 3 };

  void Configure(const UserPlayerViewModels& players) override;
  void Configure(double value);
  double CalculateAverages(const UserPlayerViewModels& players) const;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UIImageView> _strengthImageView;
  Engine::ComponentRef<Orvex::UI::UITextView> _strengthValueTextView;        // optional
  Engine::ComponentRef<Orvex::UI::UITextView> _strengthDescriptionTextView;  // optional
  std::string _strengthValueFormat = "N1";
  std::vector<Engine::LocalizedString> _localizations;  // one per Type, in type order
  std::shared_ptr<RatingSpriteCollection> _spriteCollection;
  RatingSpriteDefinition::Size _size = RatingSpriteDefinition::Size::Small;
  Type _type = Type::Overall;
};

class UserStrengthView : public Orvex::Presentation::BaseViewControllerView, public virtual Players::IUserStrengthStatsView {
 public:
  void Awake() override;
  void DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) override;

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _rootCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _overlayCanvasGroup;
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<PlayerStatsGroupView> _playerStatsGroupView;
  bool _hideOnAwake = true;
  bool _isAnimated = true;
  std::shared_ptr<Engine::IAnimationSequenceController> _showAnimationController;
};

namespace UserStrengthKeys {
inline constexpr const char* kFranchise = "franchise";
}

class UserStrengthViewController
    : public Orvex::Presentation::BaseViewController<UserStrengthView, Players::IUserStrengthStatsView,
                                                     Players::IUserStrengthPresenter,
                                                     Orvex::Presentation::UIViewControllerDefinition> {
 public:
  void SetFranchise(std::shared_ptr<Account::FranchiseViewModel> model);
  void ViewDidLoad() override;

  // ---- Editor data ----------------------------------------------------------------------------
  bool _shouldLoadOnAwake = true;

  const std::shared_ptr<Account::FranchiseViewModel>& franchise() const noexcept { return _franchise; }
  bool isInitialized() const noexcept { return _isInitialized; }

 private:
  std::shared_ptr<Account::FranchiseViewModel> _franchise;
  bool _isInitialized = false;
};

}  // namespace VNT::UI
