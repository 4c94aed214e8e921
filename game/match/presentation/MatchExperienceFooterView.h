#pragma once
// The smaller parts of the replay screen: the footer with the display mode (field or list) and the
// detail mode (stored between replays), the header with both sides, and the loading view.
//
// Footer: the detail mode lives under "com.quorvane.matchexperience.matchmode" (the mode's value);
// read when the footer wakes, written with Highlights (2) the first time it is missing. A stored
// value that is none of Scores (1), Highlights (2) and Full (4) cannot be shown or chosen, so it
// reads as Highlights and Highlights is written back. The drop-down shows the current mode between
// its previous and next (Scores -> Highlights -> Full -> Scores); choosing either stores it and
// closes the drop-down. The switch toggles Camera and List, shows the icon of the other display
// and raises onDisplayModeChanged.
//
// Header: Bind(match, shouldReverse): the match view takes the match; the away views show the away
// side and the home views the home side, swapped when reversed.
//
// Loading view: shown at once when it wakes, its busy indicator on after 0.5 s; Hide switches the
// indicator off and hides the view at once. Main thread.
#include <cstdint>
#include <memory>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/base/Event.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Sprite.h"
#include "framework/core/storage/PlayerPrefWrapper.h"
#include "framework/ui/components/BaseView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/match/presentation/MatchBindings.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"

namespace VNT::Match {

using UI::BaseButton;

enum class MatchExperienceDisplayMode : std::int32_t { Camera = 0, List = 1 };

namespace MatchExperienceConstants {
inline constexpr const char* matchmode = "com.quorvane.matchexperience.matchmode";
}

class MatchExperienceFooterView : public Orvex::UI::BaseView {
 public:
  // ---- Template parts -------------------------------------------------------------------------------
  BaseButton* _switchDisplay = nullptr;
  std::shared_ptr<Engine::Sprite> _switchToFieldIcon;
  std::shared_ptr<Engine::Sprite> _switchToListIcon;
  BaseButton* _selectedDropdownButton = nullptr;
  BaseButton* _nextOptionDropdownButton = nullptr;
  BaseButton* _previousOptionDropdownButton = nullptr;
  Engine::LocalizedString _fullModeLocalizedString;
  Engine::LocalizedString _highlightsModeLocalizedString;
  Engine::LocalizedString _scoresModeLocalizedString;
  std::shared_ptr<Engine::IAnimationSequenceController> _openDropdownAnimation;
  std::shared_ptr<Engine::IAnimationSequenceController> _closeDropdownAnimation;

  Engine::Event<MatchExperienceDisplayMode> onDisplayModeChanged;

  void Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper);

  MatchExperienceMatchMode matchMode() const noexcept { return _currentMatchMatchMode; }
  MatchExperienceDisplayMode displayMode() const noexcept { return _currentDisplayMatchMode; }
  bool isDropdownOpen() const noexcept { return _isDropdownOpen; }

  MatchExperienceMatchMode GetMatchMode();
  void SetMatchMode(MatchExperienceMatchMode mode);
  std::string GetMatchModeName(MatchExperienceMatchMode mode) const;
  MatchExperienceMatchMode GetNextMatchMode() const;
  MatchExperienceMatchMode GetPreviousMatchMode() const;

  void HandleOnSwitchDisplay();
  void HandleOnSelectedDropdown();
  void HandleOnPreviousOptionDropdown();
  void HandleOnNextOptionDropdown();

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  void Awake() override;
  void OnDestroy() override;

 private:
  void SetDisplayButtons();
  void SetModeButtons();
  void ToggleMatchModeDropdown();

  std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> _playerPrefWrapper;
  MatchExperienceDisplayMode _currentDisplayMatchMode = MatchExperienceDisplayMode::Camera;
  MatchExperienceMatchMode _currentMatchMatchMode = MatchExperienceMatchMode::Highlights;
  bool _isDropdownOpen = false;
  std::vector<std::pair<BaseButton*, std::uint64_t>> _clicks;
};

class MatchExperienceHeaderView : public Orvex::UI::UIView {
 public:
  MatchBindableView* _matchBindableView = nullptr;
  Account::FranchiseBindableView* _awayFranchiseBindableView = nullptr;
  Account::FranchiseBindableView* _homeFranchiseBindableView = nullptr;
  Account::UserBindableView* _awayUserBindableView = nullptr;
  Account::UserBindableView* _homeUserBindableView = nullptr;

  void Bind(const MatchViewModelPtr& match, bool shouldReverse);
};

class MatchExperienceLoadingView : public Orvex::UI::UIView {
 public:
  Engine::CanvasGroup* _canvasGroup = nullptr;
  Orvex::UI::UIActivityIndicator* _activityIndicator = nullptr;

  void Hide();

 protected:
  void Awake() override;
};

}  // namespace VNT::Match
