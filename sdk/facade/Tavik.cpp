#include "sdk/facade/Tavik.h"

#include "sdk/core/Logger.h"

namespace tavik {
namespace {

const ErrorInfo kNotStarted{-1, "sdk not initialized"};

template <class Param>
void FailNow(const Param& p) {
    if (p.fail) p.fail(kNotStarted);
    if (p.complete) p.complete();
}

}  // namespace

void Tavik::GetPersonRankData(const GetPersonRankDataParam& option) {
    Logger::Debug("[Tavik API] GetPersonRankData");
    FailNow(option);
}

void Tavik::SetPersonRankData(const SetPersonRankDataParam&) {
    Logger::Debug("[Tavik API] SetPersonRankData");
}

void Tavik::InnerRequest(const InnerRequestParam& param) {
    // Not started: the request fails before it is queued.
    FailNow(param);
}

void Tavik::GetArchiveData(const GetArchiveDataParam& param) {
    Logger::Debug("[Tavik API] GetArchiveData");
    FailNow(param);
}

void Tavik::SetArchiveData(const engine::Json&) { Logger::Debug("[Tavik API] SetArchiveData"); }

void Tavik::ReportUserInfo(const std::string&, const std::map<std::string, engine::Json>&) {
    Logger::Debug("[Tavik API] ReportUserInfo");
}

}  // namespace tavik
