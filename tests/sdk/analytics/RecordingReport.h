/*
 * Turns each analytics callback it overrides into a line of text in a vector owned by the caller,
 * so several recorders can share one transcript and a test can check the order between them. The
 * overrides cut an event down to the fields worth comparing and hand them to one private method,
 * which either throws on request or appends the line.
 */
#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsBridge.h"

// A sink (or bridge) that writes one line per event into a shared transcript: "<who> <op> <detail>".
class RecordingReport : public tavik::AnalyticsBridge {
  public:
    // The vector is held by reference and must outlive the recorder.
    RecordingReport(std::string who, std::vector<std::string>& out) : who_(std::move(who)), out_(out) {}
    // Compared with the whole operation name, so "ReportEvent" makes that one operation throw and
    // leaves the others working.
    std::string failOn;  // an operation that throws

    void TrackLevelStart(const tavik::LevelStartEventParam& p) override {
        Add("TrackLevelStart", std::to_string(p.level) + " " + p.mode.value_or("-"));
    }
    void TrackLevelLose(const tavik::LevelLoseEventParam& p) override { Add("TrackLevelLose", Level(p)); }
    void TrackLevelPass(const tavik::LevelPassEventParam& p) override { Add("TrackLevelPass", Level(p)); }
    void TrackLevelRevive(const tavik::LevelReviveEventParam& p) override {
        Add("TrackLevelRevive", Level(p));
    }
    void TrackLevelProgress(const tavik::LevelProgressEventParam& p) override {
        Add("TrackLevelProgress", std::to_string(p.progress));
    }
    void SetSuperProperties(const tavik::PropertyMap& m) override { Add("SetSuperProperties", m.dump()); }
    void ReportEvent(const std::string& n, const tavik::PropertyMap& m) override {
        Add("ReportEvent", n + " " + m.dump());
    }
    void ReportUserInfo(const std::string& t, const tavik::PropertyMap& m) override {
        Add("ReportUserInfo", t + " " + m.dump());
    }
    void TrackSdkInit(const tavik::SdkInitEventParam& p) override {
        Add("TrackSdkInit", std::string(p.first ? "first " : "again ") + p.scene);
    }
    // The pointer may be null and is not read.
    void TrackOnline(const tavik::TimeEventParam*) override { Add("TrackOnline", ""); }
    void TrackLoadStart() override { Add("TrackLoadStart", ""); }
    void TrackExitGame(const tavik::PropertyMap& m) override { Add("TrackExitGame", m.dump()); }
    void TrackRegister(const tavik::InnerRegisterEventParam& p) override { Add("TrackRegister", p.uuid); }
    void TrackLogin(const tavik::InnerLoginEventParam& p) override { Add("TrackLogin", p.uuid); }
    void TrackAdEnd(const tavik::AdEventParam& p) override { Add("TrackAdEnd", p.placement); }
    // Only the name is recorded; a test cannot see the properties through this line.
    void TrackEvent(const std::string& n, const tavik::PropertyMap&) override { Add("TrackEvent", n); }

    // Writes "-" for a field that is not set, which keeps unset apart from 0: level 9, mode hard,
    // no progress, 2 revives and 75 of use time give "9 hard p- r2 t75".
    static std::string Level(const tavik::LevelEndEventParam& p) {
        auto o = [](const std::optional<int32_t>& v) { return v ? std::to_string(*v) : std::string("-"); };
        return o(p.level) + " " + p.mode.value_or("-") + " p" + o(p.progress) + " r" + o(p.reviveCount) +
               " t" + o(p.useTime);
    }

  private:
    void Add(const std::string& op, const std::string& detail) {
        // Throws before the append, so a failed operation leaves no line in the transcript.
        if (op == failOn) throw std::runtime_error("no such Java method");
        out_.push_back(who_ + " " + op + (detail.empty() ? "" : " " + detail));
    }
    std::string who_;
    std::vector<std::string>& out_;
};
