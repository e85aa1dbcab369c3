#pragma once
// TextAsset: the bytes of a text file in the package (a level file, a language table, a name list),
// with the asset's short name (the file name without its extension, e.g. "USA" for a name list).
// Bytes are kept as they are: readers decide about byte-order marks and encodings.
#include <string>

namespace Engine {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace Engine
