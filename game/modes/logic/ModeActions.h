#pragma once
// The game modes' least form: the franchise's seasons and pending fixtures (load nothing yet; the
// load screen reads no result of theirs).
#include <cstdint>

#include "framework/actions/ScriptableAction.h"

namespace VNT::Modes {

class ISeasonGetAllAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class SeasonGetAllAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>, public ISeasonGetAllAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t franchiseId) override;
};

class IFixtureGetAllPendingAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class FixtureGetAllPendingAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>,
                                         public IFixtureGetAllPendingAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t franchiseId) override;
};

}  // namespace VNT::Modes
