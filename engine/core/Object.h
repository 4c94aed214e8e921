#pragma once
// Engine objects: everything that lives in a scene (scene objects and their components). An object
// has a name and an instance id that is unique for the process, and can be destroyed while other
// code still holds it: a destroyed object counts as absent (IsNullOrDestroyed), as the client's
// code expects of engine objects, although its memory stays valid for as long as it is held.
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  explicit Object(std::string name);
  // A copy is a new object: a fresh instance id, the same name, not destroyed.
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  std::int32_t GetInstanceID() const noexcept { return instanceId_; }
  const std::string& Name() const noexcept { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool IsDestroyed() const noexcept { return destroyed_; }

  template <class T>
  std::shared_ptr<T> SharedAs() {
    return std::static_pointer_cast<T>(shared_from_this());
  }

 protected:
  friend struct Lifecycle;
  void MarkDestroyed() noexcept { destroyed_ = true; }

 private:
  std::int32_t instanceId_;
  std::string name_;
  bool destroyed_ = false;
};

inline bool IsNullOrDestroyed(const Object* object) noexcept { return object == nullptr || object->IsDestroyed(); }
template <class T>
bool IsNullOrDestroyed(const std::shared_ptr<T>& object) noexcept {
  return IsNullOrDestroyed(static_cast<const Object*>(object.get()));
}
template <class T>
bool IsNullOrDestroyed(const std::weak_ptr<T>& object) noexcept {
  return IsNullOrDestroyed(object.lock());
}

}  // namespace Engine
