#pragma once
// What other features run of the owned players. Least form: the interfaces only; the players'
// issues bring the actions behind them.
//
//   IUserPlayerGetAllByFranchiseAction  input a franchise id; the players that franchise owns
#include <cstdint>

#include "framework/actions/ScriptableAction.h"
#include "game/players/data/UserPlayer.h"

namespace VNT::Players {

class IUserPlayerGetAllByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserPlayerList> {};

}  // namespace VNT::Players
