#pragma once
// What other features run of the owned players, besides the reads of PlayerGetAllActions.h
// (implementations: PlayerReadActions.h, UserPlayerMoveActions.h).
//
//   IUserPlayerGetAllByFranchiseAction             a franchise id; the cards that franchise owns
//   IUserPlayerGetAllByLocationAction              the user's cards at one location, in list order
//   IUserPlayerGetAllInMatchAction                 a match id; the cards that played in it
//   IUserPlayerWithContentGetAllByFranchiseAction  a franchise's cards, each with its content card
//   IUserPlayerSetLocationAction                   moves cards; each returned card with the location
//                                                  asked for it, in the server's order; none without
//                                                  an answer
//   IUserPlayerSubstituteAction                    swaps two cards' locations; both none without an
//                                                  answer
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "game/players/data/UserPlayer.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/UserPlayerMessages.h"

namespace VNT::Players {

class IUserPlayerGetAllByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserPlayerList> {};
class IUserPlayerGetAllByLocationAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserPlayer::Location, UserPlayerList> {};
class IUserPlayerGetAllInMatchAction : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserPlayerList> {};
class IUserPlayerWithContentGetAllByFranchiseAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<std::int64_t, UserPlayerWithContentList> {};

struct UserPlayerSetLocationInput {
  std::int64_t franchiseId = 0;
  std::vector<std::pair<std::int64_t, UserPlayer::Location>> players;  // (owned card id, location)
};
// None when the server gave no answer.
using UserPlayerSetLocationOutput = std::shared_ptr<UserPlayerLocationList>;
class IUserPlayerSetLocationAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserPlayerSetLocationInput, UserPlayerSetLocationOutput> {};

struct UserPlayerSubstituteInput {
  std::int64_t franchiseId = 0;
  std::int64_t playerAId = 0;
  std::int64_t playerBId = 0;
};
using UserPlayerSubstituteOutput = std::tuple<UserPlayerPtr, UserPlayerPtr>;
class IUserPlayerSubstituteAction
    : public virtual Orvex::Actions::IScriptableActionInputOutput<UserPlayerSubstituteInput, UserPlayerSubstituteOutput> {};

}  // namespace VNT::Players
