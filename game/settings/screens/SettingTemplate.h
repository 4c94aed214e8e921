#pragma once
// The settings screen's template ("Settings") where the game has an editor one, without its editor
// layout: the view with its delete button alone and the controller. The presenter finds the
// scene's refresh-rate manager, which the scene provides.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Settings {

std::shared_ptr<Engine::GameObject> MakeSettingTemplate();

}  // namespace VNT::Settings
