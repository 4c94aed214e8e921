#pragma once
// The season actions: the season-mode schedules, a franchise's season of a mode with the mode's
// settings, all seasons, and the claim of a finished season. All read through the cached sources.
//
//   ISeasonSettingsGetAllAction          → all settings in the served order, or none
//   ISeasonSettingsGetByMatchModeAction  mode → the first settings of that mode, or none
//   ISeasonGetAction                     (franchise, mode) → (settings, season) as answered; the two
//                                        reads start together; either may be none (not an error)
//   ISeasonGetAllAction                  franchise → one pair per season mode, quick game first
//   ISeasonClaimAction                   (user, franchise, mode) → (grants, the claimed pair)
//
// The claim: the season is read; without one (none, or the empty season of id 0) it fails with
// InvalidOperationException before any request. Then the claim is sent (the source drops
// "Season/{mode}"); the recent matches of the single mode ("Franchise/{f}/Match/{mode}") and the
// pending fixtures of the mode are deleted; the grants are handed to their owners without waiting
// (a failure of that is logged, not the claim's); the season and the pending fixtures are read anew
// into the cache. The output is the pair as it was before the claim. A failure of the first read or
// the claim leaves the caches alone; one of the rereads fails the claim after the server granted.
// The user id is the screens' and goes nowhere.
//
// Main thread; the actions keep no per-run state, and their coroutines hold what they use by value.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/content/entities/UserEntityReferencesAssignAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/storage/ICache.h"
#include "game/modes/data/ISeasonModeDataSources.h"

namespace VNT::Modes {

class IFixtureGetPendingAction;

using Orvex::Actions::IScriptableActionInputOutput;
using Orvex::Actions::IScriptableActionOutput;
using Orvex::Actions::ScriptableActionInputOutput;
using Orvex::Actions::ScriptableActionOutput;

// A franchise's season of a mode with the mode's settings, either none when the server has none.
struct SeasonWithSettings {
  SeasonSettingsPtr settings;
  SeasonPtr season;
};

// (franchise id, mode)
using SeasonGetInput = std::tuple<std::int64_t, MatchMode>;
// (user id, franchise id, mode)
using SeasonClaimInput = std::tuple<std::int64_t, std::int64_t, MatchMode>;
struct SeasonClaimOutput {
  Orvex::Content::UserEntityReferenceList grants;
  SeasonWithSettings claimed;  // as read before the claim
};

// Lets a (franchise, mode) action run for every mode but the quick game (which then ends with its
// default output). No registration attaches it.
class MatchModeValidator final : public Orvex::Actions::IScriptableActionValidator<SeasonGetInput> {
 public:
  Engine::Task<bool> ValidateAsync(SeasonGetInput input) override {
    return Engine::CompletedTask(std::get<1>(input) != MatchMode::QuickGame);
  }
};

class ISeasonSettingsGetAllAction : public virtual IScriptableActionOutput<SeasonSettingsList> {};
class ISeasonSettingsGetByMatchModeAction : public virtual IScriptableActionInputOutput<MatchMode, SeasonSettingsPtr> {};
class ISeasonGetAction : public virtual IScriptableActionInputOutput<SeasonGetInput, SeasonWithSettings> {};
class ISeasonGetAllAction : public virtual IScriptableActionInputOutput<std::int64_t, std::vector<SeasonWithSettings>> {};
class ISeasonClaimAction : public virtual IScriptableActionInputOutput<SeasonClaimInput, SeasonClaimOutput> {};

class SeasonSettingsGetAllAction final : public ScriptableActionOutput<SeasonSettingsList>, public ISeasonSettingsGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonSettingsDataSource>;
  explicit SeasonSettingsGetAllAction(std::shared_ptr<ISeasonSettingsDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<SeasonSettingsList> GenerateOutputAsync() override;

 private:
  std::shared_ptr<ISeasonSettingsDataSource> _dataSource;
};

class SeasonSettingsGetByMatchModeAction final : public ScriptableActionInputOutput<MatchMode, SeasonSettingsPtr>,
                                                 public ISeasonSettingsGetByMatchModeAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonSettingsGetAllAction>;
  explicit SeasonSettingsGetByMatchModeAction(std::shared_ptr<ISeasonSettingsGetAllAction> seasonSettingsGetAllAction)
      : _seasonSettingsGetAllAction(std::move(seasonSettingsGetAllAction)) {}

 protected:
  Engine::Task<SeasonSettingsPtr> GenerateOutputAsync(MatchMode matchMode) override;

 private:
  std::shared_ptr<ISeasonSettingsGetAllAction> _seasonSettingsGetAllAction;
};

class SeasonGetAction final : public ScriptableActionInputOutput<SeasonGetInput, SeasonWithSettings>, public ISeasonGetAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonDataSource, ISeasonSettingsGetByMatchModeAction>;
  SeasonGetAction(std::shared_ptr<ISeasonDataSource> dataSource,
                  std::shared_ptr<ISeasonSettingsGetByMatchModeAction> seasonSettingsGetByMatchModeAction)
      : _dataSource(std::move(dataSource)), _seasonSettingsGetByMatchModeAction(std::move(seasonSettingsGetByMatchModeAction)) {}

 protected:
  Engine::Task<SeasonWithSettings> GenerateOutputAsync(SeasonGetInput input) override;

 private:
  std::shared_ptr<ISeasonDataSource> _dataSource;
  std::shared_ptr<ISeasonSettingsGetByMatchModeAction> _seasonSettingsGetByMatchModeAction;
};

class SeasonGetAllAction final : public ScriptableActionInputOutput<std::int64_t, std::vector<SeasonWithSettings>>,
                                 public ISeasonGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonGetAction>;
  explicit SeasonGetAllAction(std::shared_ptr<ISeasonGetAction> seasonGetAction) : _seasonGetAction(std::move(seasonGetAction)) {}

 protected:
  Engine::Task<std::vector<SeasonWithSettings>> GenerateOutputAsync(std::int64_t franchiseId) override;

 private:
  std::shared_ptr<ISeasonGetAction> _seasonGetAction;
};

class SeasonClaimAction final : public ScriptableActionInputOutput<SeasonClaimInput, SeasonClaimOutput>, public ISeasonClaimAction {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonGetAction, Orvex::Content::IUserEntityReferencesAssignAction, ISeasonDataSource,
                                         IFixtureGetPendingAction, Orvex::Core::ICache>;
  SeasonClaimAction(std::shared_ptr<ISeasonGetAction> seasonGetAction,
                    std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> userEntityReferencesAssignAction,
                    std::shared_ptr<ISeasonDataSource> seasonDataSource, std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction,
                    std::shared_ptr<Orvex::Core::ICache> cache)
      : _with{std::move(seasonGetAction), std::move(userEntityReferencesAssignAction), std::move(seasonDataSource),
              std::move(fixtureGetPendingAction), std::move(cache)} {}

  struct Collaborators {
    std::shared_ptr<ISeasonGetAction> seasonGetAction;
    std::shared_ptr<Orvex::Content::IUserEntityReferencesAssignAction> userEntityReferencesAssignAction;
    std::shared_ptr<ISeasonDataSource> seasonDataSource;
    std::shared_ptr<IFixtureGetPendingAction> fixtureGetPendingAction;
    std::shared_ptr<Orvex::Core::ICache> cache;
  };

 protected:
  Engine::Task<SeasonClaimOutput> GenerateOutputAsync(SeasonClaimInput input) override;

 private:
  Collaborators _with;
};

}  // namespace VNT::Modes
