#include "module/java_bridge.h"

#include <utility>

namespace corvane {

JavaBridge::JavaBridge(JavaEnv env, jobject mailbox)
    : mailbox_(env, mailbox), bridgeClass_(env, env.FindClass("com/corvane/plugin/CorvaneBridge")) {
  auto* bridge = static_cast<jclass>(bridgeClass_.Get());
  construct_ = env.Method(bridge, "<init>", "()V");
  sendMessage_ = env.Method(
      bridge, "SendMessageToNative",
      "(Ljava/lang/String;Ljava/lang/String;Lcom/corvane/plugin/CorvaneMessageCallBack;)V");
  sendRequest_ = env.Method(bridge, "SendRequestToNative",
                            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
                            "Lcom/corvane/plugin/CorvaneRequestCallBack;)V");
  sendReport_ = env.Method(bridge, "SendReportToNative", "(ILjava/lang/String;)V");

  jclass box = env->GetObjectClass(mailbox);
  open_ = env.Method(box, "open", "(J)V");
  newMessageProxy_ =
      env.Method(box, "newMessageCallBack", "()Lcom/corvane/plugin/CorvaneMessageCallBack;");
  newRequestProxy_ =
      env.Method(box, "newRequestCallBack", "()Lcom/corvane/plugin/CorvaneRequestCallBack;");
}

void JavaBridge::Open() {
  const JavaEnv env = mailbox_.Env();
  env->CallVoidMethod(mailbox_.Get(), open_, reinterpret_cast<jlong>(this));
  env.Check();
}

void JavaBridge::Deliver(bool isReply, int resultCode, std::string trans, std::string text) {
  const std::scoped_lock lock(mutex_);
  (isReply ? onReply_ : onMessage_)(resultCode, std::move(trans), std::move(text));
}

void JavaBridge::SendMessageToNative(const std::string& json, const std::string& trans,
                                     api::Callback callback) {
  const JavaEnv env = mailbox_.Env();
  const LocalFrame frame(env);
  CallNewBridge(env, sendMessage_, env.ToJava(json), env.ToJava(trans),
                NewProxy(env, false, std::move(callback)));
}

void JavaBridge::SendRequestToNative(const std::string& json, const std::string& api,
                                     const std::string& trans, api::Callback callback) {
  const JavaEnv env = mailbox_.Env();
  const LocalFrame frame(env);
  CallNewBridge(env, sendRequest_, env.ToJava(json), env.ToJava(api), env.ToJava(trans),
                NewProxy(env, true, std::move(callback)));
}

void JavaBridge::SendReportToNative(int type, const std::string& json) {
  const JavaEnv env = mailbox_.Env();
  const LocalFrame frame(env);
  CallNewBridge(env, sendReport_, static_cast<jint>(type), env.ToJava(json));
}

template <class... Args>
void JavaBridge::CallNewBridge(JavaEnv env, jmethodID method, Args... args) {
  jobject bridge = env.Checked(env->NewObject(static_cast<jclass>(bridgeClass_.Get()), construct_));
  calling_ = true;
  env->CallVoidMethod(bridge, method, args...);
  calling_ = false;
  env.Check();
}

jobject JavaBridge::NewProxy(JavaEnv env, bool isReply, api::Callback callback) {
  {
    const std::scoped_lock lock(mutex_);
    (isReply ? onReply_ : onMessage_) = std::move(callback);
  }
  return env.Checked(
      env->CallObjectMethod(mailbox_.Get(), isReply ? newRequestProxy_ : newMessageProxy_));
}

}  // namespace corvane
