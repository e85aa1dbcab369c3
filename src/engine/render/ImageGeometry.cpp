#include "engine/render/ImageGeometry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// uv of a local point, by the rectangle's linear map (uv y runs downwards).
glm::vec2 UvAt(const glm::vec2& p, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
               const glm::vec2& uvMax) {
    const glm::vec2 t = (p - min) / glm::max(max - min, glm::vec2(1e-6f));
    return {uvMin.x + (uvMax.x - uvMin.x) * t.x, uvMax.y + (uvMin.y - uvMax.y) * t.y};
}

void Rect(const glm::vec2& a, const glm::vec2& b, const glm::vec2& uvA, const glm::vec2& uvB,
          std::vector<LocalQuad>& out) {
    // a = bottom-left, b = top-right; uvA belongs to a's column and b's row swapped for the flipped v.
    if (b.x - a.x <= 0.0f || b.y - a.y <= 0.0f) return;
    LocalQuad q;
    q.pos[0] = {a.x, b.y};
    q.pos[1] = {b.x, b.y};
    q.pos[2] = {b.x, a.y};
    q.pos[3] = {a.x, a.y};
    q.uv[0] = {uvA.x, uvB.y};
    q.uv[1] = {uvB.x, uvB.y};
    q.uv[2] = {uvB.x, uvA.y};
    q.uv[3] = {uvA.x, uvA.y};
    out.push_back(q);
}

}  // namespace

void ImageGeometry::Simple(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                           const glm::vec2& uvMax, std::vector<LocalQuad>& out) {
    Rect(min, max, {uvMin.x, uvMax.y}, {uvMax.x, uvMin.y}, out);
}

void ImageGeometry::Sliced(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                           const glm::vec2& uvMax, const glm::vec4& border, const glm::vec4& uvBorder,
                           std::vector<LocalQuad>& out) {
    const glm::vec2 size = max - min;
    glm::vec4 b = border;
    // A rectangle smaller than its borders shrinks them in proportion rather than folding over.
    const float sx = b.x + b.z > size.x && b.x + b.z > 0 ? size.x / (b.x + b.z) : 1.0f;
    const float sy = b.y + b.w > size.y && b.y + b.w > 0 ? size.y / (b.y + b.w) : 1.0f;
    b.x *= sx;
    b.z *= sx;
    b.y *= sy;
    b.w *= sy;
    const float xs[4] = {min.x, min.x + b.x, max.x - b.z, max.x};
    const float ys[4] = {min.y, min.y + b.y, max.y - b.w, max.y};
    // uv: u grows with x; v grows downwards, so the bottom row has the largest v.
    const float us[4] = {uvMin.x, uvMin.x + uvBorder.x, uvMax.x - uvBorder.z, uvMax.x};
    const float vs[4] = {uvMax.y, uvMax.y - uvBorder.y, uvMin.y + uvBorder.w, uvMin.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Rect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, out);
}

void ImageGeometry::Filled(const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                           const glm::vec2& uvMax, const Fill& fill, std::vector<LocalQuad>& out) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    if (fill.method != FillMethod::Radial360 || amount >= 1.0f) {
        glm::vec2 a = min, b = max;
        if (fill.method == FillMethod::Horizontal) {
            const float w = (max.x - min.x) * amount;
            if (fill.origin == 1) a.x = max.x - w; else b.x = min.x + w;
        } else if (fill.method == FillMethod::Vertical) {
            const float h = (max.y - min.y) * amount;
            if (fill.origin == 1) a.y = max.y - h; else b.y = min.y + h;
        }
        Rect(a, b, UvAt(a, min, max, uvMin, uvMax), UvAt(b, min, max, uvMin, uvMax), out);
        return;
    }
    // Radial: sweep from the origin's direction by amount x 360 degrees around the centre.
    const glm::vec2 c = (min + max) * 0.5f;
    const glm::vec2 half = (max - min) * 0.5f;
    const float kPi = 3.14159265f;
    const float startAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
    const float start = startAngles[std::clamp(fill.origin, 0, 3)];
    const float sweep = amount * 2.0f * kPi * (fill.clockwise ? -1.0f : 1.0f);
    // Where a ray from the centre leaves the rectangle.
    auto edge = [&](float angle) {
        const glm::vec2 d(std::cos(angle), std::sin(angle));
        const float tx = std::fabs(d.x) > 1e-6f ? half.x / std::fabs(d.x) : 1e9f;
        const float ty = std::fabs(d.y) > 1e-6f ? half.y / std::fabs(d.y) : 1e9f;
        return c + d * std::min(tx, ty);
    };
    std::vector<glm::vec2> rim{edge(start)};
    // Corners passed on the way, in sweep order.
    const float cornerAngle = std::atan2(half.y, half.x);
    const float corners[4] = {cornerAngle, kPi - cornerAngle, kPi + cornerAngle, 2 * kPi - cornerAngle};
    std::vector<float> passed;
    for (int turn = -1; turn <= 2; ++turn)
        for (float k : corners) {
            const float a = k + 2 * kPi * static_cast<float>(turn);
            const float rel = (a - start) / sweep;
            if (rel > 0.0f && rel < 1.0f) passed.push_back(rel);
        }
    std::sort(passed.begin(), passed.end());
    for (float rel : passed) rim.push_back(edge(start + rel * sweep));
    rim.push_back(edge(start + sweep));
    for (size_t i = 0; i + 1 < rim.size(); ++i) {
        LocalQuad q;
        const glm::vec2 p[4] = {c, rim[i], rim[i + 1], rim[i + 1]};
        for (int k = 0; k < 4; ++k) {
            q.pos[k] = p[k];
            q.uv[k] = UvAt(p[k], min, max, uvMin, uvMax);
        }
        out.push_back(q);
    }
}

}  // namespace Engine
