#pragma once
// The templates of the league's past results and of the season's end: the results list
// ("LeagueResultList", a modal screen), the dashboard tile of the three counts ("LeagueResultTile",
// opening the list) and the world champion celebration ("LeagueWorldChampion", the main overlay
// queue's overlay after the final).
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Leagues {

class LeagueResultBindableView;

// One league result `name` under `parent`, what a row of the list shows: its date, placing, final
// rank, record and win percentage, the band's sprite and the win bar.
LeagueResultBindableView* LeagueResultParts(const char* name, Engine::GameObject* parent);

// A row per past league: its date, placing, final rank, record and win percentage, the band's
// sprite and the win bar; the status text for the empty state. The back key closes it.
std::shared_ptr<Engine::GameObject> MakeLeagueResultListTemplate();
// The tile alone (it sits on no page): the three counts, the busy indicator and the button that
// opens the list.
std::shared_ptr<Engine::GameObject> MakeLeagueResultTileTemplate();
// The owner's and franchise's names in the content group, a 2 s timeline of our own, the
// tap-to-continue prompt and the close button over the whole screen.
std::shared_ptr<Engine::GameObject> MakeLeagueWorldChampionTemplate();

// Registers them under their keys, the view types they are routed to by and the main router's
// links to the list and the celebration.
void RegisterSeasonEndTemplates();

}  // namespace VNT::Leagues
