package com.tablora.studio;

// Stands in for the maker's own activity class.
public class Game {
    static {
        System.loadLibrary("tablora");
    }

    public static native void SendInfo(String info);
    public static native void sendReady(String info);
}
