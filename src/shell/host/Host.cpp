/*
 * Keeps one current host in an atomic pointer and sends it each call.
 */
#include "shell/host/Host.hpp"

#include <atomic>

namespace zv {
namespace {

std::atomic<Host*> currentHost = nullptr;

}  // namespace

void setHost(Host* host) {
    currentHost = host;
}

HostValue callHost(const HostMethod& method, const std::vector<HostValue>& arguments) {
    // One read, so the test and the call use the same host.
    Host* host = currentHost;
    return host ? host->call(method, arguments) : HostValue();
}

void openPage(const std::string& address) {
    if (Host* host = currentHost; host && !address.empty()) host->openPage(address);
}

}  // namespace zv
