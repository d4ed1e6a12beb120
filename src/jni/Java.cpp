#include "jni/Java.hpp"

namespace zv::java {

std::string toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::string copy(env->GetStringUTFLength(text), '\0');
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), copy.data());
    return copy;
}

std::vector<std::string> toStrings(JNIEnv* env, jobjectArray array) {
    std::vector<std::string> copies;
    for (jsize index = 0; array && index < env->GetArrayLength(array); ++index) {
        jobject element = env->GetObjectArrayElement(array, index);
        copies.push_back(toString(env, static_cast<jstring>(element)));
        env->DeleteLocalRef(element);
    }
    return copies;
}

std::vector<int> toInts(JNIEnv* env, jintArray array) {
    std::vector<int> copy(array ? env->GetArrayLength(array) : 0);
    if (!copy.empty()) env->GetIntArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return copy;
}

std::vector<float> toFloats(JNIEnv* env, jfloatArray array) {
    std::vector<float> copy(array ? env->GetArrayLength(array) : 0);
    if (!copy.empty()) env->GetFloatArrayRegion(array, 0, static_cast<jsize>(copy.size()), copy.data());
    return copy;
}

}  // namespace zv::java
