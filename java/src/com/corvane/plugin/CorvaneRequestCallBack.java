package com.corvane.plugin;

/** Takes the reply to a relayed request. It may be called on any thread. */
public interface CorvaneRequestCallBack {
  /** Answers the request {@code trans}; {@code resultCode} 200 is success. */
  void OnResponseCallBack(int resultCode, String trans, String resultString);
}
