#pragma once
#include <exception>
#include <string>

namespace tavik {

// The SDK's failure value; it can be thrown as well as handed to a fail callback. -1 means a transport,
// argument or not-started failure; server codes pass through unchanged.
class ErrorInfo : public std::exception {
  public:
    ErrorInfo() = default;
    ErrorInfo(int code, std::string msg) : errCode(code), errMsg(std::move(msg)) {}

    int errCode = 0;
    std::string errMsg;

    std::string ToString() const { return "errCode=" + std::to_string(errCode) + ", errMsg=" + errMsg; }
    const char* what() const noexcept override { return errMsg.c_str(); }
};

}  // namespace tavik
