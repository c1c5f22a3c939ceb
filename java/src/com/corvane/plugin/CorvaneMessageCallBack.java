package com.corvane.plugin;

/** The way into the module for the host's messages. It may be kept, and called on any thread. */
public interface CorvaneMessageCallBack {
  /** Delivers the flat JSON {@code resultString}; {@code resultCode} 0 is success. */
  void OnMessageCallBack(int resultCode, String trans, String resultString);
}
