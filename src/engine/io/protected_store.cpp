/*
 * Encrypts texts before they enter a `KeyValueStore` and decrypts them on the way out. `SetString`
 * draws a nonce, seals the text and stores nonce, cipher text and tag as one string; `Find` cuts
 * that string at the same places and opens it. Both go through `RunCipher`, which derives its key
 * from the secret and ties the result to the entry's name.
 */
#include "engine/io/protected_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/io/digest.h"

namespace corvane {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

enum class Direction { Open = 0, Seal = 1 };

struct Envelope {
  std::string nonce;
  std::string text;
  std::string tag;
};

unsigned char* Raw(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

/// Turns `envelope.text` in place. Sealing writes the tag; opening checks it.
bool RunCipher(Direction direction, std::string_view secret, std::string name, Envelope& envelope) {
  std::string key = HmacSha256(secret, "corvane protected store");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> owner(EVP_CIPHER_CTX_new(),
                                                                         EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* cipher = owner.get();
  int length = 0;
  const auto feed = [&](unsigned char* out, std::string& in) {
    return EVP_CipherUpdate(cipher, out, &length, Raw(in), static_cast<int>(in.size())) == 1;
  };
  const auto tag = [&](int operation) {
    return EVP_CIPHER_CTX_ctrl(cipher, operation, kTagSize, Raw(envelope.tag)) == 1;
  };
  const auto finish = [&] { return EVP_CipherFinal_ex(cipher, Raw(envelope.text), &length) == 1; };

  // The chain keeps the order that GCM needs. The name goes in first and without an output, so it
  // is authenticated but not encrypted. Sealing can fetch the tag only after finishing; opening
  // has to set it before, because finishing compares it. On false the text may already be
  // overwritten and must not be used.
  return cipher &&
         EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, Raw(key), Raw(envelope.nonce),
                           static_cast<int>(direction)) == 1 &&
         feed(nullptr, name) && feed(Raw(envelope.text), envelope.text) &&
         (direction == Direction::Seal ? finish() && tag(EVP_CTRL_GCM_GET_TAG)
                                       : tag(EVP_CTRL_GCM_SET_TAG) && finish());
}

}  // namespace

// `secret_` is declared before `sealed_`, so `IsPersistent` can already read it here.
ProtectedStore::ProtectedStore(const std::filesystem::path& file, std::string secret)
    : secret_(std::move(secret)), sealed_(IsPersistent() ? file : std::filesystem::path()) {}

std::optional<std::string> ProtectedStore::Find(std::string_view key) const {
  const auto sealed = sealed_.Find(key);
  if (!sealed) return std::nullopt;
  if (sealed->size() >= kNonceSize + kTagSize) {
    // A sealed "hello" has 12 + 5 + 16 = 33 bytes: `tagAt` is 17, and the text is bytes 12 to 16.
    const std::size_t tagAt = sealed->size() - kTagSize;
    Envelope envelope{sealed->substr(0, kNonceSize), sealed->substr(kNonceSize, tagAt - kNonceSize),
                      sealed->substr(tagAt)};
    if (RunCipher(Direction::Open, secret_, std::string(key), envelope)) return envelope.text;
  }
  LogWarning("The protected value '{}' was altered or belongs to another key", key);
  return std::nullopt;
}

void ProtectedStore::SetString(std::string_view key, std::string_view value) {
  Envelope envelope{std::string(kNonceSize, '\0'), std::string(value), std::string(kTagSize, '\0')};
  // GCM must not see a nonce twice under one key. With a new one, even an unchanged text gives
  // other bytes, which the store takes for a change.
  if (RAND_bytes(Raw(envelope.nonce), kNonceSize) != 1 ||
      !RunCipher(Direction::Seal, secret_, std::string(key), envelope)) {
    Fail("cannot encrypt the protected value '{}'", key);
  }
  sealed_.SetString(key, envelope.nonce + envelope.text + envelope.tag);
}

}  // namespace corvane
