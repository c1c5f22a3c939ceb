// The native methods of corvane.jar. Its enumerations arrive as their ordinals.

#include <memory>
#include <string>
#include <vector>

#include "corvane/corvane.h"
#include "engine/core/error.h"
#include "engine/java/java_env.h"
#include "module/java_bridge.h"

namespace corvane {
namespace {

/// What the handle of a Java `Corvane` points to.
struct JavaRun {
  JavaRun(JavaEnv env, jobject mailbox) : bridge(env, mailbox) {}

  JavaBridge bridge;
  std::unique_ptr<api::Module> module;
};

api::Module& ModuleOf(jlong handle) { return *reinterpret_cast<JavaRun*>(handle)->module; }

api::StartOptions ReadOptions(JavaEnv env, jobject options, jint resourceMode) {
  const auto text = [&](const char* name) { return env.TextField(options, name); };
  return {
      .contentFolder = text("contentFolder"),
      .dataFolder = text("dataFolder"),
      .resourceMode = static_cast<api::ResourceMode>(resourceMode),
      .sdkVersion = text("sdkVersion"),
      .locale = text("locale"),
      .protectedStoreKey = env.BytesField(options, "protectedStoreKey"),
      .account = {text("accountServiceUrl"), text("webUrl"), text("clientSecret"), text("appSalt")},
      .width = env.IntField(options, "width"),
      .height = env.IntField(options, "height"),
      .headless = env.BoolField(options, "headless"),
      .developerEntry = env.BoolField(options, "developerEntry")};
}

}  // namespace

#define CORVANE_NATIVE(Result, name) \
  extern "C" JNIEXPORT Result JNICALL Java_com_corvane_plugin_##name

CORVANE_NATIVE(jlong, Corvane_nativeStart)
(JNIEnv* jni, jclass, jobject options, jint resourceMode, jobject mailbox) {
  const JavaEnv env(jni);
  return env.Enter([&] {
    auto run = std::make_unique<JavaRun>(env, mailbox);
    std::string error;
    run->module = api::Module::Start(ReadOptions(env, options, resourceMode), run->bridge, error);
    if (!run->module) throw Error(error);
    run->bridge.Open();
    return reinterpret_cast<jlong>(run.release());
  });
}

CORVANE_NATIVE(void, Corvane_nativeStop)(JNIEnv*, jclass, jlong handle) {
  delete reinterpret_cast<JavaRun*>(handle);
}

CORVANE_NATIVE(void, Corvane_nativeContextReplaced)(JNIEnv*, jclass, jlong handle) {
  ModuleOf(handle).ContextReplaced();
}

CORVANE_NATIVE(void, Corvane_nativeResize)(JNIEnv*, jclass, jlong handle, jint width, jint height) {
  ModuleOf(handle).Resize(width, height);
}

CORVANE_NATIVE(void, Corvane_nativeFrame)
(JNIEnv*, jclass, jlong handle, jdouble seconds, jboolean draw) {
  ModuleOf(handle).Frame(seconds, draw == JNI_TRUE);
}

CORVANE_NATIVE(void, Corvane_nativeSetPaused)(JNIEnv*, jclass, jlong handle, jboolean paused) {
  ModuleOf(handle).SetPaused(paused == JNI_TRUE);
}

CORVANE_NATIVE(void, Corvane_nativeTouch)
(JNIEnv*, jclass, jlong handle, jint finger, jint action, jfloat x, jfloat y) {
  ModuleOf(handle).Touch(finger, static_cast<api::TouchAction>(action), x, y);
}

CORVANE_NATIVE(jboolean, Corvane_nativeType)(JNIEnv* jni, jclass, jlong handle, jstring text) {
  const JavaEnv env(jni);
  return env.Enter([&]() -> jboolean { return ModuleOf(handle).Type(env.FromJava(text)); });
}

CORVANE_NATIVE(jboolean, Corvane_nativeIsCallingBridge)(JNIEnv*, jclass, jlong handle) {
  return reinterpret_cast<JavaRun*>(handle)->bridge.IsCalling();
}

CORVANE_NATIVE(jint, Corvane_nativeWantedKeyboard)(JNIEnv*, jclass, jlong handle) {
  return static_cast<jint>(ModuleOf(handle).WantedKeyboard());
}

CORVANE_NATIVE(jstring, Corvane_nativeTakeWebPage)(JNIEnv* jni, jclass, jlong handle) {
  const JavaEnv env(jni);
  return env.Enter([&]() -> jstring {
    const std::string url = ModuleOf(handle).TakeWebPage();
    return url.empty() ? nullptr : env.ToJava(url);
  });
}

CORVANE_NATIVE(void, Corvane_nativeMixAudio)
(JNIEnv* jni, jclass, jlong handle, jshortArray samples, jint sampleRate) {
  const JavaEnv env(jni);
  env.Enter([&] {
    if (!samples) Fail("the samples are null");
    const jsize count = env->GetArrayLength(samples);
    std::vector<jshort> mixed(static_cast<size_t>(count));
    ModuleOf(handle).MixAudio(mixed, sampleRate);
    env->SetShortArrayRegion(samples, 0, count, mixed.data());
  });
}

CORVANE_NATIVE(jbyteArray, Corvane_nativeScreenshot)(JNIEnv* jni, jclass, jlong handle) {
  const JavaEnv env(jni);
  return env.Enter([&] { return env.ToJavaBytes(ModuleOf(handle).Screenshot()); });
}

CORVANE_NATIVE(void, Mailbox_nativeDeliver)
(JNIEnv* jni, jclass, jlong bridge, jboolean isReply, jint resultCode, jstring trans,
 jstring text) {
  const JavaEnv env(jni);
  env.Enter([&] {
    reinterpret_cast<JavaBridge*>(bridge)->Deliver(isReply == JNI_TRUE, resultCode,
                                                   env.FromJava(trans), env.FromJava(text));
  });
}

}  // namespace corvane
