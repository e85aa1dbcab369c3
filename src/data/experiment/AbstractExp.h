#pragma once
// AbstractExp: a stored experiment assignment: the content (0: no experiment) and the group (S or A)
// drawn for this install, and whether its reporting was closed. Each experiment names its own groups
// and contents; a stored index outside them reads as an empty name rather than failing.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Tarnwick::Experiment::Exps {

class AbstractExp {
  public:
    virtual ~AbstractExp() = default;

    int group = 0;
    int content = 0;
    bool Closed = false;

    virtual const std::vector<std::string>& Groups() const = 0;
    virtual const std::vector<std::string>& Contents() const = 0;
    std::string GroupName() const;
    std::string ContentName() const;
    void Close() { Closed = true; }
    // Same assignment (the experiment's type aside).
    bool operator==(const AbstractExp& other) const {
        return group == other.group && content == other.content && Closed == other.Closed;
    }

  protected:
    AbstractExp() = default;
    AbstractExp(const AbstractExp&) = default;
    AbstractExp& operator=(const AbstractExp&) = default;
};

void to_json(nlohmann::json& out, const AbstractExp& exp);
void from_json(const nlohmann::json& in, AbstractExp& exp);

}  // namespace Tarnwick::Experiment::Exps
