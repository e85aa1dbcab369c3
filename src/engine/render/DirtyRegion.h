#pragma once
// DirtyRegion: the parts of the window a frame has to redraw. Every recorded quad gets a key (its draw
// state, its corners, the content version of its texture, and the time for a shader that moves with
// time) and a box in window pixels. Matching the last drawn frame's keys with this frame's in order
// (a longest common subsequence) leaves the quads that came, went or changed; a pixel outside all of
// their boxes is covered by the same quads in the same order as before, stencil quads included, so it
// keeps its colour. Their boxes are merged into a few rectangles, and the frame is drawn again only
// inside those.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/QuadBatcher.h"

namespace Engine {

class DirtyRegion {
  public:
    // Window pixels with GL's origin at the bottom left; x1 and y1 are just outside.
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
        bool Intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        Box Union(const Box& o) const;
        bool operator==(const Box&) const = default;
    };

    // What the comparison needs to know of one frame.
    struct Frame {
        std::vector<std::uint64_t> keys;  // one per quad, in draw order
        std::vector<Box> quads;           // one per quad
        std::vector<Box> batches;         // one per batch: the union of its quads
        void Clear();
    };

    // More rectangles than this are merged; past this many changed quads, or past this share of the
    // window, all of it is drawn again.
    static constexpr int kMaxRects = 4;
    static constexpr int kMaxEdits = 512;
    static constexpr double kMaxShare = 0.6;

    // Keys and boxes of a recording drawn with `projection` into `viewport` of a `window`-sized target.
    static void Describe(const QuadBatcher::Recording& recording, const RenderDevice& device,
                         const glm::mat4& projection, const glm::ivec4& viewport, const glm::ivec2& window,
                         float time, Frame& out);

    // The rectangles that differ between two described recordings (empty when none does). False when
    // the whole window had better be drawn again.
    static bool Between(const Frame& before, const Frame& after, const glm::ivec2& window,
                        std::vector<Box>& rects);
};

}  // namespace Engine
