// The saved records' reader on any bytes, as the save store reads a file: JSON with the nesting limit,
// the record under its key, then the typed conversion with its range checks and clamps. A damaged
// file must end in a record or an exception the store turns into "set aside", never a crash.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "config/OutsideJson.h"
#include "data/records/DailyChallengeData.h"
#include "data/records/DailyChallengeSave.h"
#include "data/records/DateData.h"
#include "data/records/NormalSave.h"
#include "data/records/RankData.h"
#include "data/records/SettingsData.h"
#include "data/records/ShopData.h"
#include "data/records/UserData.h"
#include "engine/core/Log.h"

namespace {

template <class T>
void Read(const nlohmann::json& root) {
    const auto it = root.find(std::string(T::kRecordName));
    if (it == root.end()) return;
    try {
        T record = it->template get<T>();
        // What the game does next with a record: store it again.
        (void)nlohmann::json(record).dump();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json root = Drovak::OutsideJson::Parse(text);
    if (root.is_discarded() || !root.is_object()) return 0;
    using namespace Tarnwick::Data;
    Read<UserData>(root);
    Read<SettingsData>(root);
    Read<ShopData>(root);
    Read<DailyChallengeData>(root);
    Read<RankData>(root);
    Read<DateData>(root);
    Read<NormalSave>(root);
    Read<DailyChallengeSave>(root);
    return 0;
}
