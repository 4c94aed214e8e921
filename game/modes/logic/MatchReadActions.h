#pragma once
// The match reads of the season modes (the contracts are in MatchActions.h):
//
//   MatchGetRecentAction       (franchise, modes, amount) → the recent matches in the source's order,
//                              then the franchises of the home sides followed by the away sides (each
//                              id once, first place kept), then the users of the answered franchises
//                              in their answered order (repeats kept); the two look-ups run one
//                              after the other. No match: all three empty, nothing asked.
//   MatchGetFirstRecentAction  (franchise, modes) → the newest match (asked with amount 1) with its
//                              two franchises and users; no match: all none. A side's franchise or
//                              user missing from the answers fails with InvalidOperationException.
//   MatchPlayGetAllAction      match id → its plays in the server's order; none when none.
//   MatchPlayCollection::GetAllScores  the touchdowns and field goals of a play sequence, a lazy view
//                              over it (conversions are no scores).
//
// Failures of the sources pass up unchanged. Main thread; nothing is kept between runs.
#include <cstdint>
#include <memory>
#include <cstddef>
#include <vector>

#include "framework/actions/ScriptableAction.h"
#include "framework/core/container/ServiceInstance.h"
#include "game/modes/data/ISeasonModeDataSources.h"
#include "game/modes/logic/MatchActions.h"
#include "game/modes/logic/SeasonActions.h"

namespace VNT::Account {
class IUserDataSource;
class IFranchiseDataSource;
}  // namespace VNT::Account

namespace VNT::Modes {

class IMatchPlayGetAllAction : public virtual IScriptableActionInputOutput<std::int64_t, MatchPlayList> {};

class MatchGetRecentAction final : public ScriptableActionInputOutput<MatchGetRecentInput, RecentMatches>, public IMatchGetRecentAction {
 public:
  using Dependencies = Orvex::Core::Deps<Account::IUserDataSource, Account::IFranchiseDataSource, IMatchDataSource>;
  MatchGetRecentAction(std::shared_ptr<Account::IUserDataSource> userDataSource,
                       std::shared_ptr<Account::IFranchiseDataSource> franchiseDataSource, std::shared_ptr<IMatchDataSource> matchDataSource)
      : _with{std::move(userDataSource), std::move(franchiseDataSource), std::move(matchDataSource)} {}

  struct Collaborators {
    std::shared_ptr<Account::IUserDataSource> userDataSource;
    std::shared_ptr<Account::IFranchiseDataSource> franchiseDataSource;
    std::shared_ptr<IMatchDataSource> matchDataSource;
  };

 protected:
  Engine::Task<RecentMatches> GenerateOutputAsync(MatchGetRecentInput input) override;

 private:
  Collaborators _with;
};

class MatchGetFirstRecentAction final : public ScriptableActionInputOutput<MatchGetFirstRecentInput, MatchWithParticipants>,
                                        public IMatchGetFirstRecentAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchGetRecentAction>;
  explicit MatchGetFirstRecentAction(std::shared_ptr<IMatchGetRecentAction> matchGetRecentAction)
      : _matchGetRecentAction(std::move(matchGetRecentAction)) {}

 protected:
  Engine::Task<MatchWithParticipants> GenerateOutputAsync(MatchGetFirstRecentInput input) override;

 private:
  std::shared_ptr<IMatchGetRecentAction> _matchGetRecentAction;
};

class MatchPlayGetAllAction final : public ScriptableActionInputOutput<std::int64_t, MatchPlayList>, public IMatchPlayGetAllAction {
 public:
  using Dependencies = Orvex::Core::Deps<IMatchPlayDataSource>;
  explicit MatchPlayGetAllAction(std::shared_ptr<IMatchPlayDataSource> dataSource) : _dataSource(std::move(dataSource)) {}

 protected:
  Engine::Task<MatchPlayList> GenerateOutputAsync(std::int64_t matchId) override;

 private:
  std::shared_ptr<IMatchPlayDataSource> _dataSource;
};

namespace MatchPlayCollection {

inline bool IsScore(const MatchPlayPtr& play) noexcept {
  return play && (play->eventType == MatchPlay::EventType::Touchdown || play->eventType == MatchPlay::EventType::FieldGoalScored);
}

// A view over the source: nothing is filtered until it is walked, and a walk sees the source as it
// is then. The source must outlive the view.
class ScoringPlays {
 public:
  using Source = std::vector<MatchPlayPtr>;
  class iterator {
   public:
    using value_type = MatchPlayPtr;
    using difference_type = std::ptrdiff_t;
    iterator(Source::const_iterator at, Source::const_iterator end) : _at(at), _end(end) { Skip(); }
    const MatchPlayPtr& operator*() const { return *_at; }
    iterator& operator++() {
      ++_at;
      Skip();
      return *this;
    }
    bool operator==(const iterator& other) const { return _at == other._at; }

   private:
    void Skip() {
      while (_at != _end && !IsScore(*_at)) ++_at;
    }
    Source::const_iterator _at, _end;
  };
  explicit ScoringPlays(const Source& source) : _source(&source) {}
  iterator begin() const { return {_source->begin(), _source->end()}; }
  iterator end() const { return {_source->end(), _source->end()}; }

 private:
  const Source* _source;
};

inline ScoringPlays GetAllScores(const std::vector<MatchPlayPtr>& plays) { return ScoringPlays(plays); }

}  // namespace MatchPlayCollection

}  // namespace VNT::Modes
