#pragma once
// A recording Sign in with Apple: the factory makes managers that record every login's arguments
// and hold it until the test answers it (SucceedWithAppleId, SucceedWithPassword, Fail); the
// answer is delivered by the manager's next Update(), as the platform's is. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AppleSignIn.h"

namespace Engine {

class FakeAppleSignIn final : public IAppleAuthManagerFactory, public std::enable_shared_from_this<FakeAppleSignIn> {
 public:
  std::shared_ptr<IAppleAuthManager> Create() override;

  // Answers the oldest login not answered yet; false when there is none.
  bool SucceedWithAppleId(std::string user, std::vector<std::uint8_t> authorizationCode);
  bool SucceedWithPassword(std::string user, std::string password);
  bool Fail(std::int32_t code, std::string localizedDescription);

  const std::vector<AppleAuthLoginArgs>& Logins() const { return logins_; }
  size_t Managers() const { return managers_; }
  size_t Updates() const { return updates_; }

 private:
  friend class FakeAppleAuthManager;
  struct Pending {
    std::function<void(std::shared_ptr<IAppleCredential>)> success;
    std::function<void(std::shared_ptr<IAppleError>)> error;
    std::function<void()> answer;  // set once answered, run by Update()
  };
  bool Answer(std::function<void(Pending&)> make);
  void Deliver();

  std::vector<AppleAuthLoginArgs> logins_;
  std::vector<std::shared_ptr<Pending>> pending_;
  size_t managers_ = 0;
  size_t updates_ = 0;
};

}  // namespace Engine
