/*
 * Drives the league-join screen: the view shows or hides its parts, and the controller turns the
 * intro's end and button clicks into presenter calls. When the intro is over, or at once if there
 * is none, the controller plays the appear animation and loads data, choosing the inviter load if
 * the context holds an invitation. A click locks the buttons, raises the loading screen and then
 * asks the presenter to join. Listener registration and removal must be paired, as the click
 * handlers hold a plain pointer to the controller.
 */
#include "game/leagues/presentation/SessionLeagueJoinViewController.h"

#include "framework/core/foundation/Log.h"
#include "framework/presentation/navigation/ViewTypeRegistry.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "game/ui/UILoadingScreenSingleton.h"

namespace VNT::Leagues {

namespace {
const Orvex::Core::Value* Entry(const std::shared_ptr<Orvex::Core::Dictionary>& context, std::string_view key) {
  // The pointer refers to a value held by the dictionary, which is why FriendToken copies the text
  // out before returning it.
  return context ? context->Find(key) : nullptr;
}
// Hide and FadeIn accept null, so a template may leave a canvas group out.
void Hide(Engine::CanvasGroup* group) {
  if (group) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*group, false);
}
void FadeIn(Engine::CanvasGroup* group) {
  if (group) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*group, true);
}
}  // namespace

// ---- LeagueJoinView --------------------------------------------------------------------------------

void LeagueJoinView::Awake() {
  BaseViewControllerView::Awake();
  // The screen starts with its content hidden; the load callbacks below bring back what applies to
  // their outcome.
  Hide(entryContainer);
  Hide(inviterContent);
  if (inviterEntry) inviterEntry->SetActive(false);
  if (inviterSubtitle) inviterSubtitle->GetGameObject()->SetActive(false);
}

// The flag is the reverse of the method's name: SetLoading(false, button) begins the busy state,
// locking both buttons and turning on the pressed one's indicator, and SetLoading(true, button)
// ends it.
void LeagueJoinView::SetLoading(bool interactable, UI::BaseButton* pressedButton) {
  if (randomLeagueButton) randomLeagueButton->SetInteractable(interactable);
  if (inviterLeagueButton) inviterLeagueButton->SetInteractable(interactable);
  if (pressedButton) pressedButton->ToggleIndicator(!interactable);
}

void LeagueJoinView::SetEntryContainerActive(bool active) {
  if (!entryContainer) return;
  if (active) Orvex::UI::CanvasGroupExtensions::EnableCanvasGroup(*entryContainer, false);
  else Hide(entryContainer);
}

void LeagueJoinView::SetTier(const std::shared_ptr<Orvex::Content::TierDefinition>& tier) {
  if (tierView) tierView->Bind(tier);
}

void LeagueJoinView::SetInviterEntryActive() {
  if (inviterEntry) inviterEntry->SetActive(true);
  // The entry is visible while its content is still hidden, with the indicator held back by a
  // short delay. DidLoadInviterData later swaps the indicator for the content.
  Hide(inviterContent);
  if (inviterIndicator) inviterIndicator->SetEnabledWithDelay(0.2f);
}

void LeagueJoinView::SetRandomLeagueButtonInteractable(bool interactable) {
  if (randomLeagueButton) randomLeagueButton->SetInteractable(interactable);
}

void LeagueJoinView::SetInviterLeagueButtonInteractable(bool interactable) {
  if (inviterLeagueButton) inviterLeagueButton->SetInteractable(interactable);
}

void LeagueJoinView::SetInviterLeagueFriendCount(std::int32_t count) {
  if (!inviterSubtitle) return;
  // Awake switched the subtitle off, so setting the text alone would not show it. A count of 0
  // shows it as well.
  inviterSubtitle->GetGameObject()->SetActive(true);
  inviterSubtitle->SetText(inviterSubtitleString.GetLocalizedString({count}));
}

void LeagueJoinView::DidLoadInviterData(const std::shared_ptr<Account::UserViewModel>& user,
                                        const std::shared_ptr<Account::FranchiseViewModel>& franchise) {
  // The title needs the user's name and is skipped without a user, whereas the two views below are
  // bound to whatever came, null included, and the content fades in either way.
  if (inviterTitle && user) inviterTitle->SetText(inviterTitleString.GetLocalizedString({user->name}));
  if (franchiseView) franchiseView->Bind(franchise);
  if (userView) userView->Bind(user);
  FadeIn(inviterContent);
  if (inviterIndicator) inviterIndicator->SetDisabled();
}

void LeagueJoinView::DidLoadNoData() {
  BaseViewControllerView::DidLoadNoData();
  // Having no data and failing to load end alike: the inviter entry goes, but the container still
  // fades in, so the screen does not stay hidden as Awake left it.
  HideInviterEntry();
  FadeInEntryContainer();
}

void LeagueJoinView::DidFailToLoadData() {
  BaseViewControllerView::DidFailToLoadData();
  HideInviterEntry();
  FadeInEntryContainer();
}

void LeagueJoinView::HideInviterEntry() {
  if (inviterEntry) inviterEntry->SetActive(false);
}

void LeagueJoinView::FadeInEntryContainer() { FadeIn(entryContainer); }

void LeagueJoinView::EndBusy(const char* error) {
  // Both indicators are hidden because this method is not told which button was pressed. The
  // buttons' interactable state is left alone; SetLoading or the two interactable setters restore
  // it.
  if (randomLeagueButton) randomLeagueButton->HideIndicator();
  if (inviterLeagueButton) inviterLeagueButton->HideIndicator();
  if (auto screen = UI::UILoadingScreenSingleton::Instance()) screen->Hide(true);
  Orvex::Core::Log::Error(Orvex::Core::LogChannel::General, error, this);
}

// ---- SessionLeagueJoinView ----------------------------------------------------------------------------

std::optional<Engine::Sequence> SessionLeagueJoinView::PlayIntro() {
  if (!animatedIntroText) return std::nullopt;
  return animatedIntroText->PlayAnimation(true);
}

void SessionLeagueJoinView::PlayAppear() {
  if (appearAnimation) appearAnimation->Play();
}

// ---- BaseLeagueJoinViewController ---------------------------------------------------------------------

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::LoadData(bool notifyWhenLeagueWasStarted) {
  auto presenter = this->_presenter;
  if (!presenter) return;
  const auto invitation = ReadLeagueInvitation(this->context());
  if (!invitation) {
    presenter->LoadDataAsync().Forget();
    return;
  }
  // Kept for the inviter button, whose handler reads it at click time. Without an invitation the
  // field is not touched.
  _leagueId = invitation->leagueId;
  presenter->LoadInviterDataAsync(invitation->userId, _leagueId, notifyWhenLeagueWasStarted).Forget();
}

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::AddListeners() {
  Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter>::AddListeners();
  auto* joinView = this->view.get();
  if (!joinView) return;
  if (joinView->randomLeagueButton) {
    // The controller keeps its own reference to the button, so RemoveListeners unsubscribes from
    // the very object subscribed to here, even if the view's pointer has changed since.
    _randomButton = joinView->randomLeagueButton->template SharedAs<UI::BaseButton>();
    _randomToken = _randomButton->onClick.Add([this] { HandleOnJoinLeagueRandomButtonClicked(); });
  }
  if (joinView->inviterLeagueButton) {
    _inviterButton = joinView->inviterLeagueButton->template SharedAs<UI::BaseButton>();
    _inviterToken = _inviterButton->onClick.Add([this] { HandleOnJoinLeagueFriendButtonClicked(); });
  }
}

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::RemoveListeners() {
  Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter>::RemoveListeners();
  if (_randomButton) _randomButton->onClick.Remove(_randomToken);
  if (_inviterButton) _inviterButton->onClick.Remove(_inviterToken);
  // Clearing the references and tokens makes a second removal do nothing and leaves the controller
  // ready for AddListeners again.
  _randomButton.reset();
  _inviterButton.reset();
  _randomToken = 0;
  _inviterToken = 0;
}

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::HandleOnJoinLeagueRandomButtonClicked() {
  // The random button passes league id 0 in place of a particular league; the inviter button
  // passes the id LoadData stored.
  JoinLeague(this->view ? this->view->randomLeagueButton : nullptr, 0);
}

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::HandleOnJoinLeagueFriendButtonClicked() {
  JoinLeague(this->view ? this->view->inviterLeagueButton : nullptr, _leagueId);
}

template <class TView, class TViewInterface, class TPresenter>
void BaseLeagueJoinViewController<TView, TViewInterface, TPresenter>::JoinLeague(UI::BaseButton* button, std::int64_t leagueId) {
  // The buttons are locked before the loading screen is raised, so another tap cannot start a
  // second join meanwhile.
  if (this->view) this->view->SetLoading(false, button);
  auto presenter = this->_presenter;
  // Captures the presenter and the id but not `this`, so the callback does not depend on the
  // controller when the loading screen runs it.
  auto join = [presenter, leagueId] {
    if (presenter) presenter->JoinLeagueAsync(leagueId).Forget();
  };
  auto screen = UI::UILoadingScreenSingleton::Instance();
  // Without a loading screen nothing would run the callback, so the join starts directly.
  if (!screen) {
    join();
    return;
  }
  screen->Show(UI::UILoadingScreenSingleton::Layer::Foreground, "default", true, join);
}

// The template's members are defined in this source file, so each view type that uses the
// controller needs an explicit instantiation here to link.
template class BaseLeagueJoinViewController<LeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter>;
template class BaseLeagueJoinViewController<SessionLeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter>;

// ---- SessionLeagueJoinViewController ------------------------------------------------------------------

void SessionLeagueJoinViewController::ViewDidLoad() {
  BaseLeagueJoinViewController::ViewDidLoad();
  if (!view || !view->animatedIntroText) {
    // No intro text in this template: its end comes at once.
    HandleIntroAnimationCompleted();
    return;
  }
  // The sequence may outlive the controller, so its callback holds a weak reference and also
  // checks for a controller that is destroyed but still referenced.
  std::weak_ptr<SessionLeagueJoinViewController> weak = SharedAs<SessionLeagueJoinViewController>();
  if (auto intro = view->PlayIntro()) {
    intro->OnKill([weak] {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->HandleIntroAnimationCompleted();
    });
  }
}

void SessionLeagueJoinViewController::HandleIntroAnimationCompleted() {
  if (view) view->PlayAppear();
  // Loading waits for the intro's end, so the content that the load fades in does not appear
  // before then.
  LoadData(false);
}

void SessionLeagueJoinViewController::AddListeners() {
  BaseLeagueJoinViewController::AddListeners();
  if (!view || !view->animatedIntroText) return;
  // Held for the same reason as the buttons: the finish handler must be removed from the overlay
  // it was added to.
  _introText = view->animatedIntroText->SharedAs<Effects::AnimatedTextOverlayView>();
  _introToken = _introText->onAnimationFinish.Add([this] { HandleIntroAnimationCompleted(); });
}

void SessionLeagueJoinViewController::RemoveListeners() {
  BaseLeagueJoinViewController::RemoveListeners();
  if (_introText) _introText->onAnimationFinish.Remove(_introToken);
  _introText.reset();
  _introToken = 0;
}

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitingUserId() const {
  return ReadContextId(context(), LeagueJoinKeys::userId);
}

std::optional<std::string> SessionLeagueJoinViewController::FriendToken() const {
  const auto* value = Entry(context(), LeagueJoinKeys::friendToken);
  // A value of another kind counts as no token: a number stored under this key gives none and is
  // not converted to text.
  if (!value || value->Kind() != Orvex::Core::ValueKind::String) return std::nullopt;
  return std::string(value->StringView());
}

std::optional<std::int64_t> SessionLeagueJoinViewController::InvitedLeagueId() const {
  return ReadContextId(context(), LeagueJoinKeys::leagueId);
}

// Lists the session view under its base class and both view interfaces, and the plain view under
// ILeagueJoinView alone.
void RegisterLeagueJoinViewTypes() {
  Orvex::Presentation::ViewTypeRegistry::Register<SessionLeagueJoinView, LeagueJoinView, ILeagueJoinView,
                                                  Startup::ISessionLeagueJoinView>();
  Orvex::Presentation::ViewTypeRegistry::Register<LeagueJoinView, ILeagueJoinView>();
}

}  // namespace VNT::Leagues
