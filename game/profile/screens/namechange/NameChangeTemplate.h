#pragma once
// The rename screens' template, made in code where the game has editor templates: the user's
// ("UserNameChange", registered by the profile's module entry) and the franchise's
// ("FranchiseNameChange", whose view and controller are the leagues'), both opened by the
// profile's edit buttons over the profile. Each has
//   Title, CurrentName            the screen's title and the name as it is now
//   NewName                       the input the new name is typed into
//   Balance/Amount                the renames left in the screen's currency
//   Timer, Description            the refill timer and its description
//   Confirm, Cancel, Close        the three buttons
// and spends the currency 11, the name changes the server charges a rename in. A modal screen the
// back key closes, with short fades of our own.
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {
class GameObject;
}

namespace VNT::Profile {

class BaseNameChangeView;

inline constexpr const char* kUserNameChangeTemplate = "UserNameChange";
inline constexpr const char* kFranchiseNameChangeTemplate = "FranchiseNameChange";
inline constexpr std::int64_t kNameChangeCurrency = 11;

struct NameChangeScreen {
  const char* key = nullptr;
  const char* titleKey = nullptr;  // of the string table "UserProfile"
  // Adds the screen's view to its object.
  std::function<std::shared_ptr<BaseNameChangeView>(Engine::GameObject&)> addView;
  // Adds the screen's controller over the view, its definition set.
  std::function<void(Engine::GameObject&, std::shared_ptr<BaseNameChangeView>)> addController;
};

std::shared_ptr<Engine::GameObject> MakeNameChangeTemplate(const NameChangeScreen& screen);

// The user's rename screen under its key.
void RegisterUserNameChangeTemplate();

}  // namespace VNT::Profile
