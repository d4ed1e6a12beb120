/*
 * Turns a call given by class, name and signature into a JNI call, and its result into a
 * HostValue. JavaHost::call finds the thread's environment and opens a local frame; invoke looks
 * up the method, converts the arguments and makes the call. Exceptions are cleared after each
 * lookup and after the call, because most JNI functions must not be used while one is pending.
 */
#include "jni/JavaHost.hpp"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.hpp"
#include "jni/Java.hpp"
#include "shell/BuildSettings.hpp"

namespace zv {
namespace {

// The type of the argument picks the jvalue member. Nothing checks it against the signature, so
// the caller must pass the types that the signature names.
struct ToJava {
    JNIEnv* env;

    jvalue operator()(std::monostate) const { return {.l = nullptr}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(long long value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = java::toJava(env, value)}; }
};

std::string classPath(const char* hostClass) {
    // FindClass wants slashes: package a.b and class C give a/b/C.
    std::string path = fmt::format("{}.{}", buildSettings::kHostPackage, hostClass);
    std::ranges::replace(path, '.', '/');
    return path;
}

/// Returns whether there was an exception.
bool clearException(JNIEnv* env) {
    const bool thrown = env->ExceptionCheck();
    env->ExceptionClear();
    return thrown;
}

HostValue invoke(JNIEnv* env, const HostMethod& method, const std::vector<HostValue>& arguments) {
    jclass owner = env->FindClass(classPath(method.hostClass).c_str());
    if (clearException(env)) return {};
    jmethodID id = env->GetStaticMethodID(owner, method.name, method.signature);
    if (clearException(env)) return {};

    std::vector<jvalue> values;
    for (const HostValue& argument : arguments) values.push_back(std::visit(ToJava{env}, argument));
    HostValue result;
    // The last character is the return type: (I)Z gives a bool, while (Ljava/lang/String;)V takes
    // the default and leaves the result as it was built.
    switch (std::string_view(method.signature).back()) {
        case 'Z': result = env->CallStaticBooleanMethodA(owner, id, values.data()) == JNI_TRUE; break;
        case 'F': result = env->CallStaticFloatMethodA(owner, id, values.data()); break;
        default: env->CallStaticVoidMethodA(owner, id, values.data());
    }
    if (!clearException(env)) return result;
    logError("the host's {}.{} threw an exception", method.hostClass, method.name);
    return {};
}

}  // namespace

HostValue JavaHost::call(const HostMethod& method, const std::vector<HostValue>& arguments) {
    void* found = nullptr;
    // GetEnv does not attach a thread, so a call from one that the virtual machine does not know
    // ends here.
    if (machine->GetEnv(&found, JNI_VERSION_1_6) != JNI_OK) return {};
    auto* env = static_cast<JNIEnv*>(found);

    // The frame releases the class and every string made for the call.
    if (env->PushLocalFrame(static_cast<jint>(arguments.size()) + 1) != JNI_OK) {
        env->ExceptionClear();
        return {};
    }
    HostValue result = invoke(env, method, arguments);
    env->PopLocalFrame(nullptr);
    return result;
}

void JavaHost::openPage(const std::string& address) {
    call({"AppActivity", "openURL", "(Ljava/lang/String;)V"}, {address});
}

}  // namespace zv
