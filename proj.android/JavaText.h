// Converts between the game's UTF-8 and Java's strings. JNI's own "UTF" is a different encoding, and a checking virtual
// machine aborts on text that is not valid in it.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace slots {

/// A null string reads as the empty text. Both directions put U+FFFD for what is malformed.
[[nodiscard]] std::string fromJava(JNIEnv* env, jstring text);
/// A new local reference; null, with an exception pending, when memory has run out.
[[nodiscard]] jstring toJava(JNIEnv* env, std::string_view text);

} // namespace slots
