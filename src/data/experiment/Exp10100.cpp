/*
 * Supplies the name lists that stored indexes select by position, so reordering them would change
 * what a saved assignment means.
 */
#include "data/experiment/Exp10100.h"

namespace Tarnwick::Experiment::Exps {

const std::vector<std::string>& Exp10100::Groups() const {
    static const std::vector<std::string> groups{"S", "A"};
    return groups;
}

const std::vector<std::string>& Exp10100::Contents() const {
    static const std::vector<std::string> contents{"None", "color_hid", "new_ui"};
    return contents;
}

}  // namespace Tarnwick::Experiment::Exps
