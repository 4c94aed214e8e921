/*
 * Declares binding classes that each apply one display rule to one kind of widget. The aliases fix
 * the model type to MatchViewModel and name a base for each widget kind; a concrete class derives
 * from one of them and overrides Bind. The public fields are the strings, colours, sprites and
 * switches Bind chooses from, so they have to be set before the first Bind. Bind gets the widget
 * and the model as shared pointers and copes with null in either. Only the friend markers need a
 * service injected as well, and they share a base class for it.
 */
#pragma once
// The league-side binding assets over MatchViewModel: week and play-off stage texts, whether a side
// or the match exists, who won and in which colour, the friend marker, the play-off icons and
// backgrounds, and the simulation date. Stateless designer assets; the rule each applies:
//
//   friend sprites      the image's object active; the marker when the side's franchise is not own
//                       and its user is a friend, else the object inactive (also without a model)
//   contains / empty    alpha only: a side (franchise id >= 1 / == 0), the match (matchId >= 1 / < 1)
//   won / tie / lost    "won" is hasWonMatch; "tie" equal scores; the has-won pair only once played
//   MatchWonCanvasGroupBinding  enabled when isAwayFranchise == (home < away): a tie shows the home
//                       variant
//   week texts          19 wild card, 20 divisional, 21 championship, 22 final (league matches);
//                       a match without a week (< 1) the mode's text
//   played-against      (home user's name, the mode's text, the result from the away side); a mode
//                       without a pair in the list gives an empty mode text (mended: the list is
//                       designer data and a missing pair must not stop the binding)
//   date                simulationTimeStamp (Unix seconds) in device local time, "dd MMM" under the
//                       current culture
// Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "game/friends/logic/FriendLookUp.h"
#include "game/leagues/screens/presentation/PlayOffConferenceBindings.h"
#include "game/match/presentation/MatchViewModels.h"
#include "game/modes/data/MatchMode.h"
#include "game/ui/timer/VNTTimerTextBinding.h"
#include "game/ui/timer/VNTTimerTextBindingWrapper.h"

namespace VNT::Leagues {

using MatchModelPtr = std::shared_ptr<Match::MatchViewModel>;
using MatchTextPtr = std::shared_ptr<Orvex::UI::UITextView>;
using MatchLocalizedTextPtr = std::shared_ptr<Orvex::UI::LocalizeStringEvent>;
using MatchImagePtr = std::shared_ptr<Orvex::UI::UIImageView>;
using MatchGraphicPtr = std::shared_ptr<Engine::Graphic>;
using MatchGroupPtr = std::shared_ptr<Engine::CanvasGroup>;

using MatchTextBindingBase = Orvex::Presentation::TextBinding<Match::MatchViewModel>;
using MatchLocalizedTextBindingBase = Orvex::Presentation::LocalizedTextBinding<Match::MatchViewModel>;
using MatchGraphicBindingBase = Orvex::Presentation::GraphicBinding<Match::MatchViewModel>;
using MatchSpriteBindingBase = Orvex::Presentation::SpriteBinding<Match::MatchViewModel>;
using MatchCanvasGroupBindingBase = Orvex::Presentation::CanvasGroupBinding<Match::MatchViewModel>;

// ---- Friend markers ----------------------------------------------------------------------------

class MatchFranchiseIsFriendSpriteBindingBase : public MatchSpriteBindingBase {
 public:
  // Set on the image only when the marker is due. Otherwise the image keeps its last sprite and
  // its object is switched off.
  std::shared_ptr<Engine::Sprite> _friendIndicatorSprite;
  // An ordinary method, not a C++ constructor: the object already exists when the look-up arrives.
  // Calling it again replaces the look-up.
  void Constructor(std::shared_ptr<Friends::IFriendLookUp> friendLookUp) { _friendLookUp = std::move(friendLookUp); }

 protected:
  // A subclass that overrides this has to call it too, otherwise Constructor is not registered and
  // no marker ever shows.
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override;
  // Franchise and user come separately because isOwn is read from the one and the friend id from
  // the other. Either may be null.
  void BindSide(const MatchImagePtr& image, const std::shared_ptr<Account::FranchiseViewModel>& franchise,
                const std::shared_ptr<Account::UserViewModel>& user);

 private:
  // Null until Constructor has run; BindSide checks for that.
  std::shared_ptr<Friends::IFriendLookUp> _friendLookUp;
};

// Adds only the choice of side. Franchise and user must come from the same side, or the own check
// and the friend check would be about different players.
class AwayFranchiseIsFriendSpriteBinding final : public MatchFranchiseIsFriendSpriteBindingBase {
 public:
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};
class HomeFranchiseIsFriendSpriteBinding final : public MatchFranchiseIsFriendSpriteBindingBase {
 public:
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};

// ---- Texts ---------------------------------------------------------------------------------------

class MatchAtTextBinding final : public MatchTextBindingBase {
 public:
  // The two texts are fixed in the code and do not go through localization.
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchFixturePhaseLocalizedTextBinding final : public MatchTextBindingBase {
 public:
  // Each gets the week as its one format argument.
  Engine::LocalizedString _playoffLocalizedString, _regularSeasonLocalizedString;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchFixtureWeekLocalizedTextBinding final : public MatchTextBindingBase {
 public:
  // The arguments differ by string: the bye text gets none, the four stage texts get the week, and
  // _weekLocalizedString gets the week and then the last regular week. A second placeholder
  // therefore works only in the last of them.
  Engine::LocalizedString _byeWeekLocalizedString, _wildCardLocalizedString, _divisionalLocalizedString,
      _championShipLocalizedString, _superBowlLocalizedString, _weekLocalizedString;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchOutroTextGradientBinding final : public MatchTextBindingBase {
 public:
  // Pointers to const, so the binding can share a preset but not alter it through these. A null
  // one is handed to the text unchanged.
  std::shared_ptr<const Engine::VertexGradient> _matchWonGradient, _matchLostGradient;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchPlayedAgainstResultTextBinding final : public MatchTextBindingBase {
 public:
  // Pairs a mode with its wording in the sentence. An entry whose mode was never set stays Unknown
  // and matches only a model in that mode.
  struct MatchTypeLocalization {
    Modes::MatchMode matchMode = Modes::MatchMode::Unknown;
    Engine::LocalizedString localizedString;
  };
  // The whole sentence. The order of its three arguments is fixed in Bind, so each translation has
  // to use the same numbering.
  Engine::LocalizedString _localizedString;
  // Searched from the front and stopped at the first hit, so a second entry for the same mode has
  // no effect.
  std::vector<MatchTypeLocalization> _matchTypeLocalizations;
  // Resolved to plain text and inserted into _localizedString as its last argument; they are not
  // shown on their own.
  Engine::LocalizedString _resultWonLocalizedString, _resultTiedLocalizedString, _resultLostLocalizedString;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchVictoriousFranchiseTextBinding final : public MatchTextBindingBase {
 public:
  // Won and lost take a franchise name as their argument, tie takes none. The lost text is used
  // for own matches only; between other franchises the winner is named.
  Engine::LocalizedString _matchWonLocalizedString, _matchLostLocalizedString, _matchTieLocalizedString;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchWeekLocalizedTextBinding final : public MatchTextBindingBase {
 public:
  // The first five are formatted with the week. The last four serve matches without a week and get
  // no argument, so a placeholder in them would have nothing to fill it.
  Engine::LocalizedString _weekLocalizedString, _wildCardLocalizedString, _divisionalLocalizedString,
      _championShipLocalizedString, _superBowlLocalizedString, _quickMatchLocalizedString, _weekendLeagueGameLocalizedString,
      _leagueGameLocalizedString, _duelGameLocalizedString;
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
  // Looks at the week only; the caller has to check that the match is a league match.
  const Engine::LocalizedString& GetLocalizedStringForLeagueMatch(std::int32_t week) const;
};

class MatchWeekOrDateTextBinding final : public MatchTextBindingBase {
 public:
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};
class MatchWeekTextBinding final : public MatchTextBindingBase {
 public:
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};

class MatchSimulationTimeStampTextBinding final : public UI::VNTTimerTextBinding<Match::MatchViewModel> {
 public:
  // Writes the date once for each call and does not call the base class's Bind, so whatever that
  // one does is not run for this binding.
  void Bind(MatchTextPtr text, MatchModelPtr model) override;
};
// Adds nothing of its own; it gives this instantiation of the template a concrete class name.
class MatchSimulationTimeStampTextBindingWrapper final : public UI::VNTTimerTextBindingWrapper<Match::MatchViewModel> {};

// ---- Localized texts -----------------------------------------------------------------------------

class MatchHasWonLocalizedTextBinding final : public MatchLocalizedTextBindingBase {
 public:
  // Handed over with SetStringReference instead of being formatted here, so the binding supplies
  // no week or name to them.
  Engine::LocalizedString matchWonLocalizedString, matchTieLocalizedString, matchLostLocalizedString;
  void Bind(MatchLocalizedTextPtr text, MatchModelPtr model) override;
};

class MatchIsHomeLocalizedTextBinding final : public MatchLocalizedTextBindingBase {
 public:
  Engine::LocalizedString homeLocalizedString, awayLocalizedString, quickMatchLocalizedString;
  void Bind(MatchLocalizedTextPtr text, MatchModelPtr model) override;
};

class MatchOutroResultLocalizedTextBinding final : public MatchLocalizedTextBindingBase {
 public:
  // One string for each outcome, chosen by the same rule as the has-won text, so a change to that
  // rule affects both.
  Engine::LocalizedString matchOutroResultWonLocalizedString, matchOutroResultTiedLocalizedString,
      matchOutroResultLostLocalizedString;
  void Bind(MatchLocalizedTextPtr text, MatchModelPtr model) override;
};

class MatchPlayOffReachedWeekLocalizedTextBinding final : public MatchLocalizedTextBindingBase {
 public:
  // The set has no general string, which is why other weeks leave the text unchanged.
  Engine::LocalizedString _wildCardReachedLocalizedString, _divisionalReachedLocalizedString, _championShipReachedLocalizedString,
      _superBowlReachedLocalizedString;
  void Bind(MatchLocalizedTextPtr text, MatchModelPtr model) override;
};

// ---- Graphics ------------------------------------------------------------------------------------

class MatchHasWonGraphicBinding final : public MatchGraphicBindingBase {
 public:
  // Applied only to played matches; until then the graphic keeps the colour it already has.
  Engine::Color matchWonColor, matchTieColor, matchLostColor;
  void Bind(MatchGraphicPtr graphic, MatchModelPtr model) override;
};

class MatchPlayOffEliminatedAwayFranchiseGraphicBinding final : public MatchGraphicBindingBase {
 public:
  // Both start as opaque black, so the two states look alike until they are given different
  // colours. _defaultColor is also used when there is no model.
  Engine::Color _eliminatedColor{0, 0, 0, 1}, _defaultColor{0, 0, 0, 1};
  void Bind(MatchGraphicPtr graphic, MatchModelPtr model) override;
};
class MatchPlayOffEliminatedHomeFranchiseGraphicBinding final : public MatchGraphicBindingBase {
 public:
  // Separate from the colours of the away class: a change to one side does not reach the other.
  Engine::Color _eliminatedColor{0, 0, 0, 1}, _defaultColor{0, 0, 0, 1};
  void Bind(MatchGraphicPtr graphic, MatchModelPtr model) override;
};

class MatchVictoriousFranchiseGraphicBinding final : public MatchGraphicBindingBase {
 public:
  // _matchLostColor is used for own matches only, since a match between others has no losing point
  // of view.
  Engine::Color _matchWonColor, _matchLostColor, _matchTieColor;
  void Bind(MatchGraphicPtr graphic, MatchModelPtr model) override;
};

class MatchScoreGraphicBinding final : public MatchGraphicBindingBase {
 public:
  // Says whose score the graphic stands for. A screen that colours both scores needs two
  // instances, one with each value.
  bool isAway = false;
  Engine::Color losingScoreColor, winningScoreColor;
  void Bind(MatchGraphicPtr graphic, MatchModelPtr model) override;
};

// ---- Sprites -------------------------------------------------------------------------------------

class MatchFixtureTileBackgroundSpriteBinding final : public MatchSpriteBindingBase {
 public:
  // A sprite left null is passed to the image as it is, with no fallback to another of the three.
  std::shared_ptr<Engine::Sprite> _regularBackground, _playoffsBackground, _superbowlBackground;
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};

class MatchFixtureTileIconSpriteBinding final : public MatchSpriteBindingBase {
 public:
  // May be null: play-off weeks then clear the icon, while the other weeks still show
  // _regularIcon.
  std::shared_ptr<MatchPlayOffConferenceIconCollection> _playoffsIconCollection;
  std::shared_ptr<Engine::Sprite> _regularIcon;
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};

// Derives from the sprite base but sets no sprite, only the image's colour, so the image must
// already have its picture.
class MatchHomeIndicatorSpriteBinding final : public MatchSpriteBindingBase {
 public:
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};

class MatchPlayOffSpriteBinding final : public MatchSpriteBindingBase {
 public:
  // If null, Bind leaves the image alone, whereas the tile icon binding clears it.
  std::shared_ptr<MatchPlayOffConferenceIconCollection> collection;
  void Bind(MatchImagePtr image, MatchModelPtr model) override;
};

// ---- Canvas groups -------------------------------------------------------------------------------

class MatchContainsAwayFranchiseCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
// Looks at the match id only, so a match that has an id but lacks a side still counts as present.
class MatchContainsCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
class MatchContainsHomeFranchiseCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
class MatchEmptyAwayFranchiseCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
class MatchEmptyCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
class MatchEmptyHomeFranchiseCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
// Depends on hasBeenPlayed and not on the scores, so a played 0-0 still shows its result.
class MatchResultCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
// The opposite of the result group: bound to the same model, one shows and the other hides.
// Without a model both keep their last state.
class MatchVsCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};
class MatchWonCanvasGroupBinding final : public MatchCanvasGroupBindingBase {
 public:
  // Says which side the group stands for. A pair of groups needs one instance with each value, and
  // then one of the two is enabled for any pair of scores.
  bool isAwayFranchise = false;
  void Bind(MatchGroupPtr group, MatchModelPtr model) override;
};

}  // namespace VNT::Leagues
