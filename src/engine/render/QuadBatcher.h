#pragma once
// QuadBatcher: collects quads in draw order and hands them to the device in as few draw calls as the
// order allows: consecutive quads with the same DrawState (texture, shader, parameters, stencil) share
// one call. Sorting is the caller's job; the batcher never reorders, so layering stays exact.
#include <vector>

#include "engine/render/RenderDevice.h"

namespace Engine {

class QuadBatcher {
  public:
    // One draw call's worth: a state and its quads' corners.
    struct Batch {
        DrawState state;
        std::vector<QuadVertex> vertices;
        bool operator==(const Batch& other) const;
    };
    using Recording = std::vector<Batch>;

    explicit QuadBatcher(RenderDevice& device) : device_(device) { vertices_.reserve(4096); }

    // Queue one quad (four corners: top-left, top-right, bottom-right, bottom-left).
    void Add(const DrawState& state, const QuadVertex* corners);
    // An axis-aligned picture: world rectangle, uv rectangle (uv min at the top-left corner).
    void AddRect(const DrawState& state, const glm::vec2& min, const glm::vec2& max, const glm::vec2& uvMin,
                 const glm::vec2& uvMax, std::uint32_t color);
    // Send what is queued.
    void Flush();
    RenderDevice& Device() { return device_; }

    // While recording, flushed batches are kept in out (cleared first) instead of drawn, so a frame
    // can be compared with the previous one before anything reaches the device.
    void BeginRecording(Recording& out);
    void EndRecording();
    // Draw a recording.
    void Replay(const Recording& recording);

  private:
    Recording* recording_ = nullptr;
    size_t recorded_ = 0;
    RenderDevice& device_;
    DrawState state_{};
    std::vector<QuadVertex> vertices_;
};

}  // namespace Engine
