#pragma once
// The league-join screens' view and their common screen base, and the league-join step of the
// first session (after account creation and the roster reveal).
//
// LeagueJoinView (parts set in the template):
//   wakes                       entry container and inviter content hidden at once (alpha 0, no
//                               input), inviter entry and subtitle hidden
//   SetLoading(interactable, pressed)   both buttons take `interactable`; the pressed button's busy
//                               indicator shows while not interactable
//   SetInviterEntryActive       the inviter entry shows, its content hidden, its busy indicator on
//                               after 0.2 s
//   SetInviterLeagueFriendCount(n)   the subtitle shows, its string formatted with n
//   DidLoadData                 the entry container fades in (0.2 s, in-out sine)
//   DidLoadInviterData          the title formatted with the inviter's name, franchise and user
//                               bound, the inviter content fades in, the busy indicator off
//   DidLoadNoInviterData, DidFailToLoadInviterData   the inviter entry hidden
//   DidLoadNoData, DidFailToLoadData   the inviter entry hidden, the entry container fades in
//   DidFailToLeaveLeague / DidFailToJoinLeague   both busy indicators off, the loading screen hidden
//                               (animated), the error "Failed to leave league!" / "Failed to join
//                               league!" on the General channel
//
// BaseLeagueJoinViewController: LoadData(notify) reads the invitation from the route context (both
// "userId" and "leagueId", each a 64-bit integer or its decimal text) and loads the invitation form,
// else the plain form. The random button joins with league id 0, the inviter button with the
// invitation's league id; either makes the button busy, shows the loading screen in front (style
// "default", animated) and joins once it has appeared.
//
// SessionLeagueJoinViewController: when its screen loads, the intro text (when the template has
// one); at its end (its finish event, or the kill of the sequence it handed out) the appear
// animation starts and the load runs beside it, without the already-started alert. Without an
// intro text both follow at once. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/anim/Sequence.h"
#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/indicators/UIActivityIndicator.h"
#include "game/content/presentation/Tiers.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/LeagueJoinPresenter.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/effects/AnimatedTextOverlayView.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Leagues {

class LeagueJoinView : public Orvex::Presentation::BaseViewControllerView, public virtual ILeagueJoinView {
 public:
  Engine::CanvasGroup* entryContainer = nullptr;
  Engine::GameObject* inviterEntry = nullptr;
  Engine::CanvasGroup* inviterContent = nullptr;
  Orvex::UI::UIActivityIndicator* inviterIndicator = nullptr;
  Orvex::UI::UITextView* inviterTitle = nullptr;
  Orvex::UI::UITextView* inviterSubtitle = nullptr;
  UI::BaseButton* randomLeagueButton = nullptr;
  UI::BaseButton* inviterLeagueButton = nullptr;
  Orvex::Content::TierDefinitionBindableView* tierView = nullptr;
  Account::FranchiseBindableView* franchiseView = nullptr;
  Account::UserBindableView* userView = nullptr;
  Engine::LocalizedString inviterTitleString;     // one argument: the inviter's name
  Engine::LocalizedString inviterSubtitleString;  // one argument: the friend count

  void SetLoading(bool interactable, UI::BaseButton* pressedButton);
  void SetEntryContainerActive(bool active);

  void SetTier(const std::shared_ptr<Orvex::Content::TierDefinition>& tier) override;
  void SetInviterEntryActive() override;
  void SetRandomLeagueButtonInteractable(bool interactable) override;
  void SetInviterLeagueButtonInteractable(bool interactable) override;
  void SetInviterLeagueFriendCount(std::int32_t count) override;
  void DidLoadData() override { FadeInEntryContainer(); }
  void DidLoadInviterData(const std::shared_ptr<Account::UserViewModel>& user,
                          const std::shared_ptr<Account::FranchiseViewModel>& franchise) override;
  void DidLoadNoInviterData() override { HideInviterEntry(); }
  void DidFailToLoadInviterData() override { HideInviterEntry(); }
  void DidLoadNoData() override;
  void DidFailToLoadData() override;
  void DidFailToLeaveLeague() override { EndBusy("Failed to leave league!"); }
  void DidFailToJoinLeague() override { EndBusy("Failed to join league!"); }

 protected:
  void Awake() override;

 private:
  void FadeInEntryContainer();
  void HideInviterEntry();
  void EndBusy(const char* error);
};

class SessionLeagueJoinView final : public LeagueJoinView, public virtual Startup::ISessionLeagueJoinView {
 public:
  Effects::AnimatedTextOverlayView* animatedIntroText = nullptr;
  std::shared_ptr<Engine::IAnimationSequenceController> appearAnimation;

  // The intro text's sequence as the overlay hands it out (prepared at the end of the frame).
  std::optional<Engine::Sequence> PlayIntro() override;
  // Starts the appear animation, when the template has one.
  void PlayAppear();
};

template <class TView, class TViewInterface, class TPresenter>
class BaseLeagueJoinViewController : public Orvex::Presentation::ViewController<TView, TViewInterface, TPresenter> {
 public:
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnJoinLeagueRandomButtonClicked();
  void HandleOnJoinLeagueFriendButtonClicked();

  std::int64_t leagueId() const noexcept { return _leagueId; }

 protected:
  void LoadData(bool notifyWhenLeagueWasStarted);
  void JoinLeague(UI::BaseButton* button, std::int64_t leagueId);

  std::int64_t _leagueId = 0;

 private:
  std::shared_ptr<UI::BaseButton> _randomButton;
  std::shared_ptr<UI::BaseButton> _inviterButton;
  Engine::Event<>::Token _randomToken = 0;
  Engine::Event<>::Token _inviterToken = 0;
};

extern template class BaseLeagueJoinViewController<LeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter>;
extern template class BaseLeagueJoinViewController<SessionLeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter>;

class SessionLeagueJoinViewController
    : public BaseLeagueJoinViewController<SessionLeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  // None where the context has no such entry, or one of another type.
  std::optional<std::int64_t> InvitingUserId() const;
  std::optional<std::string> FriendToken() const;
  std::optional<std::int64_t> InvitedLeagueId() const;

  void HandleIntroAnimationCompleted();

 private:
  std::shared_ptr<Effects::AnimatedTextOverlayView> _introText;
  Engine::Event<>::Token _introToken = 0;
};

// Declares the league-join view types for the deep links that name them. Idempotent.
void RegisterLeagueJoinViewTypes();

}  // namespace VNT::Leagues
