/*
 * Calls a method of the Java ad, converting JSON arguments to Java values and the answer back to
 * JSON.
 */
#include "sdk/ads/JavaAdObject.h"

namespace tavik {

engine::Json JavaAdObject::Call(const std::string& method, const std::vector<engine::Json>& args) {
    engine::JavaArgs jargs;
    for (const auto& a : args) {
        // Integers are tested before numbers in general, which would turn them into doubles. Null,
        // arrays and objects are passed as null.
        if (a.is_boolean())
            jargs.emplace_back(a.get<bool>());
        else if (a.is_number_integer())
            jargs.emplace_back(a.get<int64_t>());
        else if (a.is_number())
            jargs.emplace_back(a.get<double>());
        else if (a.is_string())
            jargs.emplace_back(a.get<std::string>());
        else
            jargs.emplace_back(nullptr);
    }
    engine::JavaValue v = ad_->Call(method, jargs);
    if (v.isBool()) return v.AsBool();
    if (v.isInt()) return v.AsInt();
    if (v.isDouble()) return v.AsDouble();
    if (v.isString()) return v.AsString();
    // Any other answer, such as an object, becomes JSON null.
    return nullptr;
}

}  // namespace tavik
