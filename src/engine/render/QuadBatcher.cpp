/*
 * Gathers quads under one current state and passes them on when the state changes or Flush is
 * called. Flush is the single exit for queued quads: into the recording if one is open, otherwise
 * to the device. Replay later draws a recording batch by batch.
 */
#include "engine/render/QuadBatcher.h"

#include <cstring>

namespace Engine {

void QuadBatcher::Add(const DrawState& state, const QuadVertex* corners) {
    // Must come before state_ is replaced, since Flush sends the queued quads with state_.
    if (!vertices_.empty() && !(state == state_)) Flush();
    state_ = state;
    vertices_.insert(vertices_.end(), corners, corners + 4);
}

void QuadBatcher::AddRect(const DrawState& state, const glm::vec2& min, const glm::vec2& max,
                          const glm::vec2& uvMin, const glm::vec2& uvMax, std::uint32_t color) {
    QuadVertex q[4];
    q[0].position = {min.x, max.y};
    q[0].uv = {uvMin.x, uvMin.y};
    // uv1 runs 0..1 across the rectangle with y upwards, so the top corners have y = 1 although uv
    // has its minimum there.
    q[0].uv1 = {0, 1, 0, 0};
    q[1].position = {max.x, max.y};
    q[1].uv = {uvMax.x, uvMin.y};
    q[1].uv1 = {1, 1, 0, 0};
    q[2].position = {max.x, min.y};
    q[2].uv = {uvMax.x, uvMax.y};
    q[2].uv1 = {1, 0, 0, 0};
    q[3].position = {min.x, min.y};
    q[3].uv = {uvMin.x, uvMax.y};
    q[3].uv1 = {0, 0, 0, 0};
    for (auto& v : q) v.color = color;
    Add(state, q);
}

void QuadBatcher::Flush() {
    if (vertices_.empty()) return;
    if (recording_) {
        // Reuse the recording's buffers from frame to frame, so recording allocates nothing.
        if (recorded_ == recording_->size()) recording_->emplace_back();
        Batch& b = (*recording_)[recorded_++];
        b.state = state_;
        b.vertices.assign(vertices_.begin(), vertices_.end());
    } else {
        device_.DrawQuads(state_, vertices_.data(), static_cast<int>(vertices_.size() / 4));
    }
    vertices_.clear();
}

bool QuadBatcher::Batch::operator==(const Batch& other) const {
    // Comparing sizes first keeps memcmp inside both buffers.
    return state == other.state && vertices.size() == other.vertices.size() &&
           std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(QuadVertex)) == 0;
}

void QuadBatcher::BeginRecording(Recording& out) {
    // Quads queued earlier must not slip into the new recording. out is kept by pointer and has to
    // outlive EndRecording.
    Flush();
    recording_ = &out;
    recorded_ = 0;
}

void QuadBatcher::EndRecording() {
    Flush();
    // Drops batches left from a longer earlier frame: with 5 stored and 3 recorded now, the last 2
    // go.
    if (recording_) recording_->resize(recorded_);
    recording_ = nullptr;
}

void QuadBatcher::Replay(const Recording& recording) {
    // Quads already queued go out first, which keeps them beneath the replayed ones.
    Flush();
    for (const Batch& b : recording)
        device_.DrawQuads(b.state, b.vertices.data(), static_cast<int>(b.vertices.size() / 4));
}

}  // namespace Engine
