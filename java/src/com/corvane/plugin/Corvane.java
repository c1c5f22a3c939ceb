package com.corvane.plugin;

/**
 * A running avatar module, driven like the renderer of a GL view.
 *
 * <p>The app supplies the class {@code com.corvane.plugin.CorvaneBridge}, which the module makes
 * anew for each call. One module runs at a time, and every method belongs to the thread that
 * started it. Unless it is headless, an OpenGL ES 3 context must be current there.
 */
public final class Corvane implements AutoCloseable {
  public enum ResourceMode { EDITOR, PACKAGE, UPDATABLE }

  public enum TouchAction { DOWN, MOVE, UP, CANCEL }

  public enum Keyboard { HIDDEN, TEXT, NUMBER, PASSWORD }

  /** What the module starts with. The two folders are required. */
  public static final class Options {
    /** The content pack; only read. */
    public String contentFolder;
    /** All that the module stores; made when missing. */
    public String dataFolder;
    /** 32 random bytes, the same at every start. Without them no credential is stored. */
    public byte[] protectedStoreKey;
    public ResourceMode resourceMode = ResourceMode.EDITOR;
    /** Compared with the resource server's latest version. */
    public String sdkVersion = "1.0.0";
    /** The device's language and region, as a BCP 47 tag. */
    public String locale = java.util.Locale.getDefault().toLanguageTag();
    /** For the module's own login: the account service's base address. */
    public String accountServiceUrl;
    /** The base address of the terms and privacy pages. */
    public String webUrl;
    public String clientSecret;
    public String appSalt;
    /** Of the surface, in pixels. */
    public int width = 540;
    public int height = 960;
    /** Draws off screen, in a context of the module's own. */
    public boolean headless;
    /** Opens the developer form once the module is ready. */
    public boolean developerEntry;
  }

  static {
    System.loadLibrary("corvane");
  }

  private final Thread thread = Thread.currentThread();
  private final Mailbox mailbox = new Mailbox();
  private long module;
  private long lastFrameNanos = System.nanoTime();

  /**
   * Starts the module.
   *
   * @throws IllegalStateException with the reason, when it cannot start
   */
  public Corvane(Options options) {
    module = nativeStart(options, options.resourceMode.ordinal(), mailbox);
  }

  /** The GL context was lost and a new one is current. */
  public void onSurfaceCreated() {
    nativeContextReplaced(handle());
  }

  public void onSurfaceChanged(int width, int height) {
    nativeResize(handle(), width, height);
  }

  /** Advances by the time since the last frame, and draws. */
  public void onDrawFrame() {
    frame((System.nanoTime() - lastFrameNanos) / 1e9, true);
  }

  /** Advances by {@code seconds}, and draws when asked to. */
  public void frame(double seconds, boolean draw) {
    lastFrameNanos = System.nanoTime();
    nativeFrame(handle(), seconds, draw);
  }

  /** The app went to the background, or came back. Going there writes stored values to disk. */
  public void setPaused(boolean paused) {
    nativeSetPaused(handle(), paused);
    lastFrameNanos = System.nanoTime();
  }

  /** One finger's event, in pixels from the top left. */
  public void touch(int finger, TouchAction action, float x, float y) {
    nativeTouch(handle(), finger, action.ordinal(), x, y);
  }

  /** Types into the focused field, "\b" being backspace; false when no field has the focus. */
  public boolean type(String text) {
    return nativeType(handle(), text);
  }

  /** The keyboard that the app should show now. */
  public Keyboard wantedKeyboard() {
    return Keyboard.values()[nativeWantedKeyboard(handle())];
  }

  /** The page (terms, privacy) that the user has asked for since the last call, or null. */
  public String takeWebPage() {
    return nativeTakeWebPage(handle());
  }

  /** Fills {@code samples} with the next interleaved stereo frames of the module's sound. */
  public void mixAudio(short[] samples, int sampleRate) {
    nativeMixAudio(handle(), samples, sampleRate);
  }

  /** The present state as a PNG file; empty on failure. */
  public byte[] screenshot() {
    return nativeScreenshot(handle());
  }

  /** Stops the module; another may then be started. Its callbacks stay safe to call. */
  @Override
  public void close() {
    if (module == 0) {
      return;
    }
    long handle = handle();
    module = 0;
    mailbox.close();
    nativeStop(handle);
  }

  private long handle() {
    if (Thread.currentThread() != thread) {
      throw new IllegalStateException("the module belongs to the thread " + thread.getName());
    }
    if (module == 0) {
      throw new IllegalStateException("the module has stopped");
    }
    if (nativeIsCallingBridge(module)) {
      throw new IllegalStateException("the bridge must not call the module; use a callback");
    }
    return module;
  }

  private static native long nativeStart(Options options, int resourceMode, Mailbox mailbox);
  private static native void nativeStop(long module);
  private static native void nativeContextReplaced(long module);
  private static native void nativeResize(long module, int width, int height);
  private static native void nativeFrame(long module, double seconds, boolean draw);
  private static native void nativeSetPaused(long module, boolean paused);
  private static native void nativeTouch(long module, int finger, int action, float x, float y);
  private static native boolean nativeType(long module, String text);
  private static native boolean nativeIsCallingBridge(long module);
  private static native int nativeWantedKeyboard(long module);
  private static native String nativeTakeWebPage(long module);
  private static native void nativeMixAudio(long module, short[] samples, int sampleRate);
  private static native byte[] nativeScreenshot(long module);
}
