#pragma once
#include <functional>

namespace pictures {

// A filled outline as a signed distance in pixels: negative inside, positive outside. Edges are drawn
// with the coverage of the half pixel around zero, which keeps them smooth without supersampling.
struct Shape {
    std::function<float(float x, float y)> distance;

    static Shape Circle(float cx, float cy, float r);
    // Close to a true distance near the edge, which is all the coverage needs.
    static Shape Ellipse(float cx, float cy, float rx, float ry);
    // A stroke of radius r along the segment (x0, y0) - (x1, y1).
    static Shape Capsule(float x0, float y0, float x1, float y1, float r);
    static Shape RoundRect(float x, float y, float w, float h, float radius);

    Shape Grown(float by) const;
    Shape Within(const Shape& clip) const;
};

}  // namespace pictures
