package com.tablora.game;

// Stands in for the main activity: the game's callbacks, and a way to call
// them from a thread of the host's own.
public class Game {
    static {
        System.loadLibrary("tablora");
    }

    public static native void sendVideoWatched();
    public static native void sendVideoStatus(int status);
    public static native void notifyItemBought(int product);
    public static native void sendOfferwallStatus(int product);
    public static native void notifyShowOurBigAd();

    // Runs the named callbacks ("watched", "status:N", "bought:N",
    // "offerwall:N", "bigAd", "initCards", "info", "ready"), in order, on a
    // new thread, and waits for it.
    public static void callFromThread(String[] calls) throws InterruptedException {
        Thread thread = new Thread(() -> {
            for (String call : calls) invoke(call);
        });
        thread.start();
        thread.join();
    }

    public static void invoke(String call) {
        String[] parts = call.split(":");
        int n = parts.length > 1 ? Integer.parseInt(parts[1]) : 0;
        switch (parts[0]) {
            case "watched": sendVideoWatched(); break;
            case "status": sendVideoStatus(n); break;
            case "bought": notifyItemBought(n); break;
            case "offerwall": sendOfferwallStatus(n); break;
            case "bigAd": notifyShowOurBigAd(); break;
            case "initCards": Splash.initCards(); break;
            case "info": com.tablora.studio.Game.SendInfo("played"); break;
            case "ready": com.tablora.studio.Game.sendReady("ready"); break;
            default: throw new IllegalArgumentException(call);
        }
    }
}
