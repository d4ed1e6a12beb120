#pragma once

#include "shell/host/Host.hpp"

namespace zv {

/// Stands in for the Java host. It has no advertisements or promotions, and grants every video's reward at once.
class DesktopHost final : public Host {
public:
    DesktopHost() { setHost(this); }
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;
    ~DesktopHost() override { setHost(nullptr); }

    HostValue call(const HostMethod& method, const std::vector<HostValue>& arguments) override;
    void openPage(const std::string& address) override;

    /// Set by the back key on the main screen.
    bool wantsToClose = false;
};

}  // namespace zv
