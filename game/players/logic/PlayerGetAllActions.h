#pragma once
// The reads of content cards and of the user's owned cards (implementations: PlayerReadActions.h).
//
//   IPlayerGetAction                     a content card by id; none when missing or no list
//   IPlayerGetAllAction                  all content cards, in the server's order
//   IUserPlayerGetAllAction              the user's owned cards, in the server's order
//   IUserPlayerGetAllWithContentAction   the user's owned cards, each with its content card (none
//                                        when missing); fails without a content list
//
// Each list is a new array of the cached records; an absent list reads as an empty one.
#include <cstdint>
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

class IPlayerGetAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, PlayerPtr> {};
class IPlayerGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<PlayerList> {};
class IUserPlayerGetAllAction : public virtual Orvex::Actions::IScriptableActionOutput<UserPlayerList> {};
class IUserPlayerGetAllWithContentAction : public virtual Orvex::Actions::IScriptableActionOutput<UserPlayerWithContentList> {};

}  // namespace VNT::Players
