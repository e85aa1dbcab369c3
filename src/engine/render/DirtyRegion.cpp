#include "engine/render/DirtyRegion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

// 64 bits of hash: two different quads meeting on one key is too unlikely to plan for.
struct Hasher {
    std::uint64_t h = 0x243F'6A88'85A3'08D3;
    void Word(std::uint64_t w) {
        h = (h ^ w) * 0x9E37'79B9'7F4A'7C15;
        h ^= h >> 29;
    }
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, p += 8) {
            std::uint64_t w;
            std::memcpy(&w, p, 8);
            Word(w);
        }
        std::uint64_t tail = 0;
        std::memcpy(&tail, p, size);
        Word(tail ^ (static_cast<std::uint64_t>(size) << 56));
    }
    void Float(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Word(bits);
    }
};

// Which quads of `a` and `b` the longest common subsequence keeps (Myers' O((N+M)D) search); false
// when it takes more than `maxEdits` edits.
bool Match(const std::vector<std::uint64_t>& a, const std::vector<std::uint64_t>& b, int maxEdits,
           std::vector<char>& keptA, std::vector<char>& keptB) {
    const int n = static_cast<int>(a.size()), m = static_cast<int>(b.size());
    keptA.assign(a.size(), 0);
    keptB.assign(b.size(), 0);
    const int limit = std::min(maxEdits, n + m);
    const int offset = limit + 1;
    std::vector<int> v(static_cast<std::size_t>(2 * limit + 3), 0);
    std::vector<std::vector<int>> trace;
    int found = -1;
    for (int d = 0; d <= limit && found < 0; ++d) {
        trace.push_back(v);
        for (int k = -d; k <= d; k += 2) {
            int x = (k == -d || (k != d && v[offset + k - 1] < v[offset + k + 1])) ? v[offset + k + 1]
                                                                                   : v[offset + k - 1] + 1;
            int y = x - k;
            while (x < n && y < m && a[x] == b[y]) ++x, ++y;
            v[offset + k] = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
    }
    if (found < 0) return false;
    int x = n, y = m;
    for (int d = found; d >= 0; --d) {
        const std::vector<int>& before = trace[d];
        const int k = x - y;
        const int previousK =
            (k == -d || (k != d && before[offset + k - 1] < before[offset + k + 1])) ? k + 1 : k - 1;
        const int previousX = before[offset + previousK];
        const int previousY = previousX - previousK;
        while (x > previousX && y > previousY) {
            --x, --y;
            keptA[x] = keptB[y] = 1;
        }
        x = previousX;
        y = previousY;
    }
    return true;
}

}  // namespace

DirtyRegion::Box DirtyRegion::Box::Union(const Box& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return Box{std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

void DirtyRegion::Frame::Clear() {
    keys.clear();
    quads.clear();
    batches.clear();
}

void DirtyRegion::Describe(const QuadBatcher::Recording& recording, const RenderDevice& device,
                           const glm::mat4& projection, const glm::ivec4& viewport, const glm::ivec2& window,
                           float time, Frame& out) {
    out.Clear();
    const glm::vec2 half = glm::vec2(viewport.z, viewport.w) * 0.5f;
    const glm::vec2 origin(viewport.x, viewport.y);
    // A quad drawn inside a mask touches only pixels that a quad opening that mask (its stencil value)
    // drew, so its box shrinks to theirs (liquid is drawn in bands far wider than the bottle). A
    // nested mask opens only inside its parent, and closing one hands its pixels back to the parent,
    // so each value stays within the boxes of the quads that wrote it.
    std::array<Box, 256> written{};
    const Box all{0, 0, window.x, window.y};
    for (const QuadBatcher::Batch& batch : recording) {
        const DrawState& s = batch.state;
        Hasher state;
        state.Word(s.texture);
        state.Word(device.ContentVersion(s.texture));
        state.Word(static_cast<std::uint64_t>(s.shader) | static_cast<std::uint64_t>(s.stencil) << 8 |
                   static_cast<std::uint64_t>(s.stencilRef) << 16 |
                   static_cast<std::uint64_t>(s.colorWrite) << 24 |
                   static_cast<std::uint64_t>(s.stencilParent) << 32);
        state.Float(s.alphaClip);
        state.Bytes(s.params.data(), sizeof s.params);
        // The wave of a liquid surface moves with time alone.
        if (s.shader == ShaderKind::LiquidSurface && s.params[0].x > 0.0f) state.Float(time);
        Box batchBox;
        for (std::size_t q = 0; q + 4 <= batch.vertices.size(); q += 4) {
            Hasher key = state;
            key.Bytes(&batch.vertices[q], 4 * sizeof(QuadVertex));
            out.keys.push_back(key.h);
            glm::vec2 lo(1e30f), hi(-1e30f);
            for (int c = 0; c < 4; ++c) {
                const glm::vec4 clip = projection * glm::vec4(batch.vertices[q + c].position, 0.0f, 1.0f);
                const glm::vec2 p = origin + (glm::vec2(clip) / clip.w + 1.0f) * half;
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
            }
            // A pixel or two beyond the corners covers rounding and filtering at the edges.
            Box box{static_cast<int>(std::max(std::floor(lo.x) - 2.0f, 0.0f)),
                    static_cast<int>(std::max(std::floor(lo.y) - 2.0f, 0.0f)),
                    static_cast<int>(std::min(std::ceil(hi.x) + 2.0f, static_cast<float>(window.x))),
                    static_cast<int>(std::min(std::ceil(hi.y) + 2.0f, static_cast<float>(window.y)))};
            if (!std::isfinite(lo.x) || !std::isfinite(hi.x) || !std::isfinite(lo.y) || !std::isfinite(hi.y))
                box = all;
            if (box.Empty()) box = Box{};

            // Where the stencil test passes at all: within the pixels that got the tested value.
            const int tested = s.stencil == StencilMode::Test || s.stencil == StencilMode::Close
                                   ? s.stencilRef
                               : s.stencil == StencilMode::Open ? s.stencilParent
                                                                : 0;
            if (tested > 0) {
                const Box& m = written[tested];
                box = Box{std::max(box.x0, m.x0), std::max(box.y0, m.y0), std::min(box.x1, m.x1),
                          std::min(box.y1, m.y1)};
                if (box.Empty()) box = Box{};
            }
            if (s.stencil == StencilMode::Open) written[s.stencilRef] = written[s.stencilRef].Union(box);
            out.quads.push_back(box);
            batchBox = batchBox.Union(box);
        }
        out.batches.push_back(batchBox);
    }
}

bool DirtyRegion::Between(const Frame& beforeFrame, const Frame& afterFrame, const glm::ivec2& window,
                          std::vector<Box>& rects) {
    rects.clear();
    std::vector<char> keptBefore, keptAfter;
    if (!Match(beforeFrame.keys, afterFrame.keys, kMaxEdits, keptBefore, keptAfter)) return false;
    std::vector<Box> changed;
    for (std::size_t i = 0; i < keptBefore.size(); ++i)
        if (!keptBefore[i] && !beforeFrame.quads[i].Empty()) changed.push_back(beforeFrame.quads[i]);
    for (std::size_t i = 0; i < keptAfter.size(); ++i)
        if (!keptAfter[i] && !afterFrame.quads[i].Empty()) changed.push_back(afterFrame.quads[i]);
    if (changed.empty()) return true;

    // Boxes that touch become one; then the pair that costs the least extra area merges until few are left.
    constexpr std::size_t kMergeByPairsUpTo = 96;
    if (changed.size() > kMergeByPairsUpTo) {
        Box all;
        for (const Box& b : changed) all = all.Union(b);
        changed.assign(1, all);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < changed.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < changed.size(); ++j) {
                if (!changed[i].Intersects(changed[j])) continue;
                changed[i] = changed[i].Union(changed[j]);
                changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
    while (changed.size() > static_cast<std::size_t>(kMaxRects)) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestCost = -1;
        for (std::size_t i = 0; i < changed.size(); ++i) {
            for (std::size_t j = i + 1; j < changed.size(); ++j) {
                const long long cost =
                    changed[i].Union(changed[j]).Area() - changed[i].Area() - changed[j].Area();
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        changed[bestI] = changed[bestI].Union(changed[bestJ]);
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(bestJ));
    }
    long long area = 0;
    for (const Box& b : changed) area += b.Area();
    if (static_cast<double>(area) > kMaxShare * window.x * window.y) return false;
    rects = std::move(changed);
    return true;
}

}  // namespace Engine
