#pragma once
// Text: the UI's text element. It lays its string out in its rectangle (fallback fonts, bidi,
// shaping, wrapping, best fit) and turns every drawn glyph into a quad of four vertices (top-left,
// top-right, bottom-right, bottom-left, in visual order line by line) textured from the glyph atlas;
// mesh modifiers (text effects) run on those quads before drawing. Any change to the string or the
// settings re-lays it out on the next draw; translated texts just call SetText.
#include <string>

#include "engine/text/TextGenerator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextDisplay.h"
#include "engine/ui/Texture.h"

namespace Engine {

class Text : public Graphic, public TextDisplay {
    ENGINE_COMPONENT(Text)
  public:
    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    float FontSize() const { return settings_.fontSize; }
    void SetFontSize(float size);
    FontStyle GetFontStyle() const { return settings_.fontStyle; }
    void SetFontStyle(FontStyle style);
    TextAnchor Alignment() const { return settings_.alignment; }
    void SetAlignment(TextAnchor anchor);
    bool AlignmentFollowsParagraph() const { return settings_.alignmentFollowsParagraph; }
    void SetAlignmentFollowsParagraph(bool on);
    float LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool on);
    HorizontalWrapMode HorizontalOverflow() const { return settings_.horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return settings_.verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit: shrink (whole sizes, down to the minimum) until the text fits its rectangle.
    bool ResizeTextForBestFit() const { return settings_.resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool on);
    float ResizeTextMinSize() const { return settings_.resizeTextMinSize; }
    void SetResizeTextMinSize(float size);
    // 0 means the font size.
    float ResizeTextMaxSize() const { return settings_.resizeTextMaxSize; }
    void SetResizeTextMaxSize(float size);
    // BCP 47 code for language-specific glyph forms (the CJK regions); empty follows the interface.
    const std::string& Language() const { return settings_.language; }
    void SetLanguage(std::string language);

    // TextDisplay: a text field shows what is typed through these.
    void SetDisplayedText(std::string_view text) override { SetText(std::string(text)); }
    std::string DisplayedText() const override { return text_; }
    bool CaretSpotAt(int index, CaretSpot& spot) override;

    // Width of the text on one line per paragraph, and height when wrapped to the rectangle.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    // The current layout (lines, quads, the size best fit chose), brought up to date first.
    const TextLayout& Layout();
    // The glyph atlas page, ready on the renderer's device.
    const Texture* MainTexture() const override;

  protected:
    void PopulateMesh(UIMesh& mesh) const override;
    // Rebuilds before the draw pass when the atlas started over or the screen scale changed, so new
    // glyphs are in the atlas before its texture is sent.
    void LateUpdate() override;

  private:
    TextGenerationSettings CurrentSettings() const;

    std::string text_;
    TextGenerationSettings settings_;
    mutable TextGenerator generator_;
    mutable float builtPixelsPerUnit_ = 0.0f;
    mutable std::uint32_t builtGeneration_ = 0;
    mutable std::uint32_t builtFontGeneration_ = 0;
    mutable Texture atlasTexture_;
};

}  // namespace Engine
