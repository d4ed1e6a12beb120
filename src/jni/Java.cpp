/*
 * Copies text and arrays between the host and C++, with text going through UTF-16 in both
 * directions so that characters beyond U+FFFF stay whole.
 */
#include "jni/Java.hpp"

#include "engine/core/Unicode.hpp"

namespace zv::java {

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The host's own UTF-8 is not the standard kind: it writes a character beyond U+FFFF as two surrogates.
    std::u16string characters(env->GetStringLength(text), u'\0');
    // Lengths count UTF-16 units, so a character beyond U+FFFF takes two.
    env->GetStringRegion(text, 0, static_cast<jsize>(characters.size()), reinterpret_cast<jchar*>(characters.data()));
    return toUtf8(characters);
}

jstring toJava(JNIEnv* env, const std::string& text) {
    const std::u16string characters = toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(characters.data()), static_cast<jsize>(characters.size()));
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> copies;
    // A null array ends the loop before its length is asked for.
    for (jsize index = 0; array && index < env->GetArrayLength(array); ++index) {
        jobject element = env->GetObjectArrayElement(array, index);
        copies.push_back(toString(env, static_cast<jstring>(element)));
        // Otherwise each reference would last until the native method returns, and a long array
        // could fill the local table.
        env->DeleteLocalRef(element);
    }
    return copies;
}

std::vector<int> toInts(JNIEnv* env, jintArray array) {
    std::vector<int> copy(array ? env->GetArrayLength(array) : 0);
    // An empty copy also stands for a null array, which must not reach the region call.
    if (!copy.empty()) env->GetIntArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return copy;
}

std::vector<float> toFloats(JNIEnv* env, jfloatArray array) {
    std::vector<float> copy(array ? env->GetArrayLength(array) : 0);
    if (!copy.empty()) env->GetFloatArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return copy;
}

}  // namespace zv::java
