#pragma once
// Exp10100: the experiment of an earlier app version, kept only so its players keep their assignment:
// groups S and A; contents None, color_hid, new_ui.
#include <string_view>

#include "data/experiment/AbstractExp.h"

namespace Tarnwick::Experiment::Exps {

class Exp10100 : public AbstractExp {
  public:
    static constexpr std::string_view kRecordName = "Exp10100";

    const std::vector<std::string>& Groups() const override;
    const std::vector<std::string>& Contents() const override;
};

}  // namespace Tarnwick::Experiment::Exps
