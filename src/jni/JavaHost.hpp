#pragma once

#include <jni.h>

#include "shell/host/Host.hpp"

namespace zv {

/// Calls the static methods of the host's classes. A missing class or method does nothing, and a method
/// that throws is logged; no Java exception is left pending.
class JavaHost final : public Host {
public:
    explicit JavaHost(JavaVM* virtualMachine) : machine(virtualMachine) {}

    HostValue call(const HostMethod& method, const std::vector<HostValue>& arguments) override;
    void openPage(const std::string& address) override;

private:
    JavaVM* machine;
};

}  // namespace zv
