// The challenge overview's "PTC.Order" and the requirements overlay's rule cells. The first line of
// the input is the order text: every id read is a number spelled by one of its pieces, and at most
// one id per piece. The rest builds a judgement (any count, any rule ids and flags, any number of
// entities) shown by every kind of rule cell for a fixed challenge whose rule ids also come from the
// input: a cell never fails, shows a rule valid only where the judgement holds that rule's id with
// the flag set, and shows no progress where the id is missing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/content/presentation/entities/EntityIdentifiers.h"
#include "framework/core/container/DependencyContainer.h"
#include "fuzz/FuzzSupport.h"
#include "game/missions/challenges/presentation/ChallengeOverviewPresenter.h"
#include "game/missions/challenges/presentation/views/ChallengeRequirementsCells.h"

namespace {

using namespace VNT::Missions;

struct Names final : Orvex::Content::IEntityPropertyLocalizationResolver {
  std::string Resolve(std::int64_t) override { return "rating"; }
};
struct Values final : Orvex::Content::IEntityPropertyValueLocalizationResolver {
  std::string Resolve(std::int64_t, const std::string& value) override { return value; }
};

class Reader {
 public:
  explicit Reader(std::string_view bytes) : _bytes(bytes) {}
  std::uint8_t Byte() { return _at < _bytes.size() ? static_cast<std::uint8_t>(_bytes[_at++]) : 0; }
  // Small ids most of the time, so rules and judgements meet.
  std::int64_t Id() {
    const std::uint8_t b = Byte();
    if (b < 200) return b % 8;
    std::int64_t wide = 0;
    for (int i = 0; i < 8; ++i) wide = (wide << 8) | Byte();
    return wide;
  }
  bool Done() const { return _at >= _bytes.size(); }

 private:
  std::string_view _bytes;
  std::size_t _at = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view order = input.substr(0, newline);
  const std::string_view rest = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);

  Fuzz::Run<>("challenge collection order", [&] {
    const auto ids = ParseChallengeCollectionOrder(order);
    std::size_t pieces = 1;
    for (char c : order) pieces += c == ',';
    FUZZ_CHECK(ids.size() <= pieces);
    for (std::int64_t id : ids) FUZZ_CHECK(id == INT64_MIN || order.find(std::to_string(id < 0 ? -id : id)) != std::string_view::npos);
  });

  static const bool registered = [] {
    auto& container = Orvex::Core::DependencyContainer::Instance();
    container.RegisterSingleton<Orvex::Content::IEntityPropertyLocalizationResolver>(std::make_shared<Names>());
    container.RegisterSingleton<Orvex::Content::IEntityPropertyValueLocalizationResolver>(std::make_shared<Values>());
    return true;
  }();
  (void)registered;

  Fuzz::Run<>("challenge rule cells", [&] {
    Reader reader(rest);
    using Rules = ChallengeViewModel;
    auto challenge = std::make_shared<Rules>();
    challenge->entityCount = reader.Byte() % 12;
    auto arithmetic = std::make_shared<Rules::ArithmeticRuleViewModel>();
    arithmetic->id = reader.Id();
    arithmetic->propertyId = 4;
    arithmetic->arithmeticOperator = static_cast<ArithmeticOperator>(1 + reader.Byte() % 4);
    arithmetic->equivalentOperator = static_cast<EquivalentOperator>(1 + reader.Byte() % 6);
    arithmetic->value = reader.Id();
    auto member = std::make_shared<Rules::RuleViewModel>();
    member->id = reader.Id();
    member->groupId = reader.Id();
    member->propertyId = 4;
    member->equivalentOperator = static_cast<EquivalentOperator>(1 + reader.Byte() % 6);
    member->value = reader.Id();
    auto group = std::make_shared<Rules::GroupRuleViewModel>();
    group->id = reader.Id();
    group->entityCount = reader.Id();
    group->equivalentOperator = static_cast<EquivalentOperator>(1 + reader.Byte() % 6);
    if (reader.Byte() & 1) group->rules->push_back(member);

    ChallengeValidationResult result;
    result.entityCount = static_cast<std::int32_t>(reader.Id());
    result.isEntityCountValid = reader.Byte() & 1;
    while (!reader.Done()) {
      const std::uint8_t kind = reader.Byte();
      const std::int64_t id = reader.Id();
      EntityList entities(reader.Byte() % 4, std::make_shared<Orvex::Content::UserEntityReference>());
      if (kind & 1) {
        const bool valid = kind & 2;
        result.areArithmeticRulesValid[id] = ArithmeticRuleValidation{valid, reader.Id(), entities};
      } else {
        result.areGroupRulesValid[id] = GroupRuleValidation{static_cast<bool>(kind & 2), entities};
      }
    }

    const ChallengeLocalizedRulesDefinition definition;
    namespace Rows = ChallengeRequirementsRows;
    const auto count = Rows::PlayerCount(definition, result, challenge);
    FUZZ_CHECK(count.isValid == (result.entityCount == challenge->entityCount));
    const auto arithmeticRow = Rows::Arithmetic(definition, result, arithmetic);
    const auto judged = result.areArithmeticRulesValid.find(arithmetic->id);
    FUZZ_CHECK(arithmeticRow.isValid == (judged != result.areArithmeticRulesValid.end() && judged->second.valid));
    if (judged == result.areArithmeticRulesValid.end()) FUZZ_CHECK(arithmeticRow.value.empty());
    const auto groupJudged = result.areGroupRulesValid.find(group->id);
    const bool groupValid = groupJudged != result.areGroupRulesValid.end() && groupJudged->second.valid;
    for (const auto& row : {Rows::Group(definition, result, group), Rows::SingleGroup(definition, result, group)}) {
      FUZZ_CHECK(row.isValid == groupValid);
      if (groupJudged == result.areGroupRulesValid.end()) FUZZ_CHECK(row.value.empty());
    }
    const auto rule = Rows::Rule(definition, result, member);
    const auto memberJudged = result.areGroupRulesValid.find(member->groupId);
    FUZZ_CHECK(!rule.hasValue);
    FUZZ_CHECK(rule.isValid == (memberJudged != result.areGroupRulesValid.end() && memberJudged->second.valid));
  });
  return 0;
}
