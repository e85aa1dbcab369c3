#pragma once
// Image: draws a sprite (or a plain colour) over its rectangle: simple (stretched, or its shape kept,
// inside the rectangle or covering it), sliced (9-slice,
// the sprite's border kept unstretched) or filled (a fill amount 0..1, horizontal, vertical or radial
// around the centre). SetNativeSize sizes the rectangle to the sprite's natural size.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image)
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial 360:
    // 0 bottom, 1 right, 2 top, 3 left. Radial 90: the corner 0 bottom-left, 1 top-left, 2 top-right,
    // 3 bottom-right. Radial 180: the edge 0 bottom, 1 left, 2 top, 3 right.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    // Simple images: the picture keeps its shape and covers the whole rectangle, what lies beyond the
    // rectangle cut off evenly on both sides (a background on a screen of another shape).
    bool Cover() const { return cover_; }
    void SetCover(bool on);
    // Sliced images: draw the centre part too (off leaves a frame).
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);

    // Rectangle size := the sprite's natural size (nothing without a sprite).
    void SetNativeSize();
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    const Texture* MainTexture() const override;

  protected:
    void PopulateMesh(UIMesh& mesh) const override;

  private:
    void PopulateSimple(UIMesh& mesh) const;
    void PopulateSliced(UIMesh& mesh) const;
    void PopulateFilled(UIMesh& mesh) const;

    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool cover_ = false;
    bool fillCenter_ = true;
};

}  // namespace Engine
