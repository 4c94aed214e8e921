/*
 * Turns each log call into a ConsoleEntry and hands it to ConsoleSinkAccess::Write, which escapes
 * the text and then, under one mutex, either appends the entry to the innermost capture or prints
 * it to standard error. Captures form a stack linked by previous_, with g_capture as its top. They
 * must be destroyed in the reverse order of their construction, because each destructor puts back
 * the capture that was on top when it began.
 */
#include "engine/base/Console.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "engine/base/ConsoleRender.h"
#include "engine/base/Exceptions.h"
#include "engine/base/LogEscape.h"

namespace Engine {

namespace {
// Built on first use, so a line logged while another file's statics are being initialised still
// finds a working mutex.
std::mutex& ConsoleMutex() {
  static std::mutex mutex;
  return mutex;
}
ConsoleCapture* g_capture = nullptr;
std::atomic<bool> g_echoInfo{true};

// Decided once: whether standard error is a terminal does not change while the client runs.
ConsoleStyle StandardErrorStyle() {
  static const ConsoleStyle style = ConsoleStyleFor(::isatty(::fileno(stderr)) == 1, std::getenv("NO_COLOR"));
  return style;
}
}  // namespace

struct ConsoleSinkAccess {
  static void Write(ConsoleEntry entry) {
    entry.text = EscapeLogText(entry.text);  // no text, however it came in, forges a line
    std::lock_guard lock(ConsoleMutex());
    if (g_capture) {
      g_capture->entries_.push_back(std::move(entry));
      return;
    }
    // Tested after the capture, so a capture receives plain lines even while their echo is off.
    if (entry.type == LogType::Log && !g_echoInfo.load()) return;
    // Indexed by the value of LogType, so the order here must follow the enumerators.
    static const char* const prefixes[] = {"", "Warning: ", "Error: ", "Exception: "};
    std::string text = entry.type == LogType::Exception ? EscapeLogText(DescribeException(entry.exception)) : entry.text;
    // Rendering comes last: the escape sequences it adds are the only ones that reach the output.
    text = RenderConsoleText(text, StandardErrorStyle());
    std::fprintf(stderr, "%s%s\n", prefixes[static_cast<int>(entry.type)], text.c_str());
  }
};

namespace Console {
void Log(std::string text, const Object* context) { ConsoleSinkAccess::Write({LogType::Log, std::move(text), context, {}}); }
void LogWarning(std::string text, const Object* context) {
  ConsoleSinkAccess::Write({LogType::Warning, std::move(text), context, {}});
}
void LogError(std::string text, const Object* context) {
  ConsoleSinkAccess::Write({LogType::Error, std::move(text), context, {}});
}
void LogException(std::exception_ptr failure, const Object* context) {
  // Described before the next line moves failure into the entry.
  std::string text = DescribeException(failure);
  ConsoleSinkAccess::Write({LogType::Exception, std::move(text), context, std::move(failure)});
}
void SetEchoInfo(bool echo) { g_echoInfo = echo; }
}  // namespace Console

ConsoleCapture::ConsoleCapture() {
  std::lock_guard lock(ConsoleMutex());
  previous_ = g_capture;
  g_capture = this;
}

ConsoleCapture::~ConsoleCapture() {
  std::lock_guard lock(ConsoleMutex());
  g_capture = previous_;
}

std::vector<ConsoleEntry> ConsoleCapture::Entries() const {
  std::lock_guard lock(ConsoleMutex());
  return entries_;
}

std::vector<std::string> ConsoleCapture::Texts(LogType type) const {
  std::lock_guard lock(ConsoleMutex());
  std::vector<std::string> out;
  for (const auto& e : entries_)
    if (e.type == type) out.push_back(e.text);
  return out;
}

void ConsoleCapture::Clear() {
  std::lock_guard lock(ConsoleMutex());
  entries_.clear();
}

}  // namespace Engine
