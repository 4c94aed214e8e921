#pragma once
// The current league as the session holds it (`ILeague`: none while the franchise is in no
// league) and the league state derived from it. The view models are plain records compared by
// identity; their mappers are in LeagueViewModelMappers.h.
#include <cstdint>
#include <memory>

#include "framework/presentation/binding/IBindable.h"
#include "framework/presentation/presenters/SessionVariable.h"

namespace VNT::Leagues {

enum class LeagueState : std::int32_t { RegularSeason = 0, PlayOffs = 1, WorldChampionship = 2, PostSeason = 3, PreSeason = 4 };

struct LeagueViewModel : Orvex::Presentation::IBindable {
  std::int64_t id = 0;
  std::int32_t week = 0;
  std::int32_t franchiseCount = 0;
  std::int64_t startPreparationTimestamp = 0;
  std::int64_t endPreparationTimestamp = 0;
  std::int64_t firstMatchTimeStamp = 0;  // written by the league matchmaking tile

  // Whole seconds from the device's UTC now (not the server clock) to the preparation start and to
  // the first match, as 32-bit values; negative once passed.
  std::int32_t GetSecondsUntilLeagueStart() const;
  std::int32_t GetSecondsUntilFirstLeagueMatch() const;
};
using LeagueViewModelPtr = std::shared_ptr<LeagueViewModel>;

struct LeagueViewModelExtensions {
  // PreSeason below 32 franchises; otherwise RegularSeason below week 19, PlayOffs in weeks 19 to
  // 21, WorldChampionship in week 22, PostSeason after it.
  static LeagueState GetState(const LeagueViewModel& league);
  // Every league runs 22 weeks: 18 regular, three play-off rounds and the final.
  static std::int32_t GetTotalWeeks(const LeagueViewModel& league);
};

class ILeague : public Orvex::Presentation::ISessionVariable<LeagueViewModelPtr> {};
class LeagueSessionVariable final : public ILeague {
 public:
  const LeagueViewModelPtr& current() const override { return _variable.current(); }
  void SetCurrent(LeagueViewModelPtr value) override { _variable.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _variable.onUpdated(); }
  void Reset() override { _variable.Reset(); }

 private:
  Orvex::Presentation::SessionVariable<LeagueViewModelPtr> _variable;
};

}  // namespace VNT::Leagues
