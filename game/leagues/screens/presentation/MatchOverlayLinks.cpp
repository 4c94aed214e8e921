/*
 * Walks the overlays of the given queues and fills in a missing deep link by the overlay's
 * concrete type, found with dynamic_cast. The link is written into the overlay object itself, so
 * nothing is returned and whoever else holds that overlay sees it. An overlay of a type not tested
 * here stays without a link.
 */
#include "game/leagues/screens/presentation/MatchOverlayLinks.h"

#include "framework/presentation/navigation/OverlayCollection.h"
#include "game/leagues/screens/presentation/MatchReport.h"
#include "game/match/presentation/MatchExperienceViewController.h"
#include "game/match/presentation/MatchOverlayDefinitions.h"
#include "game/modes/weekendleague/WeekendLeagueMatchExperienceOverlayDefinition.h"
#include "game/ui/templates/ScreenLinks.h"

namespace VNT::Leagues {

void GiveMatchOverlaysTheirLinks(const std::vector<std::shared_ptr<Orvex::Presentation::OverlayCollection>>& queues) {
  using Mode = Orvex::Presentation::UIViewControllerPresentationMode;
  for (const auto& queue : queues) {
    if (!queue) continue;
    for (const auto& overlay : queue->GetAll()) {
      // An overlay that already has a link is skipped, which also makes a second call over the
      // same queues change nothing for those filled by the first.
      if (!overlay || overlay->_deeplink) continue;
      if (dynamic_cast<VNT::Match::MatchReportOverlayDefinition*>(overlay.get()))
        overlay->_deeplink = VNT::UI::Templates::MakeLink("MatchReportOverlay", "vnt://matchreportoverlay",
                                                          Engine::TypeOf<MatchReportView>(), Mode::OverCurrentContext);
      else if (dynamic_cast<VNT::Match::QuickMatchExperienceOverlayDefinition*>(overlay.get()) ||
               dynamic_cast<VNT::Modes::WeekendLeagueMatchExperienceOverlayDefinition*>(overlay.get()) ||
               dynamic_cast<VNT::Match::DuelMatchExperienceOverlayDefinition*>(overlay.get()))
        overlay->_deeplink = VNT::UI::Templates::MakeLink("MatchExperience", "vnt://matchexperience",
                                                          Engine::TypeOf<VNT::Match::MatchExperienceView>(), Mode::OverCurrentContext);
    }
  }
}

}  // namespace VNT::Leagues
