#pragma once
// The league-join step of the first session, after account creation and the roster reveal: its
// view and screen over the league-join presenter (least form: the random league; no intro text,
// no inviter entry).
//
// LeagueJoinView (parts set in the template): `entryContainer` (the whole content) and
// `randomLeagueButton`.
//   wakes                       the entry container hidden at once (alpha 0, no input)
//   SetLoading(interactable, pressed)   the button takes `interactable`; the pressed button's busy
//                               indicator shows while not interactable
//   DidLoadData, DidLoadNoData, DidFailToLoadData   the entry container fades in (0.2 s, in-out sine)
//   DidFailToLeaveLeague / DidFailToJoinLeague   the busy indicator off, the loading screen hidden
//                               (animated), the error "Failed to leave league!" / "Failed to join
//                               league!" on the General channel
//
// SessionLeagueJoinViewController: when its screen loads, the appear animation (when the template
// has one) and then the plain load. The random league button: the button busy, the loading screen
// shown in front (style "default", animated) and, once it has appeared, the join with league id 0.
// It reads the inviter's user id, friend token and league id from its context when present (an
// invite link followed before the account existed puts them there; the attribution listener adds
// them as the screen is about to appear). Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ViewController.h"
#include "game/leagues/presentation/ILeagueJoinView.h"
#include "game/leagues/presentation/LeagueJoinPresenter.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/screens/SessionLeagueJoinView.h"

namespace VNT::Leagues {

class LeagueJoinView : public Orvex::Presentation::BaseViewControllerView, public virtual ILeagueJoinView {
 public:
  Engine::CanvasGroup* entryContainer = nullptr;
  UI::BaseButton* randomLeagueButton = nullptr;

  void SetLoading(bool interactable, UI::BaseButton* pressedButton);
  void SetEntryContainerActive(bool active);

  void SetRandomLeagueButtonInteractable(bool interactable) override;
  void DidLoadData() override { FadeInEntryContainer(); }
  void DidLoadNoData() override { FadeInEntryContainer(); }
  void DidFailToLoadData() override { FadeInEntryContainer(); }
  void DidFailToLeaveLeague() override { EndBusy("Failed to leave league!"); }
  void DidFailToJoinLeague() override { EndBusy("Failed to join league!"); }

 protected:
  void Awake() override;

 private:
  void FadeInEntryContainer();
  void EndBusy(const char* error);
};

class SessionLeagueJoinView final : public LeagueJoinView, public virtual Startup::ISessionLeagueJoinView {};

class SessionLeagueJoinViewController
    : public Orvex::Presentation::ViewController<SessionLeagueJoinView, ILeagueJoinView, ILeagueJoinPresenter> {
 public:
  void ViewDidLoad() override;
  void AddListeners() override;
  void RemoveListeners() override;

  void HandleOnJoinLeagueRandomButtonClicked();

  // None where the context has no such entry, or one of another type.
  std::optional<std::int64_t> InvitingUserId() const;
  std::optional<std::string> FriendToken() const;
  std::optional<std::int64_t> InvitedLeagueId() const;

 private:
  void HandleIntroAnimationCompleted();
  void JoinLeague(UI::BaseButton* button, std::int64_t leagueId);

  std::shared_ptr<UI::BaseButton> _randomButton;
  Engine::Event<>::Token _randomToken = 0;
};

// Declares the league-join view types for the deep links that name them. Idempotent.
void RegisterLeagueJoinViewTypes();

}  // namespace VNT::Leagues
