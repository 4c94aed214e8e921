#pragma once
// What the start-up wires of the players module comes in through the headers below, so whoever wires the
// module includes this one header.
#include "engine/core/Component.h"
#include "framework/actions/ScriptableAction.h"
#include "framework/presentation/navigation/UIViewController.h"
#include "game/players/bootstrap/VNTPlayersRegistrators.h"
#include "game/players/logic/PlayerGetAllActions.h"
#include "game/players/logic/PlayerReadActions.h"
#include "game/players/logic/PlayerStatisticsGetAction.h"
#include "game/players/logic/UserPlayerMoveActions.h"
#include "game/players/logic/UserPlayerOwnershipActions.h"
#include "game/players/presentation/PlayerListPresenters.h"
#include "game/players/presentation/PlayerStatisticsViewModelMapper.h"
#include "game/players/presentation/PlayerViewModelMapHandlers.h"
#include "game/players/presentation/collection/PlayerCollectionViews.h"
#include "game/players/presentation/newplayers/NewPlayerTracking.h"
