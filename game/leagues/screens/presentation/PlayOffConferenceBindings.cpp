/*
 * Picks a colour or sprite for a play-off match from its week and conference and puts it on a
 * graphic or image. Each binding takes the two numbers from the view model; three of them ask a
 * collection for the style, and the other two choose between a pair of sprites by conference
 * alone. The collections hold no state beyond their designer-filled members.
 */
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace VNT::Leagues {

// Both arguments are checked before the switch, so its default can only mean week 22. A slot left
// unfilled comes back as null, which the graphic bindings accept.
ColorStylePtr MatchPlayOffConferenceColorCollectionBase::GetStyle(std::int32_t week, std::int32_t conferenceId) const {
  if (week < 19 || week > 22) throw Engine::ArgumentOutOfRangeException("week", std::to_string(week));
  if (conferenceId != 1 && conferenceId != 2) throw Engine::ArgumentOutOfRangeException("conferenceId", std::to_string(conferenceId));
  const bool nfc = conferenceId == 1;
  switch (week) {
    case 19: return nfc ? NFCWildcardWeek : AFCWildcardWeek;
    case 20: return nfc ? NFCDivisionalWeek : AFCDivisionalWeek;
    case 21: return nfc ? NFCChampionshipWeek : AFCChampionshipWeek;
    default: return nfc ? NFCSuperBowlWeek : AFCSuperBowlWeek;
  }
}

SpriteStylePtr MatchPlayOffConferenceIconCollection::GetStyle(std::int32_t week, std::int32_t conferenceId) const {
  // The conference is checked before the week, so even the final's shared icon needs conference 1
  // or 2: week 22 with conference 0 gives the fallback.
  if (conferenceId != 1 && conferenceId != 2) return _fallbackSpriteDefinition;
  const bool nfc = conferenceId == 1;
  switch (week) {
    case 19: return nfc ? NFCWildcardWeek : AFCWildcardWeek;
    case 20: return nfc ? NFCDivisionalWeek : AFCDivisionalWeek;
    case 21: return nfc ? NFCChampionshipWeek : AFCChampionshipWeek;
    case 22:
    case 23: return superBowlWeekIcon;
    default: return _fallbackSpriteDefinition;
  }
}

void MatchPlayOffConferenceBackgroundGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                          std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!graphic || !model || !collection) return;
  // An unfilled style leaves the graphic's present colour alone. A week or conference outside the
  // collection's range throws out of this Bind.
  if (auto style = collection->GetStyle(model->week, model->conferenceId)) graphic->SetColor(style->color);
}

void MatchPlayOffConferenceSeparatorGraphicBinding::Bind(std::shared_ptr<Engine::Graphic> graphic,
                                                         std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!graphic || !model || !collection) return;
  if (auto style = collection->GetStyle(model->week, model->conferenceId)) graphic->SetColor(style->color);
}

void MatchPlayOffConferenceIconSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                                   std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!view || !model || !collection) return;
  auto style = collection->GetStyle(model->week, model->conferenceId);
  // Unlike the colour bindings, a missing style clears the sprite, so a reused view does not keep
  // the icon of an earlier match.
  view->SetSprite(style ? style->sprite : nullptr);
}

void MatchPlayOffConferenceBackgroundSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                                         std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!view || !model) return;
  // No collection and no week are involved, so this works for any stage.
  view->SetSprite(model->conferenceId == 1 ? nfcBackground : afcBackground);
}

void MatchPlayOffConferencePlayerSpriteBinding::Bind(std::shared_ptr<Orvex::UI::UIImageView> view,
                                                     std::shared_ptr<Match::MatchPlayOffViewModel> model) {
  if (!view || !model) return;
  view->SetSprite(model->conferenceId == 1 ? nfcSprite : afcSprite);
}

}  // namespace VNT::Leagues
