#pragma once
// A content restriction: a small configuration asset answering whether a piece of content (a
// tab, a tile, an overlay, a deep-link target) is available right now. Designers attach ordered
// lists of them to definitions; the concrete restrictions (league state, tier, feature switches,
// coming-soon markers) belong to the shell and the game. Each receives its collaborators by method
// injection when Init runs, which the handler does before every evaluation.
//
//   class HasLeagueRestriction : public ContentRestrictionBase {
//    public:
//     void Constructor(std::shared_ptr<ILeague> league) { _league = league; }
//     Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary>) override {
//       co_return _league->current() != nullptr;
//     }
//    protected:
//     void CollectInjectionMethods(Core::InjectionMethods& m) override { m.Add(&HasLeagueRestriction::Constructor); }
//   };
//
// Restrictions are shared by every definition that lists them. Main thread.
#include <memory>

#include "engine/async/Task.h"
#include "engine/text/LocalizedString.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/foundation/Value.h"

namespace Orvex::Presentation {

class ContentRestrictionBase : public Core::BaseConfigAsset {
 public:
  using Core::BaseConfigAsset::BaseConfigAsset;

  // The reason shown to the player when this restriction makes the content unavailable.
  Engine::LocalizedString unavailableLocalization;

  // True when the content is available as far as this restriction is concerned. `context` (may be
  // null) holds the parameters of the asking screen.
  virtual Engine::Task<bool> IsContentAvailableAsync(std::shared_ptr<Core::Dictionary> context) = 0;
};

}  // namespace Orvex::Presentation
