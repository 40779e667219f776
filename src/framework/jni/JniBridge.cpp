/*
 * Calls static Java methods by name and registers the native method through which Java answers.
 * For each call the arguments are turned into Java values and a matching signature, the class
 * comes from a cache, and a Java exception becomes an `Error` that is logged in one place. Local
 * references last only as long as the call's frame, so results are copied into C++ values and
 * classes are kept as global references. Outgoing calls use the environment given at construction,
 * which JNI ties to its thread.
 */
#include "framework/jni/JniBridge.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace rumble {
namespace {

constexpr std::string_view kTextType = "Ljava/lang/String;";

/// Frees the local references made while it lives; a thread that never returns to Java would pile them up.
class LocalFrame {
public:
    // Whatever must outlive the frame has to be a global reference or a C++ copy.
    explicit LocalFrame(JNIEnv& java) : mJava(java) { mJava.PushLocalFrame(kCapacity); }
    LocalFrame(const LocalFrame&) = delete;
    ~LocalFrame() { mJava.PopLocalFrame(nullptr); }

private:
    static constexpr int kCapacity = 64;

    JNIEnv& mJava;
};

// Texts cross as bytes, since JNI's own "UTF" is a variant that garbles every character beyond 16 bits.

jobject ToJava(JNIEnv& java, const std::string& text) {
    const auto size = static_cast<jsize>(text.size());
    const jbyteArray bytes = java.NewByteArray(size);
    java.SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = java.FindClass("java/lang/String");
    const jmethodID make = java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
    return java.NewObject(type, make, bytes, java.NewStringUTF("UTF-8"));
}

// Null gives an empty text. If the encoding throws, the exception is left pending for the caller
// to deal with.
std::string FromJava(JNIEnv& java, jobject text) {
    if (!text) return {};
    const jmethodID encode = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* const bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, encode, java.NewStringUTF("UTF-8")));
    if (java.ExceptionCheck()) return {};
    std::string result(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

/// Turns a pending Java exception into one of ours.
void ThrowPending(JNIEnv& java) {
    const jthrowable thrown = java.ExceptionOccurred();
    if (!thrown) return;
    // Has to come before the lookups below, as JNI forbids most calls while an exception is
    // pending.
    java.ExceptionClear();
    const jmethodID describe = java.GetMethodID(java.GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
    const jobject description = java.CallObjectMethod(thrown, describe);
    // `toString` is Java code and can throw as well; the second clear removes that exception, or
    // one left by `FromJava`.
    const std::string text = java.ExceptionCheck() ? "an exception" : FromJava(java, description);
    java.ExceptionClear();
    throw Error("{}", text);
}

/// A call's arguments as Java takes them, with their part of the method's signature.
struct Arguments {
    void operator()(std::nullptr_t) { Add(kTextType, {.l = nullptr}); }
    void operator()(bool flag) { Add("Z", {.z = flag}); }
    void operator()(int number) { Add("I", {.i = number}); }
    void operator()(int64_t number) { Add("J", {.j = number}); }
    void operator()(const std::string& text) { Add(kTextType, {.l = ToJava(java, text)}); }

    void Add(std::string_view type, jvalue value) {
        types += type;
        values.push_back(value);
    }

    JNIEnv& java;
    std::string types;
    std::vector<jvalue> values;
};

// Uses the environment it is handed, since Java may call from any thread and an environment is
// valid on its own thread only.
void JNICALL SendMessage(JNIEnv* java, jclass, jstring nodeName, jstring message, jstring payload) {
    NativeBridge::Send(FromJava(*java, nodeName), FromJava(*java, message), FromJava(*java, payload));
}

}  // namespace

JniBridge::JniBridge(JNIEnv& java) : mJava(java) {
    const LocalFrame frame(mJava);
    // JNI's method entry takes pointers to mutable characters, so the texts are kept in strings
    // that last until the registration.
    std::string name = "SendMessage";
    std::string signature = fmt::format("({0}{0}{0})V", kTextType);
    const JNINativeMethod entry{name.data(), signature.data(), reinterpret_cast<void*>(&SendMessage)};
    mJava.RegisterNatives(ClassNamed("com.veskgame.UBridge"), &entry, 1);
    ThrowPending(mJava);
}

JniBridge::~JniBridge() {
    for (const auto& [name, type] : mClasses) mJava.DeleteGlobalRef(type);
}

// Throws if the class isn't found, and then caches nothing, so a later call tries again.
jclass JniBridge::ClassNamed(const std::string& name) {
    if (const auto known = mClasses.find(name); known != mClasses.end()) return known->second;
    std::string path = name;
    // `FindClass` wants slashes: "com.veskgame.UBridge" becomes "com/veskgame/UBridge".
    std::ranges::replace(path, '.', '/');
    const jclass type = mJava.FindClass(path.c_str());
    ThrowPending(mJava);
    return mClasses[name] = static_cast<jclass>(mJava.NewGlobalRef(type));
}

// Looks the class up ahead of its first call. A failure here goes on to the caller as an `Error`.
void JniBridge::OpenClass(std::string_view className) {
    const LocalFrame frame(mJava);
    ClassNamed(std::string(className));
}

template <class Result, class Caller>
Result JniBridge::Perform(const Call& call, std::string_view resultType, Caller caller) try {
    const LocalFrame frame(mJava);
    Arguments arguments{mJava};
    for (const Argument& argument : call.arguments) std::visit(arguments, argument);
    const jclass type = ClassNamed(call.className);
    const std::string signature = fmt::format("({}){}", arguments.types, resultType);
    // The lookup matches the signature exactly, result included, as in "(I)Z". A mismatch leaves a
    // Java exception, which the next line throws before the null method can be used.
    const jmethodID method = mJava.GetStaticMethodID(type, call.method.c_str(), signature.c_str());
    ThrowPending(mJava);
    const Result result = caller(type, method, arguments.values.data());
    // After an exception the returned value means nothing, so it is checked before the result is
    // passed on.
    ThrowPending(mJava);
    return result;
} catch (const Error& failure) {
    Log::Error("{}.{}: {}", call.className, call.method, failure.what());
    return {};
}

void JniBridge::Invoke(const Call& call) {
    // The empty `monostate` stands in for void, which `Perform` could not store in a variable.
    Perform<std::monostate>(call, "V", [&](auto... target) {
        mJava.CallStaticVoidMethodA(target...);
        return std::monostate();
    });
}

bool JniBridge::InvokeForBool(const Call& call) {
    return Perform<bool>(call, "Z", [&](auto... target) { return mJava.CallStaticBooleanMethodA(target...); });
}

std::string JniBridge::InvokeForText(const Call& call) {
    return Perform<std::string>(call, kTextType, [&](auto... target) {
        const jobject text = mJava.CallStaticObjectMethodA(target...);
        // Checked here as well as in `Perform`, because `FromJava` makes further JNI calls, which
        // a pending exception forbids.
        ThrowPending(mJava);
        return FromJava(mJava, text);
    });
}

}  // namespace rumble
