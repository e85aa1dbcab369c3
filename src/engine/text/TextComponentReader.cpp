/*
 * Registers a callback that copies template properties onto a Text through its public setters.
 * Graphic properties are read first, then the text's own. Most reads pass the component's current
 * value as the fallback, and since the setters ignore equal values, a property that resolves to
 * the current value causes no new layout.
 */
#include "engine/text/TextComponentReader.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/template/EngineComponentReaders.h"
#include "engine/text/Text.h"

namespace Engine {

void TextComponentReader::Register() {
    ComponentRegistry::Register<Text>([](Text& text, TemplateProps& p) {
        ReadGraphicProperties(text, p);
        if (p.Has("fontSize")) text.SetFontSize(p.Float("fontSize", text.FontSize()));
        // "Normal" and "Regular" both select FontStyle::Regular.
        text.SetFontStyle(p.Enum(
            "fontStyle",
            {{"Normal", FontStyle::Regular}, {"Regular", FontStyle::Regular}, {"Bold", FontStyle::Bold}},
            text.GetFontStyle()));
        // The names map one to one onto the nine anchors; the current alignment is the fallback.
        text.SetAlignment(p.Enum("alignment",
                                 {{"UpperLeft", TextAnchor::UpperLeft},
                                  {"UpperCenter", TextAnchor::UpperCenter},
                                  {"UpperRight", TextAnchor::UpperRight},
                                  {"MiddleLeft", TextAnchor::MiddleLeft},
                                  {"MiddleCenter", TextAnchor::MiddleCenter},
                                  {"MiddleRight", TextAnchor::MiddleRight},
                                  {"LowerLeft", TextAnchor::LowerLeft},
                                  {"LowerCenter", TextAnchor::LowerCenter},
                                  {"LowerRight", TextAnchor::LowerRight}},
                                 text.Alignment()));
        text.SetLineSpacing(p.Float("lineSpacing", text.LineSpacing()));
        text.SetRichText(p.Bool("richText", text.RichText()));
        text.SetHorizontalOverflow(
            p.Enum("horizontalOverflow",
                   {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}},
                   text.HorizontalOverflow()));
        text.SetVerticalOverflow(
            p.Enum("verticalOverflow",
                   {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}},
                   text.VerticalOverflow()));
        text.SetResizeTextForBestFit(p.Bool("bestFit", text.ResizeTextForBestFit()));
        text.SetResizeTextMinSize(p.Float("minSize", text.ResizeTextMinSize()));
        text.SetResizeTextMaxSize(p.Float("maxSize", text.ResizeTextMaxSize()));
        // Language and text are read without a fallback, so the Has checks are what keep the
        // present strings when a template leaves them out.
        if (p.Has("language")) text.SetLanguage(p.String("language"));
        if (p.Has("text")) text.SetText(p.String("text"));
    });
}

}  // namespace Engine
