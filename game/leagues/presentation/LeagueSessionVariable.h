#pragma once
// The current league, a session variable (Reset clears it without its update event). Least form:
// the league record only.
#include "framework/presentation/presenters/SessionVariable.h"
#include "game/leagues/data/League.h"

namespace VNT::Leagues {

class ILeague : public virtual Orvex::Presentation::ISessionVariable<LeaguePtr> {};
class LeagueSessionVariable final : public Orvex::Presentation::SessionVariable<LeaguePtr>, public ILeague {};

}  // namespace VNT::Leagues
