#pragma once
// BoardKeyMarks: the small key caps under the bottles that name each bottle's key ("1".."9", "0",
// "Q", "W", "E", "R", "T", in board order) while the player uses the keyboard; they fade away once the
// mouse or a finger is used. They sit under each bottle's resting place, so a pour does not carry them.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {
class CanvasGroup;
class Object;
}  // namespace Engine

namespace Tarnwick::GamePlay {
class Pipe;
}

namespace Tarnwick::UI::UIForms {

class GameUIForm;

class BoardKeyMarks : public Engine::Component {
    ENGINE_COMPONENT(BoardKeyMarks)

  public:
    BoardKeyMarks() = default;
    // Made for the one game screen; a copy makes its own.
    BoardKeyMarks(const BoardKeyMarks& other) : Engine::Component(other) {}

    static constexpr float ChipSize = 46.0f;
    // Reference pixels between a bottle's foot and its key cap.
    static constexpr float Gap = 24.0f;
    static constexpr float FadeIn = 0.15f;
    static constexpr float FadeOut = 0.45f;

    static BoardKeyMarks& Of(GameUIForm& screen);
    // The key of bottle `index` (0-based, board order); empty beyond the fifteenth.
    static std::string KeyName(int index);
    // The bottle a key names, or -1 ("1" is 0, "0" is 9, "Q" is 10).
    static int BottleOfKey(char key);

    // Places the caps under the bottles and fades them towards shown or hidden.
    void Layout(const std::vector<GamePlay::Pipe*>& pipes, bool shown, float deltaTime);
    float Alpha() const { return alpha; }

  private:
    Engine::Object* Root();
    Engine::Object* Chip(int index);

    Engine::Object* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    std::vector<Engine::Object*> chips;
    float alpha = 0.0f;
};

}  // namespace Tarnwick::UI::UIForms
