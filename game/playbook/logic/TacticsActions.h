/*
 * Declares the actions that read and write presets, the active pair and the formation content. The
 * plain reads and the create forward to a data source and return its answer as it is, null
 * included; actions with rules of their own have their bodies in TacticsActions.cpp. Some build on
 * others through interfaces: the active ids and both preset lists feed ActiveTacticsGetAction,
 * whose result feeds the required-formation check. TacticsSide ties a preset type to its data
 * source, message and content list, which lets the templates in internal serve both sides.
 */
#pragma once
// The tactics, active-pair and formation actions (interfaces: PlaybookActions.h). No validators;
// every collaborator comes through the constructor. The twins of both sides are one template each.
#include <memory>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/bus/IMessageBus.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/playbook/data/PlaybookDataSources.h"
#include "game/playbook/logic/PlaybookActions.h"
#include "game/playbook/logic/TacticsMessages.h"

namespace VNT::Playbook {

using Orvex::Actions::ScriptableActionInputOutput;
using Orvex::Actions::ScriptableActionOutput;

// The side-specific names of the twins.
template <class T>
struct TacticsSide;
// The primary template is only declared, so using a preset type without a specialization fails to
// compile instead of picking a wrong side.
template <>
struct TacticsSide<OffenseTactics> {
  using DataSource = IOffenseTacticsDataSource;
  using UpdatedMessage = OffenseTacticsUpdatedMessage;
  // Returns a reference into the content, so the content has to outlive its use; SideOf and
  // PerPreset hold the content pointer in their coroutine frames while they use it.
  static const FormationList& FormationsOf(const Formations& content) { return content.offensiveFormations; }
};
template <>
struct TacticsSide<DefenseTactics> {
  using DataSource = IDefenseTacticsDataSource;
  using UpdatedMessage = DefenseTacticsUpdatedMessage;
  static const FormationList& FormationsOf(const Formations& content) { return content.defensiveFormations; }
};

namespace internal {

// The concrete class supplies the side's interface as TInterface, so other actions can depend on
// the interface alone, as ActiveTacticsGetAction does.
template <class T, class TInterface>
class TacticsGetAllByFranchise : public ScriptableActionInputOutput<std::int64_t, TacticsList<T>>, public TInterface {
 public:
  using DataSource = typename TacticsSide<T>::DataSource;
  using Dependencies = Orvex::Core::Deps<DataSource>;
  explicit TacticsGetAllByFranchise(std::shared_ptr<DataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // Hands on the data source's task directly without a coroutine of its own. A null list reaches
  // the caller, and both FirstWithId and the starting-limit code allow for it.
  Engine::Task<TacticsList<T>> GenerateOutputAsync(std::int64_t franchiseId) override {
    return _dataSource->GetAllByFranchiseAsync(franchiseId);
  }

 private:
  std::shared_ptr<DataSource> _dataSource;
};

// Differs from the franchise read only in the call and in what the number means. Both inputs are
// plain 64-bit integers, so the compiler cannot catch a franchise id passed here.
template <class T, class TInterface>
class TacticsGetAllByMatch : public ScriptableActionInputOutput<std::int64_t, TacticsList<T>>, public TInterface {
 public:
  using DataSource = typename TacticsSide<T>::DataSource;
  using Dependencies = Orvex::Core::Deps<DataSource>;
  explicit TacticsGetAllByMatch(std::shared_ptr<DataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<TacticsList<T>> GenerateOutputAsync(std::int64_t matchId) override { return _dataSource->GetAllByMatchAsync(matchId); }

 private:
  std::shared_ptr<DataSource> _dataSource;
};

// Unlike TacticsUpdate, this takes no message bus and publishes nothing itself; code that must
// react to a new preset has to use the returned value or another route.
template <class T, class TInterface>
class TacticsCreate : public ScriptableActionInputOutput<TacticsInput<T>, std::shared_ptr<T>>, public TInterface {
 public:
  using DataSource = typename TacticsSide<T>::DataSource;
  using Dependencies = Orvex::Core::Deps<DataSource>;
  explicit TacticsCreate(std::shared_ptr<DataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<std::shared_ptr<T>> GenerateOutputAsync(TacticsInput<T> input) override {
    // Moving the preset out leaves franchiseId untouched, so the order in which the two arguments
    // are evaluated does not matter.
    return _dataSource->CreateAsync(input.franchiseId, std::move(input.tactics));
  }

 private:
  std::shared_ptr<DataSource> _dataSource;
};

// Publishes the updated message itself, whatever the answer, before any attached handler.
template <class T, class TInterface>
class TacticsUpdate : public ScriptableActionInputOutput<TacticsInput<T>, std::shared_ptr<T>>, public TInterface {
 public:
  using DataSource = typename TacticsSide<T>::DataSource;
  using Dependencies = Orvex::Core::Deps<DataSource, Orvex::Core::IMessageBus>;
  // Needs the bus besides the data source, because the message with the old and the new preset is
  // sent from the action and not by its caller.
  TacticsUpdate(std::shared_ptr<DataSource> dataSource, std::shared_ptr<Orvex::Core::IMessageBus> messageBus)
      : _dataSource(std::move(dataSource)), _messageBus(std::move(messageBus)) {}

 protected:
  // Defined in TacticsActions.cpp, which instantiates it for exactly the two interface pairs used
  // below; another pairing would compile here but fail to link.
  Engine::Task<std::shared_ptr<T>> GenerateOutputAsync(TacticsInput<T> input) override;

 private:
  std::shared_ptr<DataSource> _dataSource;
  std::shared_ptr<Orvex::Core::IMessageBus> _messageBus;
};

}  // namespace internal

// Gives one instantiation a plain name. The constructor is inherited by the using line, and the
// public Dependencies alias comes along with the base, so neither is repeated here.
class OffenseTacticsGetAllByFranchiseAction final
    : public internal::TacticsGetAllByFranchise<OffenseTactics, IOffenseTacticsGetAllByFranchiseAction> {
 public:
  using TacticsGetAllByFranchise::TacticsGetAllByFranchise;
};
class DefenseTacticsGetAllByFranchiseAction final
    : public internal::TacticsGetAllByFranchise<DefenseTactics, IDefenseTacticsGetAllByFranchiseAction> {
 public:
  using TacticsGetAllByFranchise::TacticsGetAllByFranchise;
};
class OffenseTacticsGetAllByMatchAction final : public internal::TacticsGetAllByMatch<OffenseTactics, IOffenseTacticsGetAllByMatchAction> {
 public:
  using TacticsGetAllByMatch::TacticsGetAllByMatch;
};
class DefenseTacticsGetAllByMatchAction final : public internal::TacticsGetAllByMatch<DefenseTactics, IDefenseTacticsGetAllByMatchAction> {
 public:
  using TacticsGetAllByMatch::TacticsGetAllByMatch;
};
class OffenseTacticsCreateAction final : public internal::TacticsCreate<OffenseTactics, IOffenseTacticsCreateAction> {
 public:
  using TacticsCreate::TacticsCreate;
};
class DefenseTacticsCreateAction final : public internal::TacticsCreate<DefenseTactics, IDefenseTacticsCreateAction> {
 public:
  using TacticsCreate::TacticsCreate;
};
// The template arguments here must match an explicit instantiation in TacticsActions.cpp, since
// the body of the update lives there.
class OffenseTacticsUpdateAction final : public internal::TacticsUpdate<OffenseTactics, IOffenseTacticsUpdateAction> {
 public:
  using TacticsUpdate::TacticsUpdate;
};
class DefenseTacticsUpdateAction final : public internal::TacticsUpdate<DefenseTactics, IDefenseTacticsUpdateAction> {
 public:
  using TacticsUpdate::TacticsUpdate;
};

// Fails without an active pair, sending nothing.
class OffenseTacticsUpdateActiveAction final : public ScriptableActionInputOutput<OffenseTacticsUpdateActiveInput, ActiveTacticsPtr>,
                                               public IOffenseTacticsUpdateActiveAction {
 public:
  using Dependencies = Orvex::Core::Deps<IActiveTacticsDataSource>;
  explicit OffenseTacticsUpdateActiveAction(std::shared_ptr<IActiveTacticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // Reads the current pair first and sends both ids back, replacing only the offense one.
  Engine::Task<ActiveTacticsPtr> GenerateOutputAsync(OffenseTacticsUpdateActiveInput input) override;

 private:
  std::shared_ptr<IActiveTacticsDataSource> _dataSource;
};
// Mirror of the offense action: the defense id is replaced, the offense id is sent back as read,
// and a missing pair fails before the update.
class DefenseTacticsUpdateActiveAction final : public ScriptableActionInputOutput<DefenseTacticsUpdateActiveInput, ActiveTacticsPtr>,
                                               public IDefenseTacticsUpdateActiveAction {
 public:
  using Dependencies = Orvex::Core::Deps<IActiveTacticsDataSource>;
  explicit DefenseTacticsUpdateActiveAction(std::shared_ptr<IActiveTacticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ActiveTacticsPtr> GenerateOutputAsync(DefenseTacticsUpdateActiveInput input) override;

 private:
  std::shared_ptr<IActiveTacticsDataSource> _dataSource;
};

// Returns only the ids of the active presets, and null when the data source has no pair. It does
// not fail by itself; ReadActive and the starting-limit code turn null into an exception.
class ActiveTacticsIdsGetAction final : public ScriptableActionInputOutput<std::int64_t, ActiveTacticsPtr>, public IActiveTacticsIdsGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IActiveTacticsDataSource>;
  explicit ActiveTacticsIdsGetAction(std::shared_ptr<IActiveTacticsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<ActiveTacticsPtr> GenerateOutputAsync(std::int64_t franchiseId) override { return _dataSource->GetAsync(franchiseId); }

 private:
  std::shared_ptr<IActiveTacticsDataSource> _dataSource;
};

// The three reads start together.
class ActiveTacticsGetAction final : public ScriptableActionInputOutput<std::int64_t, ActiveTacticsPair>, public IActiveTacticsGetAction {
 public:
  using Dependencies =
      Orvex::Core::Deps<IActiveTacticsIdsGetAction, IDefenseTacticsGetAllByFranchiseAction, IOffenseTacticsGetAllByFranchiseAction>;
  // Takes defense before offense, in the order of Dependencies, whereas
  // StartingLimitsGetByActiveFormationsAction takes offense first. The pointer types differ, so a
  // swap is a compile error.
  ActiveTacticsGetAction(std::shared_ptr<IActiveTacticsIdsGetAction> ids, std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> defense,
                         std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> offense)
      : _ids(std::move(ids)), _defense(std::move(defense)), _offense(std::move(offense)) {}

 protected:
  // Fails when there is no pair or when either active id has no preset in its list, so a returned
  // pair has both sides set.
  Engine::Task<ActiveTacticsPair> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  // The three collaborators are actions and not data sources, so these reads go through the same
  // actions that other callers use.
  std::shared_ptr<IActiveTacticsIdsGetAction> _ids;
  std::shared_ptr<IDefenseTacticsGetAllByFranchiseAction> _defense;
  std::shared_ptr<IOffenseTacticsGetAllByFranchiseAction> _offense;
};

// Answers false only for too few formations. A missing pair or preset comes out as the exception
// of the action it depends on, so callers have to expect both outcomes.
class ActiveTacticsHasRequiredFormationAction final
    : public ScriptableActionInputOutput<ActiveTacticsHasRequiredFormationInput, bool>,
      public IActiveTacticsHasRequiredFormationAction {
 public:
  using Dependencies = Orvex::Core::Deps<IActiveTacticsGetAction>;
  explicit ActiveTacticsHasRequiredFormationAction(std::shared_ptr<IActiveTacticsGetAction> active) : _active(std::move(active)) {}

 protected:
  // Reads only franchiseId from the input.
  Engine::Task<bool> GenerateOutputAsync(ActiveTacticsHasRequiredFormationInput input) override;

 private:
  std::shared_ptr<IActiveTacticsGetAction> _active;
};

// Provides the content of both sides in one object and passes null on; the starting-limit actions
// reject null themselves.
class FormationsGetAction final : public ScriptableActionOutput<FormationsPtr>, public IFormationsGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsDataSource>;
  explicit FormationsGetAction(std::shared_ptr<IFormationsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<FormationsPtr> GenerateOutputAsync() override { return _dataSource->GetAllAsync(); }

 private:
  std::shared_ptr<IFormationsDataSource> _dataSource;
};

// The side's list of the content itself; none without content.
class FormationGetAllOffenseAction final : public ScriptableActionOutput<FormationList>, public IFormationGetAllOffenseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsDataSource>;
  explicit FormationGetAllOffenseAction(std::shared_ptr<IFormationsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  // Goes to the data source directly and not through FormationsGetAction. The list is shared with
  // the content and not rebuilt, so a change made through it would show for other holders of that
  // content.
  Engine::Task<FormationList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IFormationsDataSource> _dataSource;
};
// Same path as the offense action, with TacticsSide choosing the defensive list.
class FormationGetAllDefenseAction final : public ScriptableActionOutput<FormationList>, public IFormationGetAllDefenseAction {
 public:
  using Dependencies = Orvex::Core::Deps<IFormationsDataSource>;
  explicit FormationGetAllDefenseAction(std::shared_ptr<IFormationsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<FormationList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<IFormationsDataSource> _dataSource;
};

}  // namespace VNT::Playbook
