#pragma once
// The wording of plays, four designer-made configuration assets (read-only at run time):
//
//   MatchPlayExplanationTextCollection  "_data": [{"name", "eventType", "strategyTypes", "localizations"}]
//   MatchPlayPenaltyTextCollection      "_data": [{"name", "foulType", "title", "localizations",
//                                                  "declinedLocalization"}]
//   MatchPlayEventTypeCollection        "items": MatchPlayEventTypeDefinition {"eventType", "sprite",
//                                                  "localization"} by key or inline
//   MatchPlayCommentatorTextCollection  "_sequenceTexts": [{"name", "chance", "eventType",
//                                                  "playStrategyTypes", "localizations": [{"prePlayText",
//                                                  "duringPlayText"}]}], "_prePlayTexts", "_duringPlayTexts"
//                                                  (as the explanation entries)
// Enumerations are written by their member names ("Touchdown", "Run", "FaceMask"); a localized
// string is {"table", "key"}. An unknown name or a table that cannot be one is a FormatException.
//
// Lookups by event and called play take the first entry of that event whose strategy list is empty
// or holds the play's; a text among alternatives is drawn with the engine's shared generator. None
// when nothing matches or the entry has no alternatives. The commentator's pair is shown the other
// way round from its names: phase Pre gives the pair's during-play text, During its pre-play text
// (the replay asks Pre first); Post gives nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "engine/ui/Sprite.h"
#include "framework/core/config/CollectionConfigAssetBase.h"
#include "game/match/presentation/MatchDriveViewModels.h"

namespace VNT::Match {

using FoulType = Modes::MatchPlay::Penalty::FoulType;

// Member names of the play enumerations; a number without a member is written as the number.
std::string EventTypeName(EventType type);
std::string StrategyTypeName(StrategyType type);
std::string RoleName(Role role);
std::string FoulTypeName(FoulType type);

// The card's full name of the play's owned player under the role; empty without.
std::string PlayerName(const MatchPlayViewModel& play, Role role);
std::string PlayerName(const Players::UserPlayerViewModelPtr& player);
// The entry's text as written, without formatting (the missing-entry text when there is none).
std::string UnformattedText(const Engine::LocalizedString& localization);

class MatchPlayExplanationTextCollection : public Orvex::Core::BaseConfigAsset {
 public:
  struct Data {
    std::string name;
    EventType eventType = EventType::Unknown;
    std::vector<StrategyType> strategyTypes;  // empty: any
    std::vector<Engine::LocalizedString> localizations;
  };
  std::vector<Data> _data;

  std::optional<Engine::LocalizedString> GetMatchEventExplanationLocalization(EventType eventType, StrategyType strategyType) const;
  void Deserialize(const Engine::AssetReader& fields) override;
};

class MatchPlayPenaltyTextCollection : public Orvex::Core::BaseConfigAsset {
 public:
  struct Data {
    std::string name;
    FoulType foulType = FoulType::Unknown;
    Engine::LocalizedString title;
    std::vector<Engine::LocalizedString> localizations;
    Engine::LocalizedString declinedLocalization;
  };
  std::vector<Data> _data;

  std::optional<Engine::LocalizedString> GetPenaltyExplanationLocalization(FoulType foulType) const;
  std::optional<Engine::LocalizedString> GetDeclinedPenaltyExplanationLocalization(FoulType foulType) const;
  std::optional<Engine::LocalizedString> GetPenaltyTitleLocalization(FoulType foulType) const;
  void Deserialize(const Engine::AssetReader& fields) override;

 private:
  const Data* Find(FoulType foulType) const;
};

class MatchPlayEventTypeDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  EventType eventType = EventType::Unknown;
  std::shared_ptr<Engine::Sprite> sprite;
  Engine::LocalizedString localization;
  void Deserialize(const Engine::AssetReader& fields) override;
};
using MatchPlayEventTypeDefinitionPtr = std::shared_ptr<MatchPlayEventTypeDefinition>;

class MatchPlayEventTypeCollection : public Orvex::Core::CollectionConfigAssetBase<MatchPlayEventTypeDefinition> {
 public:
  MatchPlayEventTypeDefinitionPtr GetByMatchPlayEventType(EventType eventType) const;
};

class MatchPlayCommentatorTextCollection : public Orvex::Core::BaseConfigAsset {
 public:
  enum class Phase : std::int32_t { Pre = 0, During = 1, Post = 2 };
  struct SequencedTextData {
    struct TextData {
      Engine::LocalizedString prePlayText;
      Engine::LocalizedString duringPlayText;
    };
    std::string name;
    float chance = 0.5f;  // kept for the designers; not consulted when a text is picked
    EventType eventType = EventType::Unknown;
    std::vector<StrategyType> playStrategyTypes;
    std::vector<TextData> localizations;
  };
  struct TextData {
    std::string name;
    EventType eventType = EventType::Unknown;
    std::vector<StrategyType> strategyTypes;
    std::vector<Engine::LocalizedString> localizations;
  };
  std::vector<SequencedTextData> _sequenceTexts;
  std::vector<TextData> _prePlayTexts;
  std::vector<TextData> _duringPlayTexts;

  // The commentator's line for the play in the phase; empty when nothing applies.
  std::string GetMatchPlayCommentatorLocalization(const MatchPlayViewModel& model, Phase phase) const;
  // The text with the play's names and numbers.
  static std::string FormatLocalization(const Engine::LocalizedString& text, const MatchPlayViewModel& model);
  void SetSequenceTexts(std::vector<SequencedTextData> list) { _sequenceTexts = std::move(list); }
  // Authoring helper: a pair drawn from the matching pre-play and during-play entries.
  SequencedTextData::TextData GenerateCustomSequence(EventType eventType, StrategyType strategyType) const;
  static std::optional<Engine::LocalizedString> GetRandomLocalizedStringFromList(const std::vector<TextData>& list,
                                                                                 EventType eventType, StrategyType strategyType);
  void Deserialize(const Engine::AssetReader& fields) override;
};

// Registers the four asset types (idempotent).
void RegisterMatchPlayTextAssetTypes();

}  // namespace VNT::Match
