package com.tablora.game;

// Stands in for the host's request receiver: keeps every request as one
// line of a log that the native test reads back.
public class CJni {
    private static final StringBuilder log = new StringBuilder();

    static synchronized void record(String line) {
        log.append(line).append('\n');
    }

    // The requests since the last call, one per line, in UTF-8.
    public static synchronized byte[] drain() {
        byte[] all = log.toString().getBytes(java.nio.charset.StandardCharsets.UTF_8);
        log.setLength(0);
        return all;
    }

    public static void tesseraSendMessage(int code) {
        if (code == 999) throw new IllegalStateException("host failure");
        record("message " + code);
    }

    public static void sendStatistics(String event) {
        record("statistics " + event);
    }

    public static void openUrl(String url) {
        record("url " + url);
    }

    public static void sendGameMessage(int a, int b, int c, int d) {
        record("game " + a + " " + b + " " + c + " " + d);
    }
}
