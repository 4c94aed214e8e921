/*
 * Plays lists of timeline assets on a director as coroutines that look at it once a frame.
 * PlaySequentially first settles what to do with a busy director, PlayTimelinesSequentially skips
 * that question, and both then run the list under a fresh ticket. A table shared by all lists
 * records which ticket holds each director. A newer list ends an older one just by overwriting
 * that entry; the older one finds out at its next check.
 */
#include "framework/ui/tweening/TimelineDirectorExtensions.h"

#include <cstdint>
#include <unordered_map>

#include "engine/base/Exceptions.h"
#include "engine/core/Waits.h"

namespace Orvex::UI::TimelineDirectorExtensions {

namespace {

// Which list plays on each director now (by the director's instance id). A list that finds
// another list's ticket there has been taken over and ends.
std::unordered_map<std::int32_t, std::uint64_t>& Owners() {
  static std::unordered_map<std::int32_t, std::uint64_t> owners;
  return owners;
}
// Incremented before use, so the first ticket is 1. Each list gets its own number, so an old list
// cannot take a newer entry for its own.
std::uint64_t nextTicket = 0;

std::uint64_t TakeOver(const Engine::PlayableDirector& director) {
  const std::uint64_t ticket = ++nextTicket;
  Owners()[director.GetInstanceID()] = ticket;
  return ticket;
}
bool Owns(std::int32_t directorId, std::uint64_t ticket) {
  const auto found = Owners().find(directorId);
  return found != Owners().end() && found->second == ticket;
}
// Erases the entry only while it still carries this ticket. If list 1 was overtaken by list 2, a
// late release by list 1 leaves the entry of list 2 in place.
void Release(std::int32_t directorId, std::uint64_t ticket) {
  if (Owns(directorId, ticket)) Owners().erase(directorId);
}

bool IsPlaying(const std::shared_ptr<Engine::PlayableDirector>& director) {
  return !Engine::IsNullOrDestroyed(director) && director->state() == Engine::PlayState::Playing;
}

// Plays the list under `ticket`; ends early when another list takes the director over.
Engine::Task<void> PlayOwned(std::shared_ptr<Engine::PlayableDirector> director,
                             std::vector<std::shared_ptr<Engine::TimelineAsset>> assets,
                             PlayableCompletion onPlayableComplete, std::function<void()> onComplete,
                             std::uint64_t ticket) {
  // Needs a live director on entry. The id is read up front because the entry must still be found
  // and erased once the director is destroyed.
  const std::int32_t directorId = director->GetInstanceID();
  for (const auto& asset : assets) {
    // The per-asset completion of the previous round may itself have started another list on this
    // director.
    if (!Owns(directorId, ticket)) co_return;
    // Reached only when an asset is still to be played: a director destroyed during the last asset
    // ends the wait, and both completions run without an exception.
    if (Engine::IsNullOrDestroyed(director)) {
      Release(directorId, ticket);
      throw Engine::InvalidOperationException("The timeline director has been destroyed.");
    }
    director->SetTime(0);
    director->Play(asset);
    while (IsPlaying(director)) {
      co_await Engine::NextFrame();
      // Must come before the next IsPlaying check: after a takeover the director may be playing
      // the other list's asset, and this list would go on waiting for it.
      if (!Owns(directorId, ticket)) co_return;
    }
    if (onPlayableComplete) onPlayableComplete(asset);
  }
  Release(directorId, ticket);
  if (onComplete) onComplete();
}

}  // namespace

Engine::Task<void> Play(std::shared_ptr<Engine::PlayableDirector> director, std::shared_ptr<Engine::TimelineAsset> asset,
                        std::function<void()> completion, TimelinePlayMode playMode) {
  return PlaySequentially(std::move(director), {std::move(asset)}, {}, std::move(completion), playMode);
}

Engine::Task<void> PlaySequentially(std::shared_ptr<Engine::PlayableDirector> director,
                                    std::vector<std::shared_ptr<Engine::TimelineAsset>> assets,
                                    PlayableCompletion onPlayableComplete, std::function<void()> onComplete,
                                    TimelinePlayMode playMode) {
  if (Engine::IsNullOrDestroyed(director) || assets.empty()) co_return;
  if (director->state() == Engine::PlayState::Playing) {
    if (playMode == TimelinePlayMode::Enqueue) {
      while (IsPlaying(director)) co_await Engine::NextFrame();
      // Starts over instead of playing directly, because during the wait the director may have
      // been destroyed or another waiting list may have started on it first. The arguments are
      // copied into the new call.
      co_await PlaySequentially(director, assets, onPlayableComplete, onComplete, playMode);
      co_return;
    }
    if (playMode != TimelinePlayMode::ForcePlay) co_return;
    director->Stop();
  }
  const std::uint64_t ticket = TakeOver(*director);
  co_await PlayOwned(director, std::move(assets), std::move(onPlayableComplete), std::move(onComplete), ticket);
}

// Differs from PlaySequentially in two ways: a missing director is a failure instead of a silent
// return, and an empty list still takes the director over and runs onComplete. A list already
// playing there loses its ticket whatever the director's state.
Engine::Task<void> PlayTimelinesSequentially(std::shared_ptr<Engine::PlayableDirector> director,
                                             std::vector<std::shared_ptr<Engine::TimelineAsset>> assets,
                                             PlayableCompletion onPlayableComplete, std::function<void()> onComplete) {
  if (Engine::IsNullOrDestroyed(director)) throw Engine::InvalidOperationException("The timeline director has been destroyed.");
  const std::uint64_t ticket = TakeOver(*director);
  co_await PlayOwned(std::move(director), std::move(assets), std::move(onPlayableComplete), std::move(onComplete),
                     ticket);
}

}  // namespace Orvex::UI::TimelineDirectorExtensions
