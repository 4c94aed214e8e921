/*
 * Shows a position's ordered player list as one large card plus a row of side slots.
 * SetPositionPlayers and UpdatePositionPlayers both store the list first and then derive
 * everything from it: the front player for the card, player i + 1 for slot i, the rating and the
 * upgrade marker. The starter amount kept by the former is read later by SetStartersOnly, which is
 * what makes slots visible. Component references are tested before use, so an element with some of
 * them unset still fills the rest.
 */
#include "game/playbook/presentation/lineup/LineupPositionElementView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/players/presentation/tabbar/PlayerViewModelExtensions.h"

namespace VNT::Playbook {

using Players::Player;
using Players::UserPlayerViewModelPtr;
namespace CGX = Orvex::UI::CanvasGroupExtensions;

namespace {

// An empty text gives an empty string, so a label without a format is cleared and does not keep
// its old words.
std::string Format(const Engine::LocalizedString& text, std::int64_t argument) {
  if (text.IsEmpty()) return {};
  const std::array<Engine::FormatArg, 1> arguments{argument};
  return text.GetLocalizedString(arguments);
}

}  // namespace

// ---- side slot ------------------------------------------------------------------------------------

bool LineupPositionElementSideView::IsShown() const {
  const auto* object = GetGameObject();
  return object && object->ActiveSelf();
}

void LineupPositionElementSideView::SetShown(bool shown) {
  if (auto* object = GetGameObject()) object->SetActive(shown);
}

void LineupPositionElementSideView::SetPlayer(UserPlayerViewModelPtr model) {
  if (auto* card = userPlayerBindableView.get()) card->Bind(std::move(model));
}

// The active flag is read before the bind and written back after it, so a slot hidden by
// SetStartersOnly stays hidden whatever the bind does to the object.
void LineupPositionElementSideView::UpdatePlayer(UserPlayerViewModelPtr model) {
  const bool shown = IsShown();
  SetPlayer(std::move(model));
  SetShown(shown);
}

void LineupPositionElementSideView::SetIndicator(bool isStarter, std::int32_t index) {
  // The index counts from 0 with the large card as 0, so slot 0 passes 1 and shows rank 2. The sum
  // is done in 64 bits and cannot overflow.
  if (auto* ordinal = _ordinalTextView.get()) ordinal->SetText(Format(_rankLocalization, static_cast<std::int64_t>(index) + 1));
  if (auto* style = _styleBootstrap.get())
    style->ApplyStyles(isStarter ? Orvex::UI::StyleBootstrap::State::Highlighted : Orvex::UI::StyleBootstrap::State::Default);
}

void LineupPositionElementSideView::SetDisabled() { SetShown(false); }

// ---- element --------------------------------------------------------------------------------------

std::int32_t LineupPositionElementView::PositionLimit(Player::Position position) {
  using P = Player::Position;
  // The numbers include the large card: a QB limit of 3 shows the card and slots 0 and 1.
  switch (position) {
    case P::QB: return 3;
    case P::RB: return 4;
    case P::WR: return 6;
    case P::TE: return 3;
    case P::C: return 2;
    case P::OT: return 4;
    case P::OG: return 4;
    case P::LB: return 6;
    case P::CB: return 5;
    case P::S: return 4;
    case P::DT: return 5;
    case P::DE: return 3;
    case P::K: return 2;
    case P::P: return 2;
    // A position without its own case, Unknown among them, gets 5.
    default: return 5;
  }
}

void LineupPositionElementView::Constructor(std::shared_ptr<Orvex::Core::IRemoteConfigCollection> remoteConfigCollection) {
  _remoteConfigCollection = std::move(remoteConfigCollection);
}

void LineupPositionElementView::CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) {
  BaseView::CollectInjectionMethods(methods);
  methods.Add(&LineupPositionElementView::Constructor);
}

void LineupPositionElementView::Awake() {
  BaseView::Awake();
  if (auto* indicator = _indicator.get()) indicator->SetDisabled(false);
  if (auto* button = _button.get()) {
    // The raw pointer is kept so that OnDestroy can tell whether the reference still answers the
    // same button the token belongs to.
    _listenedButton = button;
    _clickToken = button->onClick.Add([this] { HandleClick(); });
  }
  if (auto* title = _positionTitle.get(); title && playerLocalizedPositionCollection) {
    const auto text = playerLocalizedPositionCollection->GetPositionLocalization(_position, Players::PlayerLocalizationType::Title);
    title->SetText(text.IsEmpty() ? std::string() : text.GetLocalizedString());
  }
}

void LineupPositionElementView::OnDestroy() {
  // The button may go first; the reference answers null then and its handlers went with it.
  if (_button.get() == _listenedButton && _listenedButton && _clickToken) _listenedButton->onClick.Remove(_clickToken);
  // Cleared so that a second call finds nothing to remove.
  _listenedButton = nullptr;
  _clickToken = 0;
  BaseView::OnDestroy();
}

// The player is read at the click, so a new list needs no new listener.
void LineupPositionElementView::HandleClick() {
  if (onSelected && _bestUserPlayer) onSelected(_bestUserPlayer);
}

// An empty list binds null to the card and leaves a click without effect. The ordinal is written
// as 1 either way. _players is not changed here, so the rating and the marker do not follow a
// direct call.
void LineupPositionElementView::SetBestPlayer(const std::vector<UserPlayerViewModelPtr>& players) {
  _bestUserPlayer = players.empty() ? nullptr : players.front();
  if (auto* card = userPlayerBindableView.get()) card->Bind(_bestUserPlayer);
  if (auto* ordinal = _firstPlayerOrdinalTextView.get()) ordinal->SetText(Format(_ordinalLocalizedString, 1));
}

double LineupPositionElementView::Rating(bool rounded) const {
  // Keeps the mean below from dividing by zero.
  if (_players.empty()) return 0;
  if (_remoteConfigCollection && _remoteConfigCollection->GetValue<bool>("Roster.SumRating"))
    return UI::PlayerViewModelExtensions::SumRating(_players);
  double sum = 0;
  // A null entry adds nothing but still counts in the divisor: 80, null and 70 give 150 / 3 = 50.
  for (const auto& player : _players) sum += player ? player->primaryRating() : 0;
  const double mean = sum / static_cast<double>(_players.size());
  // For example 82.5 becomes 82 and 83.5 becomes 84.
  return rounded ? std::nearbyint(mean) : mean;  // the default rounding mode: halves to even
}

void LineupPositionElementView::ShowUpgrade() {
  auto* upgrade = _upgradeCanvasGroup.get();
  if (!upgrade) return;
  // With an empty list none matches, so the marker is switched off.
  if (std::any_of(_players.begin(), _players.end(), [](const auto& p) { return p && p->canUpgrade; }))
    CGX::EnableCanvasGroup(*upgrade, false);
  else
    CGX::DisableCanvasGroup(*upgrade, false);
}

void LineupPositionElementView::SetPositionPlayers(std::vector<UserPlayerViewModelPtr> players, std::int32_t starterAmount) {
  _starterAmount = starterAmount;
  _players = std::move(players);
  // Runs after the move because it reads the stored list; the parameter no longer holds the
  // players.
  SetBestPlayer(_players);
  for (std::size_t i = 0; i < _otherPlayerViews.size(); ++i) {
    auto* slot = _otherPlayerViews[i].get();
    if (!slot) continue;
    // With three players, two starters and three slots, slot 0 gets player 1 (1 < 2, highlighted),
    // slot 1 gets player 2 (default style) and slot 2 is hidden. Players beyond the last slot have
    // no card but still count in the rating.
    if (i + 1 < _players.size()) {
      const auto index = static_cast<std::int32_t>(i + 1);
      slot->SetPlayer(_players[i + 1]);
      slot->SetIndicator(index < starterAmount, index);
    } else {
      slot->SetDisabled();
    }
  }
  if (auto* rating = _valueRatingView.get()) rating->Configure(Rating(false));
  ShowUpgrade();
}

// A slot hidden earlier for want of a player is bound here but not shown again; that takes a call
// of SetStartersOnly.
void LineupPositionElementView::UpdatePositionPlayers(std::vector<UserPlayerViewModelPtr> players) {
  _players = std::move(players);
  SetBestPlayer(_players);
  for (std::size_t i = 0; i < _otherPlayerViews.size(); ++i) {
    auto* slot = _otherPlayerViews[i].get();
    if (!slot) continue;
    if (i + 1 < _players.size()) slot->UpdatePlayer(_players[i + 1]);
    else slot->SetDisabled();
  }
  if (auto* rating = _valueRatingView.get()) rating->Configure(Rating(true));
  ShowUpgrade();
}

void LineupPositionElementView::SetStartersOnly(bool startersOnly) {
  // _starterAmount is 0 until SetPositionPlayers has run, which hides every slot in the
  // starters-only case. With 2 starters slot 0 is shown (1 < 2) and slot 1 is not (2 < 2 fails).
  const std::int32_t shown = startersOnly ? _starterAmount : PositionLimit(_position);
  for (std::size_t i = 0; i < _otherPlayerViews.size(); ++i)
    if (auto* slot = _otherPlayerViews[i].get()) slot->SetShown(static_cast<std::int32_t>(i + 1) < shown);
}

void LineupPositionElementView::SetIndicatorEnabled(bool isEnabled) {
  if (auto* indicator = _indicator.get()) {
    if (isEnabled) indicator->SetEnabled(true);
    else indicator->SetDisabled(true);
  }
  if (auto* root = _rootCanvasGroup.get()) root->SetInteractableAndBlocksRaycasts(!isEnabled, !isEnabled);
}

}  // namespace VNT::Playbook
