/*
 * Passes each analytics operation to the host through `forward`, as a method name, a JNI signature
 * and a list of arguments, and drops any result.
 */
#include "shell/host/GoogleAnalytics.hpp"

#include "shell/host/Host.hpp"

namespace zv::AnalyticsHost {
namespace {

// The signature and the arguments must agree in order and type, as `(ILjava/lang/String;)V` does
// with an `int` and then a string; nothing here compares them.
void forward(const char* method, const char* signature, const std::vector<HostValue>& arguments) {
    callHost({"AnalyticsHost", method, signature}, arguments);
}

}  // namespace

void setTrackUncaughtExceptions(bool on) {
    forward("setTrackUncaughtExceptions", "(Z)V", {on});
}
void setDispatchInterval(int seconds) {
    forward("setDispatchInterval", "(I)V", {seconds});
}
void setTrackerWithTrackingId(const std::string& id) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}
void setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}
void sendScreen(const std::string& name) {
    forward("sendScreen", "(Ljava/lang/String;)V", {name});
}

void sendEvent(const std::string& category, const std::string& action, const std::string& label, long long value) {
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;J)V",
            {category, action, label, value});
}

}  // namespace zv::AnalyticsHost
