/*
 * Plain records for the purchase calls: a param struct joins the request fields with its three
 * callbacks, and a data struct carries what the success callback receives.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/core/Callbacks.h"

namespace tavik {

// A text that may never have been set; an absent text differs from an empty one.
using OptText = std::optional<std::string>;

struct QueryProductDetailData {
    OptText productId;
    double price = 0;
    OptText currency;
};

struct OrderData {
    OptText orderId;
    OptText token;
    OptText productId;
    OptText currency;
    double price = 0;
};
// Adds no members, so it can be passed wherever an OrderData reference is expected.
struct TavikOrderData : OrderData {};

struct QueryProductDetailParam {
    OptText userId;
    OptText productId;
    // Starts as a set text, while userId and productId start absent.
    OptText channel = std::string();
    OnSuccess<QueryProductDetailData> success;
    OnComplete complete;
    OnFail fail;
};

struct QueryOrderParam {
    OptText channel = std::string();
    OnSuccess<std::vector<OrderData>> success;
    OnComplete complete;
    OnFail fail;
};
struct TavikQueryOrderParam : QueryOrderParam {};

struct PayParam {
    OptText channel = std::string();
    OptText productId = std::string();
    OptText userId = std::string();
    OnComplete complete;
    OnFail fail;
    OnSuccess<OrderData> success;
};
struct TavikPayParam : PayParam {};

struct ConsumeParam {
    OptText channel = std::string();
    OptText orderId;
    OptText token;
    OptText productId;
    OptText currency;
    double price = 0;
    // Source for fields the caller left out: PayService::ConsumeOrder takes a text from here when
    // the param's own is absent, and the price when the param's is 0.
    std::optional<OrderData> orderData;
    OnComplete complete;
    OnFail fail;
    OnSuccess<OrderData> success;
};
struct TavikConsumeParam : ConsumeParam {};

}  // namespace tavik
