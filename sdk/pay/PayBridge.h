#pragma once
#include <optional>

#include "sdk/pay/PayRecords.h"

namespace tavik {

// The purchase calls into the maker's Android SDK. Answers come through the listener proxies on the main
// thread; a Java failure while a request is built or sent throws, after its Java handle is released.
class PayBridge {
  public:
    static void QueryProductDetail(const QueryProductDetailParam& param);
    static void QueryFailOrder(const QueryOrderParam& param);
    static void Pay(const PayParam& param);
    static void ConsumeOrder(const ConsumeParam& param);
    // Android has no restore: fails at once.
    static void RestoreOrder(const std::optional<QueryOrderParam>& param);
};

}  // namespace tavik
