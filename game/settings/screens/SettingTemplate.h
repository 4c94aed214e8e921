#pragma once
// The settings screen's template ("Settings", a modal screen over the current one) where the game
// has an editor one: the title; the audio and high-refresh-rate switches; the privacy choices; the
// terms, privacy, FAQ, support, community and credits buttons; the notification settings; the
// link and unlink buttons of Google, Apple and Facebook (the Google and Apple ones in their rows);
// the game version and the user id with its copy button; the language picker's root; delete
// account. Each control in its own band of a top-down column (MakeTouchable), every button titled
// from the table "Settings". The presenter finds the scene's refresh-rate manager, which the
// scene provides.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Settings {

std::shared_ptr<Engine::GameObject> MakeSettingTemplate();

// The template under its key and the main router's link to it (SettingView, over the current screen).
void RegisterSettingTemplates();

}  // namespace VNT::Settings
