#pragma once
// Playing timeline assets on a director one after another, with a rule for a director that is
// already playing:
//
//   co_await TimelineDirectorExtensions::Play(director, revealTimeline);
//   co_await TimelineDirectorExtensions::PlaySequentially(director, {intro, loop}, onEach, onDone,
//                                                         TimelinePlayMode::Enqueue);
//
// Order of one PlaySequentially:
//   1. no director (or a destroyed one) or no assets: done at once, nothing called;
//   2. the director is playing: Enqueue waits, checking once a frame, until it is not playing and
//      then starts over; ForcePlay stops it and goes on; TryPlay ends without playing;
//   3. each asset in turn is played from its start and waited for (checked once a frame) until the
//      director stops playing (finished, stopped, paused) or is destroyed; then the per-asset
//      completion runs with the asset; after the last one the completion runs.
// A list that starts playing takes the director over: a list that was playing on it (stopped by a
// ForcePlay, or overtaken while between assets) ends at once instead of going on with its next
// asset, so two lists never interleave on one director; its remaining callbacks are not called.
// A failure (playing on a director destroyed meanwhile) ends the task with that failure.
// Main thread only; waits are evaluated in the frame's routine step.
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/async/Task.h"

namespace Orvex::UI::TimelineDirectorExtensions {

enum class TimelinePlayMode { TryPlay = 0, ForcePlay = 1, Enqueue = 2 };

using PlayableCompletion = std::function<void(const std::shared_ptr<Engine::TimelineAsset>&)>;

Engine::Task<void> Play(std::shared_ptr<Engine::PlayableDirector> director, std::shared_ptr<Engine::TimelineAsset> asset,
                        std::function<void()> completion = {}, TimelinePlayMode playMode = TimelinePlayMode::ForcePlay);
Engine::Task<void> PlaySequentially(std::shared_ptr<Engine::PlayableDirector> director,
                                    std::vector<std::shared_ptr<Engine::TimelineAsset>> assets,
                                    PlayableCompletion onPlayableComplete = {}, std::function<void()> onComplete = {},
                                    TimelinePlayMode playMode = TimelinePlayMode::ForcePlay);
Engine::Task<void> PlayTimelinesSequentially(std::shared_ptr<Engine::PlayableDirector> director,
                                             std::vector<std::shared_ptr<Engine::TimelineAsset>> assets,
                                             PlayableCompletion onPlayableComplete = {},
                                             std::function<void()> onComplete = {});

}  // namespace Orvex::UI::TimelineDirectorExtensions
