package com.corvane.plugin;

import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.concurrent.CompletableFuture;

/** Embeds the module as an app does. The argument is the content folder. */
public final class EmbeddingTest {
  private static final long PATIENCE_NANOS = 120_000_000_000L;

  public static void main(String[] arguments) throws Exception {
    Path data = Files.createTempDirectory("corvane-java");
    Corvane.Options options = new Corvane.Options();
    options.dataFolder = data.toString();
    options.headless = true;
    expectRefusal("content folder", () -> new Corvane(options));
    options.contentFolder = arguments[0];
    options.protectedStoreKey = new byte[32];

    // The emoji lies outside the 16-bit range, where Java's own UTF-8 differs from everyone's.
    runAndStop(options, "mira\uD83C\uDF39", true);
    CorvaneMessageCallBack staleMessage = CorvaneBridge.toModule;
    CorvaneRequestCallBack staleReply = CorvaneBridge.latestReply;
    Thread pest = new Thread(() -> {
      while (true) {
        staleMessage.OnMessageCallBack(0, null, "{\"messageType\":\"1\",\"uid\":\"stale\"}");
        staleReply.OnResponseCallBack(200, "1", null);
        Thread.yield();
      }
    });
    pest.setDaemon(true);
    pest.start();
    runAndStop(options, "theo", false);

    Files.walk(data).sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
    System.out.println("embedding works");
  }

  private static void runAndStop(Corvane.Options options, String uid, boolean breaksBridge)
      throws Exception {
    CorvaneBridge.sent.clear();
    CorvaneBridge.uid = uid;
    Corvane module = new Corvane(options);
    expectRefusal("already running", () -> new Corvane(options));
    runUntilSent(module, "{\"messageType\":\"6\"}");
    check(CorvaneBridge.sent.get(0).startsWith("{\"messageType\":\"1\",\"logPath\":"), "type 1");
    check(CorvaneBridge.sent.get(1).equals("{\"messageType\":\"2\"}"), "type 2");

    CorvaneBridge.throwsAt = "{\"messageType\":\"6\"}";
    runUntilSent(module, "report 2 {\"condition\":\"java.lang.IllegalArgumentException: the app");
    CorvaneBridge.throwsAt = null;

    // The live scene is entered only once the relayed outfit request has been answered.
    CorvaneBridge.toModule.OnMessageCallBack(0, "", "{\"messageType\":\"3\",\"scene\":\"3\"}");
    runUntilSent(module, "veltrin/v1/virtual/userConfigs {\"uid\":\"" + uid + "\"}");
    runUntilSent(module, "{\"messageType\":\"8\",\"scene\":\"3\"}");
    if (breaksBridge) {
      throwingBridgeLetsTheSenderGoOn(module);
      aThrownRequestHasFailed(module);
    }

    module.onSurfaceChanged(270, 480);
    module.touch(0, Corvane.TouchAction.DOWN, 10, 10);
    module.setPaused(true);
    module.onSurfaceCreated();
    module.setPaused(false);
    module.onDrawFrame();
    module.mixAudio(new short[512], 44100);
    check(!module.type("a") && module.wantedKeyboard() == Corvane.Keyboard.HIDDEN, "no keyboard");
    check(module.takeWebPage() == null, "no web page");
    check(module.screenshot()[1] == 'P', "a PNG screenshot");
    CompletableFuture.runAsync(() -> expectRefusal("thread", module::onDrawFrame)).get();

    module.close();
    module.close();
    expectRefusal("stopped", module::onDrawFrame);
  }

  /** Each of the three calls throws in turn, and what the module meant to do next still happens. */
  private static void throwingBridgeLetsTheSenderGoOn(Corvane module) throws InterruptedException {
    CorvaneBridge.sent.clear();
    CorvaneBridge.throwsAt = "{\"messageType\":\"8\"";
    CorvaneBridge.toModule.OnMessageCallBack(0, "",
        "{\"messageType\":\"3\",\"scene\":\"4\","
            + "\"actionId\":\"95071\",\"giverUid\":\"1\",\"giverGender\":\"1\","
            + "\"anchorUid\":\"2\",\"anchorGender\":\"2\"}");
    runUntilSent(module, "{\"giftId\":\"95071\",\"state\":\"0\"");
    runUntilSent(module, brokenReport("SendMessageToNative"));

    CorvaneBridge.throwsAt = "veltrin/v1/virtual/color_card_list";
    CorvaneBridge.toModule.OnMessageCallBack(0, "", "{\"messageType\":\"3\",\"scene\":\"1\"}");
    runUntilSent(module, "veltrin/v1/virtual/magic_cube");
    runUntilSent(module, brokenReport("SendRequestToNative"));
    runUntilSent(module, "report 1 {\"position\":\"avatarspace_self_btn_5_fuclist_0\"");

    // Every report throws, also the one of its own failure. The panel takes taps only once its
    // loads on the workers are in, so the history button is tapped until it answers.
    CorvaneBridge.throwsAt = "report ";
    String history = "veltrin/v1/virtual/historyConfigs";
    long begun = System.nanoTime();
    while (CorvaneBridge.sent.stream().noneMatch(text -> text.startsWith(history))) {
      check(System.nanoTime() - begun < PATIENCE_NANOS, history);
      module.touch(0, Corvane.TouchAction.DOWN, 494, 524);
      module.frame(1 / 60.0, false);
      module.touch(0, Corvane.TouchAction.UP, 494, 524);
      for (int frame = 0; frame < 30; ++frame) {
        module.frame(1 / 60.0, false);
        Thread.sleep(5);
      }
    }
    runUntilSent(module, brokenReport("SendReportToNative"));
    CorvaneBridge.throwsAt = null;
  }

  /**
   * The outfit request that each change of scene waits for throws, twice in a row: both changes go
   * on, a quit behind them is answered, and the next change works once the bridge does.
   */
  private static void aThrownRequestHasFailed(Corvane module) throws InterruptedException {
    String live = "{\"messageType\":\"3\",\"scene\":\"3\"}";
    String liveLoaded = "{\"messageType\":\"8\",\"scene\":\"3\"}";
    CorvaneBridge.throwsAt = "veltrin/v1/virtual/userConfigs";
    for (int round = 0; round < 2; ++round) {
      CorvaneBridge.sent.clear();
      CorvaneBridge.toModule.OnMessageCallBack(0, "", live);
      runUntilSent(module, liveLoaded);
      runUntilSent(module, brokenReport("SendRequestToNative"));
    }
    CorvaneBridge.sent.clear();
    CorvaneBridge.toModule.OnMessageCallBack(0, "", live);
    runUntilSent(module, brokenReport("SendRequestToNative"));
    CorvaneBridge.toModule.OnMessageCallBack(0, "bye", "{\"messageType\":\"2\"}");
    runUntilSent(module, "{\"messageType\":\"7\"");

    CorvaneBridge.throwsAt = null;
    CorvaneBridge.sent.clear();
    CorvaneBridge.toModule.OnMessageCallBack(0, "", live);
    runUntilSent(module, liveLoaded);
  }

  private static String brokenReport(String method) {
    return "report 2 {\"condition\":\"java.lang.IllegalArgumentException: the app is broken\","
        + "\"stackTrace\":\"the app's " + method + "\"}";
  }

  private static void runUntilSent(Corvane module, String start) throws InterruptedException {
    long begun = System.nanoTime();
    while (CorvaneBridge.sent.stream().noneMatch(text -> text.startsWith(start))) {
      check(System.nanoTime() - begun < PATIENCE_NANOS, start);
      module.frame(1 / 60.0, false);
      Thread.sleep(5);
    }
  }

  private static void expectRefusal(String reason, Runnable call) {
    try {
      call.run();
    } catch (IllegalStateException refusal) {
      check(refusal.getMessage().contains(reason), reason + " in: " + refusal.getMessage());
      return;
    }
    check(false, "a refusal: " + reason);
  }

  private static void check(boolean condition, String expected) {
    if (!condition) {
      throw new AssertionError("expected " + expected + " after " + CorvaneBridge.sent);
    }
  }
}
