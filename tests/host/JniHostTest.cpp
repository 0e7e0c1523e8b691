// Runs a real Java virtual machine with stand-ins for the host's classes
// (tests/host/java) and checks both directions of the bridge.

#include "host/JniHost.h"

#include "app/common/Settings.h"
#include "engine/core/NotificationCenter.h"
#include "engine/services/UserDefault.h"
#include "host/HostBridge.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <jni.h>
#include <string>
#include <unistd.h>
#include <vector>

// The name follows the JNI rule for a library linked into the program: when Java loads "tablora",
// the virtual machine looks for JNI_OnLoad_tablora in the executable instead of opening a shared
// library.
extern "C" jint JNI_OnLoad_tablora(JavaVM* vm, void* reserved);

// The virtual machine handles its own segmentation faults; AddressSanitizer
// must leave them to it.
extern "C" const char* __asan_default_options() { return "handle_segv=0:allow_user_segv_handler=1"; }

namespace {

// A process can't create a second Java virtual machine, even after destroying the first, so all
// tests share this one and it is left running.
JavaVM* s_vm = nullptr;

// Gives each test a fresh bridge, store and JniHost over the shared virtual machine. Requests go
// out through the bridge and are read back with drain(); reports come in when callback() or
// callbacksFromThread() has Java call the native methods.
class JniHostTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The suite setup runs again when the tests are repeated in one process, and the machine
        // from the first round must then be kept.
        if (s_vm) return;
        // The option stores a bare pointer into this string, so the string has to live until
        // JNI_CreateJavaVM returns.
        std::string classPath = std::string("-Djava.class.path=") + TABLORA_TEST_JAVA_CLASSES;
        JavaVMOption options[2];
        options[0].optionString = classPath.data();
        // Makes the virtual machine check JNI calls for bad arguments and for calls made while an
        // exception is pending, mistakes that could otherwise pass unnoticed.
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&s_vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
    }

    void SetUp() override {
        ASSERT_NE(s_vm, nullptr);
        // A JNIEnv belongs to one thread. This call succeeds because the thread that created the
        // machine stays attached to it.
        ASSERT_EQ(s_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        engine::UserDefault::useInMemoryStore();
        resetHostBridge();
        setHost(&host);
        // CJni's list lives in the virtual machine and outlasts a test, so leftovers are thrown
        // away here.
        drain();
    }
    void TearDown() override { resetHostBridge(); }

    // The requests CJni received since the last drain, one per line.
    std::string drain() {
        jclass cls = env->FindClass("com/tablora/game/CJni");
        jmethodID method = env->GetStaticMethodID(cls, "drain", "()[B");
        // The text comes back as bytes because JNI's own string functions use modified UTF-8,
        // which writes a character such as U+1F600 as two three-byte surrogates instead of four
        // bytes.
        auto bytes = static_cast<jbyteArray>(env->CallStaticObjectMethod(cls, method));
        EXPECT_FALSE(env->ExceptionCheck());
        std::string result(static_cast<size_t>(env->GetArrayLength(bytes)), '\0');
        env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
        // Local references are freed automatically only when a native method returns to Java. This
        // thread was never called from Java, so they would pile up over the tests.
        env->DeleteLocalRef(bytes);
        env->DeleteLocalRef(cls);
        return result;
    }

    // Game.invoke(call) on this thread, or Game.callFromThread(calls).
    void callback(const std::string& call) {
        jclass cls = env->FindClass("com/tablora/game/Game");
        ASSERT_NE(cls, nullptr);
        jmethodID method = env->GetStaticMethodID(cls, "invoke", "(Ljava/lang/String;)V");
        jstring arg = env->NewStringUTF(call.c_str());
        env->CallStaticVoidMethod(cls, method, arg);
        // Has to come before the next ordinary JNI call, since most of them are not allowed while
        // an exception is pending.
        ASSERT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(arg);
        env->DeleteLocalRef(cls);
    }
    void callbacksFromThread(const std::vector<std::string>& calls) {
        jclass cls = env->FindClass("com/tablora/game/Game");
        jclass stringClass = env->FindClass("java/lang/String");
        jobjectArray array = env->NewObjectArray(static_cast<jsize>(calls.size()), stringClass, nullptr);
        for (size_t i = 0; i < calls.size(); ++i) {
            jstring s = env->NewStringUTF(calls[i].c_str());
            env->SetObjectArrayElement(array, static_cast<jsize>(i), s);
            // The array now holds the string, so the local reference can go at once and their
            // number does not grow with the list.
            env->DeleteLocalRef(s);
        }
        jmethodID method = env->GetStaticMethodID(cls, "callFromThread", "([Ljava/lang/String;)V");
        env->CallStaticVoidMethod(cls, method, array);
        ASSERT_FALSE(env->ExceptionCheck());
        env->DeleteLocalRef(array);
        env->DeleteLocalRef(stringClass);
        env->DeleteLocalRef(cls);
    }

    JNIEnv* env = nullptr;
    // The fixture object is built after SetUpTestSuite has run, so s_vm is already set when this
    // initializer reads it.
    JniHost host{s_vm};
};

TEST_F(JniHostTest, RequestsReachCJniAfterTheFilter) {
    setDefaultInt("lv1sn", 1);
    sendMesseageToAndroid(8);
    sendMesseageToAndroid(22);    // placement: dropped
    sendMesseageToAndroid(3);     // level 1 won, ads on: sent
    setDefaultBool("noads", true);
    sendMesseageToAndroid(3);     // ads removed: dropped
    sendMesseageToAndroid(20005);
    sendStatistics("_ad_icon_taped");
    // A two-byte and a four-byte character must both arrive unchanged, which plain NewStringUTF
    // does not promise for the second.
    openURL("https://example.org/g?id=\xc3\xa9\xf0\x9f\x98\x80");
    sendGameMesseageToAndroid(1, -2, 3, 4);
    notifyJavaLoadFinish(5);
    // All kinds of request share one list, so this also checks that they arrive in the order they
    // were sent.
    EXPECT_EQ(drain(),
              "message 8\nmessage 3\nmessage 20005\nstatistics _ad_icon_taped\n"
              "url https://example.org/g?id=\xc3\xa9\xf0\x9f\x98\x80\ngame 1 -2 3 4\nloadFinish 5\n");
}

TEST_F(JniHostTest, MalformedTextAndJavaExceptionsDoNotEscape) {
    openURL("https://example.org/\xff\xc3");
    // The call with 999 leaves no record. The host has to clear the exception itself, or the next
    // request, 7, would enter JNI with it still pending.
    sendMesseageToAndroid(999); // the Java side throws
    EXPECT_FALSE(env->ExceptionCheck());
    sendMesseageToAndroid(7);
    // Each bad byte becomes its own U+FFFD (EF BF BD): FF never occurs in UTF-8, and C3 lacks its
    // second byte.
    EXPECT_EQ(drain(), "url https://example.org/\xef\xbf\xbd\xef\xbf\xbd\nmessage 7\n");
}

TEST_F(JniHostTest, CallbacksReachTheGame) {
    EXPECT_NE(&JNI_OnLoad_tablora, nullptr);
    callback("status:1");
    // Comes after the first callback because it is the Game class that loads the library, and so
    // hands over the machine.
    EXPECT_EQ(JniHost::getLoadedVM(), s_vm); // Game loaded the library as a built-in one
    EXPECT_TRUE(isVideoReady());
    callback("status:2");
    EXPECT_FALSE(isVideoReady());
    callback("watched");
    EXPECT_TRUE(isVideoWatched());
    callback("bought:3");
    EXPECT_EQ(getBoughtItemParm(), 3);
    EXPECT_EQ(getDefaultInt("game_bought_item"), 3);
    resetBoughtItemParam();
    callback("offerwall:9");
    // The offer wall reports through the same slot as a purchase, so the game applies both in one
    // way.
    EXPECT_EQ(getBoughtItemParm(), 9);
    callback("bigAd");
    EXPECT_EQ(getShowOurBigAdParm(), 1);
}

TEST_F(JniHostTest, CallbacksFromASecondJavaThreadArriveThroughTheSlots) {
    struct Listener : engine::Ref {};
    Listener* listener = new Listener();
    listener->retain();
    std::vector<std::string> posted;
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(listener, "videoPlayed", [&] { posted.push_back("videoPlayed"); });
    center->addObserver(listener, "videoReady", [&] { posted.push_back("videoReady"); });
    static int cardsBuilt = 0;
    cardsBuilt = 0;
    setInitCardsHandler([] { ++cardsBuilt; });

    callbacksFromThread({"status:1", "watched", "bought:12", "bigAd", "initCards", "info", "ready"});
    // These three are plain slots that can be read before any dispatch. The notices, the card
    // request and, with an in-memory store, the saved purchase wait for the next one.
    EXPECT_TRUE(isVideoReady());
    EXPECT_TRUE(isVideoWatched());
    EXPECT_EQ(getShowOurBigAdParm(), 1);
    EXPECT_TRUE(posted.empty()); // nothing ran on the host's thread
    EXPECT_EQ(cardsBuilt, 0);
    EXPECT_EQ(getDefaultInt("game_bought_item"), -1);

    dispatchHostCallbacks(0);
    // The seven calls lead to just these two notices, posted in this order.
    EXPECT_EQ(posted, (std::vector<std::string>{"videoPlayed", "videoReady"}));
    EXPECT_EQ(cardsBuilt, 1);
    EXPECT_EQ(getDefaultInt("game_bought_item"), 12);
    EXPECT_EQ(getBoughtItemParm(), 12);
    center->removeAllObservers(listener);
    listener->release();
}

// With a file store the purchase reported on a Java thread is in the store
// when the callback returns, before any frame of the game.
TEST_F(JniHostTest, PurchaseFromAJavaThreadIsStoredBeforeTheCallbackReturns) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tablora-jni-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::UserDefault::openStore(folder.string()));
    initBoughtItemParam();
    callbacksFromThread({"bought:11"});
    // A second store on the same file sees what was really saved. Asking the game's own store
    // could not tell a saved value from one held in memory.
    engine::SettingsStore other;
    ASSERT_TRUE(other.openShared((folder / engine::UserDefault::kFileName).string()));
    EXPECT_EQ(other.read("game_bought_item"), 11);
    EXPECT_EQ(getBoughtItemParm(), 11);
    other.close();
    engine::UserDefault::useInMemoryStore();
    std::filesystem::remove_all(folder);
}

} // namespace
