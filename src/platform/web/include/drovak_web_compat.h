#pragma once
// Pieces of the C++20 library that the browser toolchain's libc++ (13) does not have yet, given the
// standard names so the game's sources stay the same. Included ahead of every browser-build source.
#ifdef __cplusplus
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>
#include <system_error>

namespace std {

#ifndef __cpp_lib_smart_ptr_for_overwrite
template <class T>
requires is_unbounded_array_v<T> unique_ptr<T> make_unique_for_overwrite(size_t n) {
    return unique_ptr<T>(new remove_extent_t<T>[n]);
}
template <class T>
requires(!is_array_v<T>) unique_ptr<T> make_unique_for_overwrite() {
    return unique_ptr<T>(new T);
}
#endif

// Floating-point from_chars (general format) through strtod, which reads the "C" locale here.
namespace drovak_web {
template <class F>
from_chars_result FromCharsFloat(const char* first, const char* last, F& value) {
    const string text(first, last);
    if (text.empty() || text[0] == '+' || isspace(static_cast<unsigned char>(text[0])))
        return {first, errc::invalid_argument};
    char* end = nullptr;
    const long double parsed = strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (parsed > numeric_limits<F>::max() || parsed < numeric_limits<F>::lowest())
        return {stop, errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, errc{}};
}
}  // namespace drovak_web

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return drovak_web::FromCharsFloat(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return drovak_web::FromCharsFloat(first, last, value);
}

}  // namespace std
#endif
