#pragma once
// The Android host, reached through the Java Native Interface. Each request
// looks up the host's static method by class, name and signature and calls
// it; a class or method that cannot be found, or a Java exception, makes the
// request a no-op (the exception is cleared). Calls come from the game
// thread, which is attached to the virtual machine on first use if it is not
// already.
//
// Java side (package kHostPackage):
//   CJni.tesseraSendMessage(I)V, CJni.sendStatistics(Ljava/lang/String;)V,
//   CJni.openUrl(Ljava/lang/String;)V, CJni.sendGameMessage(IIII)V,
//   Splash.loadFinish(I)V.
// The natives the host calls back are in JniNatives.cpp.

#include "host/Host.h"

#include <jni.h>
#include <string>

class JniHost : public Host {
public:
    // The host application's package, as a JNI class path prefix; the
    // exported native names follow it (Java_com_tablora_game_...).
    static constexpr const char* kHostPackage = "com/tablora/game";
    // The maker's own package, home of the second Game class.
    static constexpr const char* kMakerPackage = "com/tablora/studio";

    explicit JniHost(JavaVM* vm);

    void sendMessage(int code) override;
    void sendStatistics(const std::string& event) override;
    void openUrl(const std::string& url) override;
    void sendGameMessage(int a, int b, int c, int d) override;
    void loadFinish(int value) override;

    // The virtual machine that loaded the library (JNI_OnLoad), or null.
    static JavaVM* getLoadedVM();
    static void setLoadedVM(JavaVM* vm);

private:
    JNIEnv* env();
    // Calls className.method(signature) with the already converted args.
    template <class... Args>
    void callStatic(const char* className, const char* method, const char* signature, Args... args);
    void callWithString(const char* method, const std::string& text);

    JavaVM* m_vm;
};
