#pragma once

#include <string>

namespace zv {

/// Where the screens report to. The game gathers no analytics, so every operation does nothing.
class GoogleAnalytics {
public:
    static void setTrackUncaughtExceptions(bool) {}
    static void setDispatchInterval(int) {}
    static void setTrackerWithTrackingId(const std::string&) {}
    static void setCustomDimension(int, const std::string&) {}
    static void sendScreen(const std::string&) {}
    static void sendEvent(const std::string&, const std::string&, const std::string&, long long) {}
};

/// The same operations, forwarded to the host's analytics class. Nothing calls them.
namespace AnalyticsHost {

void setTrackUncaughtExceptions(bool on);
void setDispatchInterval(int seconds);
void setTrackerWithTrackingId(const std::string& id);
void setCustomDimension(int index, const std::string& value);
void sendScreen(const std::string& name);
void sendEvent(const std::string& category, const std::string& action, const std::string& label, long long value);

}  // namespace AnalyticsHost

}  // namespace zv
