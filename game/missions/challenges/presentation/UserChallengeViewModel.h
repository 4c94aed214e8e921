#pragma once
// The challenge view models every challenge screen binds, their mappers, the keyed collection of
// all challenge view models and the content preload handler that refills it.
//
//   ChallengeDefinition     the designer's data of one challenge: id and metadata bag (the
//                           auto-solve marker lives there)
//   ChallengeViewModel      the challenge: id, slot count, rules, definition (or the fallback) and
//                           the requirement rows by section (allRules)
//   UserChallengeViewModel  a challenge mission as offered to this user: mission, challenge (none
//                           for a group), member challenges, placed players, hasProgress
//
// Equality is by value over the members; the rule arrays, the sections and the definition compare
// by identity, and so do the elements of the member and progress lists.
//
// Sections of allRules: 0 the view model itself (the squad-size row), 1 the arithmetic rules, 2 the
// group rules with exactly one rule, then one section per group rule with more rules, numbered by
// the sections present at that moment, holding the group rule once per rule. A group rule without
// rules is in no section. Section 0 points at the view model without owning it (no cycle): read the
// sections only while holding the view model.
//
// A challenge mission names its challenge by the last "_"-separated piece of its progress key; a key
// that gives no number names none (logged), as does an id the collection does not hold.
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/core/BaseSerializableIdentifier.h"
#include "framework/content/core/ContentDefinitionCollection.h"
#include "framework/content/core/IContentViewModelMapper.h"
#include "framework/content/core/OrvexViewModelCollection.h"
#include "framework/content/presentation/core/GettableDefinitionCollection.h"
#include "framework/content/presentation/entities/EntityViewModels.h"
#include "framework/core/config/BaseConfigAsset.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/foundation/OrvexMetadataCollection.h"
#include "game/missions/challenges/data/Challenge.h"
#include "game/missions/challenges/logic/ChallengeActions.h"
#include "game/missions/challenges/logic/ChallengeMessages.h"
#include "game/missions/presentation/MissionDefinitions.h"
#include "game/missions/presentation/UserMissionViewModel.h"

namespace VNT::Missions {

class IChallengeMetadata : public virtual Orvex::Core::IOrvexMetadata {};

class ChallengeDefinition : public Orvex::Core::BaseConfigAsset {
 public:
  std::int64_t id = 0;
  Orvex::Core::OrvexMetadataCollection metadata;

  void Deserialize(const Engine::AssetReader& fields) override;
};
using ChallengeDefinitionPtr = std::shared_ptr<ChallengeDefinition>;

// A row of the requirements list: the squad size, an arithmetic rule or a group rule.
class IChallengeRule {
 public:
  virtual ~IChallengeRule() = default;
};
using ChallengeRuleSections = std::map<std::int32_t, std::vector<std::shared_ptr<IChallengeRule>>>;

struct ChallengeViewModel : Orvex::Presentation::IBindable, IChallengeRule {
  struct RuleViewModel : IChallengeRule {
    std::int64_t id = 0;
    std::int64_t groupId = 0;
    std::int64_t propertyId = 0;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::int64_t value = 0;
    bool operator==(const RuleViewModel& o) const noexcept {
      return id == o.id && groupId == o.groupId && propertyId == o.propertyId && equivalentOperator == o.equivalentOperator &&
             value == o.value;
    }
  };
  using RuleViewModelPtr = std::shared_ptr<RuleViewModel>;

  struct GroupRuleViewModel : IChallengeRule {
    std::int64_t id = 0;
    std::int64_t entityCount = 0;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::shared_ptr<std::vector<RuleViewModelPtr>> rules = std::make_shared<std::vector<RuleViewModelPtr>>();
    bool operator==(const GroupRuleViewModel& o) const noexcept {
      return id == o.id && entityCount == o.entityCount && equivalentOperator == o.equivalentOperator && rules == o.rules;
    }
  };
  using GroupRuleViewModelPtr = std::shared_ptr<GroupRuleViewModel>;

  struct ArithmeticRuleViewModel : IChallengeRule {
    std::int64_t id = 0;
    std::int64_t propertyId = 0;
    ArithmeticOperator arithmeticOperator = ArithmeticOperator::Unknown;
    EquivalentOperator equivalentOperator = EquivalentOperator::Unknown;
    std::int64_t value = 0;
    bool operator==(const ArithmeticRuleViewModel& o) const noexcept {
      return id == o.id && propertyId == o.propertyId && arithmeticOperator == o.arithmeticOperator &&
             equivalentOperator == o.equivalentOperator && value == o.value;
    }
  };
  using ArithmeticRuleViewModelPtr = std::shared_ptr<ArithmeticRuleViewModel>;

  std::int64_t id = 0;
  std::int32_t entityCount = 0;
  std::shared_ptr<std::vector<GroupRuleViewModelPtr>> groupRules = std::make_shared<std::vector<GroupRuleViewModelPtr>>();
  std::shared_ptr<std::vector<ArithmeticRuleViewModelPtr>> arithmeticRules =
      std::make_shared<std::vector<ArithmeticRuleViewModelPtr>>();
  ChallengeDefinitionPtr definition;
  std::shared_ptr<ChallengeRuleSections> allRules = std::make_shared<ChallengeRuleSections>();

  bool operator==(const ChallengeViewModel& other) const noexcept {
    return id == other.id && entityCount == other.entityCount && groupRules == other.groupRules &&
           arithmeticRules == other.arithmeticRules && definition == other.definition && allRules == other.allRules;
  }
};
using ChallengeViewModelPtr = std::shared_ptr<ChallengeViewModel>;

struct UserChallengeViewModel;
using UserChallengeViewModelPtr = std::shared_ptr<UserChallengeViewModel>;
using ChallengeProgressEntry = std::pair<std::int32_t, Orvex::Content::UserEntityReferenceViewModelPtr>;

struct UserChallengeViewModel : Orvex::Presentation::IBindable, std::enable_shared_from_this<UserChallengeViewModel> {
  UserMissionViewModelPtr mission;
  ChallengeViewModelPtr challenge;
  std::vector<UserChallengeViewModelPtr> challenges;  // the members of a group
  std::vector<ChallengeProgressEntry> progress;
  bool hasProgress = false;

  // One reference per progress entry, in list order: the owned id, the entity's id, name and type,
  // no entity behaviour, the empty behaviour.
  EntityList GetSelectedUserEntityReferences() const;
  // Some mission that locks this one is not claimed.
  bool IsLocked() const;
  // The mission definition's lock condition that holds, if any.
  bool IsLockedByCondition(MissionLockedConditionDefinitionPtr& condition) const;
  // This mission, or one of a member challenge (at any depth).
  bool ContainsMission(std::int64_t missionId) const;
  // This challenge, or one of a member challenge (at any depth).
  bool ContainsChallenge(std::int64_t challengeId) const;
  // The members' tracked missions (members in list order, depth first), then this one's; an equal
  // mission is listed once, where it first appears.
  std::vector<UserMissionViewModelPtr> GetTrackedMissions() const;
  // Likewise the members' tracked challenges, then this record.
  std::vector<UserChallengeViewModelPtr> GetTrackedChallenges() const;

  bool operator==(const UserChallengeViewModel& other) const noexcept;
};

class IChallengeDefinitionCollection : public virtual Orvex::Content::IContentCollectionGettable<ChallengeDefinition> {};

inline std::int64_t ChallengeDefinitionId(const ChallengeDefinition& definition) { return definition.id; }

class ChallengeDefinitionCollection final
    : public Orvex::Content::GettableDefinitionCollection<ChallengeDefinition, IChallengeDefinitionCollection,
                                                          &ChallengeDefinitionId> {
 public:
  using Interfaces = Orvex::Core::Deps<IChallengeDefinitionCollection,
                                       Orvex::Content::IContentCollectionGettable<ChallengeDefinition>>;
};

class IChallengeViewModelCollection : public virtual Orvex::Content::IViewModelCollection<std::int64_t, ChallengeViewModel> {};

class ChallengeViewModelCollection final : public Orvex::Content::OrvexViewModelCollection<std::int64_t, ChallengeViewModel>,
                                           public IChallengeViewModelCollection {};

// A challenge named by id in a designer asset; GetData() looks it up in the registered collection.
class ChallengeIdentifier
    : public Orvex::Content::BaseSerializableIdentifier<std::int64_t, ChallengeViewModel, IChallengeViewModelCollection> {};

class IChallengeViewModelMapper : public Orvex::Content::IContentViewModelMapper<Challenge, ChallengeViewModel> {};

class ChallengeViewModelMapper final : public IChallengeViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeDefinitionCollection>;
  explicit ChallengeViewModelMapper(std::shared_ptr<IChallengeDefinitionCollection> definitions)
      : _definitions(std::move(definitions)) {}

  ChallengeViewModelPtr MapSingle(const ChallengePtr& challenge) override;
  std::vector<ChallengeViewModelPtr> MapMany(const std::vector<ChallengePtr>& challenges) override;

 private:
  std::shared_ptr<IChallengeDefinitionCollection> _definitions;
};

class IUserChallengeViewModelMapper {
 public:
  virtual ~IUserChallengeViewModelMapper() = default;
  virtual UserChallengeViewModelPtr MapSingle(const UserMissionViewModelPtr& mission,
                                              const std::vector<UserChallengeProgressPtr>& challengeProgresses) = 0;
  // MapSingle of each, in order; then each member is appended to the first record of its group
  // mission (a member whose group is not among them stays without parent). Members stay in the
  // returned list too.
  virtual std::vector<UserChallengeViewModelPtr> MapMany(const std::vector<UserMissionViewModelPtr>& missions,
                                                         const std::vector<UserChallengeProgressPtr>& challengeProgresses) = 0;
};

class UserChallengeViewModelMapper final : public IUserChallengeViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeViewModelCollection>;
  explicit UserChallengeViewModelMapper(std::shared_ptr<IChallengeViewModelCollection> challenges)
      : _challenges(std::move(challenges)) {}

  UserChallengeViewModelPtr MapSingle(const UserMissionViewModelPtr& mission,
                                      const std::vector<UserChallengeProgressPtr>& challengeProgresses) override;
  std::vector<UserChallengeViewModelPtr> MapMany(const std::vector<UserMissionViewModelPtr>& missions,
                                                 const std::vector<UserChallengeProgressPtr>& challengeProgresses) override;

 private:
  std::shared_ptr<IChallengeViewModelCollection> _challenges;
};

// Content preload: Clear() on the main thread, the challenges read, mapped on a worker thread into
// the collection, back on the main thread.
class ChallengeViewModelCollectionMapHandler final : public Orvex::Actions::IScriptableActionHandler<void> {
 public:
  using Dependencies = Orvex::Core::Deps<IChallengeViewModelCollection, IChallengeGetAllAction, IChallengeViewModelMapper>;
  ChallengeViewModelCollectionMapHandler(std::shared_ptr<IChallengeViewModelCollection> collection,
                                         std::shared_ptr<IChallengeGetAllAction> getAllAction,
                                         std::shared_ptr<IChallengeViewModelMapper> mapper)
      : _collection(std::move(collection)), _getAllAction(std::move(getAllAction)), _mapper(std::move(mapper)) {}

  Engine::Task<void> HandleAsync() override;

 private:
  std::shared_ptr<IChallengeViewModelCollection> _collection;
  std::shared_ptr<IChallengeGetAllAction> _getAllAction;
  std::shared_ptr<IChallengeViewModelMapper> _mapper;
};

// The asset types of the challenge definitions, the localized rules with their property and value
// texts, and the challenge tracker.
void RegisterChallengePresentationAssetTypes();

}  // namespace VNT::Missions
