/*
 * Writes one statistic of a player into a text view and looks up a position's lines and a
 * section's title by linear search through the configured lists.
 */
#include "game/leagues/presentation/PlayerStatisticsLines.h"

#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"

namespace VNT::Leagues {

void BasePlayerStatisticsTextBinding::Bind(std::shared_ptr<Orvex::UI::UITextView> view,
                                           std::shared_ptr<PlayerStatisticsViewModel> model) {
  if (!view || !model) return;
  // A line without text leaves the view's earlier text in place.
  if (auto text = Text(*model)) view->SetText(*text);
}

std::string internal::OneDecimal(float value, bool percent) {
  const Engine::FormatArg argument = value;
  // The span only points at `argument`, which must outlive the call.
  return Engine::Format(percent ? "{0:N1}%" : "{0:N1}", std::span(&argument, 1), Engine::Culture::Current());
}

std::optional<PlayerStatisticsSections> PlayerStatisticsCollection::GetSections(Players::Player::Position position) const {
  for (const auto& entry : _definitions) {
    if (entry.position != position) continue;
    PlayerStatisticsSections sections;  // ordered by type, each group in list order
    for (const auto& definition : entry.definitions)
      if (definition) sections[definition->type].push_back(definition);
    // An entry whose lines are all null gives an empty map, while an unknown position gives none.
    return sections;
  }
  return std::nullopt;
}

std::optional<Engine::LocalizedString> PlayerStatisticsCollection::GetTitle(PlayerStatisticsType type) const {
  for (const auto& title : _localizedTitles)
    if (title.type == type) return title.localizedString;
  return std::nullopt;
}

}  // namespace VNT::Leagues
