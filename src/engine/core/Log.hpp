#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace zv {

enum class LogLevel { Debug, Error };
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Sends the log to `sink`. Without one, errors go to standard error, and so do debug lines when the
/// environment variable ZORVANELLE_DEBUG is set. The log is safe from any thread.
void setLogSink(LogSink sink);
void writeLog(LogLevel level, const std::string& line);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace zv
