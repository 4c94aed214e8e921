#include "framework/presentation/screens/publishers/BackButtonOverrideComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/ui/Input.h"
#include "framework/core/platform/CallbackExtensions.h"
#include "framework/ui/components/UIRoutineRunner.h"

namespace Orvex::Presentation {
namespace {

void SetStackBackButton(const std::weak_ptr<UINavigationController>& weak, bool isEnabled) {
  auto navigationController = weak.lock();
  if (Core::Extensions::IsNullOrDestroyed(navigationController)) return;
  navigationController->SetBackButtonEnabled(isEnabled);
}

// Hands the key back at the end of this frame, from the scene's runner. Objects destroyed by
// Destroy go in the frame's last step, after its end-of-frame waits: a routine started there would
// wait for the end of the next frame and swallow a press in it. So the key is also handed back
// before the next frame's updates, whichever comes first; the other then does nothing.
void EnableAtEndOfFrame(std::weak_ptr<UINavigationController> weak) {
  auto handedBack = std::make_shared<bool>(false);
  auto handBack = [weak, handedBack] {
    if (*handedBack) return;
    *handedBack = true;
    SetStackBackButton(weak, true);
  };
  if (auto runner = UI::UIRoutineRunner::Instance())
    runner->StartCoroutine(Core::Extensions::RunAtEndOfFrame(runner->SharedAs<Engine::Component>(), handBack));
  if (!Engine::Runtime::Exists()) return;
  auto token = std::make_shared<Engine::Runtime::HandlerToken>();
  *token = Engine::Runtime::Current().AddFrameHandler(Engine::FramePhase::Input, [handBack, token] {
    handBack();
    if (Engine::Runtime::Exists()) Engine::Runtime::Current().RemoveFrameHandler(*token);
  });
}

}  // namespace

void BackButtonOverrideComponent::Constructor(std::shared_ptr<UINavigationController> uiNavigationController) {
  _navigationController = uiNavigationController;
  SetBackButtonState(false);
  auto* closeButton = _closeButton.get();
  if (!closeButton) return;
  std::weak_ptr<BackButtonOverrideComponent> weak = SharedAs<BackButtonOverrideComponent>();
  closeButton->onClick.Add([weak] {
    if (auto self = weak.lock()) self->HandleCloseButtonClicked();
  });
}

void BackButtonOverrideComponent::SetBackButtonState(bool isEnabled) { SetStackBackButton(_navigationController, isEnabled); }

void BackButtonOverrideComponent::HandleCloseButtonClicked() {
  if (_isClickingFromBackKey) EnableAtEndOfFrame(_navigationController);
  else SetBackButtonState(true);
}

void BackButtonOverrideComponent::Update() {
  SetBackButtonState(false);
  if (!Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) return;
  auto* closeButton = _closeButton.get();
  if (!closeButton) return;
  // The listeners may destroy this component; the flag is reset through a weak reference.
  std::weak_ptr<BackButtonOverrideComponent> weak = SharedAs<BackButtonOverrideComponent>();
  _isClickingFromBackKey = true;
  try {
    closeButton->onClick.Raise();
  } catch (...) {
    if (auto self = weak.lock()) self->_isClickingFromBackKey = false;
    throw;
  }
  if (auto self = weak.lock()) self->_isClickingFromBackKey = false;
}

void BackButtonOverrideComponent::OnDestroy() {
  UI::UIComponent::OnDestroy();
  // A runner created while the scenes go down would outlive the engine with the routine on it.
  Engine::GameObject* object = GetGameObject();
  Engine::GameObject* root = object ? object->Root() : nullptr;
  Engine::Scene* scene = root ? root->GetScene() : nullptr;
  if (_isQuitting || !scene || !scene->IsLoaded()) {
    SetBackButtonState(true);
    return;
  }
  EnableAtEndOfFrame(_navigationController);
}

}  // namespace Orvex::Presentation
