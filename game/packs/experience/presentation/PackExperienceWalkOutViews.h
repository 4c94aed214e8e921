#pragma once
// The walk-outs: the component every walk-out template carries, and its one class per template.
// Its references point into the template (ComponentRef), so an instantiated copy drives its own parts.
//
// BasePackExperienceWalkOutView
//   SetPlayers(players)   entry i of `_userPlayerBindableViews` and of `_boardingUserPlayerBindableView`
//                         shows player i; a template with fewer entries binds those it has and logs
//                         a warning on UI (it would otherwise index past them)
//   Prepare()             without a video Play() at once; with one, Play() when the video reports
//                         its preparation completed, and the preparation is started
//   Play()                a playing background timeline is stopped; one of non-zero duration plays
//                         in ForcePlay with onCompleted as its completion, then onPlay is raised;
//                         otherwise onPlay and onCompleted are raised at once
//   FinishPlayerReveal()  (RevealCompleted, also after a skip) without a timeline player nothing;
//                         else the timeline stops, the video runs free (started if it is not
//                         playing), the hide effects stop and lose what they emitted, the show
//                         effects play (those without a particle system, or whose first one is not
//                         playing), and the card groups are disabled at once
// PackExperienceWalkOutMaxView: SetPlayers also keeps the players in reverse order and binds the
//   effects' cards with BindParticles(0); BindParticles(n) moves `_index` by n (modulo the players;
//   none: nothing) and binds every effect card to that player's content card.
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/VideoPlayer.h"
#include "engine/base/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/UIParticle.h"
#include "framework/ui/components/BaseView.h"
#include "game/players/presentation/PlayerBindableView.h"
#include "game/players/presentation/UserPlayerBindableView.h"

namespace VNT::Packs {

class BasePackExperienceWalkOutView : public Orvex::UI::BaseView {
 public:
  Engine::Event<> onPlay;
  Engine::Event<> onCompleted;

  void Prepare();
  void Play();
  virtual void SetPlayers(const std::vector<Players::UserPlayerViewModelPtr>& players);
  virtual void FinishPlayerReveal();

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _userPlayerBindableViews;
  std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>> _boardingUserPlayerBindableView;
  std::vector<Engine::ComponentRef<Engine::CanvasGroup>> _playerCardCanvasGroups;
  Engine::ComponentRef<Engine::PlayableDirector> _backgroundTimelineDirector;
  std::vector<Engine::ComponentRef<Engine::UIParticle>> _hideParticlesOnFinish;
  std::vector<Engine::ComponentRef<Engine::UIParticle>> _showParticlesOnFinish;
  Engine::ComponentRef<Engine::VideoPlayer> _videoPlayer;

 private:
  Engine::Event<Engine::VideoPlayer&>::Token _preparedToken = 0;
};

class PackExperienceWalkOutNoneView : public BasePackExperienceWalkOutView {};
class PackExperienceWalkOutNormalView : public BasePackExperienceWalkOutView {};
class PackExperienceWalkOutEnhancedView : public BasePackExperienceWalkOutView {};
class PackExperienceWalkOutDoubleMaxView : public BasePackExperienceWalkOutView {};

class PackExperienceWalkOutMaxView : public BasePackExperienceWalkOutView {
 public:
  void SetPlayers(const std::vector<Players::UserPlayerViewModelPtr>& players) override;
  // Also called from the walk-out's timeline, to move the effects to the next player.
  void BindParticles(std::int32_t increaseIndex);

  std::int32_t index() const noexcept { return _index; }

  // ---- Editor data ------------------------------------------------------------------------------
  std::vector<Engine::ComponentRef<Players::PlayerBindableView>> _particlePlayerBindableViews;

 private:
  std::vector<Players::UserPlayerViewModelPtr> _userPlayerViewModels;
  std::int32_t _index = 0;
};

}  // namespace VNT::Packs
