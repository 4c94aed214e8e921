#pragma once
// What the season screens work on instead of the server records: a mode's schedule worked out on the
// server clock, the franchise's season in a mode with the rules every season screen asks, the
// session's seasons per mode with their listeners, and the mappers (the match mapper turns a played
// match of a mode into the match presentation's view model).
//
// Timestamps are Unix seconds. A season's own window starts one second after the server's start:
// at the server's start it is still pre-season. The schedule's window, by contrast, counts both ends.
// Main thread only; nothing here is locked.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "framework/content/settings/SettingViewModelCollection.h"
#include "framework/core/container/ServiceInstance.h"
#include "framework/core/time/ServerDateTime.h"
#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/ISessionVariable.h"
#include "game/match/presentation/ModeMatchViewModelMapper.h"
#include "game/modes/data/SeasonRecords.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModelMappers.h"

namespace VNT::Modes {

// The marker of season views; its state is what every season presenter switches on.
class IBaseSeasonView {
 public:
  enum class SeasonState : std::int32_t { Unknown = 0, NoSeason = 1, PreSeason = 2, ActiveSeason = 3, PostSeason = 4 };
  virtual ~IBaseSeasonView() = default;
};
using SeasonState = IBaseSeasonView::SeasonState;

struct SeasonSettingViewModel {
  std::int64_t id = 0;
  bool shouldCreateOnGet = false;
  std::int64_t startTimestamp = 0;      // previous start occurrence + 1
  std::int64_t endTimestamp = 0;        // next end occurrence
  std::int64_t nextStartTimestamp = 0;  // next start occurrence
  MatchMode matchMode = MatchMode::Unknown;
  std::int32_t maxFixtures = 0;  // 0: no limit
  // The clock `IsSeasonActive` reads; the mapper sets it.
  std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime;

  // The next start while it comes before the end (a season is coming), else the running one's.
  std::int64_t GetStartTimestamp() const noexcept { return nextStartTimestamp < endTimestamp ? nextStartTimestamp : startTimestamp; }
  std::int64_t GetTimeUntilNextSeasonStart(std::int64_t ts) const noexcept { return nextStartTimestamp - ts; }
  std::int64_t GetCurrentSeasonTimeRemaining(std::int64_t ts) const noexcept { return endTimestamp - ts; }
  std::int64_t GetSeasonDuration() const noexcept { return endTimestamp - startTimestamp; }
  std::int64_t GetOffSeasonDuration() const noexcept { return nextStartTimestamp - endTimestamp; }
  // Both ends count. Without a clock the server clock's process instance is read.
  bool IsSeasonActive() const;
};
using SeasonSettingViewModelPtr = std::shared_ptr<SeasonSettingViewModel>;

struct SeasonViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;  // 0 or below: no season in the mode
  std::int64_t franchiseId = 0;
  std::int32_t wins = 0;
  std::int32_t losses = 0;
  std::int32_t draws = 0;
  std::int32_t points = 0;
  std::int64_t startTimestamp = 0;  // the server's start + 1
  std::int64_t endTimestamp = 0;
  MatchMode matchMode = MatchMode::Unknown;
  SeasonSettingViewModelPtr settingViewModel;

  bool IsRegistered() const noexcept { return id > 0; }
  std::int64_t GetTimeUntilSeasonStart(std::int64_t ts) const noexcept { return startTimestamp - ts; }
  std::int64_t GetTimeUntilSeasonEnd(std::int64_t ts) const noexcept { return endTimestamp - ts; }
  // 64 bits: the record's counts come from the server.
  std::int64_t GetTotalMatchesPlayed() const noexcept {
    return static_cast<std::int64_t>(wins) + static_cast<std::int64_t>(losses) + static_cast<std::int64_t>(draws);
  }
  bool CanPlayMatches() const noexcept {
    const std::int32_t limit = settingViewModel ? settingViewModel->maxFixtures : 0;
    return limit < 1 || GetTotalMatchesPlayed() < limit;
  }
  bool IsPreSeason(std::int64_t ts) const noexcept { return id >= 1 && startTimestamp - ts > 0; }
  bool IsSeasonStarted(std::int64_t ts) const noexcept { return startTimestamp - ts < 1; }
  bool IsActiveSeason(std::int64_t ts) const noexcept { return id >= 1 && startTimestamp - ts <= 0 && endTimestamp - ts > 0; }
  bool IsSeasonEnded(std::int64_t ts) const noexcept { return endTimestamp - ts < 1; }
  bool IsPostSeason(std::int64_t ts) const noexcept { return id >= 1 && endTimestamp - ts < 1; }
  SeasonState GetState(std::int64_t ts) const noexcept {
    if (id < 1) return SeasonState::NoSeason;
    if (startTimestamp - ts >= 1) return SeasonState::PreSeason;
    if (endTimestamp - ts >= 1) return SeasonState::ActiveSeason;
    return SeasonState::PostSeason;
  }
};
using SeasonViewModelPtr = std::shared_ptr<SeasonViewModel>;
using SeasonViewModelList = std::vector<SeasonViewModelPtr>;

class IUserSeasonsListener {
 public:
  virtual ~IUserSeasonsListener() = default;
  virtual void OnSeasonUpdated(const SeasonViewModelPtr& viewModel) = 0;
};
using IUserSeasonsListenerPtr = std::shared_ptr<IUserSeasonsListener>;

class IUserSeasons : public Orvex::Presentation::ISessionVariable<SeasonViewModelList> {
 public:
  virtual void AddListener(IUserSeasonsListenerPtr listener) = 0;
  virtual void RemoveListener(const IUserSeasonsListenerPtr& listener) = 0;
  virtual void AddListener(IUserSeasonsListenerPtr listener, MatchMode matchMode) = 0;
  virtual void RemoveListener(const IUserSeasonsListenerPtr& listener, MatchMode matchMode) = 0;
  virtual SeasonViewModelPtr GetByMatchMode(MatchMode matchMode) const = 0;
  // Replaces the entry of `matchMode` in place (or appends) without raising the variable's update
  // event; then tells every listener, and those of the view model's own mode.
  virtual void AddOrUpdateSeason(MatchMode matchMode, SeasonViewModelPtr viewModel) = 0;
};

// The session's seasons, one per mode in practice; lives for the whole run. Listeners are told by
// index, so one that adds or removes listeners while being told breaks nothing.
class UserSeasons final : public IUserSeasons {
 public:
  const SeasonViewModelList& current() const override { return _current; }
  void SetCurrent(SeasonViewModelList value) override {
    _current = std::move(value);
    _onUpdated.Raise();
  }
  Engine::Event<>& onUpdated() override { return _onUpdated; }
  void Reset() override { _current.clear(); }

  void AddListener(IUserSeasonsListenerPtr listener) override;
  void RemoveListener(const IUserSeasonsListenerPtr& listener) override;
  void AddListener(IUserSeasonsListenerPtr listener, MatchMode matchMode) override;
  void RemoveListener(const IUserSeasonsListenerPtr& listener, MatchMode matchMode) override;
  SeasonViewModelPtr GetByMatchMode(MatchMode matchMode) const override;
  void AddOrUpdateSeason(MatchMode matchMode, SeasonViewModelPtr viewModel) override;

 private:
  SeasonViewModelList _current;
  Engine::Event<> _onUpdated;
  std::vector<IUserSeasonsListenerPtr> _listeners;
  std::map<MatchMode, std::vector<IUserSeasonsListenerPtr>> _seasonListeners;
};

class ISeasonSettingViewModelMapper {
 public:
  virtual ~ISeasonSettingViewModelMapper() = default;
  virtual SeasonSettingViewModelPtr MapSingle(const SeasonSettingsPtr& settings) = 0;
  virtual std::vector<SeasonSettingViewModelPtr> MapMany(const std::vector<SeasonSettingsPtr>& settings) = 0;
};

// Schedules from the settings' crontabs on the server clock (the server's own start and duration
// fields are not read); the limit from the setting "MaxFixturesInSeason_{mode number}", 0 without it.
// Absent settings are an ArgumentNullException.
class SeasonSettingViewModelMapper final : public ISeasonSettingViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Orvex::Content::ISettingViewModelCollection, Orvex::Core::IServerDateTime>;
  SeasonSettingViewModelMapper(std::shared_ptr<Orvex::Content::ISettingViewModelCollection> settings,
                               std::shared_ptr<Orvex::Core::IServerDateTime> serverDateTime)
      : _settings(std::move(settings)), _serverDateTime(std::move(serverDateTime)) {}
  SeasonSettingViewModelPtr MapSingle(const SeasonSettingsPtr& settings) override;
  std::vector<SeasonSettingViewModelPtr> MapMany(const std::vector<SeasonSettingsPtr>& settings) override;

 private:
  std::shared_ptr<Orvex::Content::ISettingViewModelCollection> _settings;
  std::shared_ptr<Orvex::Core::IServerDateTime> _serverDateTime;
};

class ISeasonViewModelMapper {
 public:
  virtual ~ISeasonViewModelMapper() = default;
  virtual SeasonViewModelPtr MapSingle(const SeasonSettingsPtr& settings, const SeasonPtr& season) = 0;
  virtual SeasonViewModelList MapMany(const std::vector<SeasonSettingsPtr>& settings, const std::vector<SeasonPtr>& seasons) = 0;
};

// A season of mode `Unknown` takes the settings' mode. MapMany pairs each season with the first
// settings of its mode; a season without any is an InvalidOperationException. Absent settings or
// season are an ArgumentNullException.
class SeasonViewModelMapper final : public ISeasonViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<ISeasonSettingViewModelMapper>;
  explicit SeasonViewModelMapper(std::shared_ptr<ISeasonSettingViewModelMapper> settingsMapper)
      : _settingsMapper(std::move(settingsMapper)) {}
  SeasonViewModelPtr MapSingle(const SeasonSettingsPtr& settings, const SeasonPtr& season) override;
  SeasonViewModelList MapMany(const std::vector<SeasonSettingsPtr>& settings, const std::vector<SeasonPtr>& seasons) override;

 private:
  std::shared_ptr<ISeasonSettingViewModelMapper> _settingsMapper;
};

// A played match of a season mode: ids and scores copied, played, home when seen from the home
// side, own when the current franchise plays, won when the viewer's side scored more (a viewer on
// neither side counts as the away side); no league, week or standings.
class MatchViewModelMapper final : public IMatchViewModelMapper {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserViewModelMapper, Account::IFranchiseViewModelMapper, Account::IFranchise>;
  MatchViewModelMapper(std::shared_ptr<Account::IUserViewModelMapper> userMapper,
                       std::shared_ptr<Account::IFranchiseViewModelMapper> franchiseMapper,
                       std::shared_ptr<Account::IFranchise> franchise)
      : _userMapper(std::move(userMapper)), _franchiseMapper(std::move(franchiseMapper)), _franchise(std::move(franchise)) {}
  MatchViewModelPtr MapSingle(std::int64_t franchiseId, const MatchPtr& match, const Account::UserPtr& homeUser,
                              const Account::FranchisePtr& homeFranchise, const Account::UserPtr& awayUser,
                              const Account::FranchisePtr& awayFranchise) override;
  std::vector<MatchViewModelPtr> MapMany(std::int64_t franchiseId, const std::vector<MatchPtr>& matches,
                                         const std::vector<Account::UserPtr>& users,
                                         const std::vector<Account::FranchisePtr>& franchises) override;

 private:
  std::shared_ptr<Account::IUserViewModelMapper> _userMapper;
  std::shared_ptr<Account::IFranchiseViewModelMapper> _franchiseMapper;
  std::shared_ptr<Account::IFranchise> _franchise;
};

}  // namespace VNT::Modes
