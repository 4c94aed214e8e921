#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Leagues {

namespace {
const Orvex::Core::Value* Entry(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key) {
  return context ? context->Find(key) : nullptr;
}
}  // namespace

// ---- LeagueJoinView --------------------------------------------------------------------------------

void LeagueJoinView::Awake() {
  BaseViewControllerView::Awake();
  if (entryContainer) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*entryContainer, false);
}

void LeagueJoinView::SetLoading(bool interactable, UI::BaseButton* pressedButton) {
  if (randomLeagueButton) randomLeagueButton->SetInteractable(interactable);
  if (pressedButton) pressedButton->ToggleIndicator(!interactable);
}

void LeagueJoinView::SetEntryContainerActive(bool active) {
  if (!entryContainer) return;
  if (active) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*entryContainer, false);
  else Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*entryContainer, false);
}

void LeagueJoinView::SetRandomLeagueButtonInteractable(bool interactable) {
  if (randomLeagueButton) randomLeagueButton->SetInteractable(interactable);
}

void LeagueJoinView::FadeInEntryContainer() {
  if (entryContainer) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*entryContainer, true);
}

void LeagueJoinView::EndBusy(const char* error) {
  if (randomLeagueButton) randomLeagueButton->HideIndicator();
  if (auto screen = UI::UILoadingScreenSingleton::Instance()) screen->Hide(true);
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, error, this);
}

// ---- SessionLeagueJoinViewController ------------------------------------------------------------------

void SessionLeagueJoinViewController::ViewDidLoad() {
  ViewController::ViewDidLoad();
  // The intro text is editor data this screen lacks: its end comes at once.
  HandleIntroAnimationCompleted();
}

void SessionLeagueJoinViewController::HandleIntroAnimationCompleted() {
  std::weak_ptr<SessionLeagueJoinViewController> weak = SharedAs<SessionLeagueJoinViewController>();
  auto load = [weak] {
    auto self = weak.lock();
    if (!self || self->IsDestroyed() || !self->_presenter) return;
    self->_presenter->LoadDataAsync().Forget();
  };
  if (!_appearAnimation) {
    load();
    return;
  }
  auto sequence = GenerateAppear();
  sequence.OnComplete(load);
  sequence.Play();
}

void SessionLeagueJoinViewController::AddListeners() {
  ViewController::AddListeners();
  if (!view || !view->randomLeagueButton) return;
  _randomButton = view->randomLeagueButton->SharedAs<UI::BaseButton>();
  _randomToken = _randomButton->onClick.Add([this] { HandleOnJoinLeagueRandomButtonClicked(); });
}

void SessionLeagueJoinViewController::RemoveListeners() {
  ViewController::RemoveListeners();
  if (_randomButton) _randomButton->onClick.Remove(_randomToken);
  _randomButton.reset();
  _randomToken = 0;
}

void SessionLeagueJoinViewController::HandleOnJoinLeagueRandomButtonClicked() {
  JoinLeague(view ? view->randomLeagueButton : nullptr, 0);
}

void SessionLeagueJoinViewController::JoinLeague(UI::BaseButton* button, std::int64_t leagueId) {
  if (view) view->SetLoading(false, button);
  auto presenter = _presenter;
  auto join = [presenter, leagueId] {
    if (presenter) presenter->JoinLeagueAsync(leagueId).Forget();
  };
  auto screen = UI::UILoadingScreenSingleton::Instance();
  if (!screen) {
    join();
    return;
  }
  screen->Show(UI::UILoadingScreenSingleton::Layer::Foreground, "default", true, join);
}

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitingUserId() const {
  const auto* value = Entry(context(), LeagueJoinKeys::userId);
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

std::optional<std::string> SessionLeagueJoinViewController::FriendToken() const {
  const auto* value = Entry(context(), LeagueJoinKeys::friendToken);
  if (!value || value->Kind() != Orvex::Core::ValueKind::String) return std::nullopt;
  return std::string(value->StringView());
}

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitedLeagueId() const {
  const auto* value = Entry(context(), LeagueJoinKeys::leagueId);
  if (!value || value->Kind() != Orvex::Core::ValueKind::Int64) return std::nullopt;
  return value->As<std::int64_t>();
}

void RegisterLeagueJoinViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<SessionLeagueJoinView, LeagueJoinView, ILeagueJoinView,
                                                  Startup::ISessionLeagueJoinView>();
}

}  // namespace VNT::Leagues
