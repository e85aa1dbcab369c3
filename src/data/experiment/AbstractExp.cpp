/*
 * Turns an assignment's stored indexes into names through the lists its derived class supplies,
 * and moves the three stored fields to and from JSON.
 */
#include "data/experiment/AbstractExp.h"

#include "data/records/RecordJson.h"

namespace Tarnwick::Experiment::Exps {
namespace {

std::string NameAt(const std::vector<std::string>& names, int index) {
    // The sign test must come first, because a negative index cast to size_t becomes a huge
    // number. With two groups, 1 gives the second name while 2 or -1 gives an empty string.
    return index >= 0 && static_cast<std::size_t>(index) < names.size()
               ? names[static_cast<std::size_t>(index)]
               : std::string();
}

}  // namespace

std::string AbstractExp::GroupName() const {
    return NameAt(Groups(), group);
}

std::string AbstractExp::ContentName() const {
    return NameAt(Contents(), content);
}

void to_json(nlohmann::json& out, const AbstractExp& exp) {
    out = {{"group", exp.group}, {"content", exp.content}, {"Closed", exp.Closed}};
}

void from_json(const nlohmann::json& in, AbstractExp& exp) {
    using Tarnwick::Data::RecordJson;
    RecordJson::RequireObject(in, "experiment");
    RecordJson::Read(in, "group", exp.group);
    RecordJson::Read(in, "content", exp.content);
    RecordJson::Read(in, "Closed", exp.Closed);
}

}  // namespace Tarnwick::Experiment::Exps
