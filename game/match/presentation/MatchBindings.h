#pragma once
// The binding assets that show a match as a row, tile or header, its bindable view and binding
// components (the timer-text one re-binds its match every second).
//
//   scores       the score once played, else "-"
//   location     League: home or away by the viewer's side; any other mode: the neutral ground
//   result       won (the viewer's side), else tie when the scores are equal, else lost
//   rival        the canvas group shows at once when a match is bound and its rival flag equals
//                `_showOnRivalMatch`
//   rival kind   Division, Conference, or CrossConference in the American text when the opponent's
//                standing lies in conference 2, else the national one; None or no match: empty
#include <memory>

#include "engine/base/Color.h"
#include "engine/text/LocalizedString.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBinding.h"
#include "framework/presentation/binding/wrappers/CanvasGroupBindingWrapper.h"
#include "framework/presentation/binding/wrappers/GraphicBinding.h"
#include "framework/presentation/binding/wrappers/GraphicBindingWrapper.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TimerTextBindingWrapper.h"
#include "game/match/presentation/MatchViewModels.h"

namespace VNT::Match {

class MatchBindableView : public Orvex::Presentation::BaseBindableView<MatchViewModel> {};
class MatchTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<MatchViewModel> {};
class MatchLocalizedTextBindingWrapper : public Orvex::Presentation::LocalizedTextBindingWrapper<MatchViewModel> {};
class MatchGraphicBindingWrapper : public Orvex::Presentation::GraphicBindingWrapper<MatchViewModel> {};
class MatchSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<MatchViewModel> {};
class MatchCanvasGroupBindingWrapper : public Orvex::Presentation::CanvasGroupBindingWrapper<MatchViewModel> {};
class MatchTimerTextBindingWrapper : public Orvex::Presentation::TimerTextBindingWrapper<MatchViewModel> {};

using MatchTextViewPtr = std::shared_ptr<Orvex::UI::UITextView>;

class MatchAwayScoreTextBinding final : public Orvex::Presentation::TextBinding<MatchViewModel> {
 public:
  void Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) override;
};
class MatchHomeScoreTextBinding final : public Orvex::Presentation::TextBinding<MatchViewModel> {
 public:
  void Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) override;
};

class MatchLocationLocalizedTextBinding final : public Orvex::Presentation::LocalizedTextBinding<MatchViewModel> {
 public:
  Engine::LocalizedString awayLocalizedString, homeLocalizedString, neutralGroundLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<MatchViewModel> model) override;
};

class MatchResultGraphicBinding final : public Orvex::Presentation::GraphicBinding<MatchViewModel> {
 public:
  Engine::Color matchWonColor, matchLostColor, matchTieColor;
  void Bind(std::shared_ptr<Engine::Graphic> graphic, std::shared_ptr<MatchViewModel> model) override;
};

class MatchResultLocalizedTextBinding final : public Orvex::Presentation::LocalizedTextBinding<MatchViewModel> {
 public:
  Engine::LocalizedString matchWonLocalizedString, matchLostLocalizedString, matchTieLocalizedString;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<MatchViewModel> model) override;
};

class LeagueMatchIsRivalCanvasGroupBinding final : public Orvex::Presentation::CanvasGroupBinding<MatchViewModel> {
 public:
  bool _showOnRivalMatch = false;
  void Bind(std::shared_ptr<Engine::CanvasGroup> group, std::shared_ptr<MatchViewModel> model) override;
};

class LeagueMatchRivalTypeTextBinding final : public Orvex::Presentation::TextBinding<MatchViewModel> {
 public:
  Engine::LocalizedString divisionRivalLocalizedString, conferenceRivalLocalizedString,
      nationalCrossConferenceRivalLocalizedString, americanCrossConferenceRivalLocalizedString;
  void Bind(MatchTextViewPtr text, std::shared_ptr<MatchViewModel> model) override;
};

}  // namespace VNT::Match
