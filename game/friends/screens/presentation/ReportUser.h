#pragma once
// The report-user screen: the reported user ("user") and franchise ("franchise") from the screen's
// context, a description, and a send button that composes the report as a "mailto:" address to the
// app settings' moderation address and hands it to the device, then leaves the stack (animated);
// a screen hands over one report, however often its send is tapped.
// Nothing goes to the game server.
//
//   send enabled   exactly while the description is longer than 20 UTF-16 units, and only when the
//                  screen was opened with both a user and a franchise
//   address        "mailto:" + address + "?subject=" + subject + "&body=" + body, subject and body
//                  escaped as URI data (UTF-8, everything outside the unreserved set percent-encoded)
// Main thread.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/ComponentRef.h"
#include "framework/presentation/screens/BaseViewControllerView.h"
#include "framework/presentation/screens/ModalViewController.h"
#include "framework/ui/input/BaseInputView.h"
#include "game/ui/buttons/BaseButton.h"
#include "startup/account/bindings/FranchiseBindableView.h"
#include "startup/account/bindings/UserBindableView.h"
#include "startup/account/presentation/AccountSessionVariables.h"
#include "startup/account/presentation/AccountViewModels.h"
#include "startup/account/presentation/UserViewModel.h"

namespace VNT::Friends {

// The report's pieces, kept apart from the screen so they can be checked on their own.
namespace Report {
constexpr std::size_t kMinimumDescriptionLength = 21;
constexpr const char* kSubject = "VNT Report objectionable content";
// UTF-16 units of UTF-8 `text` (a code point past U+FFFF counts two; a stray byte one).
std::size_t Utf16Length(std::string_view text);
// RFC 3986 percent-encoding of everything outside the unreserved set.
std::string EscapeDataString(std::string_view text);
std::string Body(std::int64_t reporterId, std::int64_t reportedId, const std::string& reportedName, const std::string& franchiseName,
                 const std::string& description);
std::string MailAddress(const std::string& recipient, std::int64_t reporterId, std::int64_t reportedId, const std::string& reportedName,
                        const std::string& franchiseName, const std::string& description);
}  // namespace Report

class ReportUserView : public Orvex::Presentation::BaseViewControllerView {
 public:
  // ---- Editor data ------------------------------------------------------------------------------
  Engine::ComponentRef<UI::BaseButton> sendReportButton;
  Engine::ComponentRef<Orvex::UI::BaseInputView> descriptionInputView;
  Engine::ComponentRef<Account::UserBindableView> _userBindableView;
  Engine::ComponentRef<Account::FranchiseBindableView> _franchiseBindableView;

  void Awake() override;
  void OnDestroy() override;
  void SetUser(std::shared_ptr<Account::UserViewModel> model);
  void SetFranchise(std::shared_ptr<Account::FranchiseViewModel> model);
  void HandleOnValueChanged(const std::string& text);
  // Whether the screen has whom to report; without it sending stays off.
  void SetCanSend(bool canSend);

 private:
  bool _canSend = true;
  std::optional<std::uint64_t> _valueChangedToken;
};

class ReportUserViewController : public Orvex::Presentation::ModalViewController<ReportUserView> {
  using Base = Orvex::Presentation::ModalViewController<ReportUserView>;

 public:
  void Constructor(std::shared_ptr<Account::IUser> user) { _user = std::move(user); }
  void ViewDidLoad() override;
  void RemoveListeners() override;
  void HandleOnSendReport();

 protected:
  void CollectInjectionMethods(Orvex::Core::InjectionMethods& methods) override {
    Base::CollectInjectionMethods(methods);
    methods.Add(&ReportUserViewController::Constructor);
  }

 private:
  std::shared_ptr<Account::IUser> _user;
  std::shared_ptr<Account::UserViewModel> _reported;
  std::shared_ptr<Account::FranchiseViewModel> _reportedFranchise;
  std::optional<std::uint64_t> _clickToken;
  bool _sent = false;
};

}  // namespace VNT::Friends
