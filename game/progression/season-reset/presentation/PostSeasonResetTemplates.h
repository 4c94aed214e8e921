#pragma once
// The templates of the three screens after a season reset ("PostSeasonResetIntro",
// "PostSeasonResetInformation", "PostSeasonReset"): the intro with its continue button, the
// information screen with the franchise's tier and its continue button, and the reset screen with
// the balance of the reset's currency and its claim button. Each is an overlay screen (its root has
// a canvas) and is registered, with the main router's link to its view type, by the module entry's
// template registration; the sequence's overlay definitions open them through their deep links.
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::SeasonReset {

inline constexpr const char* kPostSeasonResetIntroTemplate = "PostSeasonResetIntro";
inline constexpr const char* kPostSeasonResetInformationTemplate = "PostSeasonResetInformation";
inline constexpr const char* kPostSeasonResetTemplate = "PostSeasonReset";

std::shared_ptr<Engine::GameObject> MakePostSeasonResetIntroTemplate();
std::shared_ptr<Engine::GameObject> MakePostSeasonResetInformationTemplate();
std::shared_ptr<Engine::GameObject> MakePostSeasonResetTemplate();
void RegisterPostSeasonResetTemplates();

}  // namespace VNT::SeasonReset
