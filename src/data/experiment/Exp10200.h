#pragma once
// Exp10200: the current experiment, assigned by country at the first start: groups S and A; contents
// None, color_hid_Indonesia, new_ui_Brazil, hint_help.
#include <string_view>

#include "data/experiment/AbstractExp.h"

namespace Tarnwick::Experiment::Exps {

class Exp10200 : public AbstractExp {
  public:
    static constexpr std::string_view kRecordName = "Exp10200";

    const std::vector<std::string>& Groups() const override;
    const std::vector<std::string>& Contents() const override;
};

}  // namespace Tarnwick::Experiment::Exps
