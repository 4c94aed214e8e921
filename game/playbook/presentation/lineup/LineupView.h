#pragma once
// The line-up screen's view: three platoon pages (offense, defense, special teams) of position
// elements over a field picture, switched by tab or vertical swipe, and the dropdown between all
// players and starters only.
//
//   DidLoadData     every element filled (a position without roster players or without a starter
//                   entry shows an empty element with 0 starters), tab 0 without animation, the
//                   dropdown back on all players, the content faded in
//   SetTabIndex     the tab bar's selector, the pages' fades (the new one after 0.35 s), the
//                   field picture's pivot over 0.5 s, and the pages' slide: the current one away
//                   from 0 s, the next one in from 0.25 s
//   statistics      after a full load and after every one-position update the tab bar rates each
//                   platoon from the elements' players
//
// LineupDropdown: one section "positions" with (all players, 0) and (starters only, 1), the first
// shown when it wakes and its root faded in.
//
// Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tweening.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/collection-view/controls/BaseDropdown.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"
#include "game/playbook/presentation/lineup/LineupPresenter.h"
#include "game/players/data/Player.h"
#include "game/players/presentation/tabbar/PlatoonTabBarView.h"
#include "game/ui/buttons/BaseButton.h"

namespace VNT::Playbook {

class LineupDropdown : public Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell> {
 public:
  using Base = Orvex::CollectionView::BaseDropdown<Orvex::CollectionView::UIDropdownCell>;
  inline static const std::string kSectionKey = "positions";

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::LocalizedString _allLocalizedString;
  Engine::LocalizedString _startersLocalizedString;

 protected:
  void Awake() override;
};

class LineupView : public Orvex::Presentation::UIViewController::View, public ILineupView {
 public:
  void DidLoadData(LineupRoster roster, StartingLimits starters) override;
  void UpdatePlayers(Players::Player::Position position, std::vector<Players::UserPlayerViewModelPtr> players) override;
  void SetLoaderEnabled(Players::Player::Position position, bool isEnabled) override;
  void DidLoadNoData() override {}
  void DidFailToLoadData() override {}

  const std::vector<std::shared_ptr<LineupPositionElementView>>& positionViews() const noexcept { return _positionViews; }
  void SetTabIndex(std::int32_t next, bool animated);
  void HandleOnSwipe(bool up);
  void SetPlatoon(Players::Platoon platoon);
  // The dropdown's value: 1 starters only, anything else all players.
  void DidChangeDropdownValue(std::int32_t value);
  // The tab bar's platoon ratings from every element's players, then its tabs redrawn.
  void UpdateStatistics();
  void AddListeners() override;
  void RemoveListeners() override;
  std::int32_t currentTabIndex() const noexcept { return _currentTabIndex; }
  std::int32_t dropdownValue() const noexcept { return _dropdownValue; }

  virtual Engine::Sequence GenerateTransitionToLineupPosition() { return Engine::Tweening::Sequence(); }
  virtual Engine::Sequence GenerateTransitionFromLineupPosition() { return Engine::Tweening::Sequence(); }

  // ---- Editor data ----------------------------------------------------------------------------
  Engine::ComponentRef<Engine::CanvasGroup> _contentCanvasGroup;
  Engine::ComponentRef<Orvex::UI::UIActivityIndicator> _indicator;
  Engine::ComponentRef<LineupDropdown> _dropdown;
  Engine::ComponentRef<UI::BaseButton> shareButton;
  Engine::ComponentRef<UI::PlatoonTabBarView> _tabBarView;
  Engine::ComponentRef<Engine::CanvasGroup> _lineupOffenseView, _lineupDefenseView, _lineupSpecialView;
  std::vector<std::shared_ptr<LineupPositionElementView>> _positionViews;
  float _tabSwitchAnimationDuration = 0.5f;
  Engine::ComponentRef<Engine::RectTransform> _fieldBackgroundRectTransform;
  Engine::Ease _fieldBackgroundEase = Engine::Ease::InOutQuart;
  float _offensePivotY = 0.05f, _defensePivotY = 0.2f, _specialPivotY = 0.35f;
  float _platoonSwitchDuration = 0.25f;
  Engine::Ease _platoonSwitchFromEase = Engine::Ease::InQuart, _platoonSwitchToEase = Engine::Ease::OutQuart;
  float _platoonSwitchFromAwayPosY = 100, _platoonSwitchFromTowardsPosY = -100;
  float _platoonSwitchAppearDuration = 0.15f;
  Engine::Ease _platoonSwitchAppearEase = Engine::Ease::InQuart;
  float _platoonSwitchDisappearDuration = 0.15f;
  Engine::Ease _platoonSwitchDisappearEase = Engine::Ease::OutQuart;

 protected:
  void Awake() override;

 private:
  float PivotOf(std::int32_t index) const;

  std::int32_t _currentTabIndex = 0;
  std::int32_t _dropdownValue = 0;
  std::array<Engine::CanvasGroup*, 3> _lineupPlatoonCanvasGroups{};
  std::array<Engine::RectTransform*, 3> _lineupPlatoonRectTransforms{};
  Engine::Sequence _platoonSwitchSequence;
  Engine::Event<std::int64_t>::Token _dropdownToken = 0;
};

}  // namespace VNT::Playbook
