/*
 * Reads the live managers and changes nothing in the game. Each manager is tested with IsNull
 * before its instance is used, so the calls also work before the launcher has made them. Board and
 * PipeAt share the bottle order of the manager's list, which lets AutoPlayer plan on colour ids
 * and then tap bottles by index.
 */
#include "app/BoardProbe.h"

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "data/DataManager.h"
#include "flow/game/GameManager.h"
#include "ui/forms/UIManager.h"

namespace Drovak {

using Tarnwick::Manager::PipeManager;
using Tarnwick::Utility::PipeStatusEnum;

int BoardProbe::PipeCount() {
    return PipeManager::IsNull() ? 0 : static_cast<int>(PipeManager::I().Pipes.size());
}

Tarnwick::GamePlay::Pipe* BoardProbe::PipeAt(int index) {
    // PipeCount is 0 without a manager, so this test also keeps the next line from reaching for
    // one.
    if (index < 0 || index >= PipeCount()) return nullptr;
    return PipeManager::I().Pipes[static_cast<std::size_t>(index)];
}

std::vector<int> BoardProbe::Board() {
    if (PipeManager::IsNull()) return {};
    return PipeManager::I().PipesToIntArr();
}

std::string BoardProbe::BoardText() {
    const std::vector<int> ids = Board();
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A space starts each new bottle after four ids: 0,0,1,1,2,2,1,1 becomes "0,0,1,1
        // 2,2,1,1".
        if (i > 0) text += (i % 4 == 0) ? ' ' : ',';
        text += std::to_string(ids[i]);
    }
    return text;
}

bool BoardProbe::Settled() {
    if (PipeManager::pouringPipeCount != 0) return false;
    // No manager counts as settled, so a caller that needs a board has to test for one as well, as
    // AutoPlayer::Ready does.
    if (PipeManager::IsNull()) return true;
    for (const auto* pipe : PipeManager::I().Pipes) {
        if (!pipe) continue;
        const PipeStatusEnum status = pipe->status;
        if (status != PipeStatusEnum::Normal && status != PipeStatusEnum::Selected &&
            status != PipeStatusEnum::Completed)
            return false;
    }
    return true;
}

std::string BoardProbe::StateText() {
    using Tarnwick::Manager::DataManager;
    using Tarnwick::Manager::GameManager;
    using Tarnwick::Manager::UIManager;
    std::string text = "level=";
    text += DataManager::IsNull() ? "none" : std::to_string(DataManager::I().UserData.level);
    text += " status=";
    if (GameManager::IsNull()) {
        text += "none moves=0";
    } else {
        const auto& game = GameManager::I();
        // Indexed by the numeric value of GameState, so the order must match the GameStatus enum
        // and a status added there needs a name here.
        static const char* const names[] = {"Start", "Won", "Lost"};
        text += names[static_cast<int>(game.GameState)];
        text += " moves=" + std::to_string(game.moveStack.size());
    }
    text += " form=";
    const auto* form = UIManager::IsNull() ? nullptr : UIManager::I().CurrentUIForm();
    text += form ? std::string(form->TypeName()) : "none";
    return text;
}

}  // namespace Drovak
