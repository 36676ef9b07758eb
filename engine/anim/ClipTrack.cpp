/*
 * Reads clip tracks from JSON and samples their curves. ClipTrack::Read fills up to three curves
 * and refuses keys that are out of time order, because Sample relies on that order for its early
 * exits, its hint and its binary search.
 */
#include "engine/anim/ClipTrack.h"

#include <algorithm>

namespace engine {

Vec3 ClipCurve::Sample(float t, bool stepped) const {
    // Without a hint from the caller the search starts at the first key pair.
    size_t hint = 0;
    return Sample(t, stepped, hint);
}

Vec3 ClipCurve::Sample(float t, bool stepped, size_t& hint) const {
    if (keys.empty()) return Vec3{0.f};
    if (!(t > keys.front().time)) return keys.front().value;  // a time that is not a number too
    if (t >= keys.back().time) return keys.back().value;
    // The pair (a, b) with a.time <= t < b.time: the hint's pair, the one after it, or a search.
    auto holds = [&](size_t i) { return i + 1 < keys.size() && keys[i].time <= t && t < keys[i + 1].time; };
    if (!holds(hint)) {
        if (holds(hint + 1)) {
            ++hint;
        } else {
            const auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                               [](float time, const Key& k) { return time < k.time; });
            // The times outside the keys have returned above, so the first key later than t is
            // neither the first key nor the end, and both a and b exist. For equal times the last
            // one wins: keys at 0, 1, 1, 2 with t = 1 give the pair (2, 3).
            hint = static_cast<size_t>(next - keys.begin()) - 1;
        }
    }
    const Key& a = keys[hint];
    const Key& b = keys[hint + 1];
    const float span = b.time - a.time;
    if (stepped || span <= 0.f) return a.value;
    // Keys at 0 and 0.25 with t = 0.1 give u = 0.4, so a value going from 0 to 0.3 is 0.12 here.
    const float u = (t - a.time) / span;
    return a.value + (b.value - a.value) * u;
}

namespace {

bool ReadCurve(const Json& json, const char* channel, ClipCurve& out, std::string& error) {
    // A missing channel is no error: its curve stays empty and leaves that part of the child
    // alone.
    if (!json.contains(channel)) return true;
    const Json& keys = json.at(channel);
    if (!keys.is_array()) {
        error = std::string("\"") + channel + "\" is not a list of keys";
        return false;
    }
    for (const Json& k : keys) {
        if (!k.is_array() || k.size() != 4 ||
            !std::all_of(k.begin(), k.end(), [](const Json& n) { return n.is_number(); })) {
            error = std::string("a key of \"") + channel + "\" is not [time, x, y, z]";
            return false;
        }
        ClipCurve::Key key{k[0].get<float>(), Vec3{k[1].get<float>(), k[2].get<float>(), k[3].get<float>()}};
        // Equal times pass, which allows a jump in value at one instant.
        if (!out.keys.empty() && key.time < out.keys.back().time) {
            error = std::string("the keys of \"") + channel + "\" are not in time order";
            return false;
        }
        out.keys.push_back(key);
    }
    return true;
}

}  // namespace

bool ClipTrack::Read(const Json& json, ClipTrack& out, std::string& error) {
    if (!json.is_object()) {
        error = "a track is not an object";
        return false;
    }
    // Cleared first, so nothing of an earlier track remains. Keys read before a bad one do stay in
    // it, so the caller must drop the track on false, as ReadTracks does.
    out = ClipTrack{};
    if (json.contains("path") && json["path"].is_string()) out.path = json["path"].get<std::string>();
    if (json.contains("interpolation") && json["interpolation"].is_string())
        out.stepped = json["interpolation"].get<std::string>() == "Step";
    return ReadCurve(json, "position", out.position, error) &&
           ReadCurve(json, "rotation", out.rotation, error) && ReadCurve(json, "scale", out.scale, error);
}

float ClipTrack::lastKeyTime() const {
    float last = 0.f;
    for (const ClipCurve* c : {&position, &rotation, &scale})
        if (!c->empty()) last = std::max(last, c->keys.back().time);
    return last;
}

}  // namespace engine
