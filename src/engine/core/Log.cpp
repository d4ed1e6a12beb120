/*
 * Writes each line under one mutex, which also guards the sink, so a sink cannot be replaced while
 * it runs.
 */
#include "engine/core/Log.hpp"

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace zv {
namespace {

std::mutex logMutex;
LogSink logSink;

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

void writeLog(LogLevel level, const std::string& line) {
    // Looked up once, on the first call; later changes to the environment have no effect.
    static const bool verbose = std::getenv("ZORVANELLE_DEBUG") != nullptr;
    const std::lock_guard lock(logMutex);
    if (logSink) {
        // The mutex is held here, so a sink must not log or call setLogSink itself.
        logSink(level, line);
    } else if (level == LogLevel::Error || verbose) {
        std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "debug", line.c_str());
    }
}

}  // namespace zv
