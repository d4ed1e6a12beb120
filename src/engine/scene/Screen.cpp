/*
 * Names a screen after the runtime class of its first child, or after its own class when empty.
 */
#include "engine/scene/Screen.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace zv {

std::string Screen::name() const {
    const Node& subject = children().empty() ? static_cast<const Node&>(*this) : *layer();
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(typeid(subject).name(), nullptr, nullptr, nullptr), std::free);
    const std::string qualified = readable ? readable.get() : "";
    // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace zv
