#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

// Compact JSON text as the local files keep it: texts escaped only where JSON needs it (quotes,
// backslashes, control characters) and raw UTF-8 otherwise; reals in their shortest form that reads back
// to the same value, a whole real written with ".0" so it stays a real.
class JsonText {
public:
    // How reals are written. Float32: a real that is exactly a float32 (a float widened to double) is
    // written as that float's shortest text, so 0.1f gives "0.1"; any other real as a double. Double: every
    // real as the shortest text of the double.
    enum class Reals { Float32, Double };

    // Appends the compact text of a value. False (and the reason) for text that is not UTF-8, a real that
    // is not finite, or binary data; `out` is then left as it was.
    static bool Write(const Json& value, std::string& out, Reals reals = Reals::Float32,
                      std::string* error = nullptr);
    // The compact text, or nullopt (and the reason) when Write would fail.
    static std::optional<std::string> ToText(const Json& value, Reals reals = Reals::Float32,
                                             std::string* error = nullptr);
    // A quoted JSON string; false for text that is not UTF-8.
    static bool WriteString(std::string_view text, std::string& out, std::string* error = nullptr);

    // "60.0", "0.1", "-2.5", "1e+20"; the caller checks finiteness (see IsFinite).
    static std::string FloatText(float v);
    static std::string DoubleText(double v);

    static bool IsValidUtf8(std::string_view text);
    // Parses without throwing; nullopt (and the reason) for anything that is not one complete JSON value.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
};

}  // namespace engine
