/*
 * Sizes and colours one run of liquid and measures the level line along its top. Height follows
 * from the unit count times the board's UnitHeight, set at once or through a tween, while the true
 * colour stays apart from what the picture shows. For the surface, UpdateWaterSurface gathers the
 * bottle's pieces, LevelChord turns them into mask units, FindSurfacePixels scans the mask, and
 * the two end pixels travel back to world space. The scan reads the mask pixels PipeManager
 * shares, so these must belong to the skin on show.
 */
#include "board/liquid/Water.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Tarnwick::GamePlay {

namespace {

float UnitHeight() {
    return Manager::PipeManager::I().UnitHeight;
}

// Truncates v towards zero into out when it lands in (-1, limit + 1); keeps huge or NaN values out.
bool TruncateInto(float v, int limit, int& out) {
    // The test is written as a negated range so that NaN fails it too; casting such a value to int
    // would be undefined. With limit 200, -0.4 becomes 0 and 200.6 becomes 200, so the caller must
    // still check the index.
    if (!(v > -1.0f && v < static_cast<float>(limit) + 1.0f)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

void Water::Awake() {
    if (!imgWater) imgWater = GetComponent<Engine::Image>();
    SetHeight(UnitHeight());
}

void Water::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(imgWater);
}

// During a fade this is the blended colour on screen, not the run's true one.
Engine::Color Water::ImgColor() const {
    return imgWater ? imgWater->GetColor() : color;
}

void Water::SetColor(const Engine::Color& value) {
    color = value;
    if (imgWater) imgWater->SetColor(value);
}

void Water::SetCount(int value) {
    count = value;
    UpdateWaterHeight();
}

void Water::UpdateWaterHeight() {
    SetHeight(UnitHeight() * static_cast<float>(count));
}

float Water::GetHeight() const {
    return Rect().Size().y;
}

void Water::SetHeight(float height) {
    Rect().SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, height);
}

Engine::Tween Water::ChangeHeight(float height, float duration) {
    return Engine::Tweens::Height(Rect(), height, duration);
}

Engine::Tween Water::ChangeCount(int delta, float duration) {
    // The old tween must stop first, or two tweens would write the same height. The count changes
    // before the picture does: with 2 units of 50, adding 1 makes count 3 at once and the height
    // then travels to 150.
    recievingTween.Kill();
    count += delta;
    recievingTween = ChangeHeight(UnitHeight() * static_cast<float>(count), duration);
    return recievingTween;
}

void Water::HideColor(bool animate) {
    ApplyDisplayedColor(darkGray, animate);
}

void Water::ShowColor(bool animate) {
    ApplyDisplayedColor(color, animate);
}

void Water::ApplyDisplayedColor(const Engine::Color& target, bool animate) {
    // A fade still running would overwrite the new colour. The true colour is left alone here,
    // which is how ShowColor can bring it back after HideColor.
    revealColorTween.Kill();
    if (!imgWater) return;
    if (animate)
        revealColorTween = Engine::Tweens::Color(*imgWater, target, RevealTime);
    else
        imgWater->SetColor(target);
}

void Water::UpdateWaterSurface(const Pipe& pipe, glm::vec2& center, float& waterWidth) const {
    const SurfaceFrame frame{pipe.maskImage, pipe.leftBottom ? &pipe.leftBottom->Rect() : nullptr,
                             pipe.containerRect ? &pipe.containerRect->Rect() : nullptr};
    UpdateWaterSurface(frame, center, waterWidth);
}

void Water::UpdateWaterSurface(const SurfaceFrame& frame, glm::vec2& center, float& waterWidth) const {
    const glm::vec3 own = Rect().Position();
    // The fallback answer is written first, so an early return leaves a usable centre and zero
    // width.
    center = {own.x, own.y};
    waterWidth = 0.0f;
    if (!frame.containerRect) return;
    glm::vec3 a, b;
    // The run's pivot is its top edge, so its local y is the surface height above the column's
    // pivot. While a pour squeezes the column to half, a local y of 200 gives 100.
    if (!LevelChord(frame, Rect().LocalPosition().y * frame.containerRect->LocalScale().y, a, b)) return;
    const float width = glm::length(glm::vec2(b.x - a.x, b.y - a.y));
    waterWidth = width < MinSurfaceWidth ? 0.0f : width;
    // The line is level, so the run's own y is used; the chord ends are rounded to pixels and may
    // differ slightly in height.
    center = {(a.x + b.x) * 0.5f, own.y};
}

bool Water::LevelChord(const SurfaceFrame& frame, float c, glm::vec3& a, glm::vec3& b) {
    if (!frame.maskImage || !frame.leftBottom || !frame.containerRect) return false;
    const auto& pixels = Manager::PipeManager::PipePixels;
    const int texWidth = Manager::PipeManager::PipeTexWidth;
    const int texHeight = Manager::PipeManager::PipeTexHeight;
    // A mask change half-way through leaves sizes that do not match the pixels: no surface this frame.
    if (texWidth <= 0 || texHeight <= 0 ||
        pixels.size() < static_cast<std::size_t>(texWidth) * static_cast<std::size_t>(texHeight))
        return false;

    const Engine::RectTransform& maskRect = frame.maskImage->Rect();
    SurfaceScan scan;
    scan.theta = maskRect.EulerAngles().z * 0.017453292f;
    scan.W = frame.maskImage->PreferredWidth();
    scan.H = frame.maskImage->PreferredHeight();
    // The column's pivot is expressed from leftBottom, the same corner that pixel (0, 0) stands
    // for in toWorld.
    const glm::vec3 p = frame.leftBottom->InverseTransformPoint(frame.containerRect->Position());
    scan.e = p.x;
    scan.f = p.y;
    scan.c = c;
    scan.pixels = pixels.data();
    scan.texWidth = texWidth;
    scan.texHeight = texHeight;

    glm::ivec2 first, last;
    if (!FindSurfacePixels(scan, first, last)) return false;

    const glm::vec2 pivot = maskRect.Pivot();
    // A pixel becomes a fraction of the mask size, then is shifted by the pivot: pixel 50 of 100
    // on a mask 200 wide with pivot 0.5 gives 100 - 100 = 0, the middle.
    auto toWorld = [&](glm::ivec2 px) {
        const glm::vec3 local(
            scan.W * static_cast<float>(px.x) / static_cast<float>(texWidth) - scan.W * pivot.x,
            scan.H * static_cast<float>(px.y) / static_cast<float>(texHeight) - scan.H * pivot.y, 0.0f);
        return maskRect.TransformPoint(local);
    };
    a = toWorld(first);
    b = toWorld(last);
    return true;
}

bool Water::FindSurfacePixels(const SurfaceScan& scan, glm::ivec2& first, glm::ivec2& last) {
    // Written as !(W > 0) so that a NaN size is refused as well. On false the outputs may already
    // be partly written, so callers must ignore them.
    if (!scan.pixels || scan.texWidth <= 0 || scan.texHeight <= 0 || !(scan.W > 0.0f) || !(scan.H > 0.0f))
        return false;
    const float cosT = std::cos(scan.theta);
    const float sinT = std::sin(scan.theta);
    const float tanT = std::tan(scan.theta);
    // In the tilted mask's frame the level line is (x - e) * sin + (y - f) * cos = c. The formulas
    // below solve it for y on the side edges and for x on the top and bottom ones.
    const float e = scan.e, f = scan.f, c = scan.c, W = scan.W, H = scan.H;

    // Where the surface line crosses the mask's box; kept only on an edge, the far corner excluded.
    glm::vec2 crossings[4];
    int n = 0;
    // At most four calls are made, one per edge, so the array cannot overflow even when a corner
    // is kept twice.
    auto keep = [&](float x, float y, float along, float length) {
        if (std::isfinite(along) && along >= 0.0f && along < length) crossings[n++] = {x, y};
    };
    if (cosT != 0.0f) {
        const float y0 = f + c / cosT + tanT * e;
        const float yW = f + c / cosT + tanT * (e - W);
        keep(0.0f, y0, y0, H);
        keep(W, yW, yW, H);
    }
    if (sinT != 0.0f && tanT != 0.0f) {
        const float xH = e + c / sinT + (f - H) / tanT;
        const float x0 = e + c / sinT + f / tanT;
        keep(xH, H, xH, W);
        keep(x0, 0.0f, x0, W);
    }
    if (n < 2) return false;
    glm::vec2 lo = crossings[0], hi = crossings[0];
    for (int k = 1; k < n; ++k) {
        if (crossings[k].x < lo.x) lo = crossings[k];
        // Ties go to the later crossing here and to the earlier one above, so two crossings with
        // equal x still give two separate ends.
        if (crossings[k].x >= hi.x) hi = crossings[k];
    }

    const int texW = scan.texWidth, texH = scan.texHeight;
    const float sx = static_cast<float>(texW) / W;
    const float sy = static_cast<float>(texH) / H;
    const int i0 = static_cast<int>(lo.x * sx), j0 = static_cast<int>(lo.y * sy);
    const int i1 = static_cast<int>(hi.x * sx), j1 = static_cast<int>(hi.y * sy);
    const float ex = e * sx, fy = f * sy, cy = c * sy;

    // Step k of the scan (a column of a flat line, a row of a steep one) yields up to three pixels,
    // in order. Only the first and last inside pixel matter, so the scan runs forward to the first
    // and backward to the last, and stops at the outline instead of crossing the whole mask.
    const bool flat = std::abs(j1 - j0) < std::abs(i1 - i0);
    // A flat line starts at its left crossing, a steep one at its lower crossing. At zero tilt
    // both crossings share a row, so the flat form is taken and nothing divides by sinT.
    const int begin = flat ? i0 : std::min(j0, j1);
    const int end = flat ? texW : texH;
    const float base = flat ? fy + cy / cosT : ex + cy / sinT;
    enum class Step { Pixels, Skip, Gone };
    auto step = [&](int k, glm::ivec2(&out)[3], int& made) {
        const float v =
            flat ? base + tanT * (ex - static_cast<float>(k)) : base + (fy - static_cast<float>(k)) / tanT;
        const int limit = flat ? texH : texW;
        int at;
        if (!TruncateInto(v, limit, at) || at < 0 || at >= limit) {
            // The line only climbs or only falls: once past the mask's far edge it never returns.
            const bool gone = (tanT > 0.0f && v < 0.0f) || (tanT < 0.0f && v >= static_cast<float>(limit));
            return gone ? Step::Gone : Step::Skip;
        }
        made = 0;
        if (at - 1 > 0) out[made++] = flat ? glm::ivec2(k, at - 1) : glm::ivec2(at - 1, k);
        out[made++] = flat ? glm::ivec2(k, at) : glm::ivec2(at, k);
        if (at + 1 < limit) out[made++] = flat ? glm::ivec2(k, at + 1) : glm::ivec2(at + 1, k);
        return Step::Pixels;
    };
    auto inside = [&](glm::ivec2 p) {
        // Half-transparent edge pixels do not count as inside; rows are stored one after another
        // from row 0.
        return scan.pixels[static_cast<std::size_t>(p.y) * texW + p.x].a > 0.95f;
    };

    glm::ivec2 px[3];
    int count = 0;
    bool found = false;
    int firstStep = end;
    for (int k = begin; k < end && !found; ++k) {
        const Step got = step(k, px, count);
        if (got == Step::Gone) break;
        if (got == Step::Skip) continue;
        for (int q = 0; q < count && !found; ++q)
            if (inside(px[q])) {
                first = px[q];
                firstStep = k;
                found = true;
            }
    }
    if (!found) return false;
    found = false;
    for (int k = end - 1; k >= firstStep && !found; --k) {
        // Coming from the far end, a Gone step lies before the line re-enters the mask, so it is
        // passed over here instead of ending the scan.
        if (step(k, px, count) != Step::Pixels) continue;
        for (int q = count - 1; q >= 0 && !found; --q)
            if (inside(px[q])) {
                last = px[q];
                found = true;
            }
    }
    // One inside pixel on the whole line is no surface.
    return found && last != first;
}

}  // namespace Tarnwick::GamePlay
