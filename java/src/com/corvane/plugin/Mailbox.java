package com.corvane.plugin;

/** Where the callbacks of one run deliver. It outlives the run, and then drops what it is given. */
final class Mailbox {
  private long bridge;

  /** Called by native code, once the module has started. */
  synchronized void open(long nativeBridge) {
    bridge = nativeBridge;
  }

  /** Returns once no delivery is under way. */
  synchronized void close() {
    bridge = 0;
  }

  /** Called by native code, once for each message. */
  CorvaneMessageCallBack newMessageCallBack() {
    return (resultCode, trans, text) -> deliver(false, resultCode, trans, text);
  }

  /** Called by native code, once for each request. */
  CorvaneRequestCallBack newRequestCallBack() {
    return (resultCode, trans, text) -> deliver(true, resultCode, trans, text);
  }

  private synchronized void deliver(boolean isReply, int resultCode, String trans, String text) {
    if (bridge != 0) {
      nativeDeliver(bridge, isReply, resultCode, trans, text);
    }
  }

  private static native void nativeDeliver(
      long bridge, boolean isReply, int resultCode, String trans, String text);
}
