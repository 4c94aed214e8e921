#pragma once
// The players popup of the live-operations team: a background image (BaseLiveOpsView's, with its
// address rule), a title, a subtitle, a row of the event's player cards and a confirm button. The
// marketing bridge fills it through the builder operations, each of which returns the view:
//
//   WithTitle / WithSubtitle    the title / subtitle text
//   WithConfirmButtonText       the confirm text (the button stays as it is)
//   WithConfirmButtonAction     one more click listener on the confirm button per call
//   WithPlayers(ids, rarity, wave)
//                               at the end of the frame: reads the ids (ParseEventPlayerIds), runs
//                               the owned-players read, then the cards read, keeps the cards whose
//                               id is listed, maps them against the owned players grouped by
//                               position and shows them in the order of their first place in the
//                               list; `rarity` and `wave` change nothing shown. An id text that is
//                               no list of numbers, or a failing read, is logged and ends the
//                               loading: the popup stays open with no cards
//   Dismiss                     plays the disappear animation, then destroys the popup's object
//
// Wake: the base's (content hidden), then the appear animation. The screen injects the view
// (the base's Constructor and this one's). The loading holds the view weakly: a popup gone
// meanwhile is not touched. A designer part left unset skips its step. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/IAnimationSequenceController.h"
#include "engine/async/Task.h"
#include "engine/async/WeakGuard.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIButton.h"
#include "framework/ui/components/UITextView.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/presentation/UserPlayerViewModelMapper.h"
#include "game/ui/liveops/BaseLiveOpsView.h"

namespace VNT::LiveOps {

class MarketingEventPlayerCollectionView;

class LiveOpsPlayersPopupView : public UI::BaseLiveOpsView {
 public:
  void Constructor(std::shared_ptr<Players::IPlayerGetAllAction> playerGetAllAction,
                   std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> userPlayerGetAllAction,
                   std::shared_ptr<Players::IUserPlayerViewModelMapper> mapper);

  LiveOpsPlayersPopupView& WithTitle(std::string title);
  LiveOpsPlayersPopupView& WithSubtitle(std::string subtitle);
  LiveOpsPlayersPopupView& WithConfirmButtonText(std::string title);
  LiveOpsPlayersPopupView& WithConfirmButtonAction(std::function<void()> action);
  LiveOpsPlayersPopupView& WithPlayers(std::string eventPlayers, std::int32_t rarity, std::int32_t wave);
  LiveOpsPlayersPopupView& Dismiss();

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _titleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _subtitleTextView;
  Engine::ComponentRef<Orvex::UI::UITextView> _ctaTextView;
  Engine::ComponentRef<Orvex::UI::UIButton> _ctaButton;
  Engine::ComponentRef<MarketingEventPlayerCollectionView> _collectionView;
  std::shared_ptr<Engine::IAnimationSequenceController> _appearSequenceController;
  std::shared_ptr<Engine::IAnimationSequenceController> _disappearSequenceController;

  // ---- Injected ---------------------------------------------------------------------------------
  std::shared_ptr<Players::IPlayerGetAllAction> _playerGetAllAction;
  std::shared_ptr<Players::IUserPlayerGetAllWithContentAction> _userPlayerGetAllAction;
  std::shared_ptr<Players::IUserPlayerViewModelMapper> _mapper;

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    BaseLiveOpsView::CollectInjectionMethods(methods);
    methods.Add(&LiveOpsPlayersPopupView::Constructor);
  }
  void Awake() override;

 private:
  static Engine::Task<void> LoadPlayersAsync(Engine::WeakGuard<LiveOpsPlayersPopupView> guard, std::string eventPlayers);
};

}  // namespace VNT::LiveOps
