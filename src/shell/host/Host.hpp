#pragma once

#include <string>
#include <variant>
#include <vector>

namespace zv {

/// A static method of one of the host's classes. The signature is in JNI notation.
struct HostMethod {
    const char* hostClass;
    const char* name;
    const char* signature = "()V";
};

/// An argument or a result; `std::monostate` is none.
using HostValue = std::variant<std::monostate, bool, int, long long, float, std::string>;

/// The program that runs the game: the Java side of the app, or something in its place.
class Host {
public:
    virtual ~Host() = default;

    /// A method that the host lacks does nothing and has no result.
    virtual HostValue call(const HostMethod& method, const std::vector<HostValue>& arguments) = 0;
    virtual void openPage(const std::string& address) = 0;
};

/// The host must stay until another is set. With none, every call does nothing.
void setHost(Host* host);
HostValue callHost(const HostMethod& method, const std::vector<HostValue>& arguments = {});
/// Does nothing when the address is not set.
void openPage(const std::string& address);

}  // namespace zv
