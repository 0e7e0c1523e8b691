#pragma once
// The host application as the game sees it: the static methods of the
// host's Java classes that the bridge calls (HostBridge.h is the game's way
// in; screens never call a Host directly). Implementations:
//   JniHost        the Android host, through the Java Native Interface
//   DesktopHost    logs each request and plays the host's part on a desktop
//   RecordingHost  keeps every call, for tests and the driver
// Every method is called on the game thread. A host that cannot carry out
// a request drops it silently, as a missing Java method would.

#include <string>

class Host {
public:
    virtual ~Host() = default;

    // CJni.tesseraSendMessage(int): a message code that passed the bridge's
    // filter (see MessageCode.h).
    virtual void sendMessage(int code) = 0;
    // CJni.sendStatistics(String): a statistics event name.
    virtual void sendStatistics(const std::string& event) = 0;
    // CJni.openUrl(String): a link of a promoted game, as the feed gave it.
    virtual void openUrl(const std::string& url) = 0;
    // CJni.sendGameMessage(int, int, int, int): passed through.
    virtual void sendGameMessage(int a, int b, int c, int d) = 0;
    // Splash.loadFinish(int): passed through.
    virtual void loadFinish(int value) = 0;

    // Once per frame on the game thread (dispatchHostCallbacks), for hosts
    // that answer requests after a while; dt in seconds.
    virtual void update(float /*dt*/) {}
};
