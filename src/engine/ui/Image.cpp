/*
 * Builds the mesh for a picture or plain colour drawn over a rectangle. Setters store a value and
 * mark the vertices dirty; the base class later calls PopulateMesh, which picks the simple, sliced
 * or filled builder. All three map the sprite's UV rectangle onto local positions, and radial
 * fills go through AddSector, which cuts the rectangle into triangles around a centre.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace Engine {

namespace {
constexpr float kPi = 3.14159265358979f;

glm::vec2 UvAt(glm::vec2 p, const Engine::Rect& r, const glm::vec4& uv) {
    // A rectangle without width or height maps to the start of the UV range instead of dividing by
    // zero.
    const glm::vec2 f{r.width != 0 ? (p.x - r.x) / r.width : 0.0f,
                      r.height != 0 ? (p.y - r.y) / r.height : 0.0f};
    return {uv.x + (uv.z - uv.x) * f.x, uv.y + (uv.w - uv.y) * f.y};
}

UIVertex Vertex(glm::vec2 p, const Engine::Rect& r, const glm::vec4& uv, const Color& color) {
    UIVertex v;
    v.position = {p, 0.0f};
    v.uv = UvAt(p, r, uv);
    v.color = color;
    // The second UV set holds the position within the whole rectangle as 0..1, independent of
    // where the sprite lies in its texture.
    v.uv1 = {(p.x - r.x) / std::max(r.width, 1e-6f), (p.y - r.y) / std::max(r.height, 1e-6f), 0.0f, 0.0f};
    return v;
}

// Where a ray from c (inside or on the rectangle) leaves it.
glm::vec2 ExitPoint(glm::vec2 c, float angle, const Engine::Rect& r) {
    const glm::vec2 d{std::cos(angle), std::sin(angle)};
    float t = 1e30f;
    // Takes the nearer of the two edges the ray heads for. The threshold matters: the cosine of
    // kPi / 2 comes out near -4e-8 in float, and for a centre on the left edge that tiny leftward
    // part would otherwise give a distance of 0 and collapse the triangle.
    if (std::abs(d.x) > 1e-7f) t = std::min(t, ((d.x > 0 ? r.x + r.width : r.x) - c.x) / d.x);
    if (std::abs(d.y) > 1e-7f) t = std::min(t, ((d.y > 0 ? r.y + r.height : r.y) - c.y) / d.y);
    if (t > 1e29f || t < 0.0f) t = 0.0f;
    return c + d * t;
}

// The part of the rectangle swept from startAngle through sweep radians (negative: clockwise) around c,
// as a fan of triangles.
void AddSector(UIMesh& mesh, glm::vec2 c, float startAngle, float sweep, const Engine::Rect& r,
               const glm::vec4& uv, const Color& color) {
    if (std::abs(sweep) < 1e-6f) return;
    // Angles are measured from the start in the direction of the sweep, so the code below handles
    // both directions with positive, growing values.
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const float amount = std::abs(sweep);
    float rel[8];
    int count = 0;
    rel[count++] = 0.0f;
    const glm::vec2 corners[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    for (const auto& corner : corners) {
        const glm::vec2 v = corner - c;
        // A corner that coincides with the centre has no direction, as in quarter fills, where the
        // centre is itself a corner.
        if (glm::length(v) < 1e-4f) continue;
        float a = (std::atan2(v.y, v.x) - startAngle) * dir;
        a = std::fmod(a, 2 * kPi);
        if (a < 0) a += 2 * kPi;
        // A corner strictly inside the sweep becomes a fan point, so the outline bends there
        // instead of cutting across. Half of a square filled clockwise from the bottom has corners
        // at 45 and 135 degrees, giving the stops 0, 45, 135, 180 and three triangles. Corners at
        // either end are dropped, since they would add empty triangles.
        if (a > 1e-5f && a < amount - 1e-5f && count < 6) rel[count++] = a;
    }
    // At most four corners: a hand insertion sort (std::sort trips a false array-bounds warning here).
    for (int i = 2; i < count; ++i) {
        // Stops at index 1 because the 0 in front is already the smallest.
        for (int j = i; j > 1 && rel[j - 1] > rel[j]; --j) std::swap(rel[j - 1], rel[j]);
    }
    rel[count++] = amount;
    const UIVertex centre = Vertex(c, r, uv, color);
    for (int i = 0; i + 1 < count; ++i) {
        const glm::vec2 a = ExitPoint(c, startAngle + rel[i] * dir, r);
        const glm::vec2 b = ExitPoint(c, startAngle + rel[i + 1] * dir, r);
        const UIVertex va = Vertex(a, r, uv, color), vb = Vertex(b, r, uv, color);
        // The last point is given twice, which makes the quad a single triangle.
        mesh.AddQuad(centre, va, vb, vb);
    }
}
}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, so editing the fields of the sprite already set does not mark the mesh
    // dirty.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(Type type) {
    type_ = type;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod method) {
    fillMethod_ = method;
    SetVerticesDirty();
}
void Image::SetFillAmount(float amount) {
    // Clamped before the comparison, so setting 1.5 on a full image causes no rebuild.
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount == fillAmount_) return;
    fillAmount_ = amount;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool clockwise) {
    fillClockwise_ = clockwise;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool on) {
    preserveAspect_ = on;
    SetVerticesDirty();
}
void Image::SetCover(bool on) {
    cover_ = on;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool on) {
    fillCenter_ = on;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_) return;
    Rect().SetSize(sprite_->NaturalSize());
    SetVerticesDirty();
}

float Image::PreferredWidth() const {
    return sprite_ ? sprite_->NaturalSize().x : 0.0f;
}
float Image::PreferredHeight() const {
    return sprite_ ? sprite_->NaturalSize().y : 0.0f;
}
const Texture* Image::MainTexture() const {
    return sprite_ ? sprite_->texture.get() : nullptr;
}

void Image::PopulateMesh(UIMesh& mesh) const {
    switch (type_) {
        case Type::Simple:
            PopulateSimple(mesh);
            break;
        case Type::Sliced:
            if (sprite_ && sprite_->HasBorder())
                PopulateSliced(mesh);
            else
                PopulateSimple(mesh);
            break;
        // The filled builder stretches over the whole rectangle; borders, preserveAspect_ and
        // cover_ play no part in it.
        case Type::Filled:
            PopulateFilled(mesh);
            break;
    }
}

void Image::PopulateSimple(UIMesh& mesh) const {
    Engine::Rect r = Rect().GetRect();
    if (preserveAspect_ && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0 && r.width > 0 &&
        r.height > 0) {
        const float aspect = sprite_->rect.width / sprite_->rect.height;
        const glm::vec2 pivot = Rect().Pivot();
        // The rectangle is wider than the picture, so the height is kept and the width cut. A
        // square picture in 200 by 100 becomes 100 wide, and a pivot of 0.5 moves it 50 to the
        // right; a pivot of 0 keeps it at the left edge.
        if (r.width / r.height > aspect) {
            const float w = r.height * aspect;
            r.x += (r.width - w) * pivot.x;
            r.width = w;
        } else {
            const float h = r.width / aspect;
            r.y += (r.height - h) * pivot.y;
            r.height = h;
        }
    }
    glm::vec4 uv = sprite_ ? sprite_->UvRect() : glm::vec4(0, 0, 1, 1);
    if (cover_ && !preserveAspect_ && sprite_ && sprite_->rect.width > 0 && sprite_->rect.height > 0 &&
        r.width > 0 && r.height > 0) {
        // The share of the picture that shows along the axis where it overflows. A hair's difference
        // (a picture's size rounded to whole pixels) is no overflow: it is drawn as it always was.
        const float overflow = (r.width / r.height) / (sprite_->rect.width / sprite_->rect.height);
        // Covering trims the UVs and leaves the rectangle whole. A square picture on 200 by 100
        // has an overflow of 2, so half its height shows and a quarter is cut at each end. On 100
        // by 200 the overflow is 0.5 and the same happens to the width.
        if (overflow > 1.002f) {
            const float cut = (uv.w - uv.y) * (1.0f - 1.0f / overflow) * 0.5f;
            uv.y += cut;
            uv.w -= cut;
        } else if (overflow < 1.0f / 1.002f) {
            const float cut = (uv.z - uv.x) * (1.0f - overflow) * 0.5f;
            uv.x += cut;
            uv.z -= cut;
        }
    }
    mesh.AddRect(r.Min(), r.Max(), {uv.x, uv.y}, {uv.z, uv.w}, GetColor());
}

void Image::PopulateSliced(UIMesh& mesh) const {
    const Engine::Rect r = Rect().GetRect();
    const Sprite& s = *sprite_;
    // Converts border pixels to local units, with 100 pixels per unit as the neutral value: at
    // 200, a border of 20 pixels is drawn 10 units wide.
    const float unit = 100.0f / (s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.0f);
    glm::vec4 b = s.border * unit;  // left, bottom, right, top in local units
    // A rectangle smaller than its borders shrinks them in proportion.
    if (b.x + b.z > r.width && b.x + b.z > 0) {
        // Borders of 30 and 10 in a width of 20 are halved to 15 and 5, so the middle column is
        // empty and the sides meet without overlapping.
        const float k = r.width / (b.x + b.z);
        b.x *= k, b.z *= k;
    }
    if (b.y + b.w > r.height && b.y + b.w > 0) {
        const float k = r.height / (b.y + b.w);
        b.y *= k, b.w *= k;
    }
    const glm::vec4 uv = s.UvRect();
    const float tw = s.texture && s.texture->width > 0 ? static_cast<float>(s.texture->width)
                                                       : std::max(s.rect.width, 1.0f);
    const float th = s.texture && s.texture->height > 0 ? static_cast<float>(s.texture->height)
                                                        : std::max(s.rect.height, 1.0f);
    const float xs[4] = {r.x, r.x + b.x, r.x + r.width - b.z, r.x + r.width};
    const float ys[4] = {r.y, r.y + b.y, r.y + r.height - b.w, r.y + r.height};
    // UVs use the unscaled border in texture pixels, while the positions above use the scaled one.
    // A shrunken border therefore shows its whole picture, squeezed, not a cropped part.
    const float us[4] = {uv.x, uv.x + s.border.x / tw, uv.z - s.border.z / tw, uv.z};
    const float vs[4] = {uv.y, uv.y + s.border.y / th, uv.w - s.border.w / th, uv.w};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter_) continue;
            // Skips empty cells, such as those of a side without a border or a middle squeezed to
            // nothing.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            mesh.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                         GetColor());
        }
    }
}

void Image::PopulateFilled(UIMesh& mesh) const {
    if (fillAmount_ <= 0.0f) return;
    const Engine::Rect r = Rect().GetRect();
    const glm::vec4 uv = sprite_ ? sprite_->UvRect() : glm::vec4(0, 0, 1, 1);
    const Color color = GetColor();
    const float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal: {
            Engine::Rect part = r;
            part.width = r.width * f;
            // The other origin moves the strip to the far edge: a quarter fill of a width of 200
            // covers the last 50.
            if (fillOrigin_ == 1) part.x = r.x + r.width - part.width;
            // UVs are taken relative to the full rectangle, so the fill uncovers the picture
            // instead of squeezing it into the strip.
            mesh.AddRect(part.Min(), part.Max(), UvAt(part.Min(), r, uv), UvAt(part.Max(), r, uv), color);
            return;
        }
        case FillMethod::Vertical: {
            Engine::Rect part = r;
            part.height = r.height * f;
            if (fillOrigin_ == 1) part.y = r.y + r.height - part.height;
            mesh.AddRect(part.Min(), part.Max(), UvAt(part.Min(), r, uv), UvAt(part.Max(), r, uv), color);
            return;
        }
        default:
            break;
    }
    // Radial fills: a centre, the direction the clockwise fill starts from, and the full sweep.
    glm::vec2 centre = r.Center();
    float start = 0.0f, total = 2 * kPi;
    // Brings any origin into 0..3, negative ones too: -1 becomes 3, 4 becomes 0. The tables below
    // rely on this.
    const int o = ((fillOrigin_ % 4) + 4) % 4;
    const float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
    if (fillMethod_ == FillMethod::Radial360) {
        const float starts[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};  // bottom, right, top, left
        start = starts[o];
    } else if (fillMethod_ == FillMethod::Radial180) {
        total = kPi;
        const glm::vec2 centres[4] = {
            {r.Center().x, bottom}, {left, r.Center().y}, {r.Center().x, top}, {right, r.Center().y}};
        // Each start points along the edge that holds the centre, so a clockwise half turn sweeps
        // across the inside: from the bottom edge it goes left, up, right.
        const float starts[4] = {kPi, kPi / 2, 0.0f, -kPi / 2};
        centre = centres[o];
        start = starts[o];
    } else {
        total = kPi / 2;
        const glm::vec2 centres[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        // Each start runs along one side of the corner and a clockwise quarter turn ends on the
        // other: from the bottom-left, up and then right.
        const float starts[4] = {kPi / 2, 0.0f, -kPi / 2, kPi};
        centre = centres[o];
        start = starts[o];
    }
    if (fillClockwise_) {
        AddSector(mesh, centre, start, -total * f, r, uv, color);
    } else {
        // Counter-clockwise fills start where the clockwise one would end.
        AddSector(mesh, centre, start - total, total * f, r, uv, color);
    }
}

}  // namespace Engine
