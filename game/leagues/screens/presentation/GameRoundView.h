#pragma once
// The badge naming a match's round, placed next to a match on tiles and the versus overlay.
//
//   Configure(match)   League: ConfigureLeague(week, GetConferenceId, isRivalLeagueMatch); a quick
//                      game, friend duel or weekend league: no week text, that mode's style;
//                      Unknown: nothing changes
//   GetConferenceId    the opponent's standing (awayStanding at home, else homeStanding), else the
//                      own side's; 0 when neither side has one (default style, fallback icon)
//   ConfigureLeague    after week 18: no week text, the conference icon collection's style for the
//                      week; else the week text, and for a rival match the NFC (1) or AFC (2) style,
//                      any other conference and every other match the default style
// Designer data; main thread.
#include <cstdint>
#include <memory>

#include "engine/text/LocalizedString.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/components/UIImageView.h"
#include "framework/ui/components/UITextView.h"
#include "framework/ui/components/UIView.h"
#include "framework/ui/styling/SpriteStyleDefinition.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Leagues {

class GameRoundView : public Orvex::UI::UIView {
 public:
  void Configure(const Match::MatchViewModel& model);
  void ConfigureLeague(std::int32_t week, std::int32_t conferenceId, bool isRival);
  static std::int32_t GetConferenceId(const Match::MatchViewModel& model);

  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<Orvex::UI::UITextView> _weekTextView;
  Engine::ComponentRef<Orvex::UI::UIImageView> _roundImageView;
  Engine::LocalizedString _weekLocalization;  // one argument: the week number
  SpriteStylePtr _leagueDefaultSpriteStyleDefinition;
  SpriteStylePtr _leagueAFCSpriteStyleDefinition;
  SpriteStylePtr _leagueNFCSpriteStyleDefinition;
  SpriteStylePtr _quickGameSpriteStyleDefinition;
  SpriteStylePtr _friendDuelSpriteStyleDefinition;
  SpriteStylePtr _weekendLeagueSpriteStyleDefinition;
  std::shared_ptr<MatchPlayOffConferenceIconCollection> _conferenceSpriteCollection;

 private:
  void Apply(const SpriteStylePtr& style);
  void SetWeekText(std::string text);
};

}  // namespace VNT::Leagues
