// The facade's purchase operations.
#include "sdk/core/Logger.h"
#include "sdk/facade/Tavik.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/pay/PayBridge.h"
#include "sdk/pay/PayService.h"

namespace tavik {
namespace {

void Api(const char* name) { Logger::Debug(std::string("[Tavik API] ") + name); }

// Before start-up a request that passed its check fails at once with -1, then completes.
template <class P>
bool NotStarted(const P& p) {
    if (SdkManager::Instance().init()) return false;
    Fail(p, ErrorInfo(-1, "sdk not initialized"));
    return true;
}

}  // namespace

void Tavik::QueryProductDetail(const std::optional<QueryProductDetailParam>& param) {
    Api("QueryProductDetail");
    if (!param || !param->productId || param->productId->empty())
        throw ErrorInfo(-1, "productId参数不能为空");
    if (NotStarted(*param)) return;
    PayBridge::QueryProductDetail(*param);
}

void Tavik::QueryFailOrder(const std::optional<QueryOrderParam>& param) {
    Api("QueryFailOrder");
    if (!param) throw ErrorInfo(-1, "参数为空");
    if (NotStarted(*param)) return;
    PayBridge::QueryFailOrder(*param);
}

void Tavik::Pay(const std::optional<PayParam>& param) {
    Api("Pay");
    if (!param || !param->productId) throw ErrorInfo(-1, "productId参数不能为空");
    if (NotStarted(*param)) return;
    PayService::Pay(*param);
}

void Tavik::ConsumeOrder(const std::optional<ConsumeParam>& param) {
    Api("ConsumeOrder");
    if (!param || (!param->orderData && !param->orderId && !param->token))
        throw ErrorInfo(-1, "参数校验失败");
    if (NotStarted(*param)) return;
    PayService::ConsumeOrder(*param);
}

void Tavik::RestoreOrder(const std::optional<QueryOrderParam>& param) {
    Api("RestoreOrder");
    if (param && NotStarted(*param)) return;
    PayBridge::RestoreOrder(param);
}

}  // namespace tavik
