#pragma once
#include "sdk/pay/PayRecords.h"

namespace tavik {

// The payment and the delivery as the facade runs them once started: purchase analytics and the base
// counters around the bridge's answer.
class PayService {
  public:
    static void Pay(const PayParam& param);
    static void ConsumeOrder(const ConsumeParam& param);
};

}  // namespace tavik
