#pragma once
// The weekend league's screens where the game has editor templates, made from the shared parts:
// its registration ("WeekendLeagueRegister"), the league's own screen ("WeekendLeagueScreen"),
// its calendar ("WeekendLeagueCalendar"),
// the reward claim after a season ("WeekendLeagueRewardClaim") and the play and locked
// explanations ("WeekendLeaguePlayExplanation", "WeekendLeagueLockedExplanation"), each opened by
// the view type the Home page's weekend league tile and the screens themselves route to.
#include <cstdint>
#include <memory>

namespace Engine {
class GameObject;
}
namespace VNT::Progression {
class UserRewardClaimCollectionViewCell;
}

namespace VNT::Leagues {

// A cell of a reward claim's list under `templates`: the reward's amount and its entities' names (a
// pack's or a currency's in the player's language).
std::shared_ptr<Progression::UserRewardClaimCollectionViewCell> UserRewardClaimCell(Engine::GameObject* templates);

// The register content (the season's record and the register button buying the registration
// with qualification points) and the registered content; the back key closes it.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRegisterTemplate();
// The season's record, the play button (a ticket bought with league tokens), the games-left and
// season-ending texts, the match availability and the skip-the-replay toggle.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueScreenTemplate();
// The season's match slots, one cell kind each (played, next, unlocked by refills, reachable,
// out of reach), paid for with league tokens; the league's screen opens it by its calendar tile.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueCalendarTemplate();
// The reached rank's slider and the claim button.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRewardClaimTemplate();
// The popups: what the coming season holds once registered, and why the league is locked; each
// closed by its button or the back key.
std::shared_ptr<Engine::GameObject> MakeWeekendLeaguePlayExplanationTemplate();
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueLockedExplanationTemplate();

// Registers them under their keys, with the main router's links to them and the view types the
// routes name.
void RegisterWeekendLeagueTemplates();

// The weekend league's registration product, which the tile compares the qualification points
// with and the register button buys.
inline constexpr std::int64_t kWeekendLeagueRegistrationProduct = 1160;

}  // namespace VNT::Leagues
