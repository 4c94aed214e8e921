/*
 * Lets a test play the sign-in service: a login made through a manager is stored with its
 * callbacks, the test chooses its outcome, and the callbacks run only on a manager's Update().
 * Managers hold no logins themselves but write into the fake that made them, so several managers
 * share one list and an Update() on one also delivers logins started on another. Each login thus
 * goes through LoginWithAppleId, an answering method and Update(), in that order.
 */
#include "engine/platform/FakeAppleSignIn.h"

namespace Engine {

namespace {

class IdCredential final : public IAppleIDCredential {
 public:
  IdCredential(std::string user, std::vector<std::uint8_t> code) : user_(std::move(user)), code_(std::move(code)) {}
  std::string User() const override { return user_; }
  std::vector<std::uint8_t> AuthorizationCode() const override { return code_; }
  std::vector<std::uint8_t> IdentityToken() const override { return {}; }

 private:
  std::string user_;
  std::vector<std::uint8_t> code_;
};

class PasswordCredential final : public IPasswordCredential {
 public:
  PasswordCredential(std::string user, std::string password) : user_(std::move(user)), password_(std::move(password)) {}
  std::string User() const override { return user_; }
  std::string Password() const override { return password_; }

 private:
  std::string user_;
  std::string password_;
};

class AppleError final : public IAppleError {
 public:
  AppleError(std::int32_t code, std::string description) : code_(code), description_(std::move(description)) {}
  std::int32_t Code() const override { return code_; }
  std::string LocalizedDescription() const override { return description_; }

 private:
  std::int32_t code_;
  std::string description_;
};

}  // namespace

class FakeAppleAuthManager final : public IAppleAuthManager {
 public:
  explicit FakeAppleAuthManager(std::weak_ptr<FakeAppleSignIn> owner) : owner_(std::move(owner)) {}
  void LoginWithAppleId(AppleAuthLoginArgs args, std::function<void(std::shared_ptr<IAppleCredential>)> success,
                        std::function<void(std::shared_ptr<IAppleError>)> error) override {
    auto owner = owner_.lock();
    // With the fake gone the login is dropped and neither callback runs.
    if (!owner) return;
    owner->logins_.push_back(std::move(args));
    auto pending = std::make_shared<FakeAppleSignIn::Pending>();
    pending->success = std::move(success);
    pending->error = std::move(error);
    owner->pending_.push_back(std::move(pending));
  }
  void Update() override {
    if (auto owner = owner_.lock()) owner->Deliver();
  }

 private:
  std::weak_ptr<FakeAppleSignIn> owner_;
};

std::shared_ptr<IAppleAuthManager> FakeAppleSignIn::Create() {
  ++managers_;
  // weak_from_this() is empty unless a shared_ptr owns the fake, and a manager given an empty
  // pointer ignores logins and updates.
  return std::make_shared<FakeAppleAuthManager>(weak_from_this());
}

// Skips logins answered but not yet delivered: with A and B waiting, a success and then a failure
// before the next Update() go to A and B respectively.
bool FakeAppleSignIn::Answer(std::function<void(Pending&)> make) {
  for (auto& pending : pending_) {
    if (!pending->answer) {
      make(*pending);
      return true;
    }
  }
  return false;
}

bool FakeAppleSignIn::SucceedWithAppleId(std::string user, std::vector<std::uint8_t> authorizationCode) {
  auto credential = std::make_shared<IdCredential>(std::move(user), std::move(authorizationCode));
  // The closure refers to its Pending by plain reference. The entry is on the heap, so changes to
  // the list do not move it, while a shared_ptr here would make the entry own itself and never be
  // freed.
  return Answer([credential](Pending& p) { p.answer = [&p, credential] { if (p.success) p.success(credential); }; });
}

bool FakeAppleSignIn::SucceedWithPassword(std::string user, std::string password) {
  auto credential = std::make_shared<PasswordCredential>(std::move(user), std::move(password));
  return Answer([credential](Pending& p) { p.answer = [&p, credential] { if (p.success) p.success(credential); }; });
}

bool FakeAppleSignIn::Fail(std::int32_t code, std::string localizedDescription) {
  auto error = std::make_shared<AppleError>(code, std::move(localizedDescription));
  return Answer([error](Pending& p) { p.answer = [&p, error] { if (p.error) p.error(error); }; });
}

void FakeAppleSignIn::Deliver() {
  ++updates_;
  // Answered logins leave the list before their callbacks run (a callback may start another).
  std::vector<std::shared_ptr<Pending>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if ((*it)->answer) {
      due.push_back(*it);
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  // Runs in login order; due keeps each entry alive while its answer reads the callbacks from it.
  for (auto& pending : due) pending->answer();
}

}  // namespace Engine
