/*
 * Gives the challenge records their log text, turns a stored squad into its entity ids and reads a
 * challenge id out of a mission progress key. The text forms only read their record, and nested
 * rule arrays appear as a type name, so a log line does not show their contents. The key parser
 * reports bad input as an empty optional and does not throw for it.
 */
#include "game/missions/challenges/data/Challenge.h"

#include <charconv>

namespace VNT::Missions {

std::string ToString(EquivalentOperator value) {
  switch (value) {
    case EquivalentOperator::Unknown: return "Unknown";
    case EquivalentOperator::Equal: return "Equal";
    case EquivalentOperator::NotEqual: return "NotEqual";
    case EquivalentOperator::Greater: return "Greater";
    case EquivalentOperator::GreaterEqual: return "GreaterEqual";
    case EquivalentOperator::Smaller: return "Smaller";
    case EquivalentOperator::SmallerEqual: return "SmallerEqual";
  }
  // Reached for a number without a named member, which the content may carry: a value of 9 prints
  // as "9". With no default case, compilers can warn when a new enumerator is not handled above.
  return std::to_string(static_cast<std::int32_t>(value));
}

std::string ToString(ArithmeticOperator value) {
  switch (value) {
    case ArithmeticOperator::Unknown: return "Unknown";
    case ArithmeticOperator::Sum: return "Sum";
    case ArithmeticOperator::Average: return "Average";
    case ArithmeticOperator::Lowest: return "Lowest";
    case ArithmeticOperator::Highest: return "Highest";
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

std::string Challenge::Rule::ToString() const {
  // The Missions:: prefix is required: inside the struct, the member ToString hides the namespace
  // functions of that name.
  return "Rule { id = " + std::to_string(id) + ", propertyId = " + std::to_string(propertyId) +
         ", equivalentOperator = " + Missions::ToString(equivalentOperator) + ", value = " + std::to_string(value) + " }";
}

// Arrays show their type, as the records' text form always did.
std::string Challenge::GroupRule::ToString() const {
  return "GroupRule { id = " + std::to_string(id) + ", entityCount = " + std::to_string(entityCount) +
         ", equivalentOperator = " + Missions::ToString(equivalentOperator) + ", rules = Rule[] }";
}

std::string Challenge::ArithmeticRule::ToString() const {
  return "ArithmeticRule { id = " + std::to_string(id) + ", propertyId = " + std::to_string(propertyId) +
         ", arithmeticOperator = " + Missions::ToString(arithmeticOperator) +
         ", equivalentOperator = " + Missions::ToString(equivalentOperator) + ", value = " + std::to_string(value) + " }";
}

std::string Challenge::ToString() const {
  return "Challenge { id = " + std::to_string(id) + ", name = " + name + ", entityCount = " + std::to_string(entityCount) +
         ", groupRules = GroupRule[], arithmeticRules = ArithmeticRule[] }";
}

// Drops the slot index and keeps the stored order: slot (2, 9001, 57, 1) becomes (9001, 57, 1).
std::vector<ChallengeEntityIds> UserChallengeProgress::GetEntityIds() const {
  std::vector<ChallengeEntityIds> ids;
  ids.reserve(slots.size());
  for (const auto& [index, owned, content, type] : slots) ids.emplace_back(owned, content, type);
  return ids;
}

std::string UserChallengeProgress::ToString() const {
  std::string list;
  for (const auto& [index, owned, content, type] : slots)
    list += (list.empty() ? "(" : ", (") + std::to_string(index) + ", " + std::to_string(owned) + ", " + std::to_string(content) +
            ", " + std::to_string(type) + ")";
  return "UserChallengeProgress { challengeId = " + std::to_string(challengeId) + ", slots = [" + list + "] }";
}

// "weekly_57" gives 57, and so does "57" without an underscore. "weekly_57_" ends in an empty
// piece and gives none.
std::optional<std::int64_t> ChallengeIdFromProgressKey(std::string_view progressKey) {
  auto underscore = progressKey.rfind('_');
  auto piece = underscore == std::string_view::npos ? progressKey : progressKey.substr(underscore + 1);
  // std::from_chars accepts a leading minus but no plus, so the plus is removed first.
  if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
  if (piece.empty()) return std::nullopt;
  std::int64_t id = 0;
  auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
  // The end check refuses a partly numeric piece such as "57x"; the error check also covers
  // numbers beyond 64 bits.
  if (error != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
  return id;
}

}  // namespace VNT::Missions
