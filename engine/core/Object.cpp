/*
 * Numbers engine objects from one atomic counter, starting at 1; a copy draws its own number
 * instead of taking over the original's.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

namespace {
std::int32_t NextInstanceId() {
  static std::atomic<std::int32_t> last{0};
  return ++last;
}
}  // namespace

Object::Object() : instanceId_(NextInstanceId()) {}
Object::Object(std::string name) : instanceId_(NextInstanceId()), name_(std::move(name)) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), instanceId_(NextInstanceId()), name_(other.name_) {}

}  // namespace Engine
