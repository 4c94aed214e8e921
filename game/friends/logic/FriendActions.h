#pragma once
// The friends module's least form: the friends preload with the user id (loads nothing yet).
#include <cstdint>

#include "framework/actions/ScriptableAction.h"

namespace VNT::Friends {

class ISocialFriendsPreloadAction : public virtual Orvex::Actions::IScriptableActionInputVoid<std::int64_t> {};
class SocialFriendsPreloadAction final : public Orvex::Actions::ScriptableActionInputVoid<std::int64_t>,
                                         public ISocialFriendsPreloadAction {
 protected:
  Engine::Task<void> GenerateOutputAsync(std::int64_t userId) override;
};

}  // namespace VNT::Friends
