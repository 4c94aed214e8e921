#pragma once
// The configuration's quick-game, weekend-league and friend-duel match overlays name no deep link
// (the editor's data; an overlay without one fails its whole queue): the replays open the replay
// ("MatchExperience", as the league replay does), the match reports the report in its overlay form
// ("MatchReportOverlay"). Overlays with a link keep it.
#include <memory>
#include <vector>

namespace Orvex::Presentation {
class OverlayCollection;
}

namespace VNT::Leagues {

void GiveMatchOverlaysTheirLinks(const std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>>& queues);

}  // namespace VNT::Leagues
