#pragma once
// ReadingOrder: lays a screen out for a right-to-left reader by mirroring it about the vertical centre
// line: every rectangle's anchors, pivot and x, left/right text alignment, horizontal fills and layout
// groups. Pictures keep their own look and digits stay left to right (the text engine sees to that).
// A screen keeps one ReadingOrder and calls Follow each time it shows, so a language change between
// showings flips it once and a second showing in the same language leaves it alone.
#include <initializer_list>

namespace Engine {
class Object;
}

namespace Tarnwick::Utility {

class ReadingOrder {
  public:
    // Mirrors one object within its parent; a second call undoes the first.
    static void MirrorX(Engine::Object& object);
    // MirrorX for every object below root (root itself stays where it is).
    static void MirrorTree(Engine::Object& root);

    // Brings root's subtree to the reading direction; true when it had to flip. Pictures whose art
    // has a direction (a back arrow, podium steps of unequal height) are turned over as well.
    bool Follow(Engine::Object& root, bool rightToLeft, std::initializer_list<Engine::Object*> pictures = {});
    bool Mirrored() const { return mirrored_; }

  private:
    bool mirrored_ = false;
};

}  // namespace Tarnwick::Utility
