#pragma once

#include <jni.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace corvane {

/// The calling thread's way into Java. A Java exception comes out of it as an `Error` with that
/// exception's text, and is no longer pending.
class JavaEnv {
 public:
  explicit JavaEnv(JNIEnv* env) : env_(env) {}
  /// Fails on a thread that Java does not know.
  explicit JavaEnv(JavaVM* machine);

  JNIEnv* operator->() const { return env_; }

  /// Texts cross as UTF-16, so every character survives. What is not valid becomes U+FFFD, and a
  /// null string the empty text.
  jstring ToJava(std::string_view utf8) const;
  std::string FromJava(jstring text) const;
  jbyteArray ToJavaBytes(ByteSpan bytes) const;
  Bytes FromJavaBytes(jbyteArray bytes) const;

  jclass FindClass(const char* name) const { return Checked(env_->FindClass(name)); }
  jmethodID Method(jclass type, const char* name, const char* signature) const {
    return Checked(env_->GetMethodID(type, name, signature));
  }

  std::string TextField(jobject object, const char* name) const;
  Bytes BytesField(jobject object, const char* name) const;
  int IntField(jobject object, const char* name) const;
  bool BoolField(jobject object, const char* name) const;

  /// Fails when the last call left a Java exception.
  void Check() const;
  template <class T>
  T Checked(T result) const {
    Check();
    return result;
  }

  /// The body of a native method: what `body` throws becomes an IllegalStateException.
  template <class Body>
  auto Enter(Body body) const noexcept -> decltype(body()) {
    try {
      return body();
    } catch (const std::exception& error) {
      ThrowIntoJava(error.what());
      return decltype(body())();
    }
  }

 private:
  jfieldID Field(jobject object, const char* name, const char* signature) const;
  void ThrowIntoJava(const char* message) const noexcept;

  JNIEnv* env_ = nullptr;
};

/// Frees the local references made during its life, which would otherwise pile up until the native
/// method returns.
class LocalFrame {
 public:
  explicit LocalFrame(JavaEnv env);
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JavaEnv env_;
};

/// Keeps a Java object alive beyond the native method that was given it. Destroy it on a thread
/// that Java knows.
class GlobalRef {
 public:
  GlobalRef(JavaEnv env, jobject object);
  ~GlobalRef();
  GlobalRef(const GlobalRef&) = delete;
  GlobalRef& operator=(const GlobalRef&) = delete;

  jobject Get() const { return object_; }
  JavaEnv Env() const { return JavaEnv(machine_); }

 private:
  JavaVM* machine_ = nullptr;
  jobject object_;
};

}  // namespace corvane
