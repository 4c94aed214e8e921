#include "engine/platform/FakeCleverTap.h"

#include <utility>

namespace Engine {

class FakeCleverTap::Var final : public ICleverTapVar {
 public:
  Var(std::string name, CleverTapValue defaultValue, std::shared_ptr<const std::map<std::string, CleverTapValue>> remote)
      : name_(std::move(name)), default_(std::move(defaultValue)), remote_(std::move(remote)) {}
  const std::string& Name() const override { return name_; }
  CleverTapValue Value() const override {
    const auto found = remote_->find(name_);
    return found != remote_->end() && found->second.SameKind(default_) ? found->second : default_;
  }

 private:
  std::string name_;
  CleverTapValue default_;
  std::shared_ptr<const std::map<std::string, CleverTapValue>> remote_;
};

std::shared_ptr<ICleverTapVar> FakeCleverTap::Add(const std::string& name, CleverTapValue defaultValue) {
  defines_.push_back({name, defaultValue});
  return std::make_shared<Var>(name, std::move(defaultValue), remote_);
}

std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, bool defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, std::int32_t defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, float defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name, const std::string& defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}
std::shared_ptr<ICleverTapVar> FakeCleverTap::Define(const std::string& name,
                                                     const CleverTapValue::Dictionary& defaultValue) {
  return Add(name, CleverTapValue(defaultValue));
}

void FakeCleverTap::SetRemoteValue(const std::string& name, CleverTapValue value) { (*remote_)[name] = std::move(value); }
void FakeCleverTap::ClearRemoteValues() { remote_->clear(); }

}  // namespace Engine
