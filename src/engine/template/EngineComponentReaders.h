#pragma once
// EngineComponentReaders: how templates set the engine's own widgets (Canvas, CanvasGroup, Image,
// Button, Mask, layout groups, scroll view, input field, particles). ComponentRegistry calls
// RegisterEngineComponents once; the shared readers are public so subclasses elsewhere (the text
// engine's Text, game graphics and controls) read the same base properties.
namespace Engine {

class Graphic;
class Selectable;
class TemplateProps;

void RegisterEngineComponents();
// color, raycastTarget, material {"shader", "floats", "colors"}.
void ReadGraphicProperties(Graphic& graphic, TemplateProps& props);
// interactable, transition, colors {...}, targetGraphic (path to an object with a graphic).
void ReadSelectableProperties(Selectable& selectable, TemplateProps& props);

}  // namespace Engine
