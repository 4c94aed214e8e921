#pragma once
// The league tab's templates, wired as the other league templates are with no layout beyond what
// the code reads:
//   "LeagueGrid"         the league grid (LeagueGridViewController): the join tile (the tier; opens
//                        "LeagueJoin"), the matchmaking tile (the league's countdowns; opens
//                        "LeagueMatchMaking"), the league tile (a panel per league state with its
//                        status-timer text, the seed-one panel, the opponent with owner, record and
//                        strength, the round badge and the play-off stage; opens the standings),
//                        the ended tile (title, description and round badge), the standings tile
//                        (the own franchise, its record and its rank in the division) and the
//                        seed-one tile (the projected match's home side with its strength and the
//                        play-off stage), the league history tile ("LeagueResultTile") and the
//                        reward overview's button. The tiles are its child screens; each but the
//                        history tile opens only in its phase of the league (join: no league;
//                        matchmaking: filling up; league: started and competing; ended: out or
//                        season over; standings: a league; seed one: top seed in the wild-card
//                        week) and shows the refusing restriction's reason otherwise;
//   "LeagueInvite"       the invite overlay: a title and the invite button;
//   "LeagueMatchMaking"  the matchmaking screen: the league's countdowns, the tier and the reward
//                        overview's button;
//   "MatchPlayOffProgression"  the play-off progression overlay: the four stages, the moving
//                        marker, the upcoming match, the tap prompt and a skip button over all of
//                        it, and short sequences of its own chained as its states follow (the
//                        stages shown lead to the opponent, the opponent to the prompt, the overlay
//                        gone to its removal); the main queue's definition opens it.
// Registered by the league screens' module entry with the main router's links to the grid (the
// Home page's league tile opens it) and the two screens.
// Main thread.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

std::shared_ptr<Engine::GameObject> MakeLeagueGridTemplate();
std::shared_ptr<Engine::GameObject> MakeLeagueInviteTemplate();
std::shared_ptr<Engine::GameObject> MakeLeagueMatchMakingTemplate();
std::shared_ptr<Engine::GameObject> MakeMatchPlayOffProgressionTemplate();

// Registers them under their keys, with their view types and the main router's links.
void RegisterLeagueTabTemplates();

}  // namespace VNT::Leagues
