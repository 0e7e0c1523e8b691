// The natives the Android host calls, exported under the JNI naming rule
// for the classes of JniHost::kHostPackage (Game, Splash) and
// JniHost::kMakerPackage (the second Game). The host may call them on any
// thread: each only stores into a bridge slot, which the game thread polls.

#include "host/HostBridge.h"
#include "host/JniHost.h"

#include <jni.h>

extern "C" {

// Loaded as a shared library (System.loadLibrary("tablora")).
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHost::setLoadedVM(vm);
    return JNI_VERSION_1_6;
}

// Linked into the program that starts the virtual machine, the same library
// as a built-in one.
JNIEXPORT jint JNICALL JNI_OnLoad_tablora(JavaVM* vm, void* /*reserved*/) {
    JniHost::setLoadedVM(vm);
    return JNI_VERSION_1_8;
}

JNIEXPORT void JNICALL Java_com_tablora_game_Game_sendVideoWatched(JNIEnv*, jclass) { notifyVideoWatched(); }

JNIEXPORT void JNICALL Java_com_tablora_game_Game_sendVideoStatus(JNIEnv*, jclass, jint status) {
    notifyVideoStatus(status);
}

JNIEXPORT void JNICALL Java_com_tablora_game_Game_notifyItemBought(JNIEnv*, jclass, jint product) {
    reportItemBought(product);
}

// An offerwall reward arrives as a product number.
JNIEXPORT void JNICALL Java_com_tablora_game_Game_sendOfferwallStatus(JNIEnv*, jclass, jint product) {
    reportItemBought(product);
}

JNIEXPORT void JNICALL Java_com_tablora_game_Game_notifyShowOurBigAd(JNIEnv*, jclass) { notifyShowOurBigAd(0); }

JNIEXPORT void JNICALL Java_com_tablora_game_Splash_initCards(JNIEnv*, jclass) { requestInitCards(); }

JNIEXPORT void JNICALL Java_com_tablora_studio_Game_SendInfo(JNIEnv*, jclass, jstring) { reportVideoPlayed(); }

JNIEXPORT void JNICALL Java_com_tablora_studio_Game_sendReady(JNIEnv*, jclass, jstring) { reportVideoReady(); }

} // extern "C"
