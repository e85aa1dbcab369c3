#pragma once
// OutsideJson: JSON that comes from outside the program (saved records, level files, templates,
// language tables, the configuration) parsed with a nesting limit. None of ours nests anywhere near
// it; a file nested deeper is damaged, and refusing it at parse time keeps its copy and its walk from
// running out of stack.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

namespace Drovak {

struct OutsideJson {
    // Objects and arrays inside one another, the outermost counting as the first.
    static constexpr int kMaxDepth = 64;

    // The value of input (text, a stream or an iterator pair's range), or a discarded value when it is
    // not JSON or nests deeper than kMaxDepth; why (when given) then says which.
    template <class Json = nlohmann::json, class... Input>
    static Json Parse(Input&&... input) {
        return ParseWhy<Json>(nullptr, std::forward<Input>(input)...);
    }
    template <class Json = nlohmann::json, class... Input>
    static Json ParseWhy(std::string* why, Input&&... input) {
        bool tooDeep = false;
        const typename Json::parser_callback_t limit = [&tooDeep](int depth,
                                                                  typename Json::parse_event_t event, Json&) {
            const bool opens =
                event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
            // depth counts the containers around this one.
            if (opens && depth >= kMaxDepth) tooDeep = true;
            return !tooDeep;
        };
        Json value = Json::parse(std::forward<Input>(input)..., limit, /*allow_exceptions=*/false);
        if (tooDeep) {
            if (why != nullptr) *why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return Json(Json::value_t::discarded);
        }
        if (value.is_discarded() && why != nullptr) *why = "not valid JSON";
        return value;
    }
};

}  // namespace Drovak
