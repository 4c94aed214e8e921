#pragma once
// Plain sprites for addresses. The get action keeps its reference for good (the sprite lives for
// the run) and fails when no holder comes back; the get-all action asks for every address at once
// and fails as a whole when one fails, else answers one sprite per address in input order.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "framework/actions/ScriptableAction.h"

namespace Orvex::Services {

class IRemoteTextureGetAction
    : public virtual Actions::IScriptableActionInputOutput<std::string, std::shared_ptr<Engine::Sprite>> {};

using SpriteList = std::vector<std::shared_ptr<Engine::Sprite>>;

class IRemoteTextureGetAllAction
    : public virtual Actions::IScriptableActionInputOutput<std::vector<std::string>, SpriteList> {};

}  // namespace Orvex::Services
