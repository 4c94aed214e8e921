#pragma once
// The engine's console log: where Log (the framework's logger), unobserved task failures and the
// engine itself write. Lines keep their severity; the context is the scene object a line concerns.
//
// By default lines go to standard error, their rich-text tags rendered as colour on a terminal and
// removed elsewhere (ConsoleRender.h); entries keep the text as logged. Tests attach a
// ConsoleCapture to read what was written; while a capture is attached, nothing goes to standard
// error. Thread-safe: workers may write.
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct ConsoleEntry {
  LogType type;
  std::string text;
  const Object* context = nullptr;
  std::exception_ptr exception;  // set for LogType::Exception
};

namespace Console {
void Log(std::string text, const Object* context = nullptr);
void LogWarning(std::string text, const Object* context = nullptr);
void LogError(std::string text, const Object* context = nullptr);
void LogException(std::exception_ptr failure, const Object* context = nullptr);
// When false, plain Log lines are not echoed to standard error (warnings and errors still are).
void SetEchoInfo(bool echo);
}  // namespace Console

// Records every console entry written while it lives (captures nest; the innermost receives).
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::vector<ConsoleEntry> Entries() const;
  std::vector<std::string> Texts(LogType type) const;
  void Clear();

 private:
  friend struct ConsoleSinkAccess;
  ConsoleCapture* previous_;
  std::vector<ConsoleEntry> entries_;
};

}  // namespace Engine
