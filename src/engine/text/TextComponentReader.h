#pragma once
// TextComponentReader: lets templates name "Text" and set it: text, fontSize, fontStyle ("Normal",
// "Bold"), alignment ("MiddleCenter" ...), lineSpacing, richText, horizontalOverflow ("Wrap",
// "Overflow"), verticalOverflow ("Truncate", "Overflow"), bestFit, minSize, maxSize, language, and
// the graphic's own colour, raycastTarget and material. Call Register once at start-up, beside the
// engine's other component registrations.
namespace Engine {

class TextComponentReader {
  public:
    static void Register();
};

}  // namespace Engine
