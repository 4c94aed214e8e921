/*
 * Binds the revealed players to a template's cards, runs its video and timeline, and leaves the
 * cleaned-up end picture. Prepare leads into Play, directly or through the video's callback, and
 * Play signals its end through onCompleted. Both events can be raised before Prepare returns, so
 * listeners have to be attached first. FinishPlayerReveal raises neither event itself. The
 * callbacks hold weak pointers, so a destroyed view is not kept alive or played.
 */
#include "game/packs/experience/presentation/PackExperienceWalkOutViews.h"

#include <algorithm>
#include <string>

#include "framework/core/foundation/Log.h"
#include "framework/ui/extensions/CanvasGroupExtensions.h"
#include "framework/ui/tweening/TimelineDirectorExtensions.h"

namespace VNT::Packs {

namespace {

// Binds entry i of `views` to player i; a list shorter than the players binds what it has.
bool BindEach(const std::vector<Engine::ComponentRef<Players::UserPlayerBindableView>>& views,
              const std::vector<Players::UserPlayerViewModelPtr>& players) {
  const std::size_t count = std::min(views.size(), players.size());
  for (std::size_t i = 0; i < count; ++i)
    if (auto* view = views[i].get()) view->Bind(players[i]);
  return views.size() >= players.size();
}

}  // namespace

void BasePackExperienceWalkOutView::SetPlayers(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  // Both lists are bound before either result is tested; joining the calls with && would skip the
  // boarding cards when the first list is short.
  const bool cards = BindEach(_userPlayerBindableViews, players);
  const bool boarding = BindEach(_boardingUserPlayerBindableView, players);
  if (!cards || !boarding)
    Orvex::Core::Log::Warning(Orvex::Core::LogChannel::UI,
                              "The walk-out has fewer player cards than the " + std::to_string(players.size()) +
                                  " revealed players; the players past them are not shown.",
                              this);
}

void BasePackExperienceWalkOutView::Prepare() {
  auto* video = _videoPlayer.get();
  if (!video) {
    Play();
    return;
  }
  // The token marks the handler as added, so a second Prepare does not make one completed
  // preparation call Play twice.
  if (_preparedToken == 0) {
    std::weak_ptr<BasePackExperienceWalkOutView> weak = SharedAs<BasePackExperienceWalkOutView>();
    _preparedToken = video->prepareCompleted.Add([weak](Engine::VideoPlayer&) {
      if (auto self = weak.lock(); self && !self->IsDestroyed()) self->Play();
    });
  }
  video->Prepare();
}

void BasePackExperienceWalkOutView::Play() {
  auto* director = _backgroundTimelineDirector.get();
  if (director && director->state() == Engine::PlayState::Playing) director->Stop();
  if (director && director->playableAsset() && director->playableAsset()->duration() > 0) {
    std::weak_ptr<BasePackExperienceWalkOutView> weak = SharedAs<BasePackExperienceWalkOutView>();
    Orvex::UI::TimelineDirectorExtensions::Play(
        director->SharedAs<Engine::PlayableDirector>(), director->playableAsset(),
        [weak] {
          if (auto self = weak.lock(); self && !self->IsDestroyed()) self->onCompleted.Raise();
        },
        Orvex::UI::TimelineDirectorExtensions::TimelinePlayMode::ForcePlay)
        .Forget();
    onPlay.Raise();
    return;
  }
  // With no timeline to wait for, completion is raised here; otherwise a listener waiting for
  // onCompleted would never go on.
  onPlay.Raise();
  onCompleted.Raise();
}

void BasePackExperienceWalkOutView::FinishPlayerReveal() {
  auto* director = _backgroundTimelineDirector.get();
  if (!director) return;
  director->Stop();
  if (auto* video = _videoPlayer.get()) {
    // The timeline has just stopped, so the video must run on its own time from here.
    video->timeReference = Engine::VideoTimeReference::FreeRunning;
    if (!video->isPlaying()) video->Play();
  }
  for (const auto& effect : _hideParticlesOnFinish) {
    auto* particle = effect.get();
    if (!particle) continue;
    for (const auto& system : particle->particles()) {
      if (!system) continue;
      // Stop ends the emission; setting the count to 0 also removes the particles still alive.
      system->Stop();
      system->SetParticleCount(0);
    }
  }
  for (const auto& effect : _showParticlesOnFinish) {
    auto* particle = effect.get();
    if (!particle) continue;
    const auto& systems = particle->particles();
    // The first system speaks for the whole effect, so an effect already running is not started
    // again.
    if (!systems.empty() && systems.front() && systems.front()->isPlaying()) continue;
    for (const auto& system : systems)
      if (system) system->Play();
  }
  for (const auto& group : _playerCardCanvasGroups)
    if (auto* canvasGroup = group.get()) Orvex::UI::CanvasGroupExtensions::DisableCanvasGroup(*canvasGroup, false);
}

void PackExperienceWalkOutMaxView::SetPlayers(const std::vector<Players::UserPlayerViewModelPtr>& players) {
  BasePackExperienceWalkOutView::SetPlayers(players);
  // Players A, B are kept as B, A, so a fresh view starts its effects at B. A step of 0 keeps the
  // current `_index`, wrapped to the new list's size.
  _userPlayerViewModels.assign(players.rbegin(), players.rend());
  BindParticles(0);
}

void PackExperienceWalkOutMaxView::BindParticles(std::int32_t increaseIndex) {
  const auto count = static_cast<std::int32_t>(_userPlayerViewModels.size());
  // No players: nothing to show (and no count to take the index modulo).
  if (count == 0) return;
  // The % operator keeps the sign of its left side, hence the added count: index 0, step -1 and
  // count 3 give -1, then 2, then 2.
  _index = ((_index + increaseIndex) % count + count) % count;
  const auto& player = _userPlayerViewModels[static_cast<std::size_t>(_index)];
  for (const auto& view : _particlePlayerBindableViews)
    if (auto* card = view.get()) card->Bind(player ? player->content : nullptr);
}

}  // namespace VNT::Packs
