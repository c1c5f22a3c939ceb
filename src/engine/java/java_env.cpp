/*
 * Carries texts, bytes, fields and errors between C++ and Java through JNI. Calls that can leave a
 * Java exception go through `Checked`, which lets `Check` clear it and throw an `Error` instead;
 * in the other direction `Enter` hands a C++ exception to `ThrowIntoJava`. `LocalFrame` bounds the
 * life of local references, and `GlobalRef` holds an object beyond it.
 */
#include "engine/java/java_env.h"

#include <unicode/unistr.h>

#include <cstdint>

#include "engine/core/error.h"

namespace corvane {
namespace {

constexpr jint kLocalReferences = 32;

// Null when the thread is not attached. The constructor turns that into a failure, the destructor
// of `GlobalRef` into doing nothing.
JNIEnv* EnvOfThisThread(JavaVM* machine) {
  void* env = nullptr;
  machine->GetEnv(&env, JNI_VERSION_1_6);
  return static_cast<JNIEnv*>(env);
}

}  // namespace

JavaEnv::JavaEnv(JavaVM* machine) : env_(EnvOfThisThread(machine)) {
  if (!env_) Fail("this thread is not attached to the Java machine");
}

jstring JavaEnv::ToJava(std::string_view utf8) const {
  const auto text = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int32_t>(utf8.size())});
  return Checked(env_->NewString(reinterpret_cast<const jchar*>(text.getBuffer()), text.length()));
}

std::string JavaEnv::FromJava(jstring text) const {
  if (!text) return {};
  const jsize length = env_->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  env_->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  std::string utf8;
  // The `false` says that the units have no terminator. This constructor only refers to `units`
  // instead of copying, so the buffer has to outlive the conversion.
  return icu::UnicodeString(false, units.data(), length).toUTF8String(utf8);
}

jbyteArray JavaEnv::ToJavaBytes(ByteSpan bytes) const {
  const auto length = static_cast<jsize>(bytes.size());
  // The check comes before the array is filled, since a failed allocation leaves no array to write
  // to.
  jbyteArray array = Checked(env_->NewByteArray(length));
  env_->SetByteArrayRegion(array, 0, length, reinterpret_cast<const jbyte*>(bytes.data()));
  return array;
}

Bytes JavaEnv::FromJavaBytes(jbyteArray bytes) const {
  if (!bytes) return {};
  const jsize length = env_->GetArrayLength(bytes);
  Bytes copy(static_cast<size_t>(length));
  env_->GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(copy.data()));
  return copy;
}

std::string JavaEnv::TextField(jobject object, const char* name) const {
  // The frame frees the references to the string and the class on return. The result is a C++
  // copy, so it survives that.
  const LocalFrame frame(*this);
  return FromJava(static_cast<jstring>(
      env_->GetObjectField(object, Field(object, name, "Ljava/lang/String;"))));
}

Bytes JavaEnv::BytesField(jobject object, const char* name) const {
  const LocalFrame frame(*this);
  return FromJavaBytes(
      static_cast<jbyteArray>(env_->GetObjectField(object, Field(object, name, "[B"))));
}

int JavaEnv::IntField(jobject object, const char* name) const {
  return env_->GetIntField(object, Field(object, name, "I"));
}

bool JavaEnv::BoolField(jobject object, const char* name) const {
  return env_->GetBooleanField(object, Field(object, name, "Z")) == JNI_TRUE;
}

void JavaEnv::Check() const {
  if (!env_->ExceptionCheck()) return;
  jthrowable thrown = env_->ExceptionOccurred();
  // Has to come before the calls below: JNI does not allow looking up or calling a method while an
  // exception is pending.
  env_->ExceptionClear();
  jmethodID toString = Method(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
  auto* text = static_cast<jstring>(env_->CallObjectMethod(thrown, toString));
  if (!env_->ExceptionCheck()) throw Error(FromJava(text));
  env_->ExceptionClear();
  Fail("a Java exception that cannot describe itself");
}

jfieldID JavaEnv::Field(jobject object, const char* name, const char* signature) const {
  // Frees the class reference. A field ID is not a reference and stays valid after the frame.
  const LocalFrame frame(*this);
  return Checked(env_->GetFieldID(env_->GetObjectClass(object), name, signature));
}

void JavaEnv::ThrowIntoJava(const char* message) const noexcept {
  try {
    // ThrowNew would read the message as Java's modified UTF-8.
    jclass type = FindClass("java/lang/IllegalStateException");
    jmethodID constructor = Method(type, "<init>", "(Ljava/lang/String;)V");
    env_->Throw(
        static_cast<jthrowable>(Checked(env_->NewObject(type, constructor, ToJava(message)))));
  } catch (const std::exception&) {
    // Last resort when the exception above could not be built. `Check` has cleared what failed
    // there, so JNI can be used again. `Checked` must not be used here, as a throw would leave a
    // noexcept function. If the class is not found, the exception from that lookup stays pending
    // instead.
    if (jclass type = env_->FindClass("java/lang/OutOfMemoryError"))
      env_->ThrowNew(type, "Corvane");
  }
}

LocalFrame::LocalFrame(JavaEnv env) : env_(env) {
  // When this throws, the destructor does not run, so no frame is popped that was never pushed.
  if (env_->PushLocalFrame(kLocalReferences) != JNI_OK) env_.Check();
}

GlobalRef::GlobalRef(JavaEnv env, jobject object) : object_(env->NewGlobalRef(object)) {
  env->GetJavaVM(&machine_);
}

GlobalRef::~GlobalRef() {
  // Looks the environment up again, because a JNIEnv belongs to one thread and this may be another
  // than the one that made the reference.
  if (JNIEnv* env = EnvOfThisThread(machine_)) env->DeleteGlobalRef(object_);
}

}  // namespace corvane
