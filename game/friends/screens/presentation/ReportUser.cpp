/*
 * Turns a description typed by the player into a mail address link and passes it to the device's
 * URL opener. The controller reads the reported user and franchise from its context, gives them to
 * the view and tells it whether sending is possible; the view weighs that answer against the
 * description's length whenever one of the two changes. A tap on the button returns to the
 * controller, which reads the text at that moment, builds the address with the Report functions
 * and then removes the screen from its stack.
 */
#include "game/friends/screens/presentation/ReportUser.h"

#include "engine/core/ExternalBrowser.h"
#include "framework/core/foundation/ValueOr.h"
#include "framework/core/foundation/Value.h"
#include "framework/presentation/navigation/UINavigationController.h"
#include "startup/OrvexSettings.h"

namespace VNT::Friends {

namespace Report {

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence's length: 0xC3 starts two bytes and one unit, 0xF0 four
    // bytes and two units (a surrogate pair). A continuation byte met here, 0x80 to 0xBF, is
    // stepped over alone.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the text shrinks to what is left, so a final F0 9F counts
    // one unit instead of two.
    if (i + length > text.size()) length = text.size() - i;
    units += length == 4 ? 2 : 1;
    i += length;
  }
  return units;
}

std::string EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Bytes are read unsigned, since a signed char above 0x7F would shift to a negative index into
  // kHex.
  for (const unsigned char c : text) {
    const bool unreserved =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0xF]);
    }
  }
  return out;
}

std::string Body(std::int64_t reporterId, std::int64_t reportedId, const std::string& reportedName, const std::string& franchiseName,
                 const std::string& description) {
  return "Reporter Id: " + std::to_string(reporterId) + "\n " + "Reported Id: " + std::to_string(reportedId) + " \n" +
         "Head Coach Name: " + reportedName + " \nFranchise Name: " + franchiseName + " \nDescription: " + description;
}

std::string MailAddress(const std::string& recipient, std::int64_t reporterId, std::int64_t reportedId, const std::string& reportedName,
                        const std::string& franchiseName, const std::string& description) {
  // An & in the description becomes %26 and a line break %0A, so typed text cannot start another
  // mailto field.
  return "mailto:" + recipient + "?subject=" + EscapeDataString(kSubject) +
         "&body=" + EscapeDataString(Body(reporterId, reportedId, reportedName, franchiseName, description));
}

}  // namespace Report

// ---- View ---------------------------------------------------------------------------------------

void ReportUserView::Awake() {
  BaseViewControllerView::Awake();
  if (auto* button = sendReportButton.get()) button->SetInteractable(false);
  if (auto* input = descriptionInputView.get(); input && !_valueChangedToken)
    _valueChangedToken = input->onValueChanged.Add([this](const std::string& text) { HandleOnValueChanged(text); });
}

void ReportUserView::OnDestroy() {
  // The listener holds a bare this, so it has to go before the view does.
  if (auto* input = descriptionInputView.get(); input && _valueChangedToken) input->onValueChanged.Remove(*_valueChangedToken);
  _valueChangedToken.reset();
  BaseViewControllerView::OnDestroy();
}

void ReportUserView::SetUser(std::shared_ptr<Account::UserViewModel> model) {
  if (auto* view = _userBindableView.get()) view->Bind(std::move(model));
}

void ReportUserView::SetFranchise(std::shared_ptr<Account::FranchiseViewModel> model) {
  if (auto* view = _franchiseBindableView.get()) view->Bind(std::move(model));
}

void ReportUserView::SetCanSend(bool canSend) {
  _canSend = canSend;
  const auto* input = descriptionInputView.get();
  // Judges the text already typed again, because no change event follows from _canSend alone.
  HandleOnValueChanged(input ? input->text() : std::string());
}

void ReportUserView::HandleOnValueChanged(const std::string& text) {
  // Nineteen letters and one emoji make 21 units and enable the button; twenty letters do not.
  if (auto* button = sendReportButton.get())
    button->SetInteractable(_canSend && Report::Utf16Length(text) >= Report::kMinimumDescriptionLength);
}

// ---- Controller ---------------------------------------------------------------------------------

void ReportUserViewController::ViewDidLoad() {
  Base::ViewDidLoad();
  _reported = Orvex::Core::ValueOr<std::shared_ptr<Account::UserViewModel>>(context(), "user", nullptr);
  _reportedFranchise = Orvex::Core::ValueOr<std::shared_ptr<Account::FranchiseViewModel>>(context(), "franchise", nullptr);
  if (!view) return;
  view->SetUser(_reported);
  view->SetFranchise(_reportedFranchise);
  // A report needs the reported user's id and name and the franchise's name.
  view->SetCanSend(_reported && _reportedFranchise);
  if (auto* button = view->sendReportButton.get(); button && !_clickToken)
    _clickToken = button->onClick.Add([this] { HandleOnSendReport(); });
}

void ReportUserViewController::RemoveListeners() {
  Base::RemoveListeners();
  if (auto* button = view ? view->sendReportButton.get() : nullptr; button && _clickToken) button->onClick.Remove(*_clickToken);
  _clickToken.reset();
}

void ReportUserViewController::HandleOnSendReport() {
  // One report per screen: a second tap before the screen has left the stack (or while the stack
  // is busy and keeps it) composes nothing more.
  if (!_reported || !_reportedFranchise || _sent) return;
  // Set before the URL is opened, so a tap arriving during that call already finds it.
  _sent = true;
  // The conditional makes a temporary shared pointer, which the reference keeps alive to the end
  // of the method. Without a current user the report carries reporter id 0.
  const auto& reporter = _user ? _user->current() : nullptr;
  const auto* input = view ? view->descriptionInputView.get() : nullptr;
  Engine::ExternalBrowser::OpenURL(Report::MailAddress(Startup::OrvexSettings::instance()->emailAddress, reporter ? reporter->id : 0,
                                                       _reported->id, _reported->name, _reportedFranchise->name,
                                                       input ? input->text() : std::string()));
  if (auto stack = navigationController.lock()) stack->Remove(SharedAs<Orvex::Presentation::UIViewController>(), true);
}

}  // namespace VNT::Friends
