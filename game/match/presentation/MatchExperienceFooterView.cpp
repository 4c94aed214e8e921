/*
 * Drives the footer, header and loading view of the replay screen. The footer's button handlers
 * change its detail mode or display mode and then refresh the titles or the icon that depend on
 * it. The detail mode passes through stored preferences, while the display mode lives only in
 * memory and is announced by an event. The header hands a match's parts to its bindable views, and
 * the loading view switches its alpha and busy indicator.
 */
#include "game/match/presentation/MatchExperienceFooterView.h"

namespace VNT::Match {

namespace {
// Compares whole values instead of testing bits, so a combination such as 3 (Scores 1 plus
// Highlights 2) is refused although both its parts are valid.
bool IsChoosable(std::int32_t value) {
  return value == static_cast<std::int32_t>(MatchExperienceMatchMode::Scores) ||
         value == static_cast<std::int32_t>(MatchExperienceMatchMode::Highlights) ||
         value == static_cast<std::int32_t>(MatchExperienceMatchMode::Full);
}
}  // namespace

// ---- footer ------------------------------------------------------------------------------------------

void MatchExperienceFooterView::Constructor(std::shared_ptr<Orvex::Core::IPlayerPrefWrapper> playerPrefWrapper) {
  _playerPrefWrapper = std::move(playerPrefWrapper);
}

void MatchExperienceFooterView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  methods.Add(&MatchExperienceFooterView::Constructor);
}

void MatchExperienceFooterView::Awake() {
  BaseView::Awake();
  _currentMatchMatchMode = GetMatchMode();
  auto listen = [this](BaseButton* button, void (MatchExperienceFooterView::*handler)()) {
    if (!button) return;
    // The token is kept with its button because the handler captures this and has to be removed
    // again in OnDestroy. A button left unset is skipped.
    _clicks.emplace_back(button, button->onClick.Add([this, handler] { (this->*handler)(); }));
  };
  listen(_switchDisplay, &MatchExperienceFooterView::HandleOnSwitchDisplay);
  listen(_selectedDropdownButton, &MatchExperienceFooterView::HandleOnSelectedDropdown);
  listen(_previousOptionDropdownButton, &MatchExperienceFooterView::HandleOnPreviousOptionDropdown);
  listen(_nextOptionDropdownButton, &MatchExperienceFooterView::HandleOnNextOptionDropdown);
  SetDisplayButtons();
  SetModeButtons();
}

void MatchExperienceFooterView::OnDestroy() {
  for (auto& [button, token] : _clicks)
    if (button && !button->IsDestroyed()) button->onClick.Remove(token);
  _clicks.clear();
  BaseView::OnDestroy();
}

// Reading can also write: a missing or unusable stored value is replaced, so the next read finds a
// valid one. Without a wrapper nothing is stored.
MatchExperienceMatchMode MatchExperienceFooterView::GetMatchMode() {
  if (!_playerPrefWrapper) return MatchExperienceMatchMode::Highlights;
  if (_playerPrefWrapper->HasKey(MatchExperienceConstants::matchmode)) {
    const std::int32_t stored = _playerPrefWrapper->GetInt(MatchExperienceConstants::matchmode);
    if (IsChoosable(stored)) return static_cast<MatchExperienceMatchMode>(stored);
    // Another value (none, or a combination) would hide drives no choice can show again.
  }
  _playerPrefWrapper->SetInt(MatchExperienceConstants::matchmode, static_cast<std::int32_t>(MatchExperienceMatchMode::Highlights));
  return MatchExperienceMatchMode::Highlights;
}

// Takes the mode unchecked: a value that is not choosable is stored as it is, gets an empty title
// and is replaced at the next GetMatchMode. No event is raised, so readers see the change through
// matchMode().
void MatchExperienceFooterView::SetMatchMode(MatchExperienceMatchMode mode) {
  if (_playerPrefWrapper) _playerPrefWrapper->SetInt(MatchExperienceConstants::matchmode, static_cast<std::int32_t>(mode));
  _currentMatchMatchMode = mode;
  SetModeButtons();
}

void MatchExperienceFooterView::SetDisplayButtons() {
  if (!_switchDisplay) return;
  _switchDisplay->SetIcon(_currentDisplayMatchMode == MatchExperienceDisplayMode::List ? _switchToFieldIcon : _switchToListIcon);
}

// Has to follow each change of the current mode, because the outer titles are its neighbours: with
// Full current, previous reads Highlights and next reads Scores.
void MatchExperienceFooterView::SetModeButtons() {
  if (_selectedDropdownButton) _selectedDropdownButton->SetTitle(GetMatchModeName(_currentMatchMatchMode));
  if (_previousOptionDropdownButton) _previousOptionDropdownButton->SetTitle(GetMatchModeName(GetPreviousMatchMode()));
  if (_nextOptionDropdownButton) _nextOptionDropdownButton->SetTitle(GetMatchModeName(GetNextMatchMode()));
}

std::string MatchExperienceFooterView::GetMatchModeName(MatchExperienceMatchMode mode) const {
  switch (mode) {
    case MatchExperienceMatchMode::Scores:
      return _scoresModeLocalizedString.GetLocalizedString();
    case MatchExperienceMatchMode::Highlights:
      return _highlightsModeLocalizedString.GetLocalizedString();
    case MatchExperienceMatchMode::Full:
      return _fullModeLocalizedString.GetLocalizedString();
    default:
      return {};
  }
}

// Full falls under default and wraps to Scores, and so does a value outside the three, so the
// result is always choosable.
MatchExperienceMatchMode MatchExperienceFooterView::GetNextMatchMode() const {
  switch (_currentMatchMatchMode) {
    case MatchExperienceMatchMode::Scores:
      return MatchExperienceMatchMode::Highlights;
    case MatchExperienceMatchMode::Highlights:
      return MatchExperienceMatchMode::Full;
    default:
      return MatchExperienceMatchMode::Scores;
  }
}

MatchExperienceMatchMode MatchExperienceFooterView::GetPreviousMatchMode() const {
  switch (_currentMatchMatchMode) {
    case MatchExperienceMatchMode::Scores:
      return MatchExperienceMatchMode::Full;
    case MatchExperienceMatchMode::Full:
      return MatchExperienceMatchMode::Highlights;
    default:
      return MatchExperienceMatchMode::Scores;
  }
}

void MatchExperienceFooterView::HandleOnSwitchDisplay() {
  _currentDisplayMatchMode =
      _currentDisplayMatchMode == MatchExperienceDisplayMode::Camera ? MatchExperienceDisplayMode::List : MatchExperienceDisplayMode::Camera;
  SetDisplayButtons();
  // Raised last, so a listener that reads displayMode() already finds the new state.
  onDisplayModeChanged.Raise(_currentDisplayMatchMode);
}

void MatchExperienceFooterView::HandleOnSelectedDropdown() { ToggleMatchModeDropdown(); }

void MatchExperienceFooterView::HandleOnPreviousOptionDropdown() {
  SetMatchMode(GetPreviousMatchMode());
  // The toggle flips rather than closes, so this relies on the option being clicked while the
  // drop-down is open.
  ToggleMatchModeDropdown();
}

void MatchExperienceFooterView::HandleOnNextOptionDropdown() {
  SetMatchMode(GetNextMatchMode());
  ToggleMatchModeDropdown();
}

void MatchExperienceFooterView::ToggleMatchModeDropdown() {
  // The flag flips at once and does not wait for the animation, so isDropdownOpen() gives the
  // target state even while the animation plays or when none is set.
  const bool wasOpen = _isDropdownOpen;
  _isDropdownOpen = !_isDropdownOpen;
  const auto& animation = wasOpen ? _closeDropdownAnimation : _openDropdownAnimation;
  if (animation) animation->Play();
}

// ---- header ------------------------------------------------------------------------------------------

void MatchExperienceHeaderView::Bind(const MatchViewModelPtr& match, bool shouldReverse) {
  // A null match still reaches the match view, while the four side views keep what they last
  // showed.
  if (_matchBindableView) _matchBindableView->Bind(match);
  if (!match) return;
  // Franchise and user have to swap together, or a user would stand beside the other side's
  // franchise.
  const auto& away = shouldReverse ? match->homeFranchise : match->awayFranchise;
  const auto& home = shouldReverse ? match->awayFranchise : match->homeFranchise;
  const auto& awayUser = shouldReverse ? match->homeUser : match->awayUser;
  const auto& homeUser = shouldReverse ? match->awayUser : match->homeUser;
  if (_awayFranchiseBindableView) _awayFranchiseBindableView->Bind(away);
  if (_homeFranchiseBindableView) _homeFranchiseBindableView->Bind(home);
  if (_awayUserBindableView) _awayUserBindableView->Bind(awayUser);
  if (_homeUserBindableView) _homeUserBindableView->Bind(homeUser);
}

// ---- loading view -------------------------------------------------------------------------------------

void MatchExperienceLoadingView::Awake() {
  UIView::Awake();
  if (_canvasGroup) _canvasGroup->SetAlpha(1);
  if (_activityIndicator) _activityIndicator->SetEnabledWithDelay(0.5f);
}

void MatchExperienceLoadingView::Hide() {
  if (_activityIndicator) _activityIndicator->SetDisabled();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
}

}  // namespace VNT::Match
