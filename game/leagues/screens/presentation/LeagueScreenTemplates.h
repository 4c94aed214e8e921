#pragma once
// The league screens' templates where the game has editor ones, wired as the templates are with no
// layout beyond what the code reads: the league-join screen of a followed invitation
// ("LeagueJoin"), the versus overlay ("MatchExperienceVersus") and the match report
// ("MatchReport", four quarters and overtime in its header) and the league's standings
// ("LeagueStandings", opened from the Home page's league tile).
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

// The random and inviter league buttons in their content, made touchable.
std::shared_ptr<Engine::GameObject> MakeLeagueJoinTemplate();
// Its skip button and canvas group.
std::shared_ptr<Engine::GameObject> MakeMatchExperienceVersusTemplate();
// The result with five per-quarter columns and the watch-replay button.
std::shared_ptr<Engine::GameObject> MakeMatchReportTemplate();

// The standings table: a row per franchise (its name, owner, seed and record) under a header per
// section.
std::shared_ptr<Engine::GameObject> MakeLeagueStandingsTemplate();

// Registers the four under their keys.
void RegisterLeagueScreenTemplates();

}  // namespace VNT::Leagues
