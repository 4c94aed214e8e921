#include "framework/presentation/presenters/PresenterExecution.h"

#include <string>

#include "engine/text/FormatArg.h"
#include "engine/text/LocalizedString.h"
#include "framework/actions/ValidationException.h"
#include "framework/actions/ValidationReasonException.h"
#include "framework/core/api/ApiExceptions.h"
#include "framework/ui/contracts/DisplayToastMessage.h"
#include "framework/presentation/presenters/PresenterLog.h"

namespace Orvex::Presentation::internal {

namespace {

constexpr const char* kApiErrorsTable = "api-errors";
constexpr const char* kValidationTable = "Validation";

void PublishErrorToast(Core::IMessageBus& bus, std::string id, std::function<void(IToastView&)> builder) {
  DisplayToastMessage message;
  message.id = std::move(id);
  message.builder = std::move(builder);
  message.priority = OverlayPriority::High;
  bus.Publish(message);
}

}  // namespace

void DispatchFailure(Core::IMessageBus& bus, const std::exception_ptr& error, const FailureCallback& failure,
                     ValidationToastId toastId) {
  // The first matching kind decides; each test takes derived kinds too.
  try {
    std::rethrow_exception(error);
  } catch (const Actions::ValidationException& validation) {
    std::string text = validation.Message();
    PublishErrorToast(bus, toastId == ValidationToastId::Fixed ? "ValidationException" : text,
                      [text](IToastView& toast) { toast.SetRawText(text); });
  } catch (const Core::ApiValidationException& refusal) {
    const std::optional<std::string>& code = refusal.errorCode();
    // Keyed by the code: every refusal carries the same message, and one id for all of them would
    // hide a second refusal with a different reason behind the first while it is on screen.
    std::string id = code && !code->empty() ? *code : refusal.Message();
    PublishErrorToast(bus, std::move(id), [code](IToastView& toast) {
      if (!code || code->empty()) return;
      // Looked up when the toast is shown, in the language of that moment.
      Engine::LocalizedString entry(kApiErrorsTable, *code);
      if (entry.EntryExists()) toast.SetText(entry, {});
      else toast.SetRawText(*code);
    });
  } catch (const Actions::ValidationReasonException& reason) {
    std::string key = reason.Message();
    PublishErrorToast(bus, key, [key](IToastView& toast) {
      toast.SetText(Engine::LocalizedString(kValidationTable, key), {});
    });
  } catch (const Engine::OperationCanceledException&) {
    // Cancellation is no error: no toast, no log line.
  } catch (...) {
    LogPresenterException(error);
  }
  if (failure) failure(error);
}

std::exception_ptr HandleCompletionFault(const std::exception_ptr& fault, const FailureCallback& failure) {
  try {
    LogPresenterException(fault);
    if (failure) failure(fault);
    return nullptr;
  } catch (...) {
    return std::current_exception();  // dispatched by the caller as a failure of the task
  }
}

}  // namespace Orvex::Presentation::internal
