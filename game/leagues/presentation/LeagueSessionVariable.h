#pragma once
// The current league, a session variable (Reset clears it without its update event). Least form:
// the league record only.
#include "framework/presentation/presenters/SessionVariable.h"
#include "game/leagues/data/League.h"

namespace VNT::Leagues {

class ILeague : public Orvex::Presentation::ISessionVariable<LeaguePtr> {};

class LeagueSessionVariable final : public ILeague {
 public:
  const LeaguePtr& current() const override { return _variable.current(); }
  void SetCurrent(LeaguePtr value) override { _variable.SetCurrent(std::move(value)); }
  Engine::Event<>& onUpdated() override { return _variable.onUpdated(); }
  void Reset() override { _variable.Reset(); }

 private:
  Orvex::Presentation::SessionVariable<LeaguePtr> _variable;
};

}  // namespace VNT::Leagues
