/*
 * Supplies the group and content names by position: a stored content of 3 reads as hint_help, so
 * inserting a name earlier would shift saved assignments.
 */
#include "data/experiment/Exp10200.h"

namespace Tarnwick::Experiment::Exps {

const std::vector<std::string>& Exp10200::Groups() const {
    static const std::vector<std::string> groups{"S", "A"};
    return groups;
}

const std::vector<std::string>& Exp10200::Contents() const {
    static const std::vector<std::string> contents{"None", "color_hid_Indonesia", "new_ui_Brazil",
                                                   "hint_help"};
    return contents;
}

}  // namespace Tarnwick::Experiment::Exps
