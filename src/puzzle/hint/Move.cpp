/*
 * Turns one pour into the text that Path::ToString joins together.
 */
#include "puzzle/hint/Move.h"

namespace Tarnwick::Hint {

std::string Move::ToString() const {
    return "(" + std::to_string(from) + " => " + std::to_string(to) + " : " + std::to_string(score) + ")";
}

}  // namespace Tarnwick::Hint
