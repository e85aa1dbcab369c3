/*
 * Builds the bottles from level ids and carries out pours and undo on them. PourAmount settles
 * both whether a pour is allowed and how much it moves; Pour shifts that many units, and Start
 * adds the result to the in-flight list. Since the bottles change as soon as Pour runs, Land only
 * shortens that list, and IsSolved and IsStuck judge the board as if the pours in flight had
 * already arrived.
 */
#include "puzzle/board/BoardModel.h"

#include <algorithm>

namespace Tarnwick::Puzzle {

BoardModel BoardModel::FromLevelIds(const std::vector<int>& ids) {
    BoardModel model;
    model.bottles.reserve(ids.size() / Capacity);
    // Given 10 ids, b takes 0 and 4 and stops at 8, because 8 + 4 runs past the end.
    for (std::size_t b = 0; b + Capacity <= ids.size(); b += Capacity)
        model.bottles.push_back(Bottle::FromTopFirst(&ids[b]));
    return model;
}

std::vector<int> BoardModel::ToLevelIds() const {
    std::vector<int> ids(bottles.size() * Capacity);
    for (std::size_t b = 0; b < bottles.size(); ++b) bottles[b].WriteTopFirst(&ids[b * Capacity]);
    return ids;
}

bool BoardModel::CanPour(int from, int to, bool bottom) const {
    if (!Has(from) || !Has(to) || from == to) return false;
    return Units::CanPour((*this)[from].units.data(), (*this)[to].units.data(), bottom);
}

int BoardModel::PourAmount(int from, int to, bool bottom) const {
    if (!Has(from) || !Has(to) || from == to) return 0;
    return Units::PourAmount((*this)[from].units.data(), (*this)[to].units.data(), bottom);
}

Move BoardModel::Pour(int from, int to, bool bottom) {
    const int count = PourAmount(from, to, bottom);
    // An empty source over an empty target passes CanPour, but its run is 0, so this check is what
    // refuses it.
    if (count <= 0) return Move(from, to, 0, bottom);
    Bottle& source = (*this)[from];
    // Read before the units leave: afterwards the source's end shows its next run, or nothing.
    const int type = source.RunType(bottom);
    if (bottom)
        source.TakeBottom(count);
    else
        source.TakeTop(count);
    (*this)[to].AddTop(type, count);
    return Move(from, to, count, bottom);
}

std::vector<Move> BoardModel::LegalPours() const {
    std::vector<Move> pours;
    for (int from = 0; from < Count(); ++from) {
        for (int to = 0; to < Count(); ++to) {
            const int count = PourAmount(from, to);
            if (count > 0) pours.emplace_back(from, to, count, false);
        }
    }
    return pours;
}

Move BoardModel::Start(int from, int to, bool bottom) {
    const Move pour = Pour(from, to, bottom);
    if (pour.count > 0) inFlight.push_back(pour);
    return pour;
}

void BoardModel::Land(const Move& pour) {
    // Erases one match, so two equal pours in flight need two calls; a pour not in the list
    // changes nothing.
    const auto it = std::find(inFlight.begin(), inFlight.end(), pour);
    if (it != inFlight.end()) inFlight.erase(it);
}

BoardModel::UndoResult BoardModel::Undo(const Move& move) {
    Bottle::Run moved;
    return Undo(move, moved);
}

BoardModel::UndoResult BoardModel::Undo(const Move& move, Bottle::Run& moved) {
    if (!Has(move.from) || !Has(move.to) || move.from == move.to) return UndoResult::NotOnBoard;
    Bottle& source = (*this)[move.from];
    Bottle& target = (*this)[move.to];
    if (target.IsEmpty() || move.count < 1) return UndoResult::NothingToTakeBack;
    const int type = target.TopType();
    // The target may have changed since the pour: a move of 3 over a top run of 2 takes back 2.
    const int count = std::min(move.count, target.TopRun());
    moved = {type, count};
    if (count > source.Free()) return UndoResult::NoRoom;
    target.TakeTop(count);
    if (move.tap)
        source.AddBottom(type, count);
    else
        source.AddTop(type, count);
    return UndoResult::Done;
}

bool BoardModel::IsSolved() const {
    return std::all_of(bottles.begin(), bottles.end(), [](const Bottle& b) { return b.IsDone(); });
}

bool BoardModel::IsStuck() const {
    for (const Bottle& bottle : bottles)
        if (bottle.IsEmpty()) return false;
    for (int from = 0; from < Count(); ++from) {
        // With no bottle empty here, CanPour means equal top colours and some room. A run of 3
        // facing 2 free units could only be split, so it does not count as a way out.
        const int run = (*this)[from].TopRun();
        for (int to = 0; to < Count(); ++to)
            if (to != from && CanPour(from, to) && run <= (*this)[to].Free()) return false;
    }
    return true;
}

}  // namespace Tarnwick::Puzzle
