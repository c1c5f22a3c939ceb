package com.corvane.plugin;

import java.util.List;
import java.util.concurrent.CopyOnWriteArrayList;

/** The app's side of the bridge: it notes what the module sends, and answers from other threads. */
public class CorvaneBridge {
  static final List<String> sent = new CopyOnWriteArrayList<>();
  static volatile String uid;
  /** While set, a call whose note starts so throws, once a message or report has done its part. */
  static volatile String throwsAt;
  static volatile CorvaneMessageCallBack toModule;
  static volatile CorvaneRequestCallBack latestReply;

  public void SendMessageToNative(String json, String trans, CorvaneMessageCallBack callback) {
    sent.add(json);
    toModule = callback;
    if (json.equals("{\"messageType\":\"2\"}")) {
      String user = "{\"messageType\":\"1\",\"uid\":\"" + uid + "\",\"coin\":\"100\"}";
      new Thread(() -> callback.OnMessageCallBack(0, trans, user)).start();
    }
    throwIfBroken(json);
  }

  public void SendRequestToNative(
      String json, String api, String trans, CorvaneRequestCallBack callback) {
    sent.add(api + " " + json);
    latestReply = callback;
    // A request that it throws on is never answered.
    throwIfBroken(api + " " + json);
    new Thread(() -> callback.OnResponseCallBack(200, trans, "{\"status\":200,\"data\":{}}"))
        .start();
  }

  public void SendReportToNative(int type, String json) {
    sent.add("report " + type + " " + json);
    throwIfBroken("report " + type + " " + json);
  }

  private static void throwIfBroken(String note) {
    String start = throwsAt;
    if (start != null && note.startsWith(start)) {
      throw new IllegalArgumentException("the app is broken");
    }
  }
}
