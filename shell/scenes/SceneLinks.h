#pragma once
// The routes the scenes' routers take: deep-link collections and the main queue's overlay, each
// naming its screen's template by key. The templates are the modules' (registered from their
// module entries); the composition builds none of them.
#include <memory>
#include <vector>

namespace Orvex::Presentation {
class DeeplinkCollection;
class DeeplinkDefinition;
class OverlayCollection;
class OverlayDefinition;
}  // namespace Orvex::Presentation

namespace VNT::Shell {

// The session scene's links: the sign-in choice, account creation, the roster reveal and the
// league-join step.
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> SessionLinks();

// The main scene's links: the versus overlay, the match report, the league-join screen of an
// invitation and the alerts, then those the modules' template registrations added (among them the
// reward router's pack, assign and claim screens and the web shop's return screen).
std::shared_ptr<Orvex::Presentation::DeeplinkCollection> MainLinks();

// The "main" queue's league replay overlay, opening the replay ("MatchExperience").
std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueReplayOverlay();
// The world champion celebration, once per league in the first week after the final.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueWorldChampionOverlay();
// The play-off progression overlay of the main queue: once per play-off week for a franchise still
// in, its overlay ("MatchPlayOffProgression") over the main menu.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> PlayOffProgressionOverlay();
// The league's reward claim ("LeagueRewardClaim") while a reward of the league's ranks ("League:Rank")
// waits: only those rewards load into it.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> LeagueRewardOverlay();
// The quick game's season reward claim ("QuickGameSeasonRewardClaim") while a reward of its season's
// points ("MatchMode:2" with "Season:Points") waits: only those rewards load into it.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> QuickGameSeasonRewardOverlay();
// The weekend league's qualification dialog ("WeekendLeagueQualification") once the qualification
// points (currency 18) reach 200, two registrations' worth, while no weekend-league season runs
// and the franchise has joined none; quiet again until the window after that ends.
std::shared_ptr<Orvex::Presentation::OverlayDefinition> WeekendLeagueQualificationOverlay();

// The main tab screen's link to the store over other screens.
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> StoreOverlayLink();

}  // namespace VNT::Shell
