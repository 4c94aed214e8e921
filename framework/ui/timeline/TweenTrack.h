#pragma once
// The track of a tween clip family: gives each clip's behaviour the director's binding for this
// track (none when it is missing or of another type than TTrackBinding) and names the clip after
// the track's `displayName`.
//
// Per clip, when the graph is built: a debug line, the clip's own playable, the binding looked up
// on the owner's director, the clip's display name, then TBehaviour::Initialize(clip, binding,
// owner).
#include <string>

#include "engine/anim/PlayableDirector.h"
#include "engine/anim/ScriptPlayable.h"
#include "engine/anim/TrackAsset.h"
#include "engine/base/Console.h"
#include "engine/core/GameObject.h"

namespace Orvex::UI {

template <class TBehaviour, class TTrackBinding>
class TweenTrack : public Engine::TrackAsset {
 public:
  virtual std::string displayName() const = 0;

  Engine::Playable CreatePlayable(Engine::PlayableGraph& graph, Engine::GameObject& owner,
                                  Engine::TimelineClip& clip) override {
    Engine::Console::Log("Creating a tween track playable");
    Engine::Playable playable = Engine::TrackAsset::CreatePlayable(graph, owner, clip);
    TBehaviour* behaviour = Engine::ScriptPlayable<TBehaviour>(playable).GetBehaviour();
    TTrackBinding* binding = nullptr;
    if (auto director = owner.GetComponent<Engine::PlayableDirector>())
      binding = dynamic_cast<TTrackBinding*>(director->GetGenericBinding(this).get());
    clip.displayName = displayName();
    if (behaviour) behaviour->Initialize(&clip, binding, &owner);
    return playable;
  }
};

}  // namespace Orvex::UI
