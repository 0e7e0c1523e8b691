package com.tablora.game;

// Stands in for the splash activity.
public class Splash {
    static {
        System.loadLibrary("tablora");
    }

    public static native void initCards();

    public static void loadFinish(int value) {
        CJni.record("loadFinish " + value);
    }
}
