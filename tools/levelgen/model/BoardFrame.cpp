/*
 * Works out the ground geometry around a board: the track edges and the mapping from board to
 * world coordinates. Make takes the shipped edges, read once and shared, and has FitTrack scale a
 * copy for the board. DirToWorld holds the turn and scale that ToWorld and InsidePlayCircle build
 * on.
 */
#include "tools/levelgen/model/BoardFrame.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/core/Json.h"
#include "game/level/race/TrackFit.h"

namespace levelgen {

namespace {

// The edges of the shipped track: colliders 1 deep and 22 long, their inner faces 10 from the centre.
std::vector<Box2> DefaultTrack() {
    return {Box2{{-11.f, 10.f}, {11.f, 11.f}}, Box2{{10.f, -11.f}, {11.f, 11.f}},
            Box2{{-11.f, -11.f}, {11.f, -10.f}}, Box2{{-11.f, -11.f}, {-10.f, 11.f}}};
}

}  // namespace

std::vector<Box2> BoardFrame::ReadTrack(const std::string& path, std::string* error) {
    std::vector<Box2> edges;
    std::ifstream in(path);
    const engine::Json root = in ? engine::Json::parse(in, nullptr, false) : engine::Json();
    if (!root.is_object() || !root.contains("children")) {
        if (error) *error = "no race-track template at " + path;
        return edges;
    }
    for (const auto& child : root["children"]) {
        const std::string name = child.value("name", "");
        // A result of 0 means the name starts with the prefix; other children are skipped.
        if (name.rfind("EdgeObj", 0) != 0) continue;
        const auto pos = child.value("position", engine::Json::array({0, 0, 0}));
        for (const auto& c : child.value("components", engine::Json::array())) {
            if (c.value("type", "") != "BoxCollider") continue;
            const auto center = c.value("center", engine::Json::array({0, 0, 0}));
            const auto size = c.value("size", engine::Json::array({1, 1, 1}));
            // Indices 0 and 2 are x and z; the height is dropped because boxes lie on the ground
            // plane.
            const glm::vec2 mid{pos[0].get<float>() + center[0].get<float>(),
                                pos[2].get<float>() + center[2].get<float>()};
            edges.push_back(
                Box2::FromCenter(mid, {size[0].get<float>() * 0.5f, size[2].get<float>() * 0.5f}));
        }
    }
    if (edges.empty() && error) *error = "no edge colliders in " + path;
    return edges;
}

std::vector<Box2> BoardFrame::FitTrack(std::vector<Box2> edges, bool rotated) {
    float farthest = 0.f;
    for (const Box2& e : edges) {
        // Taking the larger absolute value per axis gives the box corner farthest from the origin.
        // The default edges reach (11, 11), a distance of about 15.56.
        const glm::vec2 corner = glm::max(glm::abs(e.min), glm::abs(e.max));
        farthest = std::max(farthest, glm::length(corner));
    }
    const float fit = game::TrackFit::GroundScale(farthest, rotated);
    // Scaling both corners moves the edges in or out and changes their thickness by the same
    // factor.
    for (Box2& e : edges) e = {e.min * fit, e.max * fit};
    return edges;
}

const std::vector<Box2>& BoardFrame::ShippedTrack() {
    // The template is read on the first call only, and later calls return the same list.
    static const std::vector<Box2> edges = [] {
        auto read = ReadTrack(std::string(VANDRA_CONTENT_DIR) + "/Assets/3dScene/RaceTrack.json");
        return read.empty() ? DefaultTrack() : read;
    }();
    return edges;
}

BoardFrame BoardFrame::Make(float scale, bool rotated) {
    BoardFrame frame;
    frame.scale = scale;
    frame.yaw = rotated ? 45.f : 0.f;
    frame.trackEdges = FitTrack(ShippedTrack(), rotated);
    return frame;
}

glm::vec2 BoardFrame::DirToWorld(const glm::vec2& d) const {
    // A turn about +y by the yaw, as the engine turns a node: yaw 90 takes +z to +x.
    const float a = glm::radians(yaw);
    const float c = std::cos(a), s = std::sin(a);
    return glm::vec2(d.x * c + d.y * s, -d.x * s + d.y * c) * scale;
}

// Board and world share their origin, so a position needs no offset and maps like a direction.
glm::vec2 BoardFrame::ToWorld(const glm::vec2& board) const { return DirToWorld(board); }

bool BoardFrame::InsidePlayCircle(const glm::vec2& board) const {
    // The comparison is strict: a point exactly on the circle counts as outside.
    return glm::length(ToWorld(board)) < playCircle;
}

}  // namespace levelgen
