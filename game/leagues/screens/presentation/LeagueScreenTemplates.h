#pragma once
// The league screens' templates where the game has editor ones, wired as the templates are with no
// layout beyond what the code reads: the league-join screen of a followed invitation
// ("LeagueJoin"), the versus overlay ("MatchExperienceVersus") and the match report
// ("MatchReport", four quarters and overtime in its header) and the league's standings
// ("LeagueStandings", opened from the Home page's league tile), a franchise's calendar
// ("MatchCalendar"), a week's match list ("MatchList", opened from the Home page's result tile),
// the play-off bracket ("MatchPlayOff") and the head-to-head comparison ("FranchiseLeagueCompare").
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

// The random and inviter league buttons in their content, made touchable.
std::shared_ptr<Engine::GameObject> MakeLeagueJoinTemplate();
// Its skip button and canvas group.
std::shared_ptr<Engine::GameObject> MakeMatchExperienceVersusTemplate();
// The result with five per-quarter columns, the watch-replay button and the four tabs; the back
// key closes it.
std::shared_ptr<Engine::GameObject> MakeMatchReportTemplate();
// The same report as an overlay of a match queue ("MatchReportOverlay": the skipped quick game's
// and weekend league's queues open it; its disposal lets the queue go on).
std::shared_ptr<Engine::GameObject> MakeMatchReportOverlayTemplate();

// The standings table: a row per franchise (its name, owner, seed and record) under a header per
// section.
std::shared_ptr<Engine::GameObject> MakeLeagueStandingsTemplate();

// The weeks as cells by state (each with the match's scores, the opponent and its owner); a
// played week opens the report.
std::shared_ptr<Engine::GameObject> MakeMatchCalendarTemplate();
// A row per match of the week (both sides' names, owners and records, the scores; the own match's
// background marked), the empty week's status text, and the week picker above; back closable.
std::shared_ptr<Engine::GameObject> MakeMatchListTemplate();
// The stages' match boxes (6, 4, 2 and the final) with their conference backgrounds in a
// horizontal scroll view, the busy indicator and the reward overview's button.
std::shared_ptr<Engine::GameObject> MakeMatchPlayOffTemplate();
// Both sides' user and franchise names and tier emblems in the content group, and the busy indicator.
std::shared_ptr<Engine::GameObject> MakeFranchiseLeagueCompareTemplate();

// Registers them under their keys, with the main router's links to them.
void RegisterLeagueScreenTemplates();

}  // namespace VNT::Leagues
