#include "game/missions/presentation/IMissionOverviewTilePresenter.h"

// The interfaces' tables are emitted here, once.
namespace VNT::Missions {}
