#pragma once
// Squad-building challenges: the server's content (a squad size, group rules and arithmetic rules
// over numbered entity properties) and the player's half-built squad kept on the device.
//
//   Challenge            content; equal and hashed by `id` alone
//   Challenge::Rule      one condition on one property of one entity (value equality)
//   Challenge::GroupRule how many entities must pass all its rules; `rules` compares by identity
//   Challenge::ArithmeticRule  a condition on the sum, average, lowest or highest of one property
//   UserChallengeProgress  the slots placed so far, in the order they were added; equal and hashed
//                        by `challengeId`; never sent to the server
//
// Operators travel as their numbers; a number without a named member is kept and fails only where
// it is judged. Text forms ("Challenge { id = 57, … }") are for logs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "framework/content/core/ContentList.h"

namespace VNT::Missions {

enum class EquivalentOperator : std::int32_t {
  Unknown = 0, Equal = 1, NotEqual = 2, Greater = 3, GreaterEqual = 4, Smaller = 5, SmallerEqual = 6,
};
enum class ArithmeticOperator : std::int32_t { Unknown = 0, Sum = 1, Average = 2, Lowest = 3, Highest = 4 };

std::string ToString(EquivalentOperator value);
std::string ToString(ArithmeticOperator value);

struct Challenge {
  struct Rule {
    std::int64_t id = 0;
    std::int64_t propertyId = 0;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::int64_t value = 0;
    bool operator==(const Rule&) const = default;
    std::string ToString() const;
  };
  struct GroupRule {
    std::int64_t id = 0;
    std::int64_t entityCount = 0;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::shared_ptr<std::vector<Rule>> rules;  // none: the content left the array out
    bool operator==(const GroupRule&) const = default;
    std::string ToString() const;
  };
  struct ArithmeticRule {
    std::int64_t id = 0;
    std::int64_t propertyId = 0;
    ArithmeticOperator arithmeticOperator = ArithmeticOperator::Unknown;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::int64_t value = 0;
    bool operator==(const ArithmeticRule&) const = default;
    std::string ToString() const;
  };

  std::int64_t id = 0;
  std::string name{};
  std::int32_t entityCount = 0;
  std::shared_ptr<std::vector<GroupRule>> groupRules;            // none: missing in the content
  std::shared_ptr<std::vector<ArithmeticRule>> arithmeticRules;  // none: missing in the content

  bool operator==(const Challenge& other) const noexcept { return id == other.id; }
  std::string ToString() const;
};
using ChallengePtr = std::shared_ptr<Challenge>;
using ChallengeList = Orvex::Content::ContentList<Challenge>;

// (slot index, owned entity id, content entity id, entity type id)
using ChallengeSlot = std::tuple<std::int32_t, std::int64_t, std::int64_t, std::int32_t>;
// (owned entity id, content entity id, entity type id)
using ChallengeEntityIds = std::tuple<std::int64_t, std::int64_t, std::int32_t>;

struct UserChallengeProgress {
  std::int64_t challengeId = 0;
  std::vector<ChallengeSlot> slots{};

  std::vector<ChallengeEntityIds> GetEntityIds() const;
  bool operator==(const UserChallengeProgress& other) const noexcept { return challengeId == other.challengeId; }
  std::string ToString() const;
};
using UserChallengeProgressPtr = std::shared_ptr<UserChallengeProgress>;

// The challenge id a challenge mission's progress key names: the last "_"-separated piece read as a
// decimal 64-bit number (an optional sign, then digits only); none otherwise.
std::optional<std::int64_t> ChallengeIdFromProgressKey(std::string_view progressKey);

}  // namespace VNT::Missions

template <>
struct std::hash<VNT::Missions::Challenge> {
  size_t operator()(const VNT::Missions::Challenge& c) const noexcept { return std::hash<std::int64_t>()(c.id); }
};
template <>
struct std::hash<VNT::Missions::UserChallengeProgress> {
  size_t operator()(const VNT::Missions::UserChallengeProgress& p) const noexcept {
    return std::hash<std::int64_t>()(p.challengeId);
  }
};

template <>
struct Engine::Json::Adapter<VNT::Missions::Challenge::Rule> {
  static void Read(ObjectReader& object, VNT::Missions::Challenge::Rule& out) {
    object.Read("id", out.id);
    object.Read("propertyId", out.propertyId);
    object.Read("equivalentOperator", out.equivalentOperator);
    object.Read("value", out.value);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Missions::Challenge::GroupRule> {
  static void Read(ObjectReader& object, VNT::Missions::Challenge::GroupRule& out) {
    object.Read("id", out.id);
    object.Read("entityCount", out.entityCount);
    object.Read("equivalentOperator", out.equivalentOperator);
    std::optional<std::vector<VNT::Missions::Challenge::Rule>> rules;
    object.Read("rules", rules);
    if (rules) out.rules = std::make_shared<std::vector<VNT::Missions::Challenge::Rule>>(std::move(*rules));
  }
};
template <>
struct Engine::Json::Adapter<VNT::Missions::Challenge::ArithmeticRule> {
  static void Read(ObjectReader& object, VNT::Missions::Challenge::ArithmeticRule& out) {
    object.Read("id", out.id);
    object.Read("propertyId", out.propertyId);
    object.Read("arithmeticOperator", out.arithmeticOperator);
    object.Read("equivalentOperator", out.equivalentOperator);
    object.Read("value", out.value);
  }
};
template <>
struct Engine::Json::Adapter<VNT::Missions::Challenge> {
  static void Read(ObjectReader& object, VNT::Missions::Challenge& out) {
    object.Read("id", out.id);
    object.Read("name", out.name);
    object.Read("entityCount", out.entityCount);
    std::optional<std::vector<VNT::Missions::Challenge::GroupRule>> groups;
    object.Read("groupRules", groups);
    if (groups) out.groupRules = std::make_shared<std::vector<VNT::Missions::Challenge::GroupRule>>(std::move(*groups));
    std::optional<std::vector<VNT::Missions::Challenge::ArithmeticRule>> arithmetic;
    object.Read("arithmeticRules", arithmetic);
    if (arithmetic)
      out.arithmeticRules = std::make_shared<std::vector<VNT::Missions::Challenge::ArithmeticRule>>(std::move(*arithmetic));
  }
};
template <>
struct Engine::Json::Adapter<std::shared_ptr<VNT::Missions::Challenge>>
    : Orvex::Content::SharedRecordAdapter<VNT::Missions::Challenge> {};
