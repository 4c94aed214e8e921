#pragma once
// The player information screen as templates: the tab screen ("PlayerInformation": the header card,
// back, a tab bar over paged tabs) and its tabs, the details ("PlayerDetails": the card's full
// details, the city line in its own container), the fitness refill ("PlayerConsumableApply": the
// card, the refill's gain, the refill with a fitness consumable and the video button) and the
// statistics ("PlayerStatistics": the card,
// the sections the catalogue gives the card's position, an empty state and the spinner). Every
// tab reads the screen's "player".
#include <memory>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class DeeplinkDefinition;
}
namespace VNT::Leagues {
class PlayerStatisticsCollection;
}

namespace VNT::Players {

inline constexpr const char* kPlayerInformationTemplate = "PlayerInformation";
inline constexpr const char* kPlayerDetailsTemplate = "PlayerDetails";
inline constexpr const char* kPlayerStatisticsTemplate = "PlayerStatistics";
inline constexpr const char* kPlayerConsumableApplyTemplate = "PlayerConsumableApply";
inline constexpr const char* kRosterRevealPlayerInformationTemplate = "RosterRevealPlayerInformation";

std::shared_ptr<Engine::GameObject> MakePlayerInformationTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerDetailsTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerStatisticsTemplate();
std::shared_ptr<Engine::GameObject> MakePlayerConsumableApplyTemplate();
// The roster reveal's information screen: the same screen under the reveal's route target, with
// the details and statistics tabs (no action on the player during the reveal).
std::shared_ptr<Engine::GameObject> MakeRosterRevealPlayerInformationTemplate();

// Which figures each position shows, in which section, under the "Players" table's titles.
std::shared_ptr<Leagues::PlayerStatisticsCollection> MakePlayerStatisticsCatalogue();

// The information screen's link ("vnt://playerinformation", the information view's type).
std::shared_ptr<Orvex::Presentation::DeeplinkDefinition> PlayerInformationLink();

// The three templates and the screen's main link; the status dialog's details and the depth-chart
// editor's tapped player open the screen through the link.
void RegisterPlayerInformationScreens();

}  // namespace VNT::Players
