#pragma once
// Static accessors for the few objects reached without the container (the server clock, the
// migration manager, the application object, loading screens, the audio manager).
//
//   Singleton<T>::Instance()                 a plain object, created on first use
//   SceneSingleton<T>::Instance()            a component found in the loaded scenes, or created
//                                            on an object named "(singleton) <full name of T>"
//   PersistentSceneSingleton<T>::Instance()  the same, and the object survives scene loads
//
// Each T has its own lock, taken on every access, so two threads never create two instances; the
// scene forms call the engine, so the client uses them from the main thread only.
#include <memory>
#include <mutex>

#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Orvex::Core {

template <class T>
class Singleton {
 public:
  static std::shared_ptr<T> Instance() {
    std::lock_guard guard(Lock());
    auto& instance = Storage();
    if (!instance) instance = std::make_shared<T>();
    return instance;
  }

 private:
  static std::mutex& Lock() {
    static std::mutex lock;
    return lock;
  }
  static std::shared_ptr<T>& Storage() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};

namespace internal {
template <class T, bool Persistent>
class SceneSingletonBase : public Engine::Component {
 public:
  static std::shared_ptr<T> Instance() {
    std::lock_guard guard(Lock());
    auto& instance = Storage();
    if (!Engine::IsNullOrDestroyed(instance)) return instance;
    instance = Engine::FindObjectOfType<T>();
    if (!instance) {
      auto object = Engine::GameObject::Create("(singleton) " + Engine::TypeName<T>());
      instance = object->template AddComponent<T>();
      if (Persistent && Engine::Application::isPlaying()) Engine::DontDestroyOnLoad(*object);
    }
    return instance;
  }

 protected:
  void Awake() override {
    if constexpr (Persistent) {
      auto& instance = Storage();
      if (!Engine::IsNullOrDestroyed(instance) && instance.get() != this) {
        _isDestroyed = true;
        Engine::Destroy(GetGameObject());
        return;
      }
      if (Engine::IsNullOrDestroyed(instance)) instance = SharedAs<T>();
      Engine::DontDestroyOnLoad(*instance->GetGameObject());
    }
  }
  void OnDestroy() override {
    auto& instance = Storage();
    if (!Persistent || instance.get() == this) instance.reset();
  }

  // Set when a second persistent instance woke and removes itself: its subclass's own wake
  // handling is skipped.
  bool _isDestroyed = false;

 private:
  static std::recursive_mutex& Lock() {
    static std::recursive_mutex lock;  // the component wakes inside Instance()
    return lock;
  }
  static std::shared_ptr<T>& Storage() {
    static std::shared_ptr<T> instance;
    return instance;
  }
};
}  // namespace internal

template <class T>
using SceneSingleton = internal::SceneSingletonBase<T, false>;
template <class T>
using PersistentSceneSingleton = internal::SceneSingletonBase<T, true>;

}  // namespace Orvex::Core
