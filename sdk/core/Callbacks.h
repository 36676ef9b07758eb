#pragma once
#include <functional>

#include "sdk/core/ErrorInfo.h"

namespace tavik {

template <class T>
using OnSuccess = std::function<void(const T&)>;
using OnFail = std::function<void(const ErrorInfo&)>;
using OnComplete = std::function<void()>;
using Action = std::function<void()>;

// The callback triple of a request with a result: exactly one of success or fail, then complete; each
// only when set.
template <class T>
struct BaseAsyncParam {
    OnSuccess<T> success;
    OnFail fail;
    OnComplete complete;
};

struct BaseAsyncNoneParam {
    Action success;
    OnFail fail;
    OnComplete complete;
};

template <class P, class V>
void Succeed(const P& p, const V& value) {
    if (p.success) p.success(value);
    if (p.complete) p.complete();
}

template <class P>
void SucceedNone(const P& p) {
    if (p.success) p.success();
    if (p.complete) p.complete();
}

template <class P>
void Fail(const P& p, const ErrorInfo& error) {
    if (p.fail) p.fail(error);
    if (p.complete) p.complete();
}

}  // namespace tavik
