#pragma once
// The binding assets that show a play or a drive (play rows, drive rows, the replay's play overlay
// and list), their bindable views and binding components. Each writes one value of the view model
// into one text, localized text or image; the serialized references are set in the editor.
//
// Explanations: the explanation entry of the play's event and called play formatted with the
// play's names and yards (nothing for Unknown, and for a touchback of another kind than a kickoff
// or punt: the text keeps what it had); without an entry the text is emptied and a debug line names
// the event, the called play and the play's roles. Penalties: the foul's explanation (Unknown
// unformatted, IllegalShift with the yards, DefensivePassInterference with the name, others with
// both), a declined one after the declined word.
// Clock texts are minutes and seconds ("mm:ss", the minutes within the hour). A drive's start
// reads with the first three letters (whole characters) of the franchise whose half it starts in.
// A missing model writes nothing.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/presentation/binding/BaseBindableView.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBinding.h"
#include "framework/presentation/binding/wrappers/LocalizedTextBindingWrapper.h"
#include "framework/presentation/binding/wrappers/SpriteBinding.h"
#include "framework/presentation/binding/wrappers/SpriteBindingWrapper.h"
#include "framework/presentation/binding/wrappers/TextBinding.h"
#include "framework/presentation/binding/wrappers/TextBindingWrapper.h"
#include "framework/ui/styling/TextColorStyleDefinition.h"
#include "game/match/presentation/MatchDriveViewModels.h"
#include "game/match/presentation/MatchPlayTexts.h"

namespace VNT::Match {

class MatchPlayBindableView : public Orvex::Presentation::BaseBindableView<MatchPlayViewModel> {};
class MatchDriveBindableView : public Orvex::Presentation::BaseBindableView<MatchDriveViewModel> {};
class MatchPlayTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<MatchPlayViewModel> {};
class MatchPlayLocalizedTextBindingWrapper : public Orvex::Presentation::LocalizedTextBindingWrapper<MatchPlayViewModel> {};
class MatchPlaySpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<MatchPlayViewModel> {};
class MatchDriveTextBindingWrapper : public Orvex::Presentation::TextBindingWrapper<MatchDriveViewModel> {};
class MatchDriveLocalizedTextBindingWrapper : public Orvex::Presentation::LocalizedTextBindingWrapper<MatchDriveViewModel> {};
class MatchDriveSpriteBindingWrapper : public Orvex::Presentation::SpriteBindingWrapper<MatchDriveViewModel> {};

// "mm:ss" of a duration in seconds: the minutes within the hour, as a time span shows them.
std::string MinutesAndSeconds(std::int64_t seconds);
// The first three characters (whole UTF-8 sequences), upper-cased under the current culture.
std::string FirstThreeLettersUpper(const std::string& name);

using PlayText = Orvex::Presentation::TextBinding<MatchPlayViewModel>;
using DriveText = Orvex::Presentation::TextBinding<MatchDriveViewModel>;
using TextViewPtr = std::shared_ptr<Orvex::UI::UITextView>;

class MatchPlayExplanationTextBindingBase : public PlayText {
 public:
  std::shared_ptr<MatchPlayExplanationTextCollection> _matchPlayExplanationCollection;
  std::shared_ptr<MatchPlayPenaltyTextCollection> _matchPlayPenaltyTextCollection;
  Engine::LocalizedString _isDeclinedPenaltyLocalizedString;

  void SetPlayText(Orvex::UI::UITextView& view, const MatchPlayViewModel& model);
  std::string GetPenaltyText(const MatchPlayViewModel& model) const;
  std::string GetDeclinedPenaltyText(const MatchPlayViewModel& model) const;
};

class MatchPlayExplanationPlayTextBinding final : public MatchPlayExplanationTextBindingBase {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};
class MatchPlayExplanationPenaltyTextBinding final : public MatchPlayExplanationTextBindingBase {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};
class MatchPlayExplanationPenaltyOrPlayTextBinding final : public MatchPlayExplanationTextBindingBase {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

// Bold with the offensive style for the side in possession, regular with the defensive one else.
void WriteScore(Orvex::UI::UITextView& text, std::int64_t score, bool offensive,
                const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& offensiveStyle,
                const std::shared_ptr<Orvex::UI::TextColorStyleDefinition>& defensiveStyle);

class MatchPlayAwayScoreTextBinding final : public PlayText {
 public:
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> offensiveStyle, defensiveStyle;
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};
class MatchPlayHomeScoreTextBinding final : public PlayText {
 public:
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> offensiveStyle, defensiveStyle;
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayDownAndYardsToGoTextBinding final : public PlayText {
 public:
  enum class State : std::int32_t { None = 0, Goal = 1, Inches = 2, Long = 3 };
  Engine::LocalizedString _downAndYardsToGoLocalizeString;
  static State StateOf(const MatchPlayViewModel& model);
  static std::string StateName(State state);
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayIconSpriteBinding final : public Orvex::Presentation::SpriteBinding<MatchPlayViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> foulSprite;
  std::shared_ptr<MatchPlayEventTypeCollection> collection;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayLineOfScrimmageTextBinding final : public PlayText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayQuarterAndTimeTextBinding final : public PlayText {
 public:
  Engine::LocalizedString _overtimeLocalizedString;
  Engine::LocalizedString _quarterLocalizedString;
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;

 private:
  std::string _overtimeText;
  bool _hasOvertimeText = false;
  std::string _quarterText;
  std::int32_t _cachedQuarter = -1;
};

class MatchPlayQuarterTextBinding final : public PlayText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayScoreIndicatorSpriteBinding final : public Orvex::Presentation::SpriteBinding<MatchPlayViewModel> {
 public:
  std::shared_ptr<Engine::Sprite> _touchdownSprite, _fieldGoalSprite;
  void Bind(std::shared_ptr<Orvex::UI::UIImageView> image, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayTimeTextBinding final : public PlayText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayTitleLocalizedStringBinding final : public Orvex::Presentation::LocalizedTextBinding<MatchPlayViewModel> {
 public:
  std::shared_ptr<MatchPlayPenaltyTextCollection> penaltyTextCollection;
  std::shared_ptr<MatchPlayEventTypeCollection> eventTypeCollection;
  Engine::LocalizedString puntLocalization, kickOffLocalization, firstDownLocalization;
  void Bind(std::shared_ptr<Orvex::UI::LocalizeStringEvent> text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchPlayYardsGainedTextBinding final : public PlayText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchPlayViewModel> model) override;
};

class MatchDriveAwayScoreTextBinding final : public DriveText {
 public:
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> offensiveStyle, defensiveStyle;
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDriveHomeScoreTextBinding final : public DriveText {
 public:
  std::shared_ptr<Orvex::UI::TextColorStyleDefinition> offensiveStyle, defensiveStyle;
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDrivePlaysTextBinding final : public DriveText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDriveStartYardsTextBinding final : public DriveText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDriveTimeTextBinding final : public DriveText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDriveTotalTimeTextBinding final : public DriveText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};
class MatchDriveYardsGainedTextBinding final : public DriveText {
 public:
  void Bind(TextViewPtr text, std::shared_ptr<MatchDriveViewModel> model) override;
};

}  // namespace VNT::Match
