/*
 * Turns each host request into a call of a static Java method that returns nothing. Integer
 * requests go straight to callStatic, while text requests pass through callWithString, which first
 * builds a Java string. Both take the calling thread's environment from env() and give up silently
 * without one. Both also clear a failed step's Java exception, because JNI forbids most calls
 * while one is pending.
 */
#include "host/JniHost.h"

#include <atomic>

namespace {

std::atomic<JavaVM*> s_loadedVM{nullptr};

std::string classPath(const char* className) { return std::string(JniHost::kHostPackage) + "/" + className; }

// UTF-8 to UTF-16; malformed bytes become U+FFFD. (NewStringUTF expects the
// JVM's modified UTF-8, which feed texts need not be.)
std::u16string toUtf16(const std::string& text) {
    // A malformed sequence costs one U+FFFD and one byte, so reading resumes at the next byte: E2
    // 41 gives U+FFFD and then "A".
    std::u16string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char lead = text[i];
        int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xe ? 2 : (lead >> 3) == 0x1e ? 3 : -1;
        char32_t cp = extra == 0 ? lead : extra == 1 ? lead & 0x1f : extra == 2 ? lead & 0x0f : lead & 0x07;
        bool ok = extra >= 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= text.size()) {
                ok = false;
                break;
            }
            unsigned char next = text[i + k];
            if ((next & 0xc0) != 0x80) ok = false;
            else cp = (cp << 6) | (next & 0x3f);
        }
        // The smallest code point each sequence length may encode; anything lower is an overlong
        // form and is rejected, as are surrogates. The test of ok comes first, so extra = -1 never
        // indexes the array.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (ok && (cp < kMinimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))) ok = false;
        if (!ok) {
            out.push_back(u'\ufffd');
            ++i;
            continue;
        }
        // Beyond 0xffff a surrogate pair is needed: 0x1f600 leaves 0xf600, which splits into
        // 0xd83d and 0xde00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xd800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xdc00 + (cp & 0x3ff)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return out;
}

} // namespace

JniHost::JniHost(JavaVM* vm) : m_vm(vm) {}

JavaVM* JniHost::getLoadedVM() { return s_loadedVM.load(); }
void JniHost::setLoadedVM(JavaVM* vm) { s_loadedVM.store(vm); }

JNIEnv* JniHost::env() {
    if (!m_vm) return nullptr;
    void* env = nullptr;
    jint status = m_vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_EDETACHED && m_vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
    // After a successful attach, status still reads JNI_EDETACHED, so that value must pass here.
    if (status != JNI_OK && status != JNI_EDETACHED) return nullptr;
    return static_cast<JNIEnv*>(env);
}

// The arguments travel through C varargs unchecked, so callers must pass exactly the JNI types
// that the signature names.
template <class... Args>
void JniHost::callStatic(const char* className, const char* method, const char* signature, Args... args) {
    JNIEnv* e = env();
    if (!e) return;
    jclass cls = e->FindClass(classPath(className).c_str());
    if (!cls) {
        e->ExceptionClear();
        return;
    }
    jmethodID id = e->GetStaticMethodID(cls, method, signature);
    if (id) {
        e->CallStaticVoidMethod(cls, id, args...);
    }
    // Covers both a failed method lookup and an exception thrown by the Java method.
    if (e->ExceptionCheck()) e->ExceptionClear();
    e->DeleteLocalRef(cls);
}

void JniHost::callWithString(const char* method, const std::string& text) {
    JNIEnv* e = env();
    if (!e) return;
    std::u16string utf16 = toUtf16(text);
    jstring string = e->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    if (!string) {
        e->ExceptionClear();
        return;
    }
    callStatic("CJni", method, "(Ljava/lang/String;)V", string);
    // A natively attached thread has no Java frame whose return would free local references, so
    // they are released by hand.
    e->DeleteLocalRef(string);
}

void JniHost::sendMessage(int code) { callStatic("CJni", "tesseraSendMessage", "(I)V", static_cast<jint>(code)); }

void JniHost::sendStatistics(const std::string& event) { callWithString("sendStatistics", event); }

void JniHost::openUrl(const std::string& url) { callWithString("openUrl", url); }

void JniHost::sendGameMessage(int a, int b, int c, int d) {
    callStatic("CJni", "sendGameMessage", "(IIII)V", static_cast<jint>(a), static_cast<jint>(b),
               static_cast<jint>(c), static_cast<jint>(d));
}

void JniHost::loadFinish(int value) { callStatic("Splash", "loadFinish", "(I)V", static_cast<jint>(value)); }
