/*
 * Switches between three platoon pages and spreads the loaded rosters over the position elements.
 * Awake hides the content and copies the page references into arrays indexed by tab; DidLoadData
 * then fills the elements, returns to tab 0 and fades the content in. Tab taps and swipes end in
 * SetTabIndex, which moves pages and field picture and compares with _currentTabIndex before
 * storing the new value. An update of one position finds its element by position, and the tab
 * bar's statistics are then rebuilt from all elements.
 */
#include "game/playbook/presentation/lineup/LineupView.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"

namespace VNT::Playbook {

namespace CGX = Orvex::UI::CanvasGroupExtensions;

namespace {

// Moves y alone: x is read again at every step, so a change to x during the tween survives. The
// lambdas hold a raw pointer to the rect, which is why the tween is linked to its object.
Engine::Tweener<float> AnchorY(Engine::RectTransform& rect, float end, float duration) {
  Engine::RectTransform* target = &rect;
  auto tween = Engine::Tweening::To<float>([target] { return target->anchoredPosition().y; },
                                           [target](float y) { target->SetAnchoredPosition({target->anchoredPosition().x, y}); }, end,
                                           duration);
  if (auto* object = rect.GetGameObject()) tween.SetLink(*object);
  return tween;
}

}  // namespace

void LineupDropdown::Awake() {
  Base::Awake();
  auto entries = std::make_shared<std::vector<Orvex::CollectionView::UIDropdownEntry>>();
  const auto title = [](const Engine::LocalizedString& text) { return text.IsEmpty() ? std::string() : text.GetLocalizedString(); };
  entries->push_back({.icon = nullptr, .title = title(_allLocalizedString), .value = 0});
  entries->push_back({.icon = nullptr, .title = title(_startersLocalizedString), .value = 1});
  auto data = std::make_shared<DataSource>();
  data->Add(kSectionKey, std::move(entries));
  SetDataSource(std::move(data));
  SetSelectedItem(0, 0);
  if (Engine::CanvasGroup* root = _rootCanvasGroup.get()) CGX::EnableCanvasGroup(*root, true, 0.2f, Engine::Ease::InOutSine);
}

void LineupView::Awake() {
  View::Awake();
  const std::array<Engine::CanvasGroup*, 3> pages{_lineupOffenseView.get(), _lineupDefenseView.get(), _lineupSpecialView.get()};
  // The index here is the tab index used everywhere else in the view. A page without a reference
  // stays null, and its fades and slides are skipped.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    _lineupPlatoonCanvasGroups[i] = pages[i];
    _lineupPlatoonRectTransforms[i] = pages[i] && pages[i]->GetGameObject() ? Engine::RectTransform::Of(pages[i]->GetGameObject()) : nullptr;
  }
  if (auto* content = _contentCanvasGroup.get()) CGX::DisableCanvasGroup(*content, false);
  if (auto* indicator = _indicator.get()) indicator->SetEnabledWithDelay(0.2f, true);
  for (auto* page : _lineupPlatoonCanvasGroups)
    if (page) CGX::DisableCanvasGroup(*page, false);
  if (auto* field = _fieldBackgroundRectTransform.get()) field->SetPivot({field->pivot().x, PivotOf(_currentTabIndex)});
}

float LineupView::PivotOf(std::int32_t index) const {
  switch (index) {
    case 0: return _offensePivotY;
    case 1: return _defensePivotY;
    case 2: return _specialPivotY;
    default: throw Engine::ArgumentOutOfRangeException("tab index");
  }
}

void LineupView::DidLoadData(LineupRoster roster, StartingLimits starters) {
  // Has to come before SetTabIndex, which takes the field's position at that moment as the one to
  // hold while the pivot changes.
  if (auto* field = _fieldBackgroundRectTransform.get()) field->SetAnchoredPosition({0, 0});
  if (auto* tabs = _tabBarView.get()) tabs->SetSelectedTab(0, false);
  SetTabIndex(0, false);
  _dropdownValue = 0;  // shown without raising the change: slots keep their visibility
  if (auto* dropdown = _dropdown.get()) dropdown->SetSelectedItem(0, 0);
  for (const auto& element : _positionViews) {
    if (!element) continue;
    const auto players = roster.find(element->position());
    const auto amount = starters.find(element->position());
    // Passing an empty list rather than skipping the element replaces the players left from an
    // earlier load.
    element->SetPositionPlayers(players == roster.end() ? std::vector<Players::UserPlayerViewModelPtr>{} : players->second,
                                amount == starters.end() ? 0 : amount->second);
  }
  if (auto* content = _contentCanvasGroup.get()) CGX::EnableCanvasGroup(*content, true, 0.2f, Engine::Ease::InOutSine);
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(true);
  UpdateStatistics();
}

void LineupView::UpdateStatistics() {
  auto* tabs = _tabBarView.get();
  if (!tabs) return;
  UI::PlatoonTabBarView::Grouped grouped;
  for (const auto& element : _positionViews)
    if (element) grouped.emplace_back(element->position(), element->GetPlayers());
  tabs->SetPlayers(grouped);
  tabs->Configure();
}

void LineupView::AddListeners() {
  View::AddListeners();
  // The handlers hold the view weakly, so the dropdown and the tab bar do not keep it alive, and a
  // call after its destruction does nothing.
  std::weak_ptr<LineupView> weak = SharedAs<LineupView>();
  if (auto* dropdown = _dropdown.get())
    _dropdownToken = dropdown->onValueChanged.Add([weak](std::int64_t value) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->DidChangeDropdownValue(static_cast<std::int32_t>(value));
    });
  if (auto* tabs = _tabBarView.get())
    tabs->onTabSelected = [weak](int tab) {
      if (auto self = weak.lock(); self && !self->isNullOrDestroyed()) self->SetTabIndex(tab, true);
    };
}

void LineupView::RemoveListeners() {
  View::RemoveListeners();
  if (auto* dropdown = _dropdown.get(); dropdown && _dropdownToken) dropdown->onValueChanged.Remove(_dropdownToken);
  _dropdownToken = 0;
  if (auto* tabs = _tabBarView.get()) tabs->onTabSelected = nullptr;
}

void LineupView::UpdatePlayers(Players::Player::Position position, std::vector<Players::UserPlayerViewModelPtr> players) {
  // Takes the first element with that position; if none has it, the update is dropped and the
  // statistics stay as they are.
  const auto found = std::find_if(_positionViews.begin(), _positionViews.end(), [position](const auto& e) { return e && e->position() == position; });
  if (found == _positionViews.end()) return;
  (*found)->UpdatePositionPlayers(std::move(players));
  UpdateStatistics();
}

void LineupView::SetLoaderEnabled(Players::Player::Position position, bool isEnabled) {
  const auto found = std::find_if(_positionViews.begin(), _positionViews.end(), [position](const auto& e) { return e && e->position() == position; });
  if (found != _positionViews.end()) (*found)->SetIndicatorEnabled(isEnabled);
}

void LineupView::SetTabIndex(std::int32_t next, bool animated) {
  // Looked up first because it throws for an index outside 0 to 2, before the tab bar, the pages
  // or the arrays are touched.
  const float pivot = PivotOf(next);
  if (auto* tabs = _tabBarView.get()) tabs->MoveSelectorToIndex(next);
  if (auto* current = _lineupPlatoonCanvasGroups[static_cast<std::size_t>(_currentTabIndex)]; current && next != _currentTabIndex)
    CGX::DisableCanvasGroup(*current, animated, _platoonSwitchDisappearDuration, _platoonSwitchDisappearEase);
  // With the default times the delay is 0.5 - 0.15 = 0.35 s, so the fade-in ends at 0.5 s together
  // with the field's move.
  if (auto* page = _lineupPlatoonCanvasGroups[static_cast<std::size_t>(next)])
    CGX::EnableCanvasGroup(*page, animated, _platoonSwitchAppearDuration, _platoonSwitchAppearEase,
                           animated ? _tabSwitchAnimationDuration - _platoonSwitchAppearDuration : 0);
  if (auto* field = _fieldBackgroundRectTransform.get()) {
    Engine::RectTransform* target = field;
    const Engine::Vector2 start = field->anchoredPosition();
    auto tween = Engine::Tweening::To<float>([target] { return target->pivot().y; },
                                             [target](float y) { target->SetPivot({target->pivot().x, y}); }, pivot,
                                             animated ? _tabSwitchAnimationDuration : 0);
    // Puts the anchored position back after each pivot step, so the pivot alone moves the picture.
    tween.SetEase(_fieldBackgroundEase).OnUpdate([target, start] { target->SetAnchoredPosition(start); });
    if (auto* object = field->GetGameObject()) tween.SetLink(*object);
    if (!animated) tween.Complete();
  }
  if (next != _currentTabIndex) {
    if (_platoonSwitchSequence && _platoonSwitchSequence.IsActive()) _platoonSwitchSequence.Kill(true);
    // From tab 0 to 1 the old page goes to -100 while the new one starts at 100 and goes to 0;
    // from 1 to 0 the signs are swapped. By default the slide in starts at 0.5 - 0.25 = 0.25 s and
    // so also ends at 0.5 s.
    const bool higher = next > _currentTabIndex;
    const float duration = animated ? _platoonSwitchDuration : 0;
    const float inStart = animated ? _tabSwitchAnimationDuration - _platoonSwitchDuration : 0;
    _platoonSwitchSequence = Engine::Tweening::Sequence();
    if (auto* current = _lineupPlatoonRectTransforms[static_cast<std::size_t>(_currentTabIndex)])
      _platoonSwitchSequence.Insert(
          0, AnchorY(*current, higher ? _platoonSwitchFromTowardsPosY : _platoonSwitchFromAwayPosY, duration).SetEase(_platoonSwitchFromEase));
    if (auto* incoming = _lineupPlatoonRectTransforms[static_cast<std::size_t>(next)]) {
      // Set on each switch because the page may rest on the wrong side: page 1, left for 0, rests
      // at 100, but coming back to it from 2 it must start at -100.
      incoming->SetAnchoredPosition({incoming->anchoredPosition().x, higher ? _platoonSwitchFromAwayPosY : _platoonSwitchFromTowardsPosY});
      _platoonSwitchSequence.Insert(inStart, AnchorY(*incoming, 0, duration).SetEase(_platoonSwitchToEase));
    }
    if (auto* object = GetGameObject()) _platoonSwitchSequence.SetLink(*object);
    if (!animated) _platoonSwitchSequence.Complete();
  }
  // Stored last: the steps above need the old index to know which page leaves and in which
  // direction.
  _currentTabIndex = next;
}

void LineupView::HandleOnSwipe(bool up) {
  // Up goes to the lower index; the clamp makes a swipe up on 0 or down on 2 end in the early
  // return.
  const std::int32_t next = std::clamp(_currentTabIndex + (up ? -1 : 1), 0, 2);
  if (next == _currentTabIndex) return;
  // Selecting the tab with notification leads to the same SetTabIndex.
  if (auto* tabs = _tabBarView.get(); tabs && tabs->onTabSelected) tabs->SetSelectedTab(next, true);
  else SetTabIndex(next, true);
}

void LineupView::SetPlatoon(Players::Platoon platoon) {
  switch (platoon) {
    case Players::Platoon::Offense: _currentTabIndex = 0; break;
    case Players::Platoon::Defense: _currentTabIndex = 1; break;
    case Players::Platoon::Special: _currentTabIndex = 2; break;
    default: throw Engine::ArgumentOutOfRangeException("platoon");
  }
}

void LineupView::DidChangeDropdownValue(std::int32_t value) {
  _dropdownValue = value;
  // Elements on the hidden pages get the flag too, so a later tab switch needs no refresh.
  for (const auto& element : _positionViews)
    if (element) element->SetStartersOnly(value == 1);
}

}  // namespace VNT::Playbook
