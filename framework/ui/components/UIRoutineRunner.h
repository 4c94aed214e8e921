#pragma once
// The scene's runner of frame-spanning routines that must not depend on their caller staying
// active (the collection view's update queue, deferred scrolling, deferred clean-ups). One per
// scene: UIRoutineRunner::Instance() finds it or creates "(singleton) Orvex.UI.UIRoutineRunner".
//
//   UIRoutineRunner::Instance()->StartCoroutine(RunAtEndOfFrame(cell, [] { ... }));
//
// Routines started on it die with the scene, not with the component that started them.
#include "framework/core/container/Singleton.h"

namespace Orvex::UI {

class UIRoutineRunner : public Core::SceneSingleton<UIRoutineRunner> {};

}  // namespace Orvex::UI
