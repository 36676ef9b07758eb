/*
 * Turns a scene dump into geese and a camera, then works out where and in which order to tap them.
 * From fills the board once, and the other methods only read it. FreeOrder picks the leaving order
 * on the ground plane, ToScreen projects points to pixels, and WinningTaps joins the two into an
 * input script.
 */
#include "DumpedBoard.h"

#include <algorithm>
#include <cmath>

namespace e2e {
namespace {

using Vec = std::array<double, 3>;

constexpr double kDegToRad = M_PI / 180.0;

Vec Read(const Json& j) { return {j.at(0).get<double>(), j.at(1).get<double>(), j.at(2).get<double>()}; }
double Dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Euler degrees applied z, then x, then y, as the engine's transforms do.
Vec Rotate(const Vec& euler, Vec v) {
    const double x = euler[0] * kDegToRad, y = euler[1] * kDegToRad, z = euler[2] * kDegToRad;
    v = {std::cos(z) * v[0] - std::sin(z) * v[1], std::sin(z) * v[0] + std::cos(z) * v[1], v[2]};
    v = {v[0], std::cos(x) * v[1] - std::sin(x) * v[2], std::sin(x) * v[1] + std::cos(x) * v[2]};
    // Turning (0, 0, 1) by a yaw of 90 gives (1, 0, 0), which agrees with the sine and cosine
    // facing used in FreeOrder.
    v = {std::cos(y) * v[0] + std::sin(y) * v[2], v[1], -std::sin(y) * v[0] + std::cos(y) * v[2]};
    return v;
}

}  // namespace

DumpedBoard DumpedBoard::From(const Json& scene, const Json& ui) {
    DumpedBoard b;
    if (ui.contains("screen")) {
        b.width_ = ui["screen"].value("width", 750.0);
        b.height_ = ui["screen"].value("height", 1334.0);
    }
    std::string boardPath, goosePath;
    for (const auto& o : scene.value("objects", Json::array())) {
        // The dump lists a goose's parts right after it (all geese of a kind share one path).
        const std::string path = o.value("path", "");
        // The added slash keeps a sibling whose name merely begins like the goose's from counting
        // as its part. It also lets a second goose with the same path start its own entry.
        const bool part = !b.geese_.empty() && !goosePath.empty() && path.rfind(goosePath + "/", 0) == 0;
        for (const auto& c : o.value("components", Json::array())) {
            if (part && c.value("type", "") == "Shape")
                b.geese_.back().outline = std::max(
                    b.geese_.back().outline, c.value("fields", Json::object()).value("outlineWidth", 0.0));
            const std::string type = c.value("type", "");
            if (type == "Camera" && o.value("tag", "") == "MainCamera" && c.value("enabled", false)) {
                const Vec euler = Read(o["eulerAngles"]);
                b.camPos_ = Read(o["position"]);
                // The rotated unit axes form the camera's own frame, so ToScreen needs just dot
                // products.
                b.right_ = Rotate(euler, {1, 0, 0});
                b.up_ = Rotate(euler, {0, 1, 0});
                b.forward_ = Rotate(euler, {0, 0, 1});
                const Json fields = c.value("fields", Json::object());
                b.tanHalfFov_ = std::tan(fields.value("fieldOfView", 60.0) * kDegToRad / 2);
                b.hasCamera_ = true;
            }
            if (type.rfind("Movable", 0) == 0) {
                Goose g;
                g.kind = type;
                const Json fields = c.value("fields", Json::object());
                g.index = fields.value("index", "");
                g.moving = fields.value("isMoving", false);
                g.position = Read(o["position"]);
                g.yaw = o["eulerAngles"].at(1).get<double>();
                boardPath = path.substr(0, path.rfind('/'));
                goosePath = path;
                b.geese_.push_back(g);
            }
        }
    }
    // A second pass is needed because the geese's parent is known only after they are read, when
    // its own entry may have gone by. Without a match the cell stays 1.
    for (const auto& o : scene.value("objects", Json::array()))
        if (!boardPath.empty() && o.value("path", "") == boardPath && o.contains("localScale"))
            b.cell_ = o["localScale"].at(0).get<double>();
    return b;
}

std::optional<std::array<double, 2>> DumpedBoard::ToScreen(const Vec& world) const {
    if (!hasCamera_) return std::nullopt;
    const Vec d{world[0] - camPos_[0], world[1] - camPos_[1], world[2] - camPos_[2]};
    const double depth = Dot(d, forward_);
    // Rejects points at or behind the camera and keeps the division below away from zero.
    if (depth <= 1e-6) return std::nullopt;
    const double half = depth * tanHalfFov_;  // half the view's height at that depth
    // Both axes are scaled by the height, so pixels stay square. On a 750 by 1334 screen with half
    // = 5, a point 1 right and 1 up lands at (508.4, 533.6).
    return std::array<double, 2>{width_ / 2 + Dot(d, right_) / half * height_ / 2,
                                 height_ / 2 - Dot(d, up_) / half * height_ / 2};
}

std::optional<DumpedBoard::ScreenCell> DumpedBoard::CellOnScreen(const Vec& world) const {
    const auto centre = ToScreen(world);
    const auto edge = ToScreen({world[0] + cell_, world[1], world[2]});
    if (!centre || !edge) return std::nullopt;
    return ScreenCell{*centre, std::hypot((*edge)[0] - (*centre)[0], (*edge)[1] - (*centre)[1]) / 2};
}

// Takes the first goose with a clear lane, removes it and scans again. Removing a goose can only
// clear lanes, so an early choice never needs undoing. An empty board gives an empty order, not
// none.
std::optional<std::vector<DumpedBoard::Goose>> DumpedBoard::FreeOrder() const {
    std::vector<Goose> left = geese_, order;
    while (!left.empty()) {
        bool found = false;
        for (size_t i = 0; i < left.size() && !found; ++i) {
            const Goose& g = left[i];
            const double fx = std::sin(g.yaw * kDegToRad), fz = std::cos(g.yaw * kDegToRad);
            bool blocked = false;
            for (size_t j = 0; j < left.size() && !blocked; ++j) {
                if (j == i) continue;
                const double dx = left[j].position[0] - g.position[0],
                             dz = left[j].position[2] - g.position[2];
                // Facing +x with a cell of 1, a goose at dx 2, dz 0.3 has ahead 2 and aside 0.3,
                // so it blocks; at dz 0.6 it would not.
                const double ahead = dx * fx + dz * fz, aside = std::abs(dx * fz - dz * fx);
                // Anything whose centre lies in the goose's lane ahead stops it.
                blocked = ahead > 0.1 * cell_ && aside < 0.5 * cell_;
            }
            if (blocked) continue;
            // Copied before the erase, because g refers into `left` and the erase shifts its
            // elements.
            order.push_back(g);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            found = true;
        }
        // Happens when the remaining geese block one another, such as two face to face.
        if (!found) return std::nullopt;
    }
    return order;
}

std::optional<Json> DumpedBoard::WinningTaps(double start, double gap) const {
    auto order = FreeOrder();
    if (!order || order->empty()) return std::nullopt;
    Json script = Json::array();
    double t = start;
    for (const Goose& g : *order) {
        auto at = ToScreen(g.position);
        // One goose that cannot be projected cancels the whole script, since later geese may need
        // it gone.
        if (!at) return std::nullopt;
        script.push_back(GameRun::Tap(t, (*at)[0], (*at)[1]));
        t += gap;
    }
    return script;
}

}  // namespace e2e
