#pragma once

/// The embedding API of Corvane: all that libcorvane.so exports besides the JNI entry points.
///
/// A host implements `Bridge`, starts a `Module` and drives it as it would a GL view's renderer.
/// One module runs in a process at a time, and every call on it comes from the thread that started
/// it. No exception leaves this API: failures go to the console and to the bridge as reports.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define CORVANE_EXPORT __attribute__((visibility("default")))

namespace corvane::api {

/// Carries a result code, a transaction id and a UTF-8 text into the module. It may be kept, called
/// any number of times and from any thread; once the module has stopped, a call does nothing.
using Callback = std::function<void(int resultCode, std::string trans, std::string text)>;

/// The three calls that the module makes on its host, always on the module's thread. They may use
/// their callback at once, but must not call the `Module`. An exception that they throw is
/// reported, and the module goes on as though the call had returned.
class Bridge {
 public:
  virtual ~Bridge() = default;

  /// A flat JSON message. The host answers, and sends its own messages, through any `callback` it
  /// was ever given; result code 0 is success.
  virtual void SendMessageToNative(const std::string& json, const std::string& trans,
                                   Callback callback) = 0;

  /// A back-end request to relay. `callback` takes the reply under the same `trans`; result code
  /// 200 is success.
  virtual void SendRequestToNative(const std::string& json, const std::string& api,
                                   const std::string& trans, Callback callback) = 0;

  /// A usage report (type 1) or an error report (type 2).
  virtual void SendReportToNative(int type, const std::string& json) = 0;
};

/// Where assets come from.
enum class ResourceMode {
  Editor,     ///< Loose files in the content folder.
  Package,    ///< The content folder, checked against its list of resources.
  Updatable,  ///< The host's resource package and a resource server, kept in the data folder.
};

/// The account service behind the module's own login. A call that needs a missing value fails.
struct AccountSettings {
  std::string serviceUrl;    ///< Base address, without a trailing slash.
  std::string webUrl;        ///< Base address of the terms and privacy pages.
  std::string clientSecret;  ///< 32 hexadecimal characters.
  std::string appSalt;       ///< 8 letters and digits.
};

struct StartOptions {
  std::string contentFolder;  ///< The content pack; only read.
  std::string dataFolder;     ///< All that the module stores; made when missing.
  ResourceMode resourceMode = ResourceMode::Editor;
  std::string sdkVersion = "1.0.0";  ///< Compared with the resource server's latest version.
  std::string locale = "en-US";      ///< The device's language and region, as a BCP 47 tag.
  /// Encrypts the user's credentials and the installation's id at the account service: 32 random
  /// bytes, the same at every start. Without a key they are not stored.
  std::vector<std::uint8_t> protectedStoreKey;
  AccountSettings account;
  int width = 540;  ///< Of the surface, in pixels.
  int height = 960;
  /// Draws off screen in a context of its own, not into the thread's current OpenGL ES 3 context.
  bool headless = false;
  /// Opens the developer form once the module is ready.
  bool developerEntry = false;
  /// Makes each frame wait for the loads and HTTP transfers in flight, so that test runs repeat.
  bool lockstep = false;
};

enum class TouchAction { Down, Move, Up, Cancel };

/// The keyboard that the focused text field asks for.
enum class Keyboard { Hidden, Text, Number, Password };

/// What the module shows, for tools and tests.
struct Snapshot {
  /// An active element of the user interface that is on screen.
  struct Widget {
    std::string name;
    std::string form;
    int x = 0, y = 0, width = 0, height = 0;  ///< Pixels from the top left.
    std::optional<std::string> text;
    std::optional<std::string> image;  ///< The picture's asset path or address.
    std::optional<std::string> click;  ///< The handler that its template binds.
  };
  struct Entity {
    int id = 0;
    std::string logic;
    int type = 0;
    float scale = 1;  ///< Local, along x.
  };
  struct Stats {
    int objects = 0, textures = 0;     ///< Alive now.
    int drawCalls = 0, triangles = 0;  ///< Of the last frame drawn.
  };

  std::string procedure;
  std::vector<std::string> forms;
  std::vector<Widget> widgets;
  std::vector<Entity> entities;
  Stats stats;
};

class CORVANE_EXPORT Module {
 public:
  /// Starts the module, or gives null and says why in `error`. `bridge` must outlive it. Unless
  /// headless, the GL context must be current in this and every later call.
  static std::unique_ptr<Module> Start(const StartOptions& options, Bridge& bridge,
                                       std::string& error) noexcept;

  /// Stops the module and frees all that it holds; another may then be started.
  ~Module();

  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  /// The GL context was lost and a new one is current: everything is uploaded again.
  void ContextReplaced() noexcept;
  /// Sizes below 1 are ignored.
  void Resize(int width, int height) noexcept;
  /// Advances by `seconds` and, unless `draw` is false, draws into the surface.
  void Frame(double seconds, bool draw = true) noexcept;
  /// The app went to the background, or came back. Going there writes stored values to disk.
  void SetPaused(bool paused) noexcept;

  /// One finger's event, in pixels from the top left; it takes effect in the next frame.
  void Touch(int finger, TouchAction action, float x, float y) noexcept;
  /// Types UTF-8 text into the focused field, where "\b" is the backspace key and "\n" the return
  /// key. False when no field has the focus.
  bool Type(std::string_view text) noexcept;
  Keyboard WantedKeyboard() const noexcept;
  /// The address of the page (terms, privacy) that the user has asked for since the last call, for
  /// the host to show; empty when there is none.
  std::string TakeWebPage() noexcept;

  /// Fills `samples` with the next interleaved stereo frames of the module's sound.
  void MixAudio(std::span<std::int16_t> samples, int sampleRate) noexcept;

  Snapshot Inspect() const noexcept;
  /// Draws the present state without advancing it and gives it as a PNG file; empty on failure.
  std::vector<std::uint8_t> Screenshot() noexcept;

 private:
  class Impl;
  explicit Module(std::unique_ptr<Impl> impl);

  std::unique_ptr<Impl> impl_;
};

}  // namespace corvane::api
