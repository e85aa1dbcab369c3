#pragma once
// Version: the advertising bridge's own version marks; nothing reads them.
namespace Nimbrel {

struct Version {
    static constexpr const char* Build = "2.0";
    static constexpr const char* IosVersion = "3.4.8";
};

}  // namespace Nimbrel
