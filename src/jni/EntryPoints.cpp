// The native methods of the host's class AndroidJNI.

#include "jni/Java.hpp"
#include "shell/host/AndroidJNI.hpp"

namespace game = zv::AndroidJNI;
using namespace zv::java;

// The string is copied inside the guarded body, so a failure of the conversion is caught as well
// as one of the call itself.
ZV_NATIVE(void, AndroidJNI, getMorePath)(JNIEnv* env, jobject, jstring path) {
    guarded([&] { game::getMorePath(toString(env, path)); });
}

// The lengths of the two lists are not compared here, and a null array arrives as an empty list.
ZV_NATIVE(void, AndroidJNI, getMoreAppImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray addresses) {
    guarded([&] { game::getMoreAppImgPath(toStrings(env, paths), toStrings(env, addresses)); });
}

// A null element keeps its place as an empty string, so the indices of the two lists still
// correspond.
ZV_NATIVE(void, AndroidJNI, getMoreAppBtnImgPath)(JNIEnv* env, jobject, jobjectArray paths, jobjectArray addresses) {
    guarded([&] { game::getMoreAppBtnImgPath(toStrings(env, paths), toStrings(env, addresses)); });
}

// The number of values is whatever the host sent, and null gives none.
ZV_NATIVE(void, AndroidJNI, getMoreAppExtras)(JNIEnv* env, jobject, jintArray values) {
    guarded([&] { game::getMoreAppExtras(toInts(env, values)); });
}

// The text goes on unparsed, and null arrives as an empty string.
ZV_NATIVE(void, AndroidJNI, ScaleMyView)(JNIEnv* env, jobject, jstring text) {
    guarded([&] { game::ScaleMyView(toString(env, text)); });
}

// The amount is passed on as it comes, with no check of its range or sign.
ZV_NATIVE(void, AndroidJNI, getReward)(JNIEnv*, jobject, jint amount) {
    guarded([&] { game::getReward(amount); });
}

// clang-format off
ZV_NATIVE(void, AndroidJNI, isMoreAppShowFromService)(JNIEnv*, jobject, jboolean on) {
    game::isMoreAppShowFromService(on);
}
ZV_NATIVE(void, AndroidJNI, isshowFullAdAtLevelScreenFromService)(JNIEnv*, jobject, jboolean on) {
    game::isshowFullAdAtLevelScreenFromService(on);
}
ZV_NATIVE(void, AndroidJNI, FullAdClosedCallback)(JNIEnv*, jobject, jboolean on) { game::FullAdClosedCallback(on); }
ZV_NATIVE(void, AndroidJNI, PauseView)(JNIEnv*, jobject) { game::PauseView(); }
ZV_NATIVE(void, AndroidJNI, ResumeView)(JNIEnv*, jobject) { game::ResumeView(); }
// With nothing to convert, the function itself can serve as the guarded body.
ZV_NATIVE(void, AndroidJNI, videoFailCallback)(JNIEnv*, jobject) { guarded(game::videoFailCallback); }
ZV_NATIVE(void, AndroidJNI, InternetFalseCallback)(JNIEnv*, jobject) { guarded(game::InternetFalseCallback); }
ZV_NATIVE(void, AndroidJNI, InternetTrueCallback)(JNIEnv*, jobject) { guarded(game::InternetTrueCallback); }
ZV_NATIVE(void, AndroidJNI, SignOutSuccessfully)(JNIEnv*, jobject) { game::SignOutSuccessfully(); }
ZV_NATIVE(void, AndroidJNI, SignInSuccessfully)(JNIEnv*, jobject) { game::SignInSuccessfully(); }
// clang-format on
