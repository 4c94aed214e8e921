#pragma once
// The weekend league's progress screens and tiles, made from the shared parts: the progression
// overlay a played match's queue opens ("WeekendLeagueProgression"), the qualification threshold
// dialog ("WeekendLeagueQualification"), the earn explanation ("WeekendLeagueEarnExplanation"), the
// league's reward track ("WeekendLeagueRewardTrack"), and the tiles the league's own screen and its
// registration hold: the next opponent (its tap opens the head-to-head comparison), the reward
// progress (its tap opens the reward track) and the registration's reward progress.
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}
namespace Orvex::Presentation {
class OverlayCollection;
}

namespace VNT::Modes {
class WeekendLeagueRankProgressSliderView;
}

namespace VNT::Leagues {

// A rank slider ("Rank") under `parent`: the slider and five rank icons, each showing its step's
// points and rank number, with a short highlight. PlaceRankIcons puts each icon at its point along
// the slider (its slider value is its anchor's x); call it after MakeTouchable, which stretches
// every part.
Modes::WeekendLeagueRankProgressSliderView* RankSlider(Engine::GameObject* parent);
void PlaceRankIcons(Modes::WeekendLeagueRankProgressSliderView& slider);

// The slider over the rank icons, the points-earned text, the counter of points over the rank's
// upper bound, the rewards of a new rank and the continue button.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueProgressionOverlayTemplate();
// The register button (the registration bought with qualification points) and the decline button.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueQualificationDialogTemplate();
// How qualification points are earned, with the season's record; the back key closes it.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueEarnExplanationTemplate();
// A cell per step with the points it needs and its rank, the close and show-reward buttons.
std::shared_ptr<Engine::GameObject> MakeWeekendLeagueRewardTrackTemplate();

// The next-opponent and reward progress tiles under `parent` (the league's screen's content).
void AddWeekendLeagueScreenTiles(Engine::GameObject* parent);
// The registration's reward progress tile under `parent`.
void AddWeekendLeagueRegisterRewardTile(Engine::GameObject* parent);

// The configuration's weekend-league progression overlays name no deep link: they open
// "WeekendLeagueProgression". Overlays with a link keep theirs.
void GiveWeekendLeagueOverlaysTheirLinks(const std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>>& queues);

// Registers the screens under their keys, with the main router's links to them.
void RegisterWeekendLeagueProgressTemplates();

}  // namespace VNT::Leagues
