#pragma once
// The match report's four tab screens, in tab-bar order, and the parts the report's template adds
// for them (the tab definitions, the tab bar and the pages):
//   "MatchReportStatistics"  both sides' figures as rows of an away and a home text with their
//       stacked bar, and the passing, rushing and receiving leaders with their bars
//   "MatchReportDrives"  a row per quarter (its title and the score at its end), under an opened
//       quarter a row per drive (scores, plays, yards, time, the side with the ball), under an
//       opened drive a row per play
//   "MatchReportLineup"  the offense and defense pictures of the data set's first formations, each
//       with its away and home switch
//   "MatchReportFeedback"  the coaching feedback's two texts, for a match of the own franchise
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Orvex::Presentation {
class TabDefinition;
}

namespace VNT::Leagues {

class MatchReportTabViewController;

std::shared_ptr<Engine::GameObject> MakeMatchStatisticsTemplate();
std::shared_ptr<Engine::GameObject> MakeMatchDriveListTemplate();
std::shared_ptr<Engine::GameObject> MakeMatchLineupTemplate();
std::shared_ptr<Engine::GameObject> MakeMatchFeedbackTemplate();

// The report's tab bar ("Tabs", its buttons copied from an inactive template) and pages ("Pages")
// under `report`, with the four tabs' definitions, given to `controller`.
struct MatchReportTabParts {
  Engine::GameObject* tabs;
  Engine::GameObject* pages;
};
MatchReportTabParts AddMatchReportTabs(Engine::GameObject& report, MatchReportTabViewController& controller);

// Registers the four tab screens under their keys.
void RegisterMatchReportTabTemplates();

}  // namespace VNT::Leagues
