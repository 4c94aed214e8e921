/*
 * Decides whose players to load and turns them into strength figures. The controller asks its
 * presenter for a given franchise or for the user's own; DidLoadData then receives the players,
 * reveals the panel and passes them to the statistics group, whose views average and draw them.
 * The controller's _franchise and _isInitialized are what later SetFranchise calls are tested
 * against.
 */
#include "game/players/presentation/stats/PlayerStrengthViews.h"

#include "engine/base/Exceptions.h"
#include "engine/text/Culture.h"
#include "engine/text/NumberFormat.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

namespace VNT::UI {

namespace CanvasGroups = Orvex::UI::CanvasGroupExtensions;

void PlayerStatsGroupView::Configure(const UserPlayerViewModels& players) {
  // Figures from an earlier call stay on display.
  if (players.empty()) return;
  for (const auto& stat : _playerStats)
    if (BasePlayerStatView* view = stat.get()) view->Configure(players);
}

double RosterStrengthStatView::CalculateAverages(const UserPlayerViewModels& players) const {
  switch (_type) {
    case Type::Overall:
      return PlayerViewModelExtensions::SumRating(players);
    case Type::Offense:
    case Type::Defense:
    case Type::Special:
      // A platoon without players rates 0 (SumRating of none), as the tab bars' badges do.
      return PlayerViewModelExtensions::SumRating(
          PlayerViewModelExtensions::GetByPlatoon(players, static_cast<Players::Platoon>(static_cast<std::int32_t>(_type))));
  }
  return 0;
}

void RosterStrengthStatView::Configure(const UserPlayerViewModels& players) { Configure(CalculateAverages(players)); }

void RosterStrengthStatView::Configure(double value) {
  const auto style = _spriteCollection ? _spriteCollection->GetStyle(value, _size) : nullptr;
  if (auto* image = _strengthImageView.get(); image && style) image->SetSprite(style->sprite);
  auto* valueText = _strengthValueTextView.get();
  auto* descriptionText = _strengthDescriptionTextView.get();
  if (valueText == nullptr || descriptionText == nullptr) return;
  // The cast to an unsigned index lets one comparison catch a negative _type as well as a list
  // that is too short; both give an empty description.
  const auto index = static_cast<std::size_t>(_type);
  descriptionText->SetText(index < _localizations.size() ? _localizations[index].GetLocalizedString() : std::string());
  valueText->SetText(Engine::FormatNumber(value, _strengthValueFormat, Engine::Culture::Current()));
}

// With both flags off the three groups keep their authored state. With _hideOnAwake alone, the
// root is hidden while the content behind it is already enabled, so DidLoadData has just the root
// to fade in.
void UserStrengthView::Awake() {
  BaseViewControllerView::Awake();
  if (!_hideOnAwake && !_isAnimated) return;
  if (auto* root = _rootCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*root, !_hideOnAwake, false);
  if (auto* overlay = _overlayCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*overlay, _isAnimated, _isAnimated);
  if (auto* content = _contentCanvasGroup.get()) CanvasGroups::SetCanvasGroupEnabled(*content, !_isAnimated, _isAnimated);
}

void UserStrengthView::DidLoadData(std::vector<Players::UserPlayerViewModelPtr> players) {
  if (auto* root = _rootCanvasGroup.get()) CanvasGroups::EnableCanvasGroup(*root, true);
  if (_isAnimated && _showAnimationController) _showAnimationController->Play();
  if (auto* group = _playerStatsGroupView.get()) group->Configure(players);
}

void UserStrengthViewController::SetFranchise(std::shared_ptr<Account::FranchiseViewModel> model) {
  // The test reads the old _franchise, so the new model is stored afterwards. A first call loads
  // because nothing is set yet and then raises _isInitialized, which lets later calls load too.
  if (_isInitialized || !_franchise) {
    if (_presenter) (void)_presenter->LoadDataAsync(model);
    _isInitialized = true;
  }
  _franchise = std::move(model);
}

void UserStrengthViewController::ViewDidLoad() {
  BaseViewController::ViewDidLoad();
  if (!_shouldLoadOnAwake) return;
  if (!_franchise) {
    Orvex::Core::Value value;
    // The route is read just when code has set no franchise. After a failed cast _franchise is
    // still null, which selects LoadOwnDataAsync below.
    if (const auto& route = context(); route && route->TryGetValue(UserStrengthKeys::kFranchise, value)) {
      try {
        _franchise = value.As<std::shared_ptr<Account::FranchiseViewModel>>();
      } catch (const Engine::InvalidCastException&) {
        // Another kind of value names no franchise: the user's own strength is shown.
      }
    }
  }
  if (_presenter) {
    if (_franchise) (void)_presenter->LoadDataAsync(_franchise);
    else (void)_presenter->LoadOwnDataAsync();
  }
  // Not reached with _shouldLoadOnAwake off; the flag then stays false until SetFranchise raises
  // it.
  _isInitialized = true;
}

}  // namespace VNT::UI
