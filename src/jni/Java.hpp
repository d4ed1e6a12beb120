#pragma once

#include <jni.h>

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"

// A native method's exported name. The build supplies the host's package, as JNI spells it.
#define ZV_JOIN(package, javaClass, method) Java_##package##_##javaClass##_##method
#define ZV_NAME(package, javaClass, method) ZV_JOIN(package, javaClass, method)
#define ZV_NATIVE(result, javaClass, method) \
    extern "C" JNIEXPORT result JNICALL ZV_NAME(ZORVANELLE_JNI_PACKAGE, javaClass, method)

namespace zv::java {

// Copies of the host's values. A null string, array or element is empty.
/// UTF-8; a lone surrogate becomes U+FFFD.
std::string toString(JNIEnv* env, jstring text);
/// A string of the host with the same text; what is not UTF-8 in `text` becomes U+FFFD.
jstring toJava(JNIEnv* env, const std::string& text);
std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array);
std::vector<int> toInts(JNIEnv* env, jintArray array);
std::vector<float> toFloats(JNIEnv* env, jfloatArray array);

/// Runs the body of a native method, from which no exception may reach the virtual machine.
template <class Body>
void guarded(Body body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        logError("a call from the host failed: {}", error.what());
    }
}

}  // namespace zv::java
