#pragma once

#include <mutex>
#include <string>

#include "corvane/corvane.h"
#include "engine/java/java_env.h"

namespace corvane {

/// Carries the three bridge calls to the app's Java class `CorvaneBridge`, and its answers back.
class JavaBridge : public api::Bridge {
 public:
  /// Fails when the app lacks the class or one of its methods. `mailbox` is a Java `Mailbox`, which
  /// has to be closed before this object goes.
  JavaBridge(JavaEnv env, jobject mailbox);

  /// Lets the mailbox deliver here.
  void Open();
  /// What a Java callback was given; safe on any thread.
  void Deliver(bool isReply, int resultCode, std::string trans, std::string text);
  /// Whether the module's thread is inside one of the app's three methods.
  bool IsCalling() const { return calling_; }

  void SendMessageToNative(const std::string& json, const std::string& trans,
                           api::Callback callback) override;
  void SendRequestToNative(const std::string& json, const std::string& api,
                           const std::string& trans, api::Callback callback) override;
  void SendReportToNative(int type, const std::string& json) override;

 private:
  template <class... Args>
  void CallNewBridge(JavaEnv env, jmethodID method, Args... args);
  jobject NewProxy(JavaEnv env, bool isReply, api::Callback callback);

  GlobalRef mailbox_;
  GlobalRef bridgeClass_;
  jmethodID construct_, sendMessage_, sendRequest_, sendReport_;
  jmethodID open_, newMessageProxy_, newRequestProxy_;
  bool calling_ = false;

  // The module routes by transaction id, so the latest callback of a kind serves all its proxies,
  // and a proxy that Java drops leaves nothing behind here.
  std::mutex mutex_;
  api::Callback onMessage_;
  api::Callback onReply_;
};

}  // namespace corvane
