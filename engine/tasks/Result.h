#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine {

// The error of failed async work: `co_return Failure{"why"};` from a Task coroutine, or
// TaskSource::Fail("why").
struct Failure {
    std::string error;
};

// The outcome of async work: a value, or the error text of a failure. What `co_await task` gives.
//   auto r = co_await LoadSomething();
//   if (!r) { Log::Error(r.error()); co_return; }
//   use(*r);
template <class T>
class Result {
  public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.error)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }
    // The value; only valid when ok().
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const T& operator*() const { return *value_; }
    T& operator*() { return *value_; }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    // The error text; empty when ok().
    const std::string& error() const { return error_; }

  private:
    std::optional<T> value_;
    std::string error_;
};

template <>
class Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.error)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = true;
    std::string error_;
};

}  // namespace engine
