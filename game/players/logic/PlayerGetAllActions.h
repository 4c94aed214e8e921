#pragma once
// The card and owned-player reads the live-ops players popup runs. Least forms: both answer an
// empty list; the players module replaces them with its cached reads.
//
//   IPlayerGetAllAction                  all content player cards
//   IUserPlayerGetAllWithContentAction   the franchise's owned players, each with its content card
#include <memory>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "game/players/data/Player.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

using PlayerList = std::vector<PlayerPtr>;
// An owned player with its content card.
using UserPlayerWithContent = std::tuple<UserPlayerPtr, PlayerPtr>;
using UserPlayerWithContentList = std::vector<UserPlayerWithContent>;

class IPlayerGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<PlayerList> {};
class PlayerGetAllAction final : public Orvex::Actions::ScriptableActionOutput<PlayerList>, public IPlayerGetAllAction {
 protected:
  Engine::Task<PlayerList> GenerateOutputAsync() override { return Engine::Task<PlayerList>::FromResult(PlayerList{}); }
};

class IUserPlayerGetAllWithContentAction : public virtual Orvex::Actions::IScriptableActionOutput<UserPlayerWithContentList> {};
class UserPlayerGetAllWithContentAction final : public Orvex::Actions::ScriptableActionOutput<UserPlayerWithContentList>,
                                                public IUserPlayerGetAllWithContentAction {
 protected:
  Engine::Task<UserPlayerWithContentList> GenerateOutputAsync() override {
    return Engine::Task<UserPlayerWithContentList>::FromResult(UserPlayerWithContentList{});
  }
};

}  // namespace VNT::Players
