#pragma once
// What the challenge module tells the rest of the game. Messages start empty and are filled by
// their publisher.
//
//   UserChallengeCompletedMessage        the server accepted a completion: the user mission it went
//                                        through, the challenge (none when the content lacks it) and
//                                        the references handed in (not the grants), in their order
//   UserChallengeProgressUpdatedMessage  after every save of a squad (the saved progress)
//   UserChallengeProgressRemoveAllMessage  after every clearing of a squad
//   UserChallengeValidationMessage       after every judgement of a squad
#include <cstdint>
#include <map>
#include <vector>

#include "framework/content/entities/EntityReference.h"
#include "framework/core/bus/IMessageBus.h"
#include "game/missions/challenges/data/Challenge.h"

namespace VNT::Missions {

using EntityList = std::vector<Orvex::Content::UserEntityReferencePtr>;

// An arithmetic rule's judgement: valid, the aggregate, the entities that help.
struct ArithmeticRuleValidation {
  bool valid = false;
  std::int64_t value = 0;
  EntityList entities{};
  bool operator==(const ArithmeticRuleValidation&) const = default;
};
// A group rule's judgement: valid, the qualifying entities in squad order.
struct GroupRuleValidation {
  bool valid = false;
  EntityList entities{};
  bool operator==(const GroupRuleValidation&) const = default;
};

// A squad judged against one challenge, rule by rule; no overall verdict (callers combine).
struct ChallengeValidationResult {
  std::int32_t entityCount = 0;
  bool isEntityCountValid = false;
  std::map<std::int64_t, ArithmeticRuleValidation> areArithmeticRulesValid{};  // by rule id
  std::map<std::int64_t, GroupRuleValidation> areGroupRulesValid{};            // by group rule id
};

struct UserChallengeCompletedMessage : Orvex::Core::IMessage {
  std::int64_t missionId = 0;
  ChallengePtr challenge{};
  EntityList references{};
};

struct UserChallengeProgressUpdatedMessage : Orvex::Core::IMessage {
  UserChallengeProgressPtr progress{};
};

struct UserChallengeProgressRemoveAllMessage : Orvex::Core::IMessage {};

struct UserChallengeValidationMessage : Orvex::Core::IMessage {
  ChallengeValidationResult validationResult{};
};

}  // namespace VNT::Missions
