#include "sdk/facade/Tavik.h"

#include "sdk/core/Logger.h"
#include "sdk/manager/SdkManager.h"
#include "sdk/net/KRHttp.h"
#include "sdk/services/SdkServices.h"
#include "sdk/upload/KRTA.h"

namespace tavik {
namespace {

const ErrorInfo kNotStarted{-1, "sdk not initialized"};

bool Started() { return SdkManager::Instance().init(); }

}  // namespace

void Tavik::InitSdk(std::optional<SdkInitParam> param) {
    SdkServices::Install();
    SdkManager::Instance().Init(std::move(param));
    Logger::Debug("[Tavik API] InitSdk");
}

bool Tavik::IsStarted() { return Started(); }

int Tavik::sentCount() { return KRHttp::sentCount(); }

int Tavik::pendingRequests() { return KRHttp::inFlight() + KRTA::uploadsInFlight(); }

void Tavik::BeginExit() {
    if (auto uploader = SdkServices::uploader()) uploader->StopSending();
}

void Tavik::GetPersonRankData(const GetPersonRankDataParam& option) {
    Logger::Debug("[Tavik API] GetPersonRankData");
    if (!Started()) return Fail(option, kNotStarted);
    SdkManager::Instance().GetPersonRankData(option);
}

void Tavik::SetPersonRankData(const SetPersonRankDataParam& option) {
    Logger::Debug("[Tavik API] SetPersonRankData");
    if (Started()) KRHttp::Instance().SetPersonRankData(option);
}

void Tavik::InnerRequest(const InnerRequestParam& param) {
    if (!Started()) return Fail(param, kNotStarted);  // fails before it is queued
    SdkManager::Instance().InnerRequest(param);
}

void Tavik::GetArchiveData(const GetArchiveDataParam& param) {
    Logger::Debug("[Tavik API] GetArchiveData");
    if (!Started()) return Fail(param, kNotStarted);
    SdkManager::Instance().GetArchiveData(param);
}

void Tavik::SetArchiveData(const engine::Json& data) {
    Logger::Debug("[Tavik API] SetArchiveData");
    if (Started()) SdkManager::Instance().SetGameData(data);
}

void Tavik::GetLoginData(const GetLoginDataParam& param) {
    if (!Started()) return Fail(param, kNotStarted);
    SdkManager::Instance().GetLoginData(param);
}

}  // namespace tavik
